/*
 * Moves the auto-attack range of the sender's attackers on by one, taking the step from the first
 * attacker collected. Execute computes it from the real range alone, since pending values belong
 * to the sender's display and peers must reach the same result. OnSend predicts the same step and
 * queues it on each attacker, and OnExecuteBySender drops the oldest queued value.
 */
#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"

#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/CommandSystem.h"
#include "game/units/combat/IAttacker.h"

namespace Velk
{

void ChangeAutoAttackRangeCommand::Execute(CommandSystem& commands)
{
    EntityList attackers;
    CollectOwnedEntities(commands, entities, attackers, EntityInterface::IAttacker);
    if (attackers.IsEmpty())
        return;

    const int count = int(AutoAttackRange::Count);
    // The last range, Count - 1, gives Count % Count = 0 and so wraps to the first.
    const auto next = AutoAttackRange((int(attackers.Front()->GetIAttacker()->GetAutoAttackRange()) + 1) % count);
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->SetAutoAttackRange(next);
}

void ChangeAutoAttackRangeCommand::OnSend(CommandSystem& commands)
{
    EntityList attackers;
    CollectOwnedEntities(commands, entities, attackers, EntityInterface::IAttacker);
    if (attackers.IsEmpty())
        return;

    IAttacker& first = *attackers.Front()->GetIAttacker();
    AutoAttackRange current = first.GetAutoAttackRange();
    // With pending values shown, the step starts from the range on screen.
    if (ArePendingValuesShown(commands))
        current = first.GetPendingAutoAttackRanges().GetShown(current);
    const auto next = AutoAttackRange((int(current) + 1) % int(AutoAttackRange::Count));
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->GetPendingAutoAttackRanges().Request(next);
    commands.GetGalaxy()->GetListener().RefreshCommandSlots(*attackers.Front());
}

void ChangeAutoAttackRangeCommand::OnExecuteBySender(CommandSystem& commands)
{
    EntityList attackers;
    CollectOwnedEntities(commands, entities, attackers, EntityInterface::IAttacker);
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->GetPendingAutoAttackRanges().DropOldest();
}

} // namespace Velk
