#pragma once

#include "game/session/SavedGames.h"

#include <string_view>

namespace Velk
{

/// Loads the bytes as a file of the kind into the run's game of the repository's data: the game either refuses the
/// file before any of it runs or plays some ticks of it, and a refusal leaves no game running.
void CheckGameFile(SavedGameKind kind, std::string_view bytes);

} // namespace Velk
