/*
 * Tests the galaxy's core: the order and timing of the steps in a tick, the queues through which
 * entities join and leave, identifiers, checksums, dumps and saves. Small test entities and passes
 * bound to single steps stand in for the game's systems, so a test sees exactly when it is called
 * and with what. Several tests set the shared game clock or hand the galaxy a pointer to a local
 * listener, and take that pointer back before they end. Save tests edit the text of an archive to
 * reach states that play would not reach quickly.
 */
#include "tests/support/GalaxyTest.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/Settings.h"
#include "game/entity/EntityDefName.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/market/MarketStats.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/AIUpdateSystem.h"
#include "game/galaxy/systems/BuffContainers.h"
#include "game/galaxy/systems/DamageSystem.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlanetModuleSystem.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/rules/GameClock.h"
#include "game/units/stars/IStar.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestEntities.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;

class GalaxyCoreTest : public GalaxyTest
{
protected:
    GalaxyCoreTest() : GalaxyTest(AddTestEntityClasses) {}

    // Test units are listed under EntityType::PlanetConnection and test tokens under
    // EntityType::Debris, which is why the tests below read those two lists.
    TestUnit& CreateUnit() { return static_cast<TestUnit&>(Create(TestUnit::definitionName)); }

    /// Lines of a synchronisation dump of the galaxy.
    std::vector<std::string> DumpLines()
    {
        {
            File file = File::Open(FilePath::Native("Dump.txt"), FileMode::Write, FileType::Text);
            GetGalaxy().WriteSyncDump(file);
            // Closed before the file is read back, so that nothing is left in a buffer, and a
            // failed write is reported here.
            EXPECT_TRUE(file.Close());
        }
        std::string bytes = ReadWholeFile("Dump.txt");
        // Drops the three bytes of a UTF-8 byte order mark, which would otherwise stick to the
        // front of the first line and break comparisons with it.
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.erase(0, 3);
        std::istringstream text(bytes);
        std::vector<std::string> lines;
        for (std::string line; std::getline(text, line);)
            lines.push_back(line);
        return lines;
    }
};

/// Records the steps that ran, with their dts.
class RecordingPass final : public GalaxyPass
{
public:
    void RunPass(GalaxyTickStep step, int, float dt) override { steps.emplace_back(step, dt); }

    std::vector<std::pair<GalaxyTickStep, float>> steps;
};

/// Counts the tokens that it can see, and makes one more each time.
class MakingPass final : public GalaxyPass
{
public:
    explicit MakingPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep, int, float) override
    {
        // Counted before the new token is made, so a call never counts its own.
        seen.push_back(galaxy.GetEntities(EntityType::Debris).GetCount());
        made.push_back(galaxy.CreateEntity(EntityDefName(u"TestToken")));
    }

    Galaxy& galaxy;
    std::vector<int> seen;
    std::vector<Entity*> made;
};

