/*
 * Steps the cohesion range in two stages. OnSend puts the expected range in each fleet's pending
 * values, Execute sets the real one, and OnExecuteBySender drops the oldest pending value. All
 * three find the fleets again from the listed ships, so they share one order and one rule of
 * ownership.
 */
#include "game/net/commands/fleets/ChangeCohesionRangeCommand.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"

namespace Velk
{

// The order matters, since the first fleet's range decides the step for all. Listing a fleet once
// also keeps OnSend from requesting its new range twice.
void ChangeCohesionRangeCommand::CollectFleetsOfEntities(const CommandSystem& commands, EntityList& fleets) const
{
    EntityList members;
    CollectOwnedEntities(commands, entities, members, EntityInterface::IFleetMember);
    for (Entity* member : members)
        if (Entity* fleet = member->GetIFleetMember()->GetFleet())
            fleets.PushBackUnique(fleet);
}

void ChangeCohesionRangeCommand::Execute(CommandSystem& commands)
{
    EntityList fleets;
    CollectFleetsOfEntities(commands, fleets);
    if (fleets.IsEmpty())
        return;

    const int count = int(CohesionRange::Count);
    // Computed once before the loop, so fleets with different ranges end up alike. The last range,
    // Count - 1, wraps to 0.
    const auto next = CohesionRange((int(fleets.Front()->GetIFleet()->GetCohesionRange()) + 1) % count);
    for (Entity* fleet : fleets)
    {
        fleet->GetIFleet()->SetCohesionRange(next);
        commands.GetGalaxy()->GetListener().RefreshCommandSlots(*fleet);
    }
}

void ChangeCohesionRangeCommand::OnSend(CommandSystem& commands)
{
    EntityList fleets;
    CollectFleetsOfEntities(commands, fleets);
    if (fleets.IsEmpty())
        return;

    IFleet& first = *fleets.Front()->GetIFleet();
    CohesionRange current = first.GetCohesionRange();
    // While pending values are shown, the step starts from the displayed range, so a request that
    // has not executed yet is taken into account.
    if (ArePendingValuesShown(commands))
        current = first.GetPendingCohesionRanges().GetShown(current);
    const auto next = CohesionRange((int(current) + 1) % int(CohesionRange::Count));
    for (Entity* fleet : fleets)
        fleet->GetIFleet()->GetPendingCohesionRanges().Request(next);
    commands.GetGalaxy()->GetListener().RefreshCommandSlots(*fleets.Front());
}

// Drops one pending value per fleet, to match the one that OnSend requests for each.
void ChangeCohesionRangeCommand::OnExecuteBySender(CommandSystem& commands)
{
    EntityList fleets;
    CollectFleetsOfEntities(commands, fleets);
    for (Entity* fleet : fleets)
        fleet->GetIFleet()->GetPendingCohesionRanges().DropOldest();
}

} // namespace Velk
