#pragma once

#include "engine/foundation/records/Record.h"
#include "game/abilities/buffs/records/FinishConditionType.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/entity/EntityDefName.h"
#include "game/player/research/records/ResearchPrerequisites.h"
#include "game/units/combat/records/DamageAffectType.h"

namespace Velk
{

class Entity;

/// One condition that ends a buff. The type decides which members are stored and used.
struct BuffFinishCondition : Record
{
    void Describe(Fields& fields) override;

    /// Whether the condition ends the buff of that Buff entity. Part of the buff runtime, not of the definitions.
    bool IsMet(Entity& buffEntity) const;

    FinishConditionType finishConditionType = FinishConditionType::Invalid;
    BuffLevelFloatTable time; ///< Seconds.
    BuffLevelFloatTable damageNeeded;
    DamageAffectType typeOfDamageNeeded = DamageAffectType::Invalid;
    BuffLevelFloatTable fightersKilled;
    EntityDefName buffTypeToQuery;
    ResearchPrerequisites researchPrerequisites;
};

} // namespace Velk
