/*
 * Stores an action's effect and sound; the nested attachment record goes first, followed by both
 * particle effects.
 */
#include "game/abilities/buffs/records/BuffEffectInfo.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void BuffEffectInfo::Describe(Fields& fields)
{
    fields("effectAttachInfo", effectAttachInfo);
    fields("smallEffectName", smallEffectName);
    fields("largeEffectName", largeEffectName);
    fields("soundID", soundID);
}

} // namespace Velk
