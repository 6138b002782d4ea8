/*
 * Checks the game's stars, planets and resource asteroids, created from its own definitions: what
 * enters their sums and saved text, how they take mesh, attach points and flair, and what they
 * show or sound to the active player. Several tests write through const_cast to a definition that
 * the bodies of a kind share, so the change must be followed by the call that reads it, and some
 * put the old value back at the end. Random draws are compared with a copied stream, since the
 * number of draws is part of the simulation's state.
 */
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/services/Settings.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IParent.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/entitytypes/bodies/ResourceAsteroid.h"
#include "game/entitytypes/bodies/Star.h"
#include "game/entitytypes/bodies/StarDef.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/records/GameEventType.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/StillCamera.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <filesystem>
#include <string>

// The world's bodies of the game's data: stars, planets and resource asteroids.

namespace Velk
{
namespace
{

class BodiesTest : public GalaxyTest
{
protected:
    Star& CreateStar() { return static_cast<Star&>(Create("StarYellow")); }
    Planet& CreatePlanet() { return static_cast<Planet&>(Create("PlanetTerran")); }
    ResourceAsteroid& CreateAsteroid() { return static_cast<ResourceAsteroid&>(Create("ResourceAsteroidMetal")); }

    // Writes one entity's state without a whole save, so that a test can search the text or edit
    // it and read it back.
    static std::string StateText(IArchive& entity)
    {
        return WriteToText([&entity](Fields& fields) { entity.DescribeState(fields); });
    }

