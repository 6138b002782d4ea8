#include "game/ai/build/BuildAI.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

BuildAI::BuildAI()
{
    for (int index = 0; index < modulePlannerCount; ++index)
        modulePlanners[index].SetBuildType(BuildPlanetModulesType(index));
}

void BuildAI::Describe(Fields& fields)
{
    fields.Array("iType", "spending", spending);
    fields("buildShipsAI", buildShipsAI);
    fields("buildResearchAI", buildResearchAI);
    fields.Array("BuildPlanetModulesAIArray", "type", modulePlanners);
    fields("buildPlanetUpgradesAI", buildPlanetUpgradesAI);
    fields("buildBountyAI", buildBountyAI);
    fields("lastTimeUpdated", lastTimeUpdated);
}

std::uint32_t BuildAI::GetCheckSum() const
{
    std::uint32_t sum = 0;
    for (float amount : spending)
        sum += CalculateCheckSumOfFloat(amount);
    sum += buildResearchAI.GetCheckSum() + buildShipsAI.GetCheckSum();
    for (const BuildPlanetModulesAI& planner : modulePlanners)
        sum += planner.GetCheckSum();
    return sum + buildPlanetUpgradesAI.GetCheckSum() + CalculateCheckSumOfFloat(lastTimeUpdated) +
           buildBountyAI.GetCheckSum();
}

} // namespace Velk
