#pragma once

namespace Velk
{

struct GameProgramOptions;
struct GameStart;

/// The game that the options start: the recording to play back, the save to load, or a new game of a scenario that
/// the data or the user holds, with the lobby that the options seat in it. False, after a report, for a scenario that
/// is nowhere to be found or cannot be played as the options ask.
bool MakeGameStart(const GameProgramOptions& options, GameStart& start);

} // namespace Velk
