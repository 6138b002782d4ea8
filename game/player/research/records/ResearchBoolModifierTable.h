#pragma once

#include "engine/foundation/records/Record.h"
#include "game/planets/records/PlanetType.h"
#include "game/player/research/records/ResearchBoolModifierType.h"

namespace Velk
{

/// A switch that the first level of a research subject turns on.
struct ResearchBoolModifierTable : Record
{
    void Describe(Fields& fields) override;

    ResearchBoolModifierType modifierType = ResearchBoolModifierType::Invalid;
    PlanetType linkedPlanetType = PlanetType::Invalid; ///< For PlanetIsColonizable only.
};

} // namespace Velk
