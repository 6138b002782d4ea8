#pragma once

#include "engine/archive/ArchiveResult.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/scenarios/randomizer/GalaxyScenarioRandomizerParams.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioConnection.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioGameType.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioPlanetItemsTemplate.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioPlayer.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioStar.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>
#include <optional>
#include <span>

namespace Velk
{

class RandomStream;

/// One map of the game, as a ".galaxy" file holds it. A fixed scenario lists its stars and players; a random one holds
/// only the parameters from which GalaxyScenarioRandomizer makes them when a game starts.
///
/// Places on the map are whole galaxy units from its top left corner, with y growing downwards.
struct GalaxyScenario : Record
{
    using NormalPlayers = FixedVector<GalaxyScenarioPlayer, normalPlayerCount>;

    /// The version of the files that this program reads; those of another version are not read.
    static constexpr int currentFileFormat = 2;

    /// Of a file of another version, nothing is read but the number.
    void Describe(Fields& fields) override;

    /// A file that cannot be opened leaves the scenario as it was, and a missing one is not reported.
    ArchiveResult Load(StringView scenarioName, GalaxyScenarioFileLocation location);

    /// As text, among the user's own scenarios. The caller tells the user of a failure.
    ArchiveResult Save(StringView scenarioName) const;

    /// A scenario without a browse name goes by the name of its file.
    FixedString<256> GetBrowseNameText() const;
    FixedString<256> GetBrowseDescriptionText() const;

    /// How many slots of the lobby the map has room for.
    int GetPlayerCount() const;

    /// For a random scenario, the most that its rings can yield.
    int GetPlanetCount() const;

    /// The planets that the stars hold now: none in a random scenario that has not been generated.
    int GetStoredPlanetCount() const;

    /// The first ten.
    NormalPlayers GetNormalPlayers() const;
    GalaxyScenarioPlayerVector GetOtherPlayers() const;

    /// A player whose design name is taken is left out, with a warning.
    void AddAutoPlayer(const GalaxyScenarioPlayer& player);
    void AddAutoPlayers(std::span<const GalaxyScenarioPlayer> autoPlayers);

    /// Takes what a game needs of a random scenario. The names, the browse data, `randomizeStartingPositions` and the
    /// contents of the map stay as they are.
    void CopyRandomScenarioSettings(const GalaxyScenario& source);

    /// The centre of the map is the origin of the galaxy, and up on the map is +z.
    GalaxyPosition ToGalaxyPosition(Point point) const;

    // What the scenario definition makes of a type name.
    static EntityDefName ResolveStarType(StringView typeName, RandomStream& stream);
    static EntityDefName ResolvePlanetType(StringView typeName, RandomStream& stream);
    static std::optional<EntityDefName> FindPlayerType(StringView designName);

    // Not stored.
    FixedString<260> name;          ///< Of the file that it was loaded from, without folder and extension.
    std::uint32_t fileCheckSum = 0; ///< Peers compare it before they play together.
    bool isValid = false;           ///< It was read, and of the current version.

    bool isBrowsable = false; ///< It appears in the scenario lists.
    FixedString<256> browsePictureName;
    FixedString<256> browseName;        ///< A text or a string identifier.
    FixedString<256> browseDescription; ///< Likewise.
    bool isFirstCapitalShipIsFlagship = true;
    bool randomizeStartingPositions = true;
    float planetArtifactDensity = 0.0f;
    float planetBonusDensity = 0.0f;
    EnumArray<PlanetUpgradePathType, int> homePlanetUpgradeLevels;
    FixedVector<GalaxyScenarioGameType, enumCount<GalaxyScenarioGameType>> recommendedGameTypes;
    float metersPerGalaxyUnit = 0.0f;
    float pixelsPerGalaxyUnit = 0.0f;
    bool useRandomGenerator = false;

    // Stored only by a random scenario.
    GalaxyScenarioRandomizer::Params randomizerParams;

    // Stored only by a fixed scenario.
    float galaxyWidth = 0.0f;
    float galaxyHeight = 0.0f;
    int nextStarNameUniqueId = 0;
    int nextPlanetNameUniqueId = 0;
    DynamicVector<GalaxyScenarioStar> stars;
    DynamicVector<GalaxyScenarioInterStarConnection> interStarConnections;
    GalaxyScenarioPlayerVector players;
    DynamicVector<GalaxyScenarioPlanetItemsTemplate> templates;

private:
    void DescribeSettings(Fields& fields);
    void DescribeFixedMap(Fields& fields);
};

} // namespace Velk
