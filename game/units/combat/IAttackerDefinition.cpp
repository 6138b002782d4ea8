/*
 * Names the three targeting defaults of a unit kind for the field visitor, in a fixed order.
 */
#include "game/units/combat/IAttackerDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IAttackerDefinition::Describe(Fields& fields)
{
    fields("defaultAutoAttackRange", defaultAutoAttackRange);
    fields("defaultAutoAttackOn", defaultAutoAttackOn);
    fields("prefersToFocusFire", prefersToFocusFire);
}

} // namespace Velk
