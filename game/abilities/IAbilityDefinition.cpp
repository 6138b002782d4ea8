/*
 * Describes an ability record field by field, in an order that matters: the level source, the
 * target condition and the cost type each decide which further fields follow. Each of these is
 * described before it is tested, so if the fields are filling the record, the test sees the value
 * just given.
 */
#include "game/abilities/IAbilityDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IAbilityDefinition::Describe(Fields& fields)
{
    // The action is given no field name of its own, unlike the members described after it.
    fields.Inline(action);
    fields("needsToFaceTarget", needsToFaceTarget);
    fields("canCollideWithTarget", canCollideWithTarget);
    fields("moveThruTarget", moveThruTarget);
    fields("isUltimateAbility", isUltimateAbility);
    DescribeLevels(fields);
    DescribeAutoCast(fields);
    DescribeCost(fields);
    fields("researchPrerequisites", researchPrerequisites);
    fields("nameStringID", nameStringID);
    fields("descStringID", descStringID);
}

void IAbilityDefinition::DescribeLevels(Fields& fields)
{
    fields("maxNumLevels", maxNumLevels, notNegative);
    fields("levelSourceType", levelSourceType);
    // Intrinsic describes the experience table alone, ResearchWithBase both research subjects,
    // ResearchWithoutBase only the improving one, and other sources none of the three.
    if (levelSourceType == LevelSourceType::Intrinsic)
        fields("minExperienceLevelRequired", minExperienceLevelRequired);
    if (levelSourceType == LevelSourceType::ResearchWithBase)
        fields("baseSourceResearchSubject", baseSourceResearchSubject);
    if (levelSourceType == LevelSourceType::ResearchWithBase || levelSourceType == LevelSourceType::ResearchWithoutBase)
        fields("improveSourceResearchSubject", improveSourceResearchSubject);
}

void IAbilityDefinition::DescribeAutoCast(Fields& fields)
{
    fields("aiUseTime", aiUseTime);
    fields("aiUseTargetCondition", aiUseTargetCondition);
    // At most one of the two damage tables is described; the other keeps whatever it held.
    if (aiUseTargetCondition == AIUseTargetCondition::HullDamageExceedsAmount)
        fields("onlyAutoCastWhenTargetHullDamageExceedsAmount", onlyAutoCastWhenTargetHullDamageExceedsAmount);
    if (aiUseTargetCondition == AIUseTargetCondition::ShieldDamageExceedsAmount)
        fields("onlyAutoCastWhenTargetShieldDamageExceedsAmount", onlyAutoCastWhenTargetShieldDamageExceedsAmount);

    fields("isAutoCastAvailable", isAutoCastAvailable);
    fields("isAutoCastOnByDefault", isAutoCastOnByDefault);
    fields("pickRandomPlanetToExploreForAutoCastTarget", pickRandomPlanetToExploreForAutoCastTarget);
    fields("ignoreNonCombatShipsForAutoCastTarget", ignoreNonCombatShipsForAutoCastTarget);
    fields("onlyAutoCastWhenDamageTakenExceedsPerc", onlyAutoCastWhenDamageTakenExceedsPerc);
}

void IAbilityDefinition::DescribeCost(Fields& fields)
{
    fields("useCostType", useCostType);
    if (useCostType == UseCostType::AntiMatter)
        antiMatterCost.Describe("antiMatterCost", fields, amount);
    if (useCostType == UseCostType::Resources)
        fields("resourceCost", resourceCost);
    // The cooldown goes with a cost: AntiMatter and Resources each describe their own cost and
    // then this, while another cost type leaves all three fields undescribed.
    if (useCostType == UseCostType::AntiMatter || useCostType == UseCostType::Resources)
        cooldownTime.Describe("cooldownTime", fields, notNegative);
}

} // namespace Velk
