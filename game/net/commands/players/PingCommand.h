#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// Marks an entity on the screens of the sender and of the players at peace with it.
class PingCommand final : public Command
{
public:
    PingCommand() : Command(CommandId::Ping) {}

    /// "playerID", "entityID".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void Set(int player, int entity)
    {
        playerID = player;
        entityID = entity;
    }

private:
    int playerID = -1;
    int entityID = -1;
};

} // namespace Velk
