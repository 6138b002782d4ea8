/*
 * Sets auto-cast on the sender's listed abilities to the value the command carries, so mixed
 * abilities end up alike and no current state is read. OnSend queues that value on each ability
 * for display, Execute sets the real switch, and OnExecuteBySender removes the oldest queued
 * entry.
 */
#include "game/net/commands/settings/SetAbilityAutoCastCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"

namespace Velk
{

void SetAbilityAutoCastCommand::Describe(Fields& fields)
{
    DescribeEntityIdList(fields, "abilityEntityIDCount", "abilityEntityID", abilities);
    fields("isAutoCastEnabled", isAutoCastEnabled);
}

void SetAbilityAutoCastCommand::Execute(CommandSystem& commands)
{
    EntityList owned;
    CollectOwnedEntities(commands, abilities, owned, EntityInterface::IAbility);
    for (Entity* ability : owned)
        ability->GetIAbility()->SetAutoCastEnabled(isAutoCastEnabled);
}

void SetAbilityAutoCastCommand::OnSend(CommandSystem& commands)
{
    EntityList owned;
    CollectOwnedEntities(commands, abilities, owned, EntityInterface::IAbility);
    // An entry is queued even when the switch already has this value, because execution removes
    // one per ability without comparing.
    for (Entity* ability : owned)
        ability->GetIAbility()->GetPendingAutoCastChanges().PushBack({isAutoCastEnabled});
}

void SetAbilityAutoCastCommand::OnExecuteBySender(CommandSystem& commands)
{
    EntityList owned;
    CollectOwnedEntities(commands, abilities, owned, EntityInterface::IAbility);
    for (Entity* ability : owned)
        RemoveOldestPending(ability->GetIAbility()->GetPendingAutoCastChanges());
}

} // namespace Velk
