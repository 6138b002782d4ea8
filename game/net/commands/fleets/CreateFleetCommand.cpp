/*
 * Gathers the sender's listed ships, checks the chosen leader and forms the fleet; with no usable
 * ships, nothing happens.
 */
#include "game/net/commands/fleets/CreateFleetCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/interface/IUnitSound.h"

namespace Velk
{

void CreateFleetCommand::Describe(Fields& fields)
{
    fields("leaderID", leaderID);
    DescribeShips(fields);
}

void CreateFleetCommand::Execute(CommandSystem& commands)
{
    EntityList fleetShips;
    CollectShips(commands, fleetShips);
    if (fleetShips.IsEmpty())
        return;

    Entity* leader = FindCommandEntity(commands.GetGalaxy(), leaderID);
    // An unsuitable leader does not cancel the order: the fleet is still formed, with no leader
    // chosen.
    if (leader && (!leader->GetIFleetMember() || !IsOwnedBySender(*leader)))
        leader = nullptr;
    // The command executes on every peer, but only the sender's own plays the sound.
    if (leader && leader->GetIUnitSound() && LocalPlayer::Get().GetIndex() == GetSenderPlayerIndex())
        leader->GetIUnitSound()->PlayEventSound(fleetFormedSound);

    if (Entity* fleet = CreateFleet(fleetShips, leader))
        commands.GetGalaxy()->GetListener().RefreshCommandSlots(*fleet);
}

} // namespace Velk