    // The inner scope ends the file's life before the text is read back; a text file may open with
    // the three bytes of the UTF-8 mark, which are cut off so that the result compares with plain
    // text. An entity that writes nothing gives an empty string.
    std::string DumpOf(ICheckSum& entity)
    {
        {
            File file = File::Open(FilePath::Native("Dump.txt"), FileMode::Write, FileType::Text);
            entity.WriteSyncDump(file);
            EXPECT_TRUE(file.Close());
        }
        std::string bytes = ReadWholeFile("Dump.txt");
        return bytes.starts_with("\xEF\xBB\xBF") ? bytes.substr(3) : bytes;
    }
};

TEST_F(BodiesTest, StarSumsItsNameAndChildrenButNotItsLinkTimesOrSky)
{
    Star& star = CreateStar();
    Star& other = CreateStar();
    const std::uint32_t fresh = star.GetCheckSum();

    other.AddChild(star); // the link of the child does not count; the parent's lists do
    star.SetLastGameEventTime(GameEventType(0), 12.0f);
    star.SetPlanetExtentsRadius(800000.0f);
    star.ChooseSkybox(true);
    EXPECT_EQ(star.GetCheckSum(), fresh);

    star.SetName(u"Sol");
    // The name adds its UTF-16 units: 83 + 111 + 108 = 302.
    EXPECT_EQ(star.GetCheckSum() - fresh, std::uint32_t(u'S' + u'o' + u'l'));
    // The dump shows the sum as a signed number, so one of 2147483648 or more appears negative.
    EXPECT_EQ(DumpOf(star), "Star:" + std::to_string(int(star.GetCheckSum())) + "\n");
    EXPECT_EQ(star.GetIRelease(), nullptr);
    EXPECT_EQ(star.GetIStar(), static_cast<IStar*>(&star));
}

TEST_F(BodiesTest, APlanetTakesAShorterNameThanAStarAndAnOverlayOnItsEmpireWindowIcon)
{
    Planet& planet = CreatePlanet();
    Star& star = CreateStar();
    EXPECT_EQ(planet.GetMaxNameLength(), 13);
    EXPECT_EQ(star.GetMaxNameLength(), 24);
    EXPECT_TRUE(planet.HasIconOverlay());
    EXPECT_FALSE(star.HasIconOverlay());
    EXPECT_FALSE(CreateAsteroid().HasIconOverlay());
}

TEST_F(BodiesTest, SkyboxChoiceDrawsOnceWhenSyncedWhateverTheSettings)
{
    Star& star = CreateStar();
    // With both lists empty there is no sky to choose, and the draw must still take place: leaving
    // it out would put every later draw of the simulation stream out of step.
    IStarDefinition& offered = const_cast<StarDef&>(star.GetStarDef()).star;
    offered.coloredSkyboxMeshNames.Clear();
    offered.deepSpaceSkyboxMeshNames.Clear();
    RandomStream& random = RandomStreams::Get().simulation;
    const RandomStream before = random;
    star.ChooseSkybox(true);
    RandomStream once = before;
    once.GetFloat();
    EXPECT_EQ(random, once);
    EXPECT_TRUE(star.GetSkyboxMeshName().empty());
    EXPECT_TRUE(star.GetSkyboxMeshNameForProperties().empty());

    star.ChooseSkybox(false);
    EXPECT_EQ(random, once) << "an unsynced choice draws from the presentation stream";

    FixedString<256> text;
    StringBuffer buffer = text.GetBuffer();
    star.WriteSkyboxDebugText(buffer);
    EXPECT_EQ(text.View(), StringView(u"No Skybox Properties Found."));
}

TEST_F(BodiesTest, StarFadesItsSkyByItsSystemsReachAndCullsItsMeshByTheLeastExtent)
{
    Star& star = CreateStar();
    const StillCamera camera;
    RenderVisibility& record = star.GetVisibility(0);
    EXPECT_EQ(star.GetSkyboxFade(camera), 0.0f) << "no record of this frame";

    record.distanceFrame = camera.GetFrame();
    EXPECT_EQ(star.GetSkyboxFade(camera), 0.0f) << "a system not measured yet";
    star.SetPlanetExtentsRadius(800000.0f);
    // The fade is full up to 0.9 times the reach of 800000, which is 720000, and gone at twice it,
    // 1600000. Midway, at 1160000, it is 0.5.
    const struct
    {
        float distance;
        float fade;
    } fades[] = {{0.0f, 1.0f}, {720000.0f, 1.0f}, {1160000.0f, 0.5f}, {1600000.0f, 0.0f}, {4000000.0f, 0.0f}};
    for (const auto& [distance, fade] : fades)
    {
        record.distanceToCamera = distance;
        EXPECT_FLOAT_EQ(star.GetSkyboxFade(camera), fade) << distance;
    }

    // Culled beyond ten times 1500000, the least extent, with 10 units to spare either way.
    record.distanceToCamera = 14999000.0f;
    EXPECT_FALSE(star.IsMeshCulled(camera));
    // The order of the three distances matters: between 14999990 and 15000010 the last answer
    // stands, and here that is not culled.
    record.distanceToCamera = 15000005.0f;
    EXPECT_FALSE(star.IsMeshCulled(camera)) << "within the margin it stays as it was";
    record.distanceToCamera = 15000020.0f;
    EXPECT_TRUE(star.IsMeshCulled(camera));
}

TEST_F(BodiesTest, PlanetDrawsItsLookOnceAndTakesTheLooksRadiusWithoutAMesh)
{
    // The copy is taken before the planet is made, because choosing a look at creation draws from
    // the stream.
    RandomStream& random = RandomStreams::Get().simulation;
    RandomStream once = random;
    once.GetFloat();
    Planet& planet = CreatePlanet();
    EXPECT_EQ(random, once);
    EXPECT_EQ(planet.GetMeshInfoIndex(), 0);

    ASSERT_NE(planet.GetMesh(), nullptr);
    EXPECT_EQ(planet.GetMeshRadius(), 5200.0f) << "the game's sphere is as large as the look says";

    // The name is read when the mesh is set up, so SetupMesh has to run again. Without a mesh the
    // radius comes from the look, and the others follow: 5200 x 1.5 = 7800, and that x 1.5 =
    // 11700.
    const_cast<PlanetDef&>(planet.GetPlanetDef()).planet.meshInfos[0].meshName = u"";
    planet.SetupMesh();
    EXPECT_EQ(planet.GetMesh(), nullptr);
    EXPECT_EQ(planet.GetMeshRadius(), 5200.0f);
    EXPECT_EQ(planet.GetRenderRadius(), 5200.0f);
    EXPECT_EQ(planet.GetRadius(), 7800.0f) << "space: half as far again as the mesh";
    EXPECT_EQ(planet.GetMinZoomDistance(), 11700.0f); // 7800 x 1.5
    EXPECT_EQ(planet.GetTypeNameStringID(), StringView(u"IDS_PLANETTYPE_TERRAN"));
}

TEST_F(BodiesTest, ARuinedPlanetTakesItsMeshsOwnAttachPointsAndFlairAndNothingOfTheOldOnes)
{
    Planet& planet = CreatePlanet();
    auto& look = const_cast<PlanetDef&>(planet.GetPlanetDef()).planet.meshInfos[0];
    // The carrier's mesh has one point each of "Flair-RunningLight", "Above", "Aura", "Center", "Ability-0" and
    // "Ability-1"; the station's, the ruin here, has all but "Ability-1", and flair "Flair-Beacon".
    look.meshName = u"CapitalShipCarrier";
    // The planet made above has already had its look's points searched; without this reset those
    // of the former mesh would stand.
    planet.GetPlanetDef().GetFlairPoints(0) = {}; // as before the kind's first planet took its look
    // MakeRuined takes its mesh from this file, so the station's mesh is put under that name
    // first. copy_file throws if the target is there already.
    std::filesystem::copy_file("Mesh/ModuleStation.mesh", "Mesh/RuinedPlanetAfterNuke.mesh");
    planet.SetupMesh();
    ASSERT_NE(planet.GetMesh(), nullptr);
    constexpr int above = 0;
    constexpr int secondAbility = 4;
    const StringView groupNames[] = {u"Above", u"Aura", u"Center", u"Ability-0", u"Ability-1"};
    for (int group = 0; group <= secondAbility; ++group)
    {
        // The size is asserted before the first element is used; the points are indexes into the
        // mesh's own list, so they hold for this mesh only.
        ASSERT_EQ(planet.GetAttachGroup(group).size(), 1u) << group;
        EXPECT_EQ(planet.GetMesh()->GetPoints()[std::size_t(planet.GetAttachGroup(group)[0])].dataString,
                  groupNames[group]);
    }
    EXPECT_TRUE(planet.GetAttachGroup(secondAbility + 1).empty());
    ASSERT_EQ(planet.GetFlairEffects().GetCount(), 1);

    planet.MakeRuined(0);
    ASSERT_NE(planet.GetMesh(), nullptr);
    EXPECT_EQ(planet.GetMesh()->GetPoints()[std::size_t(planet.GetAttachGroup(above)[0])].dataString,
              StringView(u"Above"));
    EXPECT_EQ(planet.GetAttachGroup(above).size(), 1u);
    // The ruin's mesh has no such point, so the group must be emptied; an index kept from the
    // carrier would point into another mesh's list.
    EXPECT_EQ(planet.GetAttachGroup(secondAbility).size(), 0u);
    EXPECT_EQ(planet.GetFlairEffects().GetCount(), 1);
    // The ruin's points are kept under -1 and the look's under 0, so ruining one planet leaves the
    // points of the look as they were.
    EXPECT_EQ(ToUtf8(planet.GetPlanetDef().GetFlairPoints(-1).points[0].definition.GetName()), "Beacon");
    EXPECT_EQ(ToUtf8(planet.GetPlanetDef().GetFlairPoints(0).points[0].definition.GetName()), "RunningLight");
    look.meshName = u"";
}

TEST_F(BodiesTest, PlanetCountsItsPopulationForTheInterfaceInSinglePrecision)
{
    Planet& planet = CreatePlanet();
    planet.GetResources().SetPopulation(52.5f);
    EXPECT_EQ(planet.GetPopulationDisplayCount(), 0) << "without an owner";

    planet.SetPlayerIndex(0);
    const struct
    {
        float population;
        int count;
    } cases[] = {{0.0f, 0}, {35.0f, 1}, {35.000004f, 2}, {52.5f, 3}, {350.0f, 20}};
    // The rows fit one for each 17.5, cut to a whole number: 52.5 gives 3 and 350 gives 20. At 35,
    // two full steps, single precision falls just short and gives 1, while the next value up gives
    // 2. Wider or reordered arithmetic could change that row.
    for (const auto& [population, count] : cases)
    {
        planet.GetResources().SetPopulation(population);
        EXPECT_EQ(planet.GetPopulationDisplayCount(), count) << population;
    }
}

TEST_F(BodiesTest, PlanetSumsItsOwnerAndParentButNotItsTimesOrLook)
{
    Planet& planet = CreatePlanet();
    Star& star = CreateStar();
    const std::uint32_t fresh = planet.GetCheckSum();
    planet.SetLastGameEventTime(GameEventType(3), 40.0f);
    EXPECT_EQ(planet.GetCheckSum(), fresh);

    // The owner from -1 to 2; with it the time of the change from -1 s to 0 s (a negative float sums twice), and
    // the new owner's highest stage on each of the six upgrade paths from -1 to 0.
    planet.SetPlayerIndex(2);
    // The arithmetic wraps: the bits of -1.0f are 0xBF800000, twice that is 0x7F000000 in 32 bits,
    // and 9 less that is 0x81000009.
    const std::uint32_t owned = 3u + 6u - 2u * std::bit_cast<std::uint32_t>(-1.0f);
    EXPECT_EQ(planet.GetCheckSum() - fresh, owned);
    star.AddChild(planet);
    EXPECT_EQ(planet.GetCheckSum() - fresh, owned + std::uint32_t(star.GetID()));
}

TEST_F(BodiesTest, SnapshotsLeaveOutTheFoldOfTheEmpireWindow)
{
    Planet& planet = CreatePlanet();
    Star& star = CreateStar();
    ResourceAsteroid& asteroid = CreateAsteroid();
    for (IArchive* entity :
         {static_cast<IArchive*>(&planet), static_cast<IArchive*>(&star), static_cast<IArchive*>(&asteroid)})
    {
        EXPECT_NE(StateText(*entity).find("areChildrenVisible"), std::string::npos);
        // The switch holds until the end of this pass, so the check above finds the field again
        // for the next entity.
        LocalStateLeftOut snapshot;
        EXPECT_EQ(StateText(*entity).find("areChildrenVisible"), std::string::npos);
    }
    EXPECT_TRUE(StateText(planet).starts_with("Basis\n")) << StateText(planet);
    EXPECT_NE(StateText(planet).find("MeshNameIndex 0\n"), std::string::npos);
}

TEST_F(BodiesTest, ALoadedLookIndexOutOfRangeMeansNoLook)
{
    Planet& planet = CreatePlanet();
    std::string text = StateText(planet);
    text.replace(text.find("MeshNameIndex 0"), 15, "MeshNameIndex 4");
    Planet& copy = CreatePlanet();
    ReadFromText(text, [&copy](Fields& fields) { copy.DescribeState(fields); });
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("MeshNameIndex of 4")));
    EXPECT_EQ(copy.GetMeshInfoIndex(), -1);
    EXPECT_EQ(copy.GetMeshInfo(), nullptr);
    // With no look there is no radius to fall back on, and the set-up must end with 0 instead of
    // reading through the null look.
    copy.SetupMesh();
    EXPECT_EQ(copy.GetRadius(), 0.0f);
}

