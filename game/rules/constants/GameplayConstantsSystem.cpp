#include "game/rules/constants/GameplayConstantsSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void GameplayConstantsSystem::Describe(Fields& fields)
{
    fields("pingTime", pingTime, notNegative);
    fields("zoomDistanceLevel0ScalarForPlanets", zoomDistanceLevel0ScalarForPlanets, notNegative);
    fields("zoomDistanceLevel0ScalarForNonPlanets", zoomDistanceLevel0ScalarForNonPlanets, notNegative);
    fields("zoomDistanceLevel0", zoomDistanceLevel0, notNegative);
    fields("zoomDistanceLevel1", zoomDistanceLevel1, notNegative);
    fields("zoomDistanceLevel2", zoomDistanceLevel2, notNegative);
    fields("nearFarThreshold", nearFarThreshold, notNegative);
    fields("baseHyperspaceRange", baseHyperspaceRange, notNegative);
    fields.Degrees("jumpAngle", jumpAngle, jumpAngleDegrees, lowDegreesPerRadian, positive);
    fields("timeForPeaceTreatyCooldown", timeForPeaceTreatyCooldown, notNegative);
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
    const ArchiveResult result = LoadFields(*path, [&](Fields& fields) {
        fields.GetArchive().SetCountsChecked(true);
        fields("GameplayConstants", constants);
    });
    if (result.wasOpened)
        constants.fileCheckSum = result.checkSum;
}

} // namespace Velk
