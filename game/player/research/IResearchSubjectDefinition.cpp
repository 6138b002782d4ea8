/*
 * Lists a subject's data field by field for the records system, with bounds where the research
 * code relies on them, and formats its screen location as short text.
 */
#include "game/player/research/IResearchSubjectDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IResearchSubjectDefinition::ResearchWindowLocation::Describe(Fields& fields)
{
    fields("block", block);
    fields("pos", pos);
}

DynamicString IResearchSubjectDefinition::ResearchWindowLocation::ToString() const
{
    return Format("B%d-[%d,%d]", block, pos.width, pos.height);
}

void IResearchSubjectDefinition::Describe(Fields& fields)
{
    fields("NameStringID", nameStringID);
    fields("DescriptionStringID", descriptionStringID);
    fields("researchWindowLocation", researchWindowLocation);
    fields("ResearchField", researchField);
    fields("Prerequisites", prerequisites);
    fields("MinimumArtifactLevel", minimumArtifactLevel);
    // Has to be above 0, because progress is divided by the upgrade time, which is this value
    // alone at level 0 before the rate factors.
    fields("BaseUpgradeTime", baseUpgradeTime, positive);
    fields("PerLevelUpgradeTime", perLevelUpgradeTime, notNegative);
    fields("BaseCost", baseCost);
    fields("PerLevelCostIncrease", perLevelCostIncrease);
    fields("Tier", tier);
    fields("onlyWorksIfTierLabsExist", onlyWorksIfTierLabsExist);
    // Not negative, as it is the upper bound for a subject's saved level counts.
    fields("MaxNumResearchLevels", maxNumResearchLevels, notNegative);
    fields("priority", priority);
    fields.List("researchBoolModifiers", "researchModifier", boolModifiers);
    fields.List("researchFloatModifiers", "researchModifier", floatModifiers);
    fields("artifactPicture", artifactPicture);
}

} // namespace Velk
