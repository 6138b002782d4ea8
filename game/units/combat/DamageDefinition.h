#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/units/combat/records/ArmorType.h"

namespace Velk
{

/// The armor of a unit that can be destroyed, and the wreckage that it leaves.
struct DamageDefinition : Record
{
    static constexpr int maxSpecificDebris = 2;

    void Describe(Fields& fields) override;

    // Pieces drawn from the meshes of the owner's race.
    int largeRandomDebrisCount = 0;
    int smallRandomDebrisCount = 0;

    FixedVector<FixedString<256>, maxSpecificDebris> specificDebrisMeshNames;
    ArmorType armorType = ArmorType::Invalid;
};

} // namespace Velk