TEST_F(BodiesTest, AsteroidTakesItsMeshWhenMadeAndWritesNoDump)
{
    ResourceAsteroid& asteroid = CreateAsteroid();
    EXPECT_EQ(asteroid.GetMeshNameIndex(), 0);
    ASSERT_NE(asteroid.GetMesh(), nullptr);
    EXPECT_GT(asteroid.GetRadius(), 0.0f);
    EXPECT_NE(asteroid.FindExtractorMeshPoint(), nullptr);
    EXPECT_EQ(DumpOf(asteroid), "");
}

TEST_F(BodiesTest, HighlightFadesFromTheLastSelectionOrOrder)
{
    Planet& planet = CreatePlanet();
    planet.MarkInSelection(10.0f);
    planet.EndSelectionFrame(10.0f);
    EXPECT_TRUE(planet.IsSelected());
    // AdvanceTime takes a step and not a time, and MarkOrderIssued is given no time, so the clock
    // is brought to 11.5 first.
    AdvanceTime(11.5 - Clock::Get().GetProgramTime());
    planet.MarkOrderIssued();
    EXPECT_NEAR(planet.GetHighlight(11.5f), 1.0f, 1e-5f);
    // Measured from the order at 11.5, 1.5 s have taken half of the highlight, which fits an even
    // fade over 3 s; from the selection at 10 it would be gone.
    EXPECT_NEAR(planet.GetHighlight(13.0f), 0.5f, 1e-5f);

    planet.EndSelectionFrame(13.0f); // not in the selection of this frame
    EXPECT_FALSE(planet.IsSelected());
    EXPECT_EQ(planet.GetHighlight(16.0f), 0.0f);
}

