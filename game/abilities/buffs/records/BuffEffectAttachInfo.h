#pragma once

#include "engine/foundation/records/Record.h"
#include "game/abilities/buffs/records/BuffEffectAttachType.h"

namespace Velk
{

/// Where on an entity's mesh an effect attaches.
struct BuffEffectAttachInfo : Record
{
    void Describe(Fields& fields) override;

    BuffEffectAttachType attachType = BuffEffectAttachType::Invalid;
    int abilityIndex = -1; ///< Which group of ability points, when the type is Ability.
};

} // namespace Velk
