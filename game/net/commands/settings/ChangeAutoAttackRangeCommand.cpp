#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"

#include "game/entity/Entity.h"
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
    const auto next = AutoAttackRange((int(attackers.Front()->GetIAttacker()->GetAutoAttackRange()) + 1) % count);
    for (Entity* attacker : attackers)
        attacker->GetIAttacker()->SetAutoAttackRange(next);
}

} // namespace Velk
