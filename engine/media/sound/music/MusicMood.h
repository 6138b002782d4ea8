#pragma once

#include "engine/media/sound/music/MusicScene.h"

namespace Velk
{

/// A situation on the scales by which tracks are chosen. Every value runs from 0, at peace, to 1.
struct MusicMood
{
    static MusicMood Measure(const MusicSituation& situation);

    float action = 0.0f;  ///< The most that weapon fire, opposed supply or the fighter zoom speak for.
    float emotion = 0.0f; ///< The danger, so far as the place is important.

    float danger = 0.0f;           ///< The enemy's share of the supply that is present.
    float importance = 0.0f;       ///< How much supply is present.
    float actionFromSupply = 0.0f; ///< How much of it is matched by the other side.
};

} // namespace Velk
