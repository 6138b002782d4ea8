/*
 * Describes the names of the slots as numbered fields, "ability:%d".
 */
#include "game/abilities/IAbilityContainerDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IAbilityContainerDefinition::Describe(Fields& fields)
{
    fields.Indexed("ability:%d", abilities);
}

} // namespace Velk