TEST_F(GalaxyCoreTest, RunsTheStepsThatAreDueInTheirOrderWithTheirTimes)
{
    using enum GalaxyTickStep;
    // One recorder is bound to every step, so its single list gives the order across steps and not
    // just the calls of each.
    RecordingPass pass;
    for (GalaxyTickStep step : EnumValues<GalaxyTickStep>())
        GetGalaxy().BindPass(step, pass);

    struct Case
    {
        int tick;
        std::vector<std::pair<GalaxyTickStep, float>> steps;
    };
    // A step's dt is a fixed value and not the time since its last run: Orbits gets 0.5 on tick 0,
    // with nothing before it, and again on tick 50. Tick 50 leaves out seven steps of tick 0,
    // among them Research and Frigates; tick 7 keeps eleven.
    const std::vector<Case> cases = {
        {0, {{Spatial, 0.0f},         {Sensors, 0.0f},
             {SensorStagger, 0.0f},   {Research, 1.0f},
             {Economies, 1.0f},       {Rankings, 0.0f},
             {CapitalShips, 0.0f},    {Orbits, 0.5f},
             {Planets, 0.5f},         {AI, 0.0f},
             {SquadOwners, 0.5f},     {SquadFormations, 0.0f},
             {EntryVehicles, 0.0f},   {Frigates, 0.0f},
             {Damage, 0.0f},          {ShipPhysics, 0.1f},
             {Collisions, 0.0f},      {CraftPhysics, 0.1f},
             {AntiMatterPools, 0.5f}, {BuffContainers, 0.5f},
             {CannonShells, 0.1f},    {Abilities, 0.5f},
             {CargoShips, 0.0f},      {PirateRaids, 0.0f},
             {DebrisStagger, 0.0f},   {PlanetModules, 0.0f},
             {Market, 0.0f},          {MarketStats, 0.0f},
             {Victory, 0.0f},         {RemoveDead, 0.0f},
             {ActivateNewBuffs, 0.0f}}},
        {50, {{Spatial, 0.0f},       {Sensors, 0.0f},         {SensorStagger, 0.0f},
              {Orbits, 0.5f},        {Planets, 0.5f},         {AI, 0.0f},
              {SquadOwners, 0.5f},   {SquadFormations, 0.0f}, {EntryVehicles, 0.0f},
              {Damage, 0.0f},        {ShipPhysics, 0.1f},     {Collisions, 0.0f},
              {CraftPhysics, 0.1f},  {AntiMatterPools, 0.5f}, {BuffContainers, 0.5f},
              {CannonShells, 0.1f},  {Abilities, 0.5f},       {DebrisStagger, 0.0f},
              {PlanetModules, 0.0f}, {Market, 0.0f},          {MarketStats, 0.0f},
              {Victory, 0.0f},       {RemoveDead, 0.0f},      {ActivateNewBuffs, 0.0f}}},
        {7,
         {{Spatial, 0.0f},
          {SensorStagger, 0.0f},
          {AI, 0.0f},
          {Damage, 0.0f},
          {DebrisStagger, 0.0f},
          {PlanetModules, 0.0f},
          {Market, 0.0f},
          {MarketStats, 0.0f},
          {Victory, 0.0f},
          {RemoveDead, 0.0f},
          {ActivateNewBuffs, 0.0f}}},
    };
    for (const Case& tickCase : cases)
    {
        pass.steps.clear();
        // Sets the clock to the tick under test, so that RunTicks(1) runs exactly that tick
        // without playing the ones before it.
        GameClock::Get().Reset(tickCase.tick);
        RunTicks(1);
        EXPECT_THAT(pass.steps, ElementsAreArray(tickCase.steps)) << "tick " << tickCase.tick;
    }

    pass.steps.clear();
    GameClock::Get().Reset(5000);
    RunTicks(1);
    EXPECT_EQ(pass.steps.size(), std::size_t(enumCount<GalaxyTickStep>));
    GameClock::Get().Reset(5100);
    RunTicks(1);
    // The list is not cleared between the two ticks, so it holds one full round from tick 5000 and
    // one round short of a single step from tick 5100.
    EXPECT_EQ(pass.steps.size(), 2 * std::size_t(enumCount<GalaxyTickStep>) - 1) << "all but the rankings";
}

TEST_F(GalaxyCoreTest, AStoppedGalaxyOnlyClosesTheLoadingScreen)
{
    struct Listener final : GalaxyListener
    {
        void HideLoadScreen() override { ++hidden; }
        int hidden = 0;
    } listener;
    RecordingPass pass;
    GetGalaxy().BindPass(GalaxyTickStep::Spatial, pass);
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &listener);
    // Clear leaves the galaxy stopped until StartRunning, so the bound pass is never called. The
    // pending request is still served, and used up: two ticks give one call.
    GetGalaxy().Clear();
    GetGalaxy().SetHideLoadScreenPending();

    RunTicks(2);
    EXPECT_EQ(listener.hidden, 1);
    EXPECT_TRUE(pass.steps.empty());
    // The listener is a local, so the galaxy must drop the pointer before the test returns.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr);
}

