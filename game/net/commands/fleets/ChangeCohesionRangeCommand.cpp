#include "game/net/commands/fleets/ChangeCohesionRangeCommand.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"

namespace Velk
{

void ChangeCohesionRangeCommand::CollectFleets(const CommandSystem& commands, EntityList& fleets) const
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
    CollectFleets(commands, fleets);
    if (fleets.IsEmpty())
        return;

    const int count = int(CohesionRange::Count);
    const auto next = CohesionRange((int(fleets.Front()->GetIFleet()->GetCohesionRange()) + 1) % count);
    for (Entity* fleet : fleets)
    {
        fleet->GetIFleet()->SetCohesionRange(next);
        commands.GetGalaxy()->GetListener().RefreshCommandSlots(*fleet);
    }
}

} // namespace Velk
