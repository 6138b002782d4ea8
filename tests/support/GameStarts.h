#pragma once

#include "game/session/Game.h"

namespace Velk
{

/// A new game on "Crossing" from the seed: two computer players of the Tech race, in slots 0 and 1, on teams 0 and 1.
GameStart MakeComputersOnCrossingStart(int seed);

} // namespace Velk
