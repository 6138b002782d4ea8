#pragma once

#include "game/net/commands/fleets/FleetShipsCommand.h"
#include "game/units/interface/IUnitSoundDefinition.h"

namespace Velk
{

/// Forms a new fleet of the sender's ships, led by the chosen ship or by the best of them; each leaves its old fleet.
class CreateFleetCommand final : public FleetShipsCommand
{
public:
    /// The unit sound that the leader of a new fleet plays for its player.
    static constexpr auto fleetFormedSound = IUnitSoundDefinition::UnitSoundEvent::OnGeneralOrderIssued;

    CreateFleetCommand() : FleetShipsCommand(CommandId::CreateFleet) {}

    /// "leaderID", then the ships.
    void Describe(Fields& fields) override;
    void Execute(CommandSystem& commands) override;

    void SetLeader(int id) { leaderID = id; }

private:
    int leaderID = 0;
};

} // namespace Velk
