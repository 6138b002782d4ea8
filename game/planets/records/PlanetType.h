#pragma once

#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The climate of a planet, by which research unlocks and improves it.
enum class PlanetType
{
    Invalid = -1,
    Asteroid,
    Desert,
    Ice,
    Terran,
    Volcanic,
    Uncolonizable,
    Count
};

constexpr EnumNames<PlanetType> NamesOf(PlanetType)
{
    return {"Asteroid", "Desert", "Ice", "Terran", "Volcanic", "Uncolonizable"};
}

} // namespace Velk
