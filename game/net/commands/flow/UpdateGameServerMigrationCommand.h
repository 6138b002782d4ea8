#pragma once

#include "game/net/commands/Command.h"
#include "game/net/commands/records/GameServerMigration.h"

namespace Velk
{

/// The host's plan for the loss of the server, which every peer keeps.
class UpdateGameServerMigrationCommand final : public Command
{
public:
    UpdateGameServerMigrationCommand() : Command(CommandId::UpdateGameServerMigration) {}

    /// "migration".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    GameServerMigration migration;
};

} // namespace Velk
