/*
 * Switches auto-attack for all the sender's listed attackers to the opposite of the first one's
 * state, so a mixed group becomes uniform. Execute reads the real switch, and OnSend may start
 * from the pending one and queues the expected result. OnExecuteBySender then drops the oldest
 * queued entry of each attacker.
 */
#include "game/net/commands/settings/ToggleAutoAttackCommand.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{

void ToggleAutoAttackCommand::Execute(CommandSystem& commands)
{
    EntityList attackers;
    CollectOwnedEntities(commands, entities, attackers, EntityInterface::IAttacker);
    if (attackers.IsEmpty())
        return;

    Entity& first = *attackers.Front();
    // While the developer turns auto-attack off, every ship counts as off, so the toggle turns them on.
    const bool isOn = first.GetIAttacker()->IsAutoAttackEnabled() && IsAutoAttackAllowed(first);
    for (Entity* attacker : attackers)
    {
        // The value is absolute, not a flip for each ship: with the first on and the second off,
        // both end up off.
        attacker->GetIAttacker()->SetAutoAttackEnabled(!isOn);
        commands.GetGalaxy()->GetListener().RefreshCommandSlots(*attacker);
    }
}

void ToggleAutoAttackCommand::OnSend(CommandSystem& commands)
{
    EntityList attackers;
    CollectOwnedEntities(commands, entities, attackers, EntityInterface::IAttacker);
    if (attackers.IsEmpty())
        return;

    Entity& first = *attackers.Front();
    bool isOn = first.GetIAttacker()->IsAutoAttackEnabled() && IsAutoAttackAllowed(first);
    // A second click before the first executes thus reverses what the player sees, not the older
    // real switch.
    if (ArePendingValuesShown(commands))
        isOn = first.GetIAttacker()->GetPendingAutoAttackSwitches().GetShown(isOn);
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->GetPendingAutoAttackSwitches().Request(!isOn);
    // Only the first attacker's slots are refreshed for the prediction, while Execute refreshes
    // those of every attacker.
    commands.GetGalaxy()->GetListener().RefreshCommandSlots(first);
}

void ToggleAutoAttackCommand::OnExecuteBySender(CommandSystem& commands)
{
    EntityList attackers;
    CollectOwnedEntities(commands, entities, attackers, EntityInterface::IAttacker);
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->GetPendingAutoAttackSwitches().DropOldest();
}

} // namespace Velk
