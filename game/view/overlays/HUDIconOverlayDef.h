#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// The small marks that the HUD lays over an entity's icon: a home or artifact planet, an asteroid's resource, a
/// capital ship's unspent points and unassigned squads, how full a stack is, and a fleet's leader. Read from the main
/// view's overlay definition; written by nothing.
struct HUDIconOverlayDef : Record
{
    void Describe(Fields& fields) override;

    BrushRef homePlanet;
    BrushRef artifactPlanet;
    BrushRef resourceAsteroidMetal;
    BrushRef resourceAsteroidCrystal;
    BrushRef unspentAbilityPointsAndUnassignedSquads;
    BrushRef unspentAbilityPoints;
    BrushRef unassignedSquads;
    BrushRef partiallyStacked;
    BrushRef almostFullyStacked;
    BrushRef fullyStacked;
    BrushRef fleetLeader;
};

} // namespace Velk
