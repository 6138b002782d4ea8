/*
 * Builds asteroid belts and dust clouds around one test planet and checks how many are placed,
 * where they lie and how many values each build takes from a random stream. A test usually adds a
 * template called "Test" to the global definition lists, builds from it by name, and then compares
 * the stream's state with a copy taken beforehand. The definitions, the particle pools and the
 * file watcher are singletons, so a template added or a pool resized in a test affects the builds
 * that follow it there. The last test leaves the streams aside and replaces the definition files
 * on disk, driving the watcher by hand until the lists have been reloaded.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/asteroids/AsteroidDefs.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/dust/DustClouds.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlanetTestEntities.h"

#include <gmock/gmock.h>

#include <chrono>
#include <cmath>
#include <filesystem>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// A planet of "PlanetTerran": radius 5200, move area 36000, so a distance of 0.5 lies 23200 from its centre.
class PlanetDecorationTest : public GalaxyTest
{
protected:
    PlanetDecorationTest() : GalaxyTest(AddPlanetTestEntityClasses) {}

    Entity& GetPlanet() { return planet; }

    /// How many draws took the stream from `before` to `after`; -1 beyond `limit`.
    static int CountDraws(RandomStream before, const RandomStream& after, int limit = 20000)
    {
        // `before` is a copy, so replaying it leaves the caller's stream alone. The states are
        // compared ahead of each draw, so two equal streams give 0, and a distance of exactly
        // `limit` is still found. The count is in units of GetFloat: the copy is stepped by that
        // call alone.
        for (int draws = 0; draws <= limit; ++draws)
        {
            if (before.GetState() == after.GetState())
                return draws;
            before.GetFloat();
        }
        return -1;
    }

    // Every range has equal ends, so the place and speed of an asteroid are known although the
    // values are still drawn. A test can therefore check positions and draw counts with the same
    // cluster.
    static AsteroidTemplateCluster MakeCluster(StringView group, int count)
    {
        AsteroidTemplateCluster cluster;
        cluster.meshGroupName = group;
        cluster.asteroidCount = count;
        cluster.minDistance = 0.5f;
        cluster.maxDistance = 0.5f;
        cluster.minAngle = 90.0f;
        cluster.maxAngle = 90.0f;
        cluster.minAngularSpeed = 1.0f;
        cluster.maxAngularSpeed = 1.0f;
        return cluster;
    }

    /// A template "Test" of the clusters, with the mesh groups "Plain" (no meshes) and "Rock" of the data.
    static void DefineTemplate(std::initializer_list<AsteroidTemplateCluster> clusters)
    {
        // The new entries are appended to the loaded lists, so "Rock" is still found beside
        // "Plain". Calling this twice leaves two templates of the same name unless the list is
        // cleared in between.
        AsteroidDefs& defs = AsteroidDefs::Get();
        AsteroidMeshGroup& plain = defs.meshGroups.EmplaceBack();
        plain.name = u"Plain";
        AsteroidTemplate& test = defs.templates.EmplaceBack();
        test.name = u"Test";
        for (const AsteroidTemplateCluster& cluster : clusters)
            test.clusters.PushBack(cluster);
    }

    // The distance and the number of sprites are fixed, while the width is left a real range of 10
    // to 20. With `puffs` of 2 and `particles` of 3 a clump makes 2 x 3 = 6 sprites.
    static DustCloudClumpTemplate MakeClump(StringView group, int puffs, int particles)
    {
        DustCloudClumpTemplate clump;
        clump.instanceCount = puffs;
        clump.textureGroupName = group;
        clump.minDistance = 0.5f;
        clump.maxDistance = 0.5f;
        clump.radius = 100.0f;
        clump.minParticleWidth = 10.0f;
        clump.maxParticleWidth = 20.0f;
        clump.minParticles = particles;
        clump.maxParticles = particles;
        return clump;
    }

    // Defines a single texture group, but the clumps may name other groups too. That is how the
    // tests reach the report about an unknown group, or add a second group afterwards.
    static void DefineDust(StringView groupName, std::initializer_list<StringView> textures,
                           std::initializer_list<DustCloudClumpTemplate> clumps)
    {
        DustCloudDefs& defs = DustCloudDefs::Get();
        DustCloudTextureGroup& group = defs.textureGroups.EmplaceBack();
        group.name = groupName;
        for (StringView texture : textures)
            group.textureNames.PushBack(texture);
        DustCloudTemplate& test = defs.templates.EmplaceBack();
        test.name = u"Test";
        for (const DustCloudClumpTemplate& clump : clumps)
            test.clumps.PushBack(clump);
    }

    // The seed is repeated as RandomStream(5) in several tests, which gives them a stream in this
    // starting state without having saved a copy. Changing it here means changing it there.
    RandomStream stream{5};
    Entity& planet = Create("PlanetTerran");
};

TEST_F(PlanetDecorationTest, TheDataBeltsDrawEightValuesAnAsteroidAndNineWithAMesh)
{
    AsteroidBelt belt;
    const RandomStream before = stream;
    // The expected total is 40 x 9 + 20 x 8 = 520 draws. The ninth value is spent only where the
    // group has meshes to choose from.
    BuildAsteroidBelt(u"AsteroidBeltDense", belt, stream, GetPlanet());

    // 40 of the "Rock" group with two meshes, 20 of the "Dust" group with none.
    EXPECT_EQ(CountDraws(before, stream), 40 * 9 + 20 * 8);
    EXPECT_EQ(belt.GetPlacedCount(), 60);
    ASSERT_EQ(belt.GetAsteroids().size(), 60u);
    // Asteroids are stored in the order of the clusters, so the first one comes from the group
    // with meshes and the last, at index 59, from the one without.
    EXPECT_NE(belt.GetAsteroids()[0]->mesh, nullptr);
    EXPECT_EQ(belt.GetAsteroids()[59]->mesh, nullptr);
}

TEST_F(PlanetDecorationTest, AnAsteroidLiesOnItsRingAtItsAngle)
{
    DefineTemplate({MakeCluster(u"Plain", 1)});
    AsteroidBelt belt;
    BuildAsteroidBelt(u"Test", belt, stream, GetPlanet());

    ASSERT_EQ(belt.GetAsteroids().size(), 1u);
    const BeltAsteroid& asteroid = *belt.GetAsteroids()[0];
    // 0.5 x 36000 + 5200 along the angle of 90 degrees, which turns +x towards -z.
    EXPECT_NEAR(asteroid.position.x, 0.0f, 0.01f);
    EXPECT_EQ(asteroid.position.y, 0.0f);
    EXPECT_FLOAT_EQ(asteroid.position.z, -23200.0f);
    EXPECT_EQ(asteroid.angularSpeed, 1.0f);
}

TEST_F(PlanetDecorationTest, ABeltStopsAtFiveHundredAndDrawsNothingBeyond)
{
    struct Case
    {
        StringView group;
        int drawsPerAsteroid;
    };
    for (const Case& test : {Case{u"Plain", 8}, Case{u"Rock", 9}})
    {
        const std::string group = ToUtf8(test.group);
        // The "Test" template of the previous round has to go first, since templates are looked up
        // by name and a second one would be appended behind it.
        AsteroidDefs::Get().templates.Clear();
        // Together the clusters ask for 600, so the second is cut short after 200 of its 300. The
        // draws stop there as well: 500 x 8 = 4000 without meshes and 500 x 9 = 4500 with them.
        DefineTemplate({MakeCluster(test.group, 300), MakeCluster(test.group, 300)});
        AsteroidBelt belt;
        const RandomStream before = stream;
        BuildAsteroidBelt(u"Test", belt, stream, GetPlanet());

        EXPECT_EQ(belt.GetPlacedCount(), 500) << group;
        EXPECT_EQ(CountDraws(before, stream), 500 * test.drawsPerAsteroid) << group;
    }
}

TEST_F(PlanetDecorationTest, TheLocalRoomLimitsWhatIsStoredAndNeverWhatIsDrawn)
{
    DefineTemplate({MakeCluster(u"Plain", 300)});
    struct Case
    {
        int room;
        std::size_t stored;
    };
    // Room above, at and below what is needed: the stored number follows the room, while the
    // placed count stays 300 and the draws stay 300 x 8 = 2400. The random sequence thus does not
    // depend on a local setting.
    for (const Case& test : {Case{10000, 300}, Case{0, 0}, Case{120, 120}})
    {
        AsteroidPool::Get().Init(test.room);
        AsteroidBelt belt;
        RandomStream drawn(5);
        BuildAsteroidBelt(u"Test", belt, drawn, GetPlanet());

        EXPECT_EQ(belt.GetAsteroids().size(), test.stored) << test.room;
        EXPECT_EQ(belt.GetPlacedCount(), 300) << test.room;
        EXPECT_EQ(CountDraws(RandomStream(5), drawn), 300 * 8) << test.room;
        // The belt hands its asteroids back before the next round gives the pool another size; the
        // stored count of 0 confirms that none is left behind.
        ClearAsteroidBelt(belt);
        EXPECT_EQ(AsteroidPool::Get().GetStoredCount(), 0);
    }
}

TEST_F(PlanetDecorationTest, BeltsTogetherDrawForTheDefaultRoomAtMost)
{
    DefineTemplate({MakeCluster(u"Plain", 500)});
    AsteroidPool::Get().Init(50);
    // Each belt is held by pointer so that it keeps its address while the vector grows, and so
    // that one belt can be destroyed on its own further down.
    std::vector<std::unique_ptr<AsteroidBelt>> belts;
    // The 21 belts ask for 10500 asteroids in all. The last is given none, because the count
    // shared by all belts has reached its capacity by then, although only 50 asteroids are
    // actually stored.
    for (int index = 0; index < 21; ++index)
    {
        belts.push_back(std::make_unique<AsteroidBelt>());
        BuildAsteroidBelt(u"Test", *belts.back(), stream, GetPlanet());
    }

    EXPECT_EQ(AsteroidPool::Get().GetDrawnCount(), AsteroidPool::drawnCapacity);
    EXPECT_EQ(belts.back()->GetPlacedCount(), 0);
    EXPECT_EQ(AsteroidPool::Get().GetStoredCount(), 50);

    // A belt that goes makes room for the next.
    belts.front().reset();
    // Destroying the first belt gave 500 back to the shared count, which is just what the last
    // belt needs when it is built again.
    BuildAsteroidBelt(u"Test", *belts.back(), stream, GetPlanet());
    EXPECT_EQ(belts.back()->GetPlacedCount(), 500);
}

TEST_F(PlanetDecorationTest, UnknownNamesAreReportedAndTheRestIsPlaced)
{
    // The cluster with the unknown group stands first, so the 2 asteroids placed show that the
    // build skips it and goes on to the next.
    DefineTemplate({MakeCluster(u"Nowhere", 5), MakeCluster(u"Plain", 2)});
    AsteroidBelt belt;
    BuildAsteroidBelt(u"Test", belt, stream, GetPlanet());
    EXPECT_EQ(belt.GetPlacedCount(), 2);

    // The belt still holds 2 asteroids here. A missing template leaves it empty rather than
    // keeping the earlier content.
    BuildAsteroidBelt(u"Missing", belt, stream, GetPlanet());
    EXPECT_EQ(belt.GetPlacedCount(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Asteroid MeshGroup not found: Nowhere"),
                                          HasSubstr("Asteroid Template not found: Missing")));
}

TEST_F(PlanetDecorationTest, AnAsteroidTurnsAboutItsOwnUpAxisBySpeedAndTime)
{
    DefineTemplate({MakeCluster(u"Plain", 1)});
    AsteroidBelt belt;
    BuildAsteroidBelt(u"Test", belt, stream, GetPlanet());
    BeltAsteroid& asteroid = *belt.GetAsteroids()[0];
    const Matrix33 before = asteroid.orientation;

    // At an angular speed of 1 the step of 0.5 turns the asteroid by 0.5 radians, so its right
    // axis makes a cosine of about 0.878 with the old one while its up axis stays put. The later
    // step of zero time must add nothing.
    UpdateAsteroidBelt(belt, 0.5f);
    EXPECT_NEAR(Vector3::DotProduct(asteroid.orientation.up, before.up), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::DotProduct(asteroid.orientation.right, before.right), std::cos(0.5f), 1e-5f);

    UpdateAsteroidBelt(belt, 0.0f);
    EXPECT_NEAR(Vector3::DotProduct(asteroid.orientation.right, before.right), std::cos(0.5f), 1e-5f);
}

TEST_F(PlanetDecorationTest, ThePuffsAndSpritesOfTheDataDrawFiveAndSevenValues)
{
    DustCloudSet set;
    const RandomStream before = stream;
    BuildDustClouds(set, stream, u"Test", GetPlanet());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DustCloud Template not found: Test")));

    // Only the first clump counts: 2 puffs of 5 draws, each with 3 sprites of 7, make 2 x (5 + 21)
    // = 52. The clump of the unknown group "Gone" is reported and takes no values from the stream.
    DefineDust(u"Haze", {u"DustA"}, {MakeClump(u"Haze", 2, 3), MakeClump(u"Gone", 4, 4)});
    RandomStream drawn(5);
    BuildDustClouds(set, drawn, u"Test", GetPlanet());

    EXPECT_EQ(CountDraws(before, drawn), 2 * (5 + 3 * 7));
    ASSERT_EQ(set.GetCount(), 1);
    ASSERT_EQ(set[0].GetParticles().size(), 6u);
    for (const DustParticle* particle : set[0].GetParticles())
    {
        // A puff's centre lies 23200 out, and its sprites within its radius of 100.
        EXPECT_NEAR(particle->position.GetLength(), 23200.0f, 100.5f);
        EXPECT_THAT(particle->width, testing::AllOf(testing::Ge(10.0f), testing::Le(20.0f)));
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DustCloud TextureGroup not found: Gone")));
}

TEST_F(PlanetDecorationTest, SpritesThatFindNoRoomAreDroppedAfterTheirDraws)
{
    DefineDust(u"Haze", {u"DustA"}, {MakeClump(u"Haze", 30, 10)});
    // The clump asks for 30 x 10 = 300 sprites and the pool holds 25. The draws still come to 30 x
    // (5 + 70) = 2250, as if every sprite had found room.
    DustParticlePool::Get().Init(25);
    DustCloudSet set;
    BuildDustClouds(set, stream, u"Test", GetPlanet());

    EXPECT_EQ(set[0].GetParticles().size(), 25u);
    EXPECT_EQ(CountDraws(RandomStream(5), stream), 30 * (5 + 10 * 7));

    // The sprites go back to the pool before it is given a new size. With room for 1000 the pool
    // no longer limits the 300 sprites, so the cloud's own capacity does.
    set.Release();
    DustParticlePool::Get().Init(1000);
    RandomStream again(5);
    BuildDustClouds(set, again, u"Test", GetPlanet());
    EXPECT_EQ(set[0].GetParticles().size(), std::size_t(DustCloud::capacity));
}

TEST_F(PlanetDecorationTest, TexturesAreSharedAmongClumpsAndAClumpTakesFourAtMost)
{
    // The group "Many" is added only after the template that names it, which works because names
    // are resolved when the clouds are built.
    DefineDust(u"Twice", {u"DustA", u"DustA"}, {MakeClump(u"Twice", 1, 1), MakeClump(u"Many", 1, 1)});
    DustCloudTextureGroup& many = DustCloudDefs::Get().textureGroups.EmplaceBack();
    many.name = u"Many";
    // The repeated "DustA" uses up one of the clump's four places, so the four taken are A, A, B
    // and C, and D is left out. They share clouds by name, hence 3 clouds in the set.
    for (StringView texture : {u"DustA", u"DustA", u"DustB", u"DustC", u"DustD"})
        many.textureNames.PushBack(texture);

    DustCloudSet set;
    BuildDustClouds(set, stream, u"Test", GetPlanet());

    EXPECT_EQ(set.GetCount(), 3);
    // These calls also change the set: the first finds an existing cloud, the second adds a fourth
    // at index 3, and the third is refused with -1 because the set is full. That refusal reports
    // no error, as the single one expected below shows.
    EXPECT_EQ(FindOrAddDustCloud(set, u"DustA"), 0);
    EXPECT_EQ(FindOrAddDustCloud(set, u"DustD"), 3);
    EXPECT_EQ(FindOrAddDustCloud(set, u"DustE"), -1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'DustD' is left out")));
}

TEST_F(PlanetDecorationTest, AChangedDefinitionsFileReplacesItsListsAndIsAnnounced)
{
    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
    WatchedFiles::Get().Start();
    std::vector<std::string> announcements;
    const auto announce = [&](StringView message) { announcements.push_back(ToUtf8(message)); };
    AsteroidDefs::Get().WatchFile(announce);
    DustCloudDefs::Get().WatchFile(announce);
    ASSERT_EQ(AsteroidDefs::Get().templates.GetCount(), 2);

    // Replaced in one step, as an editor does, so that the watcher sees one change.
    const auto replace = [](const std::filesystem::path& path, const std::string& text) {
        WriteWholeFile("draft", text);
        // The new file is dated an hour after the one it replaces, so its time differs whatever
        // the resolution of the file system's clock.
        std::filesystem::last_write_time("draft", std::filesystem::last_write_time(path) + std::chrono::hours(1));
        std::filesystem::rename("draft", path);
    };
    // The new text has no mesh groups and a single template, so anything that survives from the
    // two loaded templates would show in the checks below.
    replace("GameInfo/AsteroidDef.asteroidDef", "TXT\nmeshGroupCount 0\ntemplateCount 1\ntemplate\n\tname \"Lone\"\n"
                                                "\tclusterCount 0\n");
    replace("GameInfo/DustCloudsDef.renderingDef", "TXT\nfullVisibilityDistance 1.5\nfullAlphaDistance 3\n"
                                                   "textureGroupCount 0\ntemplateCount 0\n");
    // Each check looks at one more of the files that have not changed lately.
    for (int check = 0; check < 4 && announcements.size() < 2; ++check)
    {
        // A check only notes the changed files; processing them then reloads the definitions and
        // makes the announcements. The loop is limited to four rounds, so a change that is never
        // noticed ends in a failed expectation and not in an endless wait.
        WatchedFiles::Get().CheckFiles();
        WatchedFiles::Get().ProcessChangedFiles();
    }

    EXPECT_THAT(announcements,
                testing::UnorderedElementsAre(testing::MatchesRegex("AsteroidDef Reloaded: .*asteroidDef"),
                                              testing::MatchesRegex("DustCloudDef Reloaded: .*renderingDef")));
    EXPECT_TRUE(AsteroidDefs::Get().meshGroups.IsEmpty());
    ASSERT_EQ(AsteroidDefs::Get().templates.GetCount(), 1);
    EXPECT_NE(FindAsteroidTemplate(u"Lone"), nullptr);
    EXPECT_EQ(FindAsteroidTemplate(u"AsteroidBeltDense"), nullptr);
    EXPECT_EQ(DustCloudDefs::Get().fullVisibilityDistance, 1.5f);
    EXPECT_TRUE(DustCloudDefs::Get().templates.IsEmpty());
    // The callbacks given to the watcher refer to the local `announcements`, so watching ends
    // before that list goes out of scope.
    WatchedFiles::Get().Stop();
}

} // namespace
} // namespace Velk
