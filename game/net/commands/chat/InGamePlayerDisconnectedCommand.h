#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// A player who surrenders, or who left a network game: a surrender defeats the player; a player who left is played
/// on by the computer, and every peer says so.
class InGamePlayerDisconnectedCommand final : public Command
{
public:
    InGamePlayerDisconnectedCommand() : Command(CommandId::InGamePlayerDisconnected) {}

    /// "playerIndex", "isForSurrender".
    void Describe(Fields& fields) override;

    /// A player surrenders only for itself; only the host, which sees connections close, tells of one that left, and of
    /// each only once.
    void Execute(CommandSystem& commands) override;

    void Set(int player, bool surrender)
    {
        playerIndex = player;
        isForSurrender = surrender;
    }

private:
    int playerIndex = -1;
    bool isForSurrender = false;
};

} // namespace Velk