/// Players 0 to 9 and a pirate faction; the local user plays player 1.
class BodiesOfPlayersTest : public ShipsTest
{
protected:
    BodiesOfPlayersTest()
    {
        AddPlayers();
        SetViewer(1);
    }
};

TEST_F(BodiesOfPlayersTest, AnOwnedAsteroidIsListedItselfUnlessItsExtractorIsShown)
{
    Entity& planet = CreateOwned("PlanetTerran", 1);
    Entity& asteroid = CreateOwned("ResourceAsteroidMetal", -1);
    const IEmpireWindow& row = *asteroid.GetIEmpireWindow();
    EXPECT_FALSE(row.IsListedAsChild()) << "no owner";
    SetOwner(asteroid, 1);
    EXPECT_TRUE(row.IsListedAsChild()) << "no extractor";

    struct Case
    {
        int extractorOwner;
        bool built;
        bool listed;
    };
    // Player 2 has no cease-fire toward the local player 1, whose window does not show player 2's placeholders.
    for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{-1, false, true}, Case{2, true, false},
                          Case{1, true, false}})
    {
        Entity& extractor = CreateModule("PLANETMODULE_TECHORBITALMETALEXTRACTOR", planet, c.extractorOwner);
        extractor.GetIPlanetModule()->SetPlanet(&planet, &asteroid);
        if (c.built)
            extractor.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(1).GetEntity());
        asteroid.GetIResourceAsteroid()->SetExtractor(extractor);
        // Player 1 sees its own placeholder and each finished extractor, so the asteroid is not
        // listed; the placeholders of player 2 and of nobody stay unseen, and it is.
        EXPECT_EQ(row.IsListedAsChild(), c.listed) << c.extractorOwner << (c.built ? " built" : " placed");
    }
}

