#pragma once

#include "game/infocards/InfoCardStringInfo.h"

namespace Velk
{

class Entity;

/// What the durability rows show of an entity.
enum class DurabilityKind
{
    Hull,
    Shields,
    AntiMatter,
    PlanetHealth
};

// The current and greatest value of the kind as items of a row, floored to whole points: a current value in the
// colour of its fraction, a greatest one in the normal colour, each faded by `alpha`. An entity without the feature
// gives an item of 0.
InfoCardStringInfo MakeDurabilityValueItem(Entity& entity, DurabilityKind kind, float alpha);
InfoCardStringInfo MakeMaxDurabilityValueItem(Entity& entity, DurabilityKind kind, float alpha);

} // namespace Velk
