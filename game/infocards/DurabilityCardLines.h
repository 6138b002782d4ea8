#pragma once

#include "game/infocards/InfoCardStringInfo.h"

namespace Velk
{

class Entity;

// The current and greatest hull, shields, antimatter and planet health as items of a row, floored to whole points:
// a current value in the colour of its fraction, a greatest one in the normal colour, each faded by `alpha`. An entity
// without the feature gives an item of 0.
InfoCardStringInfo MakeHullValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakeMaxHullValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakeShieldValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakeMaxShieldValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakeAntiMatterValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakeMaxAntiMatterValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakePlanetHealthValueItem(Entity& entity, float alpha);
InfoCardStringInfo MakeMaxPlanetHealthValueItem(Entity& entity, float alpha);

} // namespace Velk