TEST_F(BodiesOfPlayersTest, APlanetThatTheActivePlayerHasNotExploredShowsItsRacesUnknownPlanet)
{
    BrushSystem::Get().LoadBrushSets();
    Planet& planet = static_cast<Planet&>(CreatePlanetWithResources("PlanetTerran", -1));
    auto& look = const_cast<PlanetDef&>(planet.GetPlanetDef()).planet.meshInfos[0];
    auto& race = const_cast<IPlayerDef&>(GetPlayer(1).GetRace()).data.hudSkinData.brushes;
    const auto keptLook = look;
    const auto keptRace = race;
    const BrushRef ping(u"GameEventPing");
    const BrushRef production(u"GameEventProduction");
    const BrushRef alliance(u"GameEventAlliance");
    // Three brushes fill five places so that no getter can meet the same one twice: the HUD icon
    // is ping or, unexplored, alliance; the main view icon is production, alliance when not seen
    // now, or ping when unexplored.
    look.hudIcon = ping;
    look.mainViewIcon = production;
    look.undetectedMainViewIcon = alliance;
    race[HUDBrushId::UnknownPlanetHUDIcon] = alliance;
    race[HUDBrushId::UnknownPlanetMainViewIcon] = ping;
    // Brushes that had not loaded would be null, and the comparisons below would match null with
    // null.
    ASSERT_NE(ping.GetBrush(), nullptr);

    EXPECT_EQ(planet.GetHUDIcon(), ping.GetBrush()) << "without an active player everything is seen";
    EXPECT_EQ(planet.GetMainViewIconBrush(), production.GetBrush());
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(1);
    EXPECT_EQ(planet.GetHUDIcon(), alliance.GetBrush());
    EXPECT_EQ(planet.GetMainViewIconBrush(), ping.GetBrush());
    PlayerOrbitBodyInfo& seen = *planet.GetPlayerInfo(1);
    seen.isExplored = true;
    EXPECT_EQ(planet.GetHUDIcon(), ping.GetBrush());
    EXPECT_EQ(planet.GetMainViewIconBrush(), alliance.GetBrush()) << "explored, but not seen now";
    // Seen now means that the last frame of detection is the sensor system's latest update.
    seen.sensorSystemLastDetectedFrame = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
    EXPECT_EQ(planet.GetMainViewIconBrush(), production.GetBrush());
    look = keptLook;
    race = keptRace;
}

