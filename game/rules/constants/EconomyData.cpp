/*
 * Describes the economy constants by label, each with its bounds. Several defaults, the -1 times
 * and bounties and the build counts of 0, lie outside those bounds, so they differ from any value
 * that keeps to them.
 */
#include "game/rules/constants/EconomyData.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

/// Each press of a build button sends a request for every unit, in the one frame.
constexpr ValueBounds buildsPerPress = {.least = 1.0, .most = 1000.0};

} // namespace

void EconomyData::Describe(Fields& fields)
{
    fields("DefaultSalvageRefundPercent", defaultSalvageRefundPercent, proportion);
    fields("bountyPerExperiencePointMin", bountyPerExperiencePointMin, notNegative);
    fields("bountyPerExperiencePointMax", bountyPerExperiencePointMax, notNegative);
    fields("bountyThresholdMin", bountyThresholdMin, notNegative);
    fields("bountyThresholdMax", bountyThresholdMax, notNegative);
    // Bounded only as not negative, unlike the refund's proportion, so scuttling may take longer
    // than building did.
    fields("percOfBuildTimeForScuttleTime", percOfBuildTimeForScuttleTime, notNegative);
    // A count of 0 is out of bounds, as a press has to ask for at least one unit.
    fields("buildCountSmallPerButtonPress", buildCountSmallPerButtonPress, buildsPerPress);
    fields("buildCountLargePerButtonPress", buildCountLargePerButtonPress, buildsPerPress);
    fields("minTimeBetweenResourcePickUps", minTimeBetweenResourcePickUps, notNegative);
}

} // namespace Velk
