/*
 * Checks that a running game notices changed data files, reads them again and posts a line for
 * them. The fixture switches file watching on before the game initializes. A test then edits or
 * touches a file in the working folder and pumps WatchedFiles by hand until the notice sink has
 * grown by a line. Outcomes are read from three places: the posted lines, the singletons that hold
 * the reloaded data, and the counters of a view object that receives the reloads meant for the
 * view.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/particles/ParticleSystem.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/Game.h"
#include "game/session/reload/ViewDataReloads.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"

#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

namespace fs = std::filesystem;
using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Counts the calls and does no work, so a test can tell both that a reload reached the view and
// how many times it did.
class CountedViewReloads final : public ViewDataReloads
{
public:
    void ClearEffects() override { ++effectClears; }
    void ReloadCameraConstants() override { ++cameraReloads; }
    void ClearInfoCardStrings() override { ++stringCacheClears; }
    void RebuildAsteroidPages() override { ++asteroidPageBuilds; }

    int effectClears = 0;
    int cameraReloads = 0;
    int stringCacheClears = 0;
    int asteroidPageBuilds = 0;
};

/// A game over the game's data with file watching on, whose watcher the test pumps by hand.
class HotReloadTest : public EngineTest
{
protected:
    // The order matters: the data is copied before anything loads from it, and watching is
    // switched on and started before the game initializes, since most tests touch a file without
    // registering anything themselves.
    HotReloadTest()
    {
        CopyData("data");
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
        WatchedFiles::Get().Start();
        game = std::make_unique<Game>(nullptr, &messages);
        game->GetHotReload().SetView(&view);
        EXPECT_TRUE(game->Initialize());
    }

    // Runs while the notice sink and the view, to which the game was given pointers, still exist.
    ~HotReloadTest() override { game->Shutdown(); }

    /// Rewrites a file of the working folder in one step, with a write time that no clock's granularity can hide: the
    /// watcher's thread, which checks the files beside the test, must see one change and not a write and a touch.
    static void Edit(const fs::path& path, std::string_view from, std::string_view to)
    {
        std::string text = ReadWholeFile(path);
        // Just the first match is replaced, so the text to find has to be specific enough to hit
        // the intended place.
        const std::size_t found = text.find(from);
        // A failed assertion here returns from Edit alone; the calling test goes on with the file
        // unchanged, and its own expectations fail later.
        ASSERT_NE(found, std::string::npos) << from;
        text.replace(found, from.size(), to);
        fs::path draft = path;
        draft += ".edited";
        WriteWholeFile(draft, text);
        // The time moves back from the file's own last time, not from now, so repeated edits give
        // distinct times: one hour back after the first, two after the second. This relies on the
        // watcher reacting to a different time, not to a newer one.
        fs::last_write_time(draft, fs::last_write_time(path) - std::chrono::hours(1));
        // The draft lies in the same folder and already has its final text and time, so the rename
        // swaps both in together.
        fs::rename(draft, path);
    }

    // Leaves the content as it was, so a reload set off by this reads the same data again and the
    // posted line is what shows that it ran.
    static void Touch(const fs::path& path)
    {
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    }

    /// Checks files and hands out their changes until the game has posted another line. Each check looks at one more
    /// file, so this takes at most one round of all the watched files.
    void PumpUntilAnnounced()
    {
        // Counting from the present size lets a test keep earlier lines; the bound on the loop
        // ends it when nothing is announced, and the caller's check of the lines then fails.
        const std::size_t before = messages.lines.size();
        for (int check = 0; check < 100000 && messages.lines.size() == before; ++check)
        {
            WatchedFiles::Get().CheckFiles();
            WatchedFiles::Get().ProcessChangedFiles();
        }
    }

    // These two are declared before the game so that they outlive it: members are destroyed in
    // reverse order.
    KeptGameNotices messages;
    CountedViewReloads view;
    std::unique_ptr<Game> game;
};

TEST_F(HotReloadTest, EachKindOfDataFilePostsItsLineWhenItChanges)
{
    struct Case
    {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"GameInfo/Gameplay.constants", "Gameplay Constants Reloaded: "},
        {"GameInfo/PlanetAsteroid.entity", "Entity Definition Reloaded: "},
        {"GameInfo/Explosions.ExplosionData", "ExplosionEffects Reloaded: "},
        {"GameInfo/AsteroidDef.asteroidDef", "AsteroidDef Reloaded: "},
        {"GameInfo/ExhaustTrailDef.exhaustTrailDef", "ExhaustTrailDef Reloaded: "},
        {"String/English.str", "Strings Reloaded: "},
        {"Window/GameEvents.brushes", "Brushes Reloaded: "},
        {"Window/PlayerThemesDef.playerThemesDef", "Player Themes Def Reloaded: "},
        {"Window/Standard.playerThemes", "Player Themes Reloaded: "},
        {"Window/Standard.playerPictures", "Player Pictures Reloaded: "},
        {"Window/BrushAnimation.brushanimations", "Brush Animations Reloaded: "},
        {"Window/PipCloudBrush.brushlayout", "PipCloudBrushes Reloaded: "},
    };
    for (const Case& change : cases)
    {
        // Cleared for each file, so that the match below demands exactly one line and an extra
        // reload set off by the same change would fail.
        messages.lines.clear();
        Touch(change.file);
        PumpUntilAnnounced();
        const std::string fileName = fs::path(change.file).filename().string();
        EXPECT_THAT(messages.lines, ElementsAre(AllOf(StartsWith(change.message), EndsWith(fileName))));
    }
    // Counted over the whole loop of twelve files, so a reload that ran twice, or that a second
    // file set off as well, would show here.
    EXPECT_EQ(view.stringCacheClears, 1);
    EXPECT_EQ(view.asteroidPageBuilds, 1);
}

TEST_F(HotReloadTest, SavingTheConstantsTwiceReloadsThemTwice)
{
    Edit("GameInfo/Gameplay.constants", "pingTime 6.000000", "pingTime 7.500000");
    PumpUntilAnnounced();
    EXPECT_EQ(GameplayConstantsSystem::Get().pingTime, 7.5f);

    // Searches for the value that the first edit wrote, so the two edits build on each other. The
    // lines are not cleared in between, which is why two are expected at the end.
    Edit("GameInfo/Gameplay.constants", "pingTime 7.500000", "pingTime 2.000000");
    PumpUntilAnnounced();
    EXPECT_EQ(GameplayConstantsSystem::Get().pingTime, 2.0f);
    EXPECT_THAT(messages.lines,
                ElementsAre(HasSubstr("Gameplay Constants Reloaded"), HasSubstr("Gameplay Constants Reloaded")));
}

TEST_F(HotReloadTest, AChangedDefinitionIsReadWhereItIsAndKeepsWhatTheFileNoLongerSays)
{
    const auto* planet =
        static_cast<const PlanetDef*>(EntitySystem::Get().FindDefinition(EntityDefName(u"PlanetAsteroid")));
    ASSERT_NE(planet, nullptr);
    // Kept from before the reload, to prove afterwards that the mesh info was filled in place and
    // not replaced.
    const IPlanetDefinition::MeshInfo* meshInfo = &planet->planet.meshInfos[0];

    // One edit takes a field out and the other changes a field, so a single definition shows what
    // becomes of both.
    Edit("GameInfo/PlanetAsteroid.entity", "\tnullMeshRadius 1500.000000\n", "");
    Edit("GameInfo/PlanetAsteroid.entity", "minZoomDistanceMult 1.500000", "minZoomDistanceMult 2.000000");
    PumpUntilAnnounced();

    // The label that is gone is reported as an error, yet the reading goes on to the fields after
    // it.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Label: nullMeshRadius")));
    EXPECT_EQ(EntitySystem::Get().FindDefinition(EntityDefName(u"PlanetAsteroid")), planet);
    EXPECT_EQ(planet->planet.minZoomDistanceMult, 2.0f);
    ASSERT_EQ(planet->planet.meshInfos.GetCount(), 1);
    // The same address means that pointers taken before the reload still lead to live data; the
    // old pointer then reads 1500, the value from before the line was removed.
    EXPECT_EQ(&planet->planet.meshInfos[0], meshInfo);
    EXPECT_EQ(meshInfo->nullMeshRadius, 1500.0f);
}

TEST_F(HotReloadTest, AParticleFileLoadedAfterTheRegistrationIsWatchedFromItsLoad)
{
    ParticleSystem& particles = ParticleSystem::Get();
    // Establishes that no particle definition was loaded when the game registered its files, so
    // the watch tested below can come only from the load.
    ASSERT_THAT(particles.GetDefinitions().GetEntries(), IsEmpty());
    ASSERT_NE(particles.FindOrLoadDefinition(u"Beacon"), nullptr);

    Touch("Particle/Beacon.particle");
    PumpUntilAnnounced();
    EXPECT_THAT(messages.lines, ElementsAre(AllOf(StartsWith("Effect Reloaded: "), EndsWith("Beacon.particle"))));
    EXPECT_EQ(view.effectClears, 1);
}

TEST_F(HotReloadTest, AViewSetAfterTheRegistrationIsTheOneThatReloads)
{
    CountedViewReloads later;
    // Replaces the view that the fixture set before the game initialized. The zero count of the
    // first view at the end shows that the view is looked up when the reload runs.
    game->GetHotReload().SetView(&later);
    const fs::path path = GetUserFolder() / "Setting/camera.setting";
    WriteWholeFile(path, "Version 34\n");
    Touch(path);
    PumpUntilAnnounced();
    EXPECT_THAT(messages.lines, ElementsAre(StartsWith("Camera Constants Reloaded: ")));
    EXPECT_EQ(later.cameraReloads, 1);
    EXPECT_EQ(view.cameraReloads, 0);
}

TEST_F(HotReloadTest, MissingSoundFilesAreWatchedAndOtherMissingFilesAreNot)
{
    fs::remove("GameInfo/LensFlare.lensflaredata");
    for (const char* sounds :
         {"SoundEffects.sounddata", "SoundDialogue.sounddata", "SoundMusic.sounddata", "Game.musicdata"})
        fs::remove(fs::path("GameInfo") / sounds);
    // The fixture's game has initialized with these files in place, so the registration is
    // repeated now that they are gone.
    game->GetHotReload().RegisterWatchedFiles();
    ASSERT_TRUE(WatchedFiles::Get().SaveList(u"list.txt"));
    const std::string list = ReadWholeFile("list.txt");

    // The sounds and the music come first, in this order, where a new file would be found.
    const std::size_t effects = list.find("GameInfo/SoundEffects.sounddata\n");
    const std::size_t dialogue = list.find("GameInfo/SoundDialogue.sounddata\n");
    const std::size_t music = list.find("GameInfo/SoundMusic.sounddata\n");
    const std::size_t themes = list.find("GameInfo/Game.musicdata\n");
    // One check for npos is enough to start the chain: npos is the largest size_t, so an absent
    // entry in the middle fails the comparison in which it stands on the left.
    ASSERT_NE(effects, std::string::npos);
    EXPECT_LT(effects, dialogue);
    EXPECT_LT(dialogue, music);
    EXPECT_LT(music, themes);
    EXPECT_LT(themes, list.find(".entity\n"));
    EXPECT_LT(list.find(".entity\n"), list.find("English.str\n"));
    EXPECT_LT(list.find("English.str\n"), list.find("Gameplay.constants\n"));

    EXPECT_THAT(list, Not(HasSubstr("LensFlare")));
    EXPECT_THAT(list, HasSubstr("camera.setting\n"));
}

} // namespace
} // namespace Velk
