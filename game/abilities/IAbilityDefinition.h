#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/records/AIUseTargetCondition.h"
#include "game/abilities/records/AIUseTime.h"
#include "game/abilities/records/BuffLevelFloatTable.h"
#include "game/abilities/records/LevelSourceType.h"
#include "game/abilities/records/UseCostType.h"
#include "game/entity/EntityDefName.h"
#include "game/player/records/Price.h"
#include "game/player/research/records/ResearchPrerequisites.h"

namespace Velk
{

/// An ability of a ship, planet, module or star: the action that using it performs, and the terms of its use.
struct IAbilityDefinition : Record
{
    void Describe(Fields& fields) override;

    BuffInstantAction action; ///< Its range, target filter and buff are the ability's.
    bool needsToFaceTarget = false;
    bool canCollideWithTarget = true;
    bool moveThruTarget = false;
    bool isUltimateAbility = false; ///< Buffs never change its antimatter cost.

    // Its level.
    int maxNumLevels = 0;
    LevelSourceType levelSourceType = LevelSourceType::Invalid;
    EntityDefName baseSourceResearchSubject;        ///< The ability exists once this is researched.
    EntityDefName improveSourceResearchSubject;     ///< Its level gives the ability's.
    BuffLevelFloatTable minExperienceLevelRequired; ///< Of the owner, to raise the ability to each level.

    // When it casts itself, and at what.
    AIUseTime aiUseTime = AIUseTime::Invalid;
    AIUseTargetCondition aiUseTargetCondition = AIUseTargetCondition::Invalid;
    BuffLevelFloatTable onlyAutoCastWhenTargetHullDamageExceedsAmount;
    BuffLevelFloatTable onlyAutoCastWhenTargetShieldDamageExceedsAmount;
    bool isAutoCastAvailable = false;
    bool isAutoCastOnByDefault = false; ///< Computer players never change it.
    bool pickRandomPlanetToExploreForAutoCastTarget = false;
    bool ignoreNonCombatShipsForAutoCastTarget = true;
    float onlyAutoCastWhenDamageTakenExceedsPerc = 0.0f; ///< Of the owner's hull, 0 to 1.

    // What a use takes.
    UseCostType useCostType = UseCostType::Invalid;
    BuffLevelFloatTable antiMatterCost;
    Price resourceCost;
    BuffLevelFloatTable cooldownTime; ///< Seconds.
    ResearchPrerequisites researchPrerequisites;

    FixedString<256> nameStringID;
    FixedString<256> descStringID;

private:
    void DescribeLevels(Fields& fields);
    void DescribeAutoCast(Fields& fields);
    void DescribeCost(Fields& fields);
};

} // namespace Velk
