#pragma once

#include "engine/foundation/records/DegreesRead.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/planets/records/PlanetUpgradeSlotType.h"
#include "game/player/records/Price.h"
#include "game/player/records/ResourceType.h"
#include "game/player/records/StatCountType.h"
#include "game/player/research/records/ResearchPrerequisites.h"

namespace Velk
{

/// A structure that a player builds in orbit around a planet.
struct IPlanetModuleDefinition : Record
{
    void Describe(Fields& fields) override;

    // What it is.
    FixedString<256> nameStringID;
    FixedString<256> descriptionStringID;
    PlanetModuleRoleType roleType = PlanetModuleRoleType::Invalid;
    StatCountType statCountType = StatCountType::Invalid;
    ResourceType resourceExtractionType = ResourceType::Invalid; ///< Only for one that stands on a resource asteroid.
    float cultureSpreadRate = 0.0f;

    // What building it takes, before research and bonuses.
    PlanetUpgradeSlotType slotType = PlanetUpgradeSlotType::Invalid;
    float slotCount = 0.0f;
    Price basePrice;
    bool isAffectedBySimilarModuleCostResearch = false;
    float buildTime = -1.0f; ///< Seconds.
    ResearchPrerequisites prerequisites;

    // What it withstands.
    float maxHullPoints = -1.0f;
    float hullPointRestoreRate = -1.0f;
    float baseArmorPoints = 0.0f;
    float maxShieldPoints = -1.0f;
    float shieldPointRestoreRate = -1.0f;
    float maxShieldMitigation = 0.0f;
    float experiencePointsForDestroying = -1.0f;

    // How it turns.
    float angularSpeed = 0.0f; ///< Radians per second.
    DegreesRead angularSpeedDegrees;
    FixedString<256> rotateSoundName;
    bool rotateToFacePlanet = false;
    bool rotateConstantly = false;
};

} // namespace Velk
