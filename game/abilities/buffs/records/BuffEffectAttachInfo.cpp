/*
 * Stores an attachment point; attachType goes first because its value decides whether abilityIndex
 * is stored at all.
 */
#include "game/abilities/buffs/records/BuffEffectAttachInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffEffectAttachInfo::Describe(Fields& fields)
{
    fields("attachType", attachType);
    if (attachType == BuffEffectAttachType::Ability)
        fields("abilityIndex", abilityIndex);
}

} // namespace Velk
