#include "game/net/commands/fleets/MoveToRallyPointCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/planets/IPlanet.h"

namespace Velk
{

void MoveToRallyPointCommand::Describe(Fields& fields)
{
    fields("m_planetID", planetID);
    fields("TargetID", targetID);
    fields("UseTargetOffset", useTargetOffset);
    fields("TargetOffset", targetOffset);
}

void MoveToRallyPointCommand::Execute(CommandSystem& commands)
{
    Entity* planet = FindCommandEntity(commands.GetGalaxy(), planetID);
    if (!planet || !planet->GetIPlanet() || !IsOwnedBySender(*planet))
        return;
    // An offset that is no number would send every new ship to no place at all.
    if (useTargetOffset && !IsFiniteVector(targetOffset))
        return;
    // Ships rally at a place: an entity that has none leaves the rally point as it is.
    Entity* target = FindCommandEntity(commands.GetGalaxy(), targetID);
    if (target && !target->GetISpatial())
        return;
    if (useTargetOffset)
        planet->GetIPlanet()->SetRallyPoint(target, targetOffset);
    else
        planet->GetIPlanet()->SetRallyTarget(target);
}

} // namespace Velk
