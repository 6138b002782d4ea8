#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// Where on its target the weapon effect of a travelling action strikes.
enum class WeaponEffectImpactOffsetType
{
    Invalid = -1,
    Center,
    RandomMesh,
    RandomSpatialRadius,
    Count
};

constexpr EnumNames<WeaponEffectImpactOffsetType> NamesOf(WeaponEffectImpactOffsetType)
{
    return {"Center", "RandomMesh", "RandomSpatialRadius"};
}

} // namespace Velk