TEST_F(GalaxyCoreTest, WhatATickCreatesJoinsAtItsEndAndNoPassOfItSeesIt)
{
    MakingPass pass(GetGalaxy());
    // Both steps are due on tick 0, and Abilities comes before Victory, so the second call could
    // see the first one's token if it joined at once.
    GetGalaxy().BindPass(GalaxyTickStep::Abilities, pass);
    GetGalaxy().BindPass(GalaxyTickStep::Victory, pass);

    RunTicks(1);
    ASSERT_EQ(pass.made.size(), 2u);
    EXPECT_THAT(pass.seen, ElementsAre(0, 0));
    EXPECT_EQ(pass.made[0]->GetID(), 0);
    EXPECT_EQ(pass.made[1]->GetID(), 1);
    EXPECT_EQ(GetGalaxy().FindEntityById(1), pass.made[1]);

    GetGalaxy().BindPass(GalaxyTickStep::Victory, pass);
    pass.made.clear();
    // The entity has its identifier as soon as it is created, but a lookup finds it only once it
    // has been flushed into the galaxy.
    Entity* madeBefore = GetGalaxy().CreateEntity(EntityDefName(u"TestToken"));
    EXPECT_EQ(GetGalaxy().FindEntityById(madeBefore->GetID()), nullptr) << "before the flush";
    RunTicks(1);
    // The two zeros are left from tick 0, as only the list of made tokens was cleared. The 2
    // counts the tokens of tick 0; the one created just before this tick is still waiting and is
    // not seen.
    EXPECT_THAT(pass.seen, ElementsAre(0, 0, 2)) << "only the victory step runs on tick 1";
    EXPECT_EQ(GetGalaxy().FindEntityById(madeBefore->GetID()), madeBefore);
}

TEST_F(GalaxyCoreTest, IdentifiersAreNeverReusedAndStartAgainAfterClear)
{
    TestUnit& first = CreateUnit();
    TestUnit& second = CreateUnit();
    EXPECT_EQ(first.GetID(), 0);
    EXPECT_EQ(second.GetID(), 1);
    EXPECT_EQ(first.GetGalaxy(), &GetGalaxy());

    // Removing the same entity twice before the flush is allowed. From the first call on, a lookup
    // by its identifier gives null.
    GetGalaxy().RemoveEntity(first);
    GetGalaxy().RemoveEntity(first);
    EXPECT_EQ(GetGalaxy().FindEntityById(0), nullptr) << "queued for removal";
    GetGalaxy().FlushRemovedEntities();
    // Identifier 0 is free by now, yet the next one is 2: the counter only goes up.
    EXPECT_EQ(CreateUnit().GetID(), 2);
    EXPECT_EQ(second.releaseCount, 0);

    GetGalaxy().Clear();
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::PlanetConnection).GetCount(), 0);
    // Each cursor of an empty list is -1. Three updaters and eight AI updaters make 11, with two
    // cursors each: the sum is -22, which is 0xFFFFFFEA in 32 bits.
    EXPECT_EQ(GetGalaxy().GetCheckSum(true), 0xFFFFFFEAu) << "the two cursors each of the damage, debris and sensor "
                                                             "updaters and of the eight AI updaters, of empty lists";
    GetGalaxy().StartRunning();
    EXPECT_EQ(CreateUnit().GetID(), 0);
}

TEST_F(GalaxyCoreTest, AnUnknownDefinitionGivesNoEntityAndUsesNoIdentifier)
{
    EXPECT_EQ(GetGalaxy().CreateEntity(EntityDefName(u"NoSuchThing")), nullptr);
    // The counter has not moved, so a failed creation leaves no gap in the identifiers.
    EXPECT_EQ(GetGalaxy().GetNextEntityID(), 0);
}

