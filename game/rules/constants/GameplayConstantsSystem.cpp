#include "game/rules/constants/GameplayConstantsSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void GameplayConstantsSystem::Describe(Fields& fields)
{
    fields("pingTime", pingTime);
    fields("zoomDistanceLevel0ScalarForPlanets", zoomDistanceLevel0ScalarForPlanets);
    fields("zoomDistanceLevel0ScalarForNonPlanets", zoomDistanceLevel0ScalarForNonPlanets);
    fields("zoomDistanceLevel0", zoomDistanceLevel0);
    fields("zoomDistanceLevel1", zoomDistanceLevel1);
    fields("zoomDistanceLevel2", zoomDistanceLevel2);
    fields("nearFarThreshold", nearFarThreshold);
    fields("baseHyperspaceRange", baseHyperspaceRange);
    fields.Degrees("jumpAngle", jumpAngle, jumpAngleDegrees, lowDegreesPerRadian);
    fields("timeForPeaceTreatyCooldown", timeForPeaceTreatyCooldown);
    fields("EconomyData", economyData);
    fields("PlanetData", planetData);
    fields("CapitalShipData", capitalShipData);
    fields("effectData", effectData);
    fields("OrbitBodyData", orbitBodyData);
    fields("DamageData", damageData);
    fields("ResearchData", researchData);
    fields("VisibilityDistanceData", visibilityDistanceData);
    fields("PhysicsData", physicsData);
    fields("pirateRaidDef", pirateRaidDef);
    fields.Keyed("buildSpeedData-%s", buildSpeedData);
    fields.Keyed("cultureSpeedData-%s", cultureSpeedData);
    fields.Keyed("researchSpeedData-%s", researchSpeedData);
    fields.Keyed("incomeSpeedData-%s", incomeSpeedData);
    fields.Keyed("fleetSupplyData-%s", fleetSupplyData);
    fields.Keyed("shipPhysicsSpeedData-%s", shipPhysicsSpeedData);
    fields("marketDef", marketDef);
    fields("playerAISharedDef", playerAISharedDef);
    fields("playerDiplomacyAIDef", playerDiplomacyAIDef);
    fields("playerTradeNetworkDef", playerTradeNetworkDef);
}

void LoadGameplayConstants()
{
    const auto path = FindDataFile(Directory::GameInfo, u"Gameplay.constants");
    if (!path)
        return;

    GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    const ArchiveResult result = LoadRecord(*path, "GameplayConstants", constants);
    if (result.wasOpened)
        constants.fileCheckSum = result.checkSum;
}

} // namespace Velk
