#include "game/rules/constants/GameplayConstantsSystem.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/errors/ReportScope.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Directories.h"

#include <optional>
#include <string>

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

namespace
{

constexpr StringView fileName = u"Gameplay.constants";

/// Places a report at a line and a field of a file.
class PlaceInFile final : public ReportScope
{
public:
    PlaceInFile(StringView file, int line, StringView label) : file(file), line(line), label(ToUtf8(label)) {}

private:
    void AddDetails(ReportDetails& details) const override
    {
        details.file = file;
        details.line = line;
        details.label = label;
    }

    StringView file;
    int line = 0;
    std::string label;
};

ArchiveResult ReadGameplayConstants(const FilePath& path)
{
    return LoadFields(path, [&](Fields& fields) {
        fields.GetArchive().SetCountsChecked(true);
        fields("GameplayConstants", GameplayConstantsSystem::Get());
    });
}

} // namespace

/// A file that does not read whole is told of in one line, where the first read that it cut or stopped stands, rather
/// than in the cascade of what each read after that missed; so is one that is missing, or empty. A count that the items
/// after it disagree with has told so where it stands. A file that reads to its end is read again, for each of its
/// reports to be made where it stands in the file.
void LoadGameplayConstants()
{
    const auto path = FindDataFile(Directory::GameInfo, fileName, IfMissing::StaySilent);
    if (!path)
        return ReportError("The data hold no %s, the numbers that the game plays by.\n", fileName);

    ArchiveResult result;
    int reportCount = 0;
    int firstLine = 0;
    DynamicString firstLabel;
    {
        const HeldReports reports;
        result = ReadGameplayConstants(*path);
        reportCount = reports.GetCount();
        firstLine = reports.GetFirstLine();
        firstLabel = reports.GetFirstLabel();
    }
    if (!result.earlyEnd.IsEmpty() || (!result && !result.isFailureReported))
    {
        std::optional<PlaceInFile> place;
        if (firstLine > 0)
            place.emplace(*path, firstLine, firstLabel);
        if (!result.earlyEnd.IsEmpty())
            return ReportError("%s does not read whole, as it ends early, at %s.\n", *path, result.earlyEnd);
        return ReportError("%s does not read whole, as %s.\n", *path, result.failure);
    }
    if (reportCount > 0)
        result = ReadGameplayConstants(*path);
    if (result.wasOpened)
        GameplayConstantsSystem::Get().fileCheckSum = result.checkSum;
}

} // namespace Velk
