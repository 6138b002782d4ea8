#pragma once

#include "engine/foundation/GlobalSystem.h"

namespace Velk
{

/// Whether the running game is being recorded, or is a recording being played back.
enum class GameMode
{
    None,
    Recording,
    Playback
};

/// The game mode of the running game. Only starting and ending a recording or a playback change it.
class GameModeSystem : public GlobalSystem<GameModeSystem>
{
public:
    GameMode GetMode() const { return mode; }
    bool IsRecording() const { return mode == GameMode::Recording; }
    bool IsPlayback() const { return mode == GameMode::Playback; }

    void SetMode(GameMode newMode) { mode = newMode; }

    /// The playback's viewer sees the whole galaxy, whoever's view it follows.
    bool playbackShowsAll = false;

private:
    GameMode mode = GameMode::None;
};

} // namespace Velk
