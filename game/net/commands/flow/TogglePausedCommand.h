#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// A player's request to the host to pause or unpause a network game.
class TogglePausedCommand final : public Command
{
public:
    TogglePausedCommand() : Command(CommandId::TogglePaused) {}

    /// "playerIndex".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    int playerIndex = -1;
};

} // namespace Velk
