#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/galaxy/records/SpawnShips.h"

namespace Velk
{

/// The rules of research among the gameplay constants.
struct ResearchData : Record
{
    static constexpr int tierCount = 8;

    /// The attacks that rebels make at one level of rebellion. Times are in seconds.
    struct RebellionInfo : Record
    {
        void Describe(Fields& fields) override;

        float minTimeBetweenAttacks = 0.0f;
        float maxTimeBetweenAttacks = 0.0f;
        float arrivalDelayTime = 0.0f;
        SpawnShipsWithInternalFleetPoints spawnShips;
    };

    void Describe(Fields& fields) override;

    FixedArray<int, tierCount> tierLabCount = {}; ///< The labs that each tier needs.
    FixedVector<RebellionInfo, 3> rebellionInfo;
};

} // namespace Velk
