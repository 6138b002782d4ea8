#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The rules of refunds, bounties and building among the gameplay constants. Times are in seconds.
struct EconomyData : Record
{
    void Describe(Fields& fields) override;

    float defaultSalvageRefundPercent = 0.0f;
    float bountyPerExperiencePointMin = -1.0f;
    float bountyPerExperiencePointMax = -1.0f;
    float bountyThresholdMin = -1.0f;
    float bountyThresholdMax = -1.0f;
    float percOfBuildTimeForScuttleTime = -1.0f;
    int buildCountSmallPerButtonPress = 0;
    int buildCountLargePerButtonPress = 0;
    float minTimeBetweenResourcePickUps = -1.0f;
};

} // namespace Velk
