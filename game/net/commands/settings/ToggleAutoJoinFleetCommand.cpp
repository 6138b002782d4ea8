/*
 * Sets automatic fleet joining for the sender's listed fleet members to the opposite of the first
 * member's switch. Execute works from the real switch, and OnSend queues the expected value on
 * each member for the sender's display. OnExecuteBySender drops the oldest queued value.
 */
#include "game/net/commands/settings/ToggleAutoJoinFleetCommand.h"

#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/fleets/IFleetMember.h"

namespace Velk
{

void ToggleAutoJoinFleetCommand::Execute(CommandSystem& commands)
{
    EntityList members;
    CollectOwnedEntities(commands, entities, members, EntityInterface::IFleetMember);
    if (members.IsEmpty())
        return;

    // Read once before the loop, since the loop changes the first member too.
    const bool enabled = !members.Front()->GetIFleetMember()->IsAutoJoinFleetEnabled();
    for (Entity* member : members)
        member->GetIFleetMember()->SetAutoJoinFleetEnabled(enabled);
}

void ToggleAutoJoinFleetCommand::OnSend(CommandSystem& commands)
{
    EntityList members;
    CollectOwnedEntities(commands, entities, members, EntityInterface::IFleetMember);
    if (members.IsEmpty())
        return;

    IFleetMember& first = *members.Front()->GetIFleetMember();
    bool isOn = first.IsAutoJoinFleetEnabled();
    // Only the prediction looks at pending switches; Execute ignores them, as other peers do not
    // have the sender's display state.
    if (ArePendingValuesShown(commands))
        isOn = first.GetPendingAutoJoinSwitches().GetShown(isOn);
    for (Entity* member : members)
        member->GetIFleetMember()->GetPendingAutoJoinSwitches().Request(!isOn);
}

void ToggleAutoJoinFleetCommand::OnExecuteBySender(CommandSystem& commands)
{
    EntityList members;
    CollectOwnedEntities(commands, entities, members, EntityInterface::IFleetMember);
    for (Entity* member : members)
        member->GetIFleetMember()->GetPendingAutoJoinSwitches().DropOldest();
}

} // namespace Velk
