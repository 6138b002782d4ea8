#pragma once

// The saves of the late game of ten Hard computer players on the largest random map of seed 1, which
// benchmarks/late-game-instructions makes with the game program at ticks 500,000, 1,000,000 and 1,500,000, in
// build/late-game/ or the folder that KELVORT_LATE_GAME names.

#include "tests/support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace Velk
{

/// The save of the late game at the tick; empty where benchmarks/late-game-instructions has made none.
inline std::filesystem::path FindLateGameSave(int tick)
{
    const char* folder = std::getenv("KELVORT_LATE_GAME");
    const std::filesystem::path saves =
        folder && *folder ? std::filesystem::path(folder) : GetSourcePath("build/late-game");
    const std::filesystem::path save =
        saves / "user/Corvath Games/Vastreach/Save-SinglePlayer" / ("tick-" + std::to_string(tick) + ".save");
    return std::filesystem::exists(save) ? save : std::filesystem::path();
}

} // namespace Velk
