#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// What kind of object a target is.
enum class TargetFilterObjectType
{
    Invalid = -1,
    CapitalShip,
    Frigate,
    Fighter,
    Planet,
    PlanetModule,            ///< One whose construction has started.
    PlaceHolderPlanetModule, ///< One that has only been placed.
    Star,
    Count
};

constexpr EnumNames<TargetFilterObjectType> NamesOf(TargetFilterObjectType)
{
    return {"CapitalShip", "Frigate", "Fighter", "Planet", "PlanetModule", "PlaceHolderPlanetModule", "Star"};
}

} // namespace Velk
