/*
 * Keeps two sorts of values side by side, multipliers that need a radius and distances that stand
 * alone, so check which one a member is before using it.
 */
#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// From how far the camera sees each kind of entity. A multiplier applies to the entity's radius.
struct VisibilityDistanceData : Record
{
    void Describe(Fields& fields) override;

    // Until it is loaded a multiplier is 0, and its product is 0 for an entity of any size.
    float capitalShipRadiusMultiplier = 0.0f;
    float entryVehicleRadiusMultiplier = 0.0f;
    float frigateRadiusMultiplier = 0.0f;
    float planetRadiusMultiplier = 0.0f;
    float asteroidRadiusMultiplier = 0.0f;
    float resourceAsteroidRadiusMultiplier = 0.0f;
    float debrisRadiusMultiplier = 0.0f;
    float cannonShellRadiusMultiplier = 0.0f;
    float starRadiusMultiplier = 0.0f;
    float planetModuleRadiusMultiplier = 0.0f;
    float fighterRadiusMultiplier = 0.0f;
    float maxFighterMeshDistanceToCamera = 0.0f;
    float mainViewIconChildrenPlanetRadiusMultiplier = 0.0f;
    float mainViewIconChildrenAsteroidRadiusMultiplier = 0.0f;
    float mainViewIconChildrenStarRadiusMultiplier = 0.0f;
    // The near and far thresholds belong together as the two ends of one fade.
    float veryDistantIconFadeNearThresholdDistance = 0.0f;
    float veryDistantIconFadeFarThresholdDistance = 0.0f;
};

} // namespace Velk
