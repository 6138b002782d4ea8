#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/galaxy/records/SpawnShips.h"

namespace Velk
{

/// When the pirates raid, and with what. A raid's strength, from 0 to 1, grows with the wealth of the galaxy.
struct PirateRaidDef : Record
{
    static constexpr int compositionCount = 5;

    void Describe(Fields& fields) override;

    float arrivalDelayTime = 0.0f; ///< Seconds from the launch to the arrival.
    float minSupply = 0.0f;        ///< Fleet points at strength 0.
    float maxSupply = 0.0f;        ///< Fleet points at strength 1.
    float strengthPerOwnedPlanet = 0.0f;
    float strengthPerCargoShip = 0.0f;
    float strengthPerBounty = 0.0f;
    float firstWarningTime = 0.0f;  ///< Seconds from the start of the game to the first warning.
    float normalWarningTime = 0.0f; ///< Seconds from a launch to the next warning.
    float minSendRaidTime = 0.0f;   ///< Seconds from a warning to the launch.
    float maxSendRaidTime = 0.0f;
    FixedArray<float, compositionCount> raidStrengthThresholds = {}; ///< The strength at which each composition begins.
    FixedArray<SpawnShips, compositionCount> pirateRaidCompositions;
};

} // namespace Velk