TEST_F(BodiesOfPlayersTest, APlanetIsHeardWhileTheActivePlayerSeesItAndItsPeopleShow)
{
    Entity& planet = CreatePlanetWithResources("PlanetTerran", 0);
    SoundID& ambience = const_cast<PlanetDef&>(static_cast<Planet&>(planet).GetPlanetDef()).planet.ambienceSoundID;
    ambience = SoundID(u"PlanetAmbience");
    const IMovingSound& sound = *planet.GetIMovingSound();
    planet.GetIPlanet()->GetResources().SetPopulation(35.0f);
    EXPECT_EQ(sound.GetMovingSound(), nullptr) << "35 people show as 1";
    planet.GetIPlanet()->GetResources().SetPopulation(52.5f);
    // A shown count of 1 is too few for the sound, the 3 of 52.5 is enough. The pointer compared
    // is the definition's own field, not a copy.
    EXPECT_EQ(sound.GetMovingSound(), &ambience) << "no active player: everything is seen";

    // Player 1 has explored the planet, but its sensors do not reach it now.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(1);
    RunTicks(1);
    PlayerOrbitBodyInfo& seen = *planet.GetIOrbitBody()->GetPlayerInfo(1);
    seen.isExplored = true;
    EXPECT_EQ(sound.GetMovingSound(), nullptr);
    seen.sensorSystemLastDetectedFrame = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
    EXPECT_EQ(sound.GetMovingSound(), &ambience);
    ambience = SoundID();
}

/// The yellow star with the capital ship's mesh, which carries one flair point.
class FlairStarTest : public GalaxyTest
{
protected:
    // The base fixture is handed a function that writes a second definition with another mesh, so
    // StarYellow itself stays as it was. The file must exist before the test creates StarFlair; if
    // the mesh line were not found, replace would throw.
    FlairStarTest()
        : GalaxyTest([] {
              std::string text = ReadWholeFile("GameInfo/StarYellow.entity");
              const std::string from = "MeshName \"StarYellow\"";
              text.replace(text.find(from), from.size(), "MeshName \"CapitalShip\"");
              WriteWholeFile("GameInfo/StarFlair.entity", text);
          })
    {}
};

TEST_F(FlairStarTest, AStarRunsTheFlairOfItsMeshFoundOnceForItsKind)
{
    auto& first = static_cast<Star&>(Create("StarFlair"));
    EXPECT_EQ(first.GetFlairEffects().GetCount(), 1);
    EXPECT_TRUE(first.GetStarDef().flairPoints.searched);
    auto& second = static_cast<Star&>(Create("StarFlair"));
    EXPECT_EQ(second.GetFlairEffects().GetCount(), 1);
    // Still 1 with two stars made: the second uses the points found for the first and adds none.
    EXPECT_EQ(second.GetStarDef().flairPoints.points.GetCount(), 1);
    EXPECT_NE(second.GetMeshForRender(), nullptr);
}

} // namespace
} // namespace Velk