// A galaxy that has given its last identifier says so, and makes no entity after it: a counter that went on would
// give identifiers below none, and then those of living entities.
TEST_F(GalaxyCoreTest, TheLastIdentifierIsGivenOnceAndThenNoEntityIsMade)
{
    CreateUnit();
    const std::string path = Save(ArchiveType::Text);
    const std::string text = ReadWholeFile(path);
    // The counter reads 1 because exactly one unit was created; creating more above would make
    // this search fail.
    const std::size_t counter = text.find("nextEntityID 1\n");
    ASSERT_NE(counter, std::string::npos);
    // Joins the text before the counter, the new value, and the rest from the end of that line, so
    // the counter jumps to its last value without creating all the entities before it.
    WriteWholeFile(path, text.substr(0, counter) + "nextEntityID " + std::to_string(Galaxy::entityIDEnd - 1) +
                             text.substr(text.find('\n', counter)));
    Load(path);

    EXPECT_EQ(CreateUnit().GetID(), Galaxy::entityIDEnd - 1);
    // The error comes with the last identifier given, not with the creation refused afterwards. It
    // is taken here, so the empty list at the end shows that the refusal adds none.
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("every identifier that it has, 2147483647")));
    EXPECT_EQ(GetGalaxy().CreateEntity(EntityDefName(u"TestUnit")), nullptr);
    EXPECT_EQ(GetGalaxy().GetNextEntityID(), Galaxy::entityIDEnd);
    EXPECT_FALSE(GetGalaxy().HasIdentifiersToPlayOn());
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(GalaxyCoreTest, SumsTheGalaxyAndItsEntitiesFullyAndLightly)
{
    TestUnit& unit = CreateUnit();
    unit.hitPoints = -1.0f;
    unit.kills = 3;
    unit.radius = 99.0f;
    // 0xBF800000 is the bit pattern of -1.0f. Doubled in 32 bits it wraps to 0x7F000000, to which
    // the kills and the sum of the basis are added.
    const std::uint32_t unitSum = 2u * 0xBF800000u + 3u + CalculateCheckSumOfGalaxyBasis(unit.basis);
    EXPECT_EQ(unit.GetCheckSum(), unitSum) << "the radius is saved but not summed";
    EXPECT_EQ(GetGalaxy().GetCheckSum(true),
              unitSum + GetGalaxy().GetPirateRaidSystem().GetCheckSum() +
                  GetGalaxy().GetAIUpdateSystem().GetCheckSum() + GetGalaxy().GetDamageSystem().GetCheckSum() +
                  GetGalaxy().GetDebrisSystem().GetCheckSum() + GetGalaxy().GetSensorSystem().GetCheckSum());

    unit.basis.position = unit.basis.position.Add(Vector3(1.0f, 0.0f, 0.0f));
    // The light sum takes the spatial basis alone: hit points, kills and the systems' sums are
    // left out.
    EXPECT_EQ(GetGalaxy().GetCheckSum(false), CalculateCheckSumOfGalaxyBasis(unit.basis));

    TestToken& token = static_cast<TestToken&>(Create(TestToken::definitionName));
    token.count = 7;
    GalaxyCheckSumBreakdown sums;
    GetGalaxy().GetCheckSumBreakdown(sums);
    // The total of the breakdown covers the entities only, unlike the full checksum above, which
    // adds the systems. The token adds just its count, 7.
    EXPECT_EQ(sums.total, unit.GetCheckSum() + 7u);
    EXPECT_EQ(sums.spatial, CalculateCheckSumOfGalaxyBasis(unit.basis));
}

TEST_F(GalaxyCoreTest, ADeliberateChangeShowsInItsEntitysLinesAlone)
{
    TestWorldPass world(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, world);
    for (int unit = 0; unit < 5; ++unit)
        CreateUnit();
    RunTicks(100);

    const std::vector<std::string> before = DumpLines();
    // Stops here if the dump is short, as the fixed indices below would otherwise read past its
    // end.
    ASSERT_GE(before.size(), 10u);
    EXPECT_EQ(before[1], "OrbitSystem Checksum: 0");
    // The last sensor pass ran at tick 50, with neither cursor at an orbit body.
    EXPECT_EQ(before[2], "SensorSystem Checksum: 48");
    EXPECT_EQ(before[3], "PlayerSystem:0");
    EXPECT_EQ(before[4], "SpatialRadius:0");
    EXPECT_EQ(before[5], "OrbitSystem:0");
    EXPECT_EQ(before[6], "SensorSystem:48");
    EXPECT_EQ(before.back().rfind("CombinedEntities:", 0), 0u);

    // The iterator yields a pointer, hence the double dereference. Index 2 needs at least three
    // units to be left after the 100 ticks.
    auto& changed =
        static_cast<TestUnit&>(**GetGalaxy().GetEntities(EntityType::PlanetConnection).GetIteratorAtIndex(2));
    // No tick runs between the two dumps, so this is the only change that they can differ by.
    changed.kills += 1;
    const std::vector<std::string> after = DumpLines();
    // Lines are compared by index, which makes sense only while both dumps have the same number of
    // them.
    ASSERT_EQ(after.size(), before.size());

    std::vector<std::string> differing;
    for (std::size_t line = 0; line < after.size(); ++line)
        if (after[line] != before[line])
            differing.push_back(after[line].substr(0, after[line].find(':')));
    const std::string entityLine = "[" + std::to_string(changed.GetID()) + "]TestUnit";
    // One kill more moves four lines: the galaxy's total, the unit's own line, the subtotal of its
    // class and the sum of all entities. The lines of the systems stay as they were.
    EXPECT_THAT(differing, ElementsAre("Galaxy", entityLine, "TestUnit", "CombinedEntities"));
}

