#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// A kind of decorative building on an owned planet's surface. Each race has a mesh for each.
enum class PlanetElevatorType
{
    Invalid = -1,
    TaxCenter,
    CultureCenter,
    MetalExtractor,
    CrystalExtractor,
    Bunker,
    GoodsFactory,
    ProductionCenter,
    Count
};

constexpr EnumNames<PlanetElevatorType> NamesOf(PlanetElevatorType)
{
    return {
        "TaxCenter", "CultureCenter", "MetalExtractor",   "CrystalExtractor",
        "Bunker",    "GoodsFactory",  "ProductionCenter",
    };
}

} // namespace Velk
