#pragma once

#include "game/net/commands/Command.h"

namespace Velk
{

/// Starts or stops the scuttling of one of the sender's ships, modules or planets.
class ToggleScuttleCapitalShipCommand final : public Command
{
public:
    ToggleScuttleCapitalShipCommand() : Command(CommandId::ToggleScuttleCapitalShip) {}

    /// "EntityID".
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void SetEntity(int id) { entityID = id; }

private:
    int entityID = -1;
};

} // namespace Velk