// Adds the archive type as a parameter to the core fixture, so that its test runs once for each
// encoding.
class GalaxySaveTest : public GalaxyCoreTest, public testing::WithParamInterface<ArchiveType>
{
};

TEST_P(GalaxySaveTest, TwoLoadsOfAGameSavedInMidGameAgreeWithItToTheEnd)
{
    TestWorldPass world(GetGalaxy());
    GetGalaxy().BindPass(GalaxyTickStep::AI, world);
    for (int unit = 0; unit < 30; ++unit)
        CreateUnit();
    RunTicks(500);
    // The number of units can fall during the 500 ticks; with hardly any left, the comparison
    // after the save would prove little.
    ASSERT_GT(GetGalaxy().GetEntities(EntityType::PlanetConnection).GetCount(), 5) << "a game still going";

    ExpectSaveRuleHolds(GetParam(), 10000);
}

INSTANTIATE_TEST_SUITE_P(BothEncodings, GalaxySaveTest, testing::ValuesIn(bothArchiveTypes));

TEST_F(GalaxyCoreTest, SavesEntitiesInIdentifierOrderAndLoadsTheirReferences)
{
    TestUnit& hunter = CreateUnit();
    TestToken& token = static_cast<TestToken&>(Create(TestToken::definitionName));
    TestUnit& prey = CreateUnit();
    // The hunter has identifier 0 and its target 2, with the token between them. As entities are
    // saved in that order, the target does not exist yet when the hunter is read.
    hunter.target = &prey;
    token.count = 4;

    // The entities are built anew by the load, so the references taken above are not used after
    // this line.
    Load(Save(ArchiveType::Text));
    const EntityList& units = GetGalaxy().GetEntities(EntityType::PlanetConnection);
    ASSERT_EQ(units.GetCount(), 2);
    auto& loadedHunter = static_cast<TestUnit&>(*units.Front());
    EXPECT_EQ(loadedHunter.GetID(), 0);
    EXPECT_EQ(loadedHunter.target, units.Back()) << "a reference to an entity read later";
    EXPECT_EQ(units.Back()->GetID(), 2);
    EXPECT_EQ(static_cast<TestToken*>(GetGalaxy().FindEntityById(1))->count, 4);
    EXPECT_EQ(GetGalaxy().GetNextEntityID(), 3);
    EXPECT_TRUE(GetGalaxy().IsRunning());
}

TEST_F(GalaxyCoreTest, TheGalaxyRecordHoldsItsValuesInTheirOrder)
{
    std::istringstream text(ReadWholeFile(Save(ArchiveType::Text)));
    std::vector<std::string> labels;
    std::string indent;
    for (std::string line; std::getline(text, line);)
    {
        // The depth of the tabs tells the galaxy's own values from those nested in its systems.
        const std::size_t start = line.find_first_not_of('\t');
        if (start == std::string::npos)
            continue;
        // A label without a value has no space after it. The search then gives npos, the count
        // becomes huge, and substr takes the rest of the line.
        const std::string label = line.substr(start, line.find(' ', start) - start);
        if (label == "galaxySetup")
            indent = line.substr(0, start);
        // The indent stays empty until galaxySetup is found, so nothing before it is collected,
        // and after it just the lines at the same depth.
        if (!indent.empty() && line.substr(0, start) == indent)
            labels.push_back(label);
        // Tested after the label is stored, so skyboxRenderer is itself the last entry of the
        // list.
        if (label == "skyboxRenderer")
            break;
    }
    EXPECT_THAT(labels,
                ElementsAre("galaxySetup", "playerSystem", "market", "marketStats", "PlanetModuleSystem",
                            "CapitalShipSystem", "FrigateSystem", "pirateRaidSystem", "pipCloudContainerSystem",
                            "spatialRadius", "Center", "entityCount", "nextEntityID", "orbitSystem", "sensorSystem",
                            "PlanetSystem", "AIUpdateSystem", "damageSystem", "debrisSystem", "skyboxRenderer"));
}

