/*
 * Reads and writes one map as a record and answers questions about its players, planets and
 * places. Load opens an archive and reads the scenario from it. Describe settles the version
 * first, then the common settings, then either the randomizer's parameters or the fixed map. The
 * flag useRandomGenerator steers that last choice and also the player and planet counts. Players
 * from the map and those added afterwards share one list, which isNormalPlayer divides. Type names
 * are handed on to GalaxyScenarioDef.
 */
#include "game/galaxy/scenarios/GalaxyScenario.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"
#include "game/galaxy/scenarios/GalaxyScenarioFiles.h"
#include "game/planets/upgrades/PlanetUpgradeDef.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Velk
{

void GalaxyScenario::Describe(Fields& fields)
{
    // Zero stands in while reading, so a file that yields no version number fails the comparison
    // below. When writing, the two numbers are equal and the whole record goes out.
    int version = fields.IsWriting() ? currentFileFormat : 0;
    fields("versionNumber", version);
    // Set for both outcomes, so a scenario object that was valid before loses the mark when it
    // reads a file of another version.
    if (fields.IsReading())
        isValid = version == currentFileFormat;
    if (version != currentFileFormat)
        return;

    // The settings come first because they include useRandomGenerator. When reading, the branch
    // below acts on the value that has just been read.
    DescribeSettings(fields);
    if (useRandomGenerator)
        fields("randomizerParams", randomizerParams);
    else
        DescribeFixedMap(fields);
}

void GalaxyScenario::DescribeSettings(Fields& fields)
{
    fields("isBrowsable", isBrowsable);
    fields("browsePictureName", browsePictureName);
    fields("browseName", browseName);
    fields("browseDescription", browseDescription);
    fields("isFirstCapitalShipIsFlagship", isFirstCapitalShipIsFlagship);
    fields("randomizeStartingPositions", randomizeStartingPositions);
    fields("planetArtifactDensity", planetArtifactDensity, proportion);
    fields("planetBonusDensity", planetBonusDensity, proportion);
    fields.Keyed("homePlanetUpgradeLevel:%s", homePlanetUpgradeLevels,
                 NotNegativeUpTo(PlanetUpgradePathDef::maxStages));
    fields.List("recommendedGameTypeCount", "recommendedGameType", recommendedGameTypes);
    fields("metersPerGalaxyUnit", metersPerGalaxyUnit, positive);
    fields("pixelsPerGalaxyUnit", pixelsPerGalaxyUnit);
    // Has to be described before this method returns, since Describe picks the rest of the layout
    // by it.
    fields("useRandomGenerator", useRandomGenerator);
}

void GalaxyScenario::DescribeFixedMap(Fields& fields)
{
    fields("galaxyWidth", galaxyWidth, notNegative);
    fields("galaxyHeight", galaxyHeight, notNegative);
    fields("nextStarNameUniqueId", nextStarNameUniqueId);
    fields("nextPlanetNameUniqueId", nextPlanetNameUniqueId);
    fields.List("starCount", "star", stars);
    fields.List("interStarConnectionCount", "interStarConnection", interStarConnections);
    fields.List("playerCount", "player", players);
    fields.List("templates", "template", templates);
}

ArchiveResult GalaxyScenario::Load(StringView scenarioName, GalaxyScenarioFileLocation location)
{
    std::unique_ptr<FileArchive> archive = OpenGalaxyScenarioArchive(scenarioName, location);
    // A null archive alone does not tell why opening failed, so the existence of the file decides
    // between the two messages. Both returns come before any member is touched.
    if (!archive && GalaxyScenarioFileExists(scenarioName, location))
        return {.failure = u"the file is neither a text nor a binary archive"};
    if (!archive)
        return {.failure = u"there is no such scenario"};

    name = scenarioName;
    {
        // The inner scope ends the life of the reading place before the archive is moved away and
        // closed.
        const ReadingPlace reading(*archive);
        Read(*archive);
    }
    // Must be taken before the next line, which gives up ownership of the archive.
    fileCheckSum = archive->GetCheckSum();
    return FileArchiveSystem::CloseArchive(std::move(archive));
}

ArchiveResult GalaxyScenario::Save(StringView scenarioName) const
{
    // An empty path means that the name was refused, and nothing is written then.
    const auto path = MakeGalaxyScenarioFilePath(scenarioName, GalaxyScenarioFileLocation::UserGenerated);
    if (!path)
        return {.failure = u"the name leads out of the scenario folder"};
    return SaveRecord(*path, ArchiveType::Text, *this);
}

FixedString<256> GalaxyScenario::GetBrowseNameText() const
{
    const StringView text = StringSystem::Get().GetDisplayText(browseName);
    // The test is on the resolved text, not on browseName, so an identifier that resolves to an
    // empty text falls back to the file name too.
    return text.empty() ? name.View() : text;
}

FixedString<256> GalaxyScenario::GetBrowseDescriptionText() const
{
    return StringSystem::Get().GetDisplayText(browseDescription);
}

int GalaxyScenario::GetPlayerCount() const
{
    if (useRandomGenerator)
        return randomizerParams.GetMaxPlayerCount();
    // Capped like GetNormalPlayers, so the count matches the players returned there. With a limit
    // of ten, a map with twelve normal players counts as ten, and one with four as four.
    return Min(int(std::ranges::count(players, true, &GalaxyScenarioPlayer::isNormalPlayer)), normalPlayerCount);
}

int GalaxyScenario::GetPlanetCount() const
{
    // A random scenario answers with its maximum even once its stars have been generated;
    // GetStoredPlanetCount gives the number actually present.
    return useRandomGenerator ? randomizerParams.GetMaxPlanetCount() : GetStoredPlanetCount();
}

int GalaxyScenario::GetStoredPlanetCount() const
{
    int count = 0;
    for (const GalaxyScenarioStar& star : stars)
        count += star.planets.GetCount();
    return count;
}

GalaxyScenario::NormalPlayers GalaxyScenario::GetNormalPlayers() const
{
    NormalPlayers normalPlayers;
    for (const GalaxyScenarioPlayer& player : players)
    {
        // Map order is kept. The check for room comes before the push, and normal players beyond
        // the capacity are passed over.
        if (player.isNormalPlayer && !normalPlayers.IsFull())
            normalPlayers.PushBack(player);
    }
    return normalPlayers;
}

GalaxyScenarioPlayerVector GalaxyScenario::GetOtherPlayers() const
{
    // Works on a copy, so the map's own list stays whole. Normal players beyond the limit of
    // GetNormalPlayers are removed here as well and thus appear in neither result.
    GalaxyScenarioPlayerVector otherPlayers = players;
    otherPlayers.RemoveIf([](const GalaxyScenarioPlayer& player) { return player.isNormalPlayer; });
    return otherPlayers;
}

void GalaxyScenario::AddAutoPlayer(const GalaxyScenarioPlayer& player)
{
    const StringView designName = player.nameInfo.designName;
    const auto hasTheName = [&](const GalaxyScenarioPlayer& other) { return other.nameInfo.designName == designName; };
    // Compares with the players of the map and with those added by earlier calls, so two entries
    // of the same name in one AddAutoPlayers span also end with the second left out.
    if (std::ranges::any_of(players, hasTheName))
    {
        ReportWarning("Galaxy Scenario found with player name the same as an autoAddPlayer.\n\n"
                      "File: %s\nPlayerName: %s\n",
                      name, designName);
        return;
    }
    players.PushBack(player);
}

void GalaxyScenario::AddAutoPlayers(std::span<const GalaxyScenarioPlayer> autoPlayers)
{
    for (const GalaxyScenarioPlayer& player : autoPlayers)
        AddAutoPlayer(player);
}

void GalaxyScenario::CopyRandomScenarioSettings(const GalaxyScenario& source)
{
    useRandomGenerator = source.useRandomGenerator;
    randomizerParams = source.randomizerParams;
    isFirstCapitalShipIsFlagship = source.isFirstCapitalShipIsFlagship;
    planetArtifactDensity = source.planetArtifactDensity;
    planetBonusDensity = source.planetBonusDensity;
    homePlanetUpgradeLevels = source.homePlanetUpgradeLevels;
    recommendedGameTypes = source.recommendedGameTypes;
    // The size and the scale below are what ToGalaxyPosition works with, so they have to come
    // along for generated places to land correctly.
    galaxyWidth = source.galaxyWidth;
    galaxyHeight = source.galaxyHeight;
    metersPerGalaxyUnit = source.metersPerGalaxyUnit;
    pixelsPerGalaxyUnit = source.pixelsPerGalaxyUnit;
}

GalaxyPosition GalaxyScenario::ToGalaxyPosition(Point point) const
{
    // The double constant keeps the sum in double precision until the final narrowing. On a map
    // 100 wide and 80 high at 1000 metres per unit, the point (75, 20) gives x = (75 - 50) * 1000
    // = 25000 and z = (40 - 20) * 1000 = 20000.
    const float x = float((point.x - 0.5 * galaxyWidth) * metersPerGalaxyUnit);
    const float z = float((0.5 * galaxyHeight - point.y) * metersPerGalaxyUnit);
    return GalaxyPosition().Add({x, 0.0f, z});
}

EntityDefName GalaxyScenario::ResolveStarType(StringView typeName, RandomStream& stream)
{
    // Resolving may draw from the stream, so the order in which stars and planets are resolved
    // affects the results that follow from the same seed.
    const GalaxyScenarioDef& def = GalaxyScenarioDef::Get();
    return def.ResolveOrbitBodyType(typeName, def.starTypes, stream);
}

EntityDefName GalaxyScenario::ResolvePlanetType(StringView typeName, RandomStream& stream)
{
    const GalaxyScenarioDef& def = GalaxyScenarioDef::Get();
    return def.ResolveOrbitBodyType(typeName, def.planetTypes, stream);
}

std::optional<EntityDefName> GalaxyScenario::FindPlayerType(StringView designName)
{
    // An unknown name comes back as an empty optional without a report, unlike the star and planet
    // lookups above.
    return GalaxyScenarioDef::Get().FindPlayerType(designName);
}

} // namespace Velk
