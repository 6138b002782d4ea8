/*
 * Stores one modifier as the quantity it changes, followed by the table of its values.
 */
#include "game/abilities/buffs/records/BuffEntityModifier.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffEntityModifier::Describe(Fields& fields)
{
    fields("buffEntityModifierType", buffEntityModifierType);
    fields("value", value);
}

} // namespace Velk
