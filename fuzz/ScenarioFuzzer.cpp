// Any bytes must be safe to read as a scenario, from a file or from a peer, and as the scenario definition. Whatever
// parameters they hold, the randomizer either refuses them or makes a galaxy whose lanes can be followed.
//
// Seeds: tests/data/scenarios/ThreeStars.galaxy data/Galaxy data/GameInfo/*.galaxyScenarioDef

#include "engine/archive/BitStreamArchive.h"
#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/math/RandomStream.h"
#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/galaxy/scenarios/GalaxyScenarioDef.h"

#include <span>

namespace Velk
{
namespace
{

// Feeds one input to the three readers of scenario data: as a scenario file, as a message from a
// peer, and as the scenario definition. Scenarios read in the first two ways are queried and, if
// they ask for it, handed to the randomizer, whose galaxy must keep its limits. A file that loads
// and can be saved must also load again with nothing left over. One random stream runs through all
// three checks, so their order decides which numbers each of them draws.
constexpr StringView scenarioName = u"Input";

// Ends of a lane are planet indexes, or a special value for the star itself.
void CheckLanes(const GalaxyScenarioStar& star)
{
    const auto isBody = [&](int index) {
        return index == GalaxyScenarioConnection::starItself || star.planets.IsValidIndex(index);
    };
    for (const GalaxyScenarioConnection& lane : star.connections)
    {
        Require(isBody(lane.planetIndexA) && isBody(lane.planetIndexB) && lane.planetIndexA != lane.planetIndexB,
                "a lane joins two bodies of its star");
    }
    // Joining a star and n planets takes at least n lanes, so 3 planets need 3. This is a count
    // and does not prove that each planet is reached.
    Require(star.connections.GetCount() >= star.planets.GetCount(), "there are lanes enough to reach every planet");
}

// Takes the scenario by value, since generating fills it in and the caller goes on to save its
// own.
void CheckRandomizer(GalaxyScenario scenario, RandomStream& stream)
{
    // The range begins at -1 to try counts that make no sense. For -1 and 0 alike, a galaxy that
    // is made must have no players.
    const int playerCount = stream.GetInt(-1, normalPlayerCount);
    if (!GalaxyScenarioRandomizer(stream, scenario.randomizerParams).Generate(scenario, playerCount))
        return;

    Require(scenario.players.GetCount() == Max(playerCount, 0), "a random galaxy has its players");
    Require(scenario.GetStoredPlanetCount() <= GalaxyScenarioRandomizer::planetLimit, "its planets keep to the limit");
    for (const GalaxyScenarioStar& star : scenario.stars)
    {
        CheckLanes(star);
        // The result is dropped; the call is there to run the conversion on each generated
        // position.
        scenario.ToGalaxyPosition(star.pos);
    }
}

// The first two results are unused, as the point is that the queries get through whatever was
// read.
void CheckScenario(const GalaxyScenario& scenario, RandomStream& stream)
{
    scenario.GetBrowseNameText();
    scenario.GetPlanetCount();
    Require(scenario.GetPlayerCount() >= 0, "no map has a negative number of players");
    if (scenario.useRandomGenerator)
        CheckRandomizer(scenario, stream);
}

void CheckFile(RandomStream& stream)
{
    GalaxyScenario scenario;
    const ArchiveResult loaded = scenario.Load(scenarioName, GalaxyScenarioFileLocation::BuiltInSmall);
    // Checked before the result is looked at, because a load that fails partway may leave a
    // scenario half filled.
    CheckScenario(scenario, stream);
    if (!loaded || !scenario.Save(scenarioName))
        return;

    // Loaded into a fresh scenario, and from the user's location rather than the built-in one, so
    // that the saved copy is read and not the input again.
    const ArchiveResult reloaded = GalaxyScenario().Load(scenarioName, GalaxyScenarioFileLocation::UserGenerated);
    Require(reloaded && !reloaded.hasUnreadInput, "a saved scenario loads to its end");
}

void CheckMessage(std::span<const std::uint8_t> message, RandomStream& stream)
{
    BitStreamArchive archive(message);
    GalaxyScenario scenario;
    // Whether the message was read in full is not asked: a short one still has to leave a scenario
    // that can be queried.
    scenario.Read(archive);
    CheckScenario(scenario, stream);
}

void CheckDefinition(const FilePath& path, RandomStream& stream)
{
    GalaxyScenarioDef& def = GalaxyScenarioDef::Get();
    // The result is ignored, so the calls below also run on a definition that was read in part or
    // not at all.
    LoadRecord(path, def);
    def.PickMilitiaPlayers(stream);
    for (const GalaxyScenarioDef::MultipleOrbitBodyTypeInfo& design : def.planetTypes)
        def.GetDefaultTemplateName(GalaxyScenario::ResolvePlanetType(design.designName, stream));
}

void CheckInput(const std::uint8_t* data, std::size_t size)
{
    const FuzzEngine engine;
    const FilePath path = engine.WriteFile("Galaxy/Input.galaxy", AsBytes(data, size));
    // Seeding by size makes a run repeatable: an input of 40 bytes gets seed 40 each time.
    RandomStream stream(static_cast<int>(size));

    CheckFile(stream);
    CheckMessage({data, size}, stream);
    CheckDefinition(path, stream);
}

} // namespace

} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckInput(data, size);
    return 0;
}
