#include "game/rules/constants/EconomyData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EconomyData::Describe(Fields& fields)
{
    fields("DefaultSalvageRefundPercent", defaultSalvageRefundPercent);
    fields("bountyPerExperiencePointMin", bountyPerExperiencePointMin);
    fields("bountyPerExperiencePointMax", bountyPerExperiencePointMax);
    fields("bountyThresholdMin", bountyThresholdMin);
    fields("bountyThresholdMax", bountyThresholdMax);
    fields("percOfBuildTimeForScuttleTime", percOfBuildTimeForScuttleTime);
    fields("buildCountSmallPerButtonPress", buildCountSmallPerButtonPress);
    fields("buildCountLargePerButtonPress", buildCountLargePerButtonPress);
    fields("minTimeBetweenResourcePickUps", minTimeBetweenResourcePickUps);
}

} // namespace Velk
