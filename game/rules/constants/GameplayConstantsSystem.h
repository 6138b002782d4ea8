#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/math/KeptCosineSine.h"
#include "engine/foundation/records/DegreesRead.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/PlayerAISharedDef.h"
#include "game/ai/diplomacy/PlayerDiplomacyAIDef.h"
#include "game/galaxy/market/MarketDef.h"
#include "game/galaxy/pirates/PirateRaidDef.h"
#include "game/player/economy/PlayerTradeNetworkDef.h"
#include "game/rules/constants/CapitalShipData.h"
#include "game/rules/constants/DamageData.h"
#include "game/rules/constants/EconomyData.h"
#include "game/rules/constants/EffectData.h"
#include "game/rules/constants/OptionData.h"
#include "game/rules/constants/OptionTable.h"
#include "game/rules/constants/OrbitBodyData.h"
#include "game/rules/constants/PhysicsData.h"
#include "game/rules/constants/PlanetData.h"
#include "game/rules/constants/ResearchData.h"
#include "game/rules/constants/VisibilityDistanceData.h"
#include "game/rules/records/FleetSupply.h"
#include "game/rules/records/GameSpeed.h"

#include <cstdint>

namespace Velk
{

/// The tuning of the game's rules, from "Gameplay.constants". Everyone reads the members directly, and no saved game
/// holds them.
struct GameplayConstantsSystem : GlobalSystem<GameplayConstantsSystem>, Record
{
    void Describe(Fields& fields) override;

    std::uint32_t fileCheckSum = 0; ///< Of the file last loaded. Peers compare it before they play together.

    float pingTime = 0.0f; ///< Seconds.
    float zoomDistanceLevel0ScalarForPlanets = 0.0f;
    float zoomDistanceLevel0ScalarForNonPlanets = 0.0f;
    float zoomDistanceLevel0 = 0.0f;
    float zoomDistanceLevel1 = 0.0f;
    float zoomDistanceLevel2 = 0.0f;
    float nearFarThreshold = 0.0f; ///< The camera distance up to which the view counts as near.
    float baseHyperspaceRange = 0.0f;
    float jumpAngle = 0.0f; ///< Radians, to either side of the line to the destination.
    DegreesRead jumpAngleDegrees;
    /// The cosine and sine of the turns by the jump angle and by its negative, kept for the departures that turn by
    /// them; not read from the file.
    KeptCosineSine positiveJumpTurn;
    KeptCosineSine negativeJumpTurn;
    float timeForPeaceTreatyCooldown = 0.0f; ///< Seconds for which two players stay at peace after their pact ends.

    /// The small step of the bounty controls, in which computer players bid too. No constants file holds it: the game
    /// sets it from the interface's window definition, the same on every peer. 0 until then.
    float bountyStep = 0.0f;

    EconomyData economyData;
    PlanetData planetData;
    CapitalShipData capitalShipData;
    EffectData effectData;
    OrbitBodyData orbitBodyData;
    DamageData damageData;
    ResearchData researchData;
    VisibilityDistanceData visibilityDistanceData;
    PhysicsData physicsData;
    PirateRaidDef pirateRaidDef;

    OptionTable<BuildSpeed, BuildSpeedData> buildSpeedData;
    OptionTable<CultureSpeed, CultureSpeedData> cultureSpeedData;
    OptionTable<ResearchSpeed, ResearchSpeedData> researchSpeedData;
    OptionTable<IncomeSpeed, IncomeSpeedData> incomeSpeedData;
    OptionTable<FleetSupply, FleetSupplyData> fleetSupplyData;
    OptionTable<ShipPhysicsSpeed, ShipPhysicsSpeedData> shipPhysicsSpeedData;

    MarketDef marketDef;
    PlayerAISharedDef playerAISharedDef;
    PlayerDiplomacyAIDef playerDiplomacyAIDef;
    PlayerTradeNetworkDef playerTradeNetworkDef;
};

/// Reads the file into the system, in place, so it also serves for reloading. Without a file nothing changes.
void LoadGameplayConstants();

} // namespace Velk