TEST_F(GalaxyCoreTest, TheTicksPathAnswersLastThroughItsFlushes)
{
    struct Listener final : GalaxyListener
    {
        explicit Listener(Galaxy& galaxy) : galaxy(galaxy) {}
        // Called while a removal is flushed, so it samples the cache's switch at that very moment.
        void ForgetEntity(Entity&, bool) override { caching.push_back(galaxy.GetPathCache().IsCachingEnabled()); }

        Galaxy& galaxy;
        std::vector<bool> caching;
    } listener(GetGalaxy());
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &listener);
    // Queued outside a tick, so the removal waits for the flush of the next one and the listener
    // is called once.
    GetGalaxy().RemoveEntity(CreateUnit());

    RunTicks(1);
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr);
    EXPECT_THAT(listener.caching, ElementsAre(true)) << "the removal flush still runs in the tick";
    // Caching ends with the tick: between ticks the path cache is switched off again.
    EXPECT_FALSE(GetGalaxy().GetPathCache().IsCachingEnabled());
}

TEST_F(GalaxyCoreTest, ALoadStopsAtAnEntityThatCannotBeMade)
{
    CreateUnit();
    const std::string path = Save(ArchiveType::Text);
    std::string text = ReadWholeFile(path);
    const std::size_t name = text.find("\"TestUnit\"");
    ASSERT_NE(name, std::string::npos);
    // The ten characters include both quotes, and the new name is as long as the old one, so
    // nothing else in the file moves.
    text.replace(name, 10, "\"Vanished\"");
    WriteWholeFile(path, text);

    EXPECT_FALSE(TryLoad(path));
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("'Vanished'")));
    // The failed load leaves no unit behind, not even the one that lived before it.
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::PlanetConnection).GetCount(), 0);
}

/// The yellow star of the data offers one sky of each kind.
void OfferSkies()
{
    const std::string path = "GameInfo/StarYellow.entity";
    std::string text = ReadWholeFile(path);
    // Everything from the first label up to iconTextureName is replaced, so both lists of skies
    // must stand together before that label in the data.
    const std::size_t at = text.find("coloredSkyboxMeshNameCount ");
    const std::size_t end = text.find("iconTextureName ");
    // A failed ASSERT leaves this function at once, so a file without these labels is not
    // rewritten.
    ASSERT_NE(at, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    text.replace(at, end - at,
                 "coloredSkyboxMeshNameCount 1\nmeshName \"SkyColored\"\n"
                 "deepSpaceSkyboxMeshNameCount 1\nmeshName \"SkyDeep\"\n");
    WriteWholeFile(path, text);
}

class GalaxySkyTest : public GalaxyTest
{
protected:
    // The edit goes to the base fixture as its setup step, so the changed file is in place before
    // a test creates the star.
    GalaxySkyTest() : GalaxyTest(OfferSkies) {}
};

TEST_F(GalaxySkyTest, TheStarsChooseTheirSkiesAgainWhenTheKindsShownChangeAndThePeersDrawNothing)
{
    const IStar& star = *Create("StarYellow").GetIStar();
    // A copy of the stream's state, not a reference, so that it can be compared with the live
    // stream at the end.
    const RandomStream simulation = RandomStreams::Get().simulation;
    Settings& settings = Settings::Get();

    settings.SetBool(SettingKey::UseColoredSkybox, false);
    settings.SetBool(SettingKey::UseDeepSpaceSkybox, true);
    EXPECT_EQ(star.GetSkyboxMeshName(), StringView(u"SkyDeep"));
    settings.SetBool(SettingKey::UseColoredSkybox, true);
    settings.SetBool(SettingKey::UseDeepSpaceSkybox, false);
    EXPECT_EQ(star.GetSkyboxMeshName(), StringView(u"SkyColored"));
    // Choosing a sky must not draw from the simulation's stream: the settings are each player's
    // own, and one extra draw would put that machine out of step with its peers.
    EXPECT_EQ(RandomStreams::Get().simulation, simulation);
    TakeErrors();
}

} // namespace
} // namespace Velk
