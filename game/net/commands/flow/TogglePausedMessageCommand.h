#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// The host's news that a player paused or unpaused the game, which every peer follows.
class TogglePausedMessageCommand final : public Command
{
public:
    TogglePausedMessageCommand() : Command(CommandId::TogglePausedMessage) {}

    /// "isPaused", "playerIndex", "remainingPauseCount".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    bool isPaused = false;
    int playerIndex = -1;
    int remainingPauseCount = 0;
};

} // namespace Velk
