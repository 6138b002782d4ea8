/*
 * Checks which frame a brush animation shows as time passes, and what a reload, a missing file or
 * odd numbers do to it. Load writes one file that defines the animations and has the system read
 * it; GetFramesAt then sets the game time and reads the frame. The system remembers frame and time
 * between calls, so a list of times is a sequence and not a set of separate samples.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "engine/ui/brushes/BrushAnimationSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ManualGameTime.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::MatchesRegex;

// One animation for each clock: the first stands still while only real time passes, the second
// goes on.
constexpr BrushAnimationId onGameTime = BrushAnimationId::PirateRaidWarning;
constexpr BrushAnimationId onRealTime = BrushAnimationId::TabWindowActiveButtonIndicator;

class BrushAnimationSystemTest : public EngineTest
{
protected:
    void Load(int numFrames, int framesPerSecond)
    {
        Write(workingFolder / "Window/BrushAnimation.brushanimations", numFrames, framesPerSecond);
        system.Load();
    }

    /// Every animation alike, with frame n at x = n.
    static void Write(const std::filesystem::path& path, int numFrames, int framesPerSecond)
    {
        DynamicString text = u"TXT\n";
        for (const BrushAnimationId id : EnumValues<BrushAnimationId>())
        {
            text.AppendFormat("animation-%s\n\tnumFrames %d\n\ttextureName \"Frames\"\n\tstartTopLeft [ 0 , 0 ]\n"
                              "\twidth 1\n\theight 1\n\tnumPerRow 100\n\thorizontalStride 1\n\tverticalStride 1\n"
                              "\tframesPerSecond %d\n",
                              EnumName(id), numFrames, framesPerSecond);
        }
        WriteWholeFile(path, ToUtf8(text));
    }

    int GetFrame(BrushAnimationId id)
    {
        // Needs an animation that has frames. GetCurrentFrame gives null after ReleaseTextures and
        // for a negative frame count, and the result is not checked here.
        return system.GetCurrentFrame(id)->GetStateInfo(Brush::State::Normal).pixelBox.left;
    }

    std::vector<int> GetFramesAt(std::initializer_list<float> gameTimes)
    {
        std::vector<int> frames;
        for (const float time : gameTimes)
        {
            gameTime.seconds = time;
            // Asking for the frame is what moves the animation on, so each time in the list allows
            // one step at most.
            frames.push_back(GetFrame(onGameTime));
        }
        return frames;
    }

    BrushAnimationSystem& system = BrushAnimationSystem::Get();

    ManualGameTime gameTime;
};

TEST_F(BrushAnimationSystemTest, AdvancesByOneFrameAtMostAndWraps)
{
    Load(3, 4);
    // At 4 frames per second a step needs more than 0.25 seconds. Time 0.25 is not enough, 0.3 is,
    // and 0.5 comes only 0.2 after that step. The jump to 10 still gives a single step, the
    // repeated 10 none, and 11 wraps from frame 2 to 0.
    EXPECT_THAT(GetFramesAt({0.25f, 0.3f, 0.5f, 10.0f, 10.0f, 11.0f, 12.0f}), ElementsAre(0, 1, 1, 2, 2, 0, 1));
}

TEST_F(BrushAnimationSystemTest, StartsAgainWithANewGame)
{
    Load(5, 4);
    // Time falling from 11 to 1 counts as a new game and returns to frame 0. The next step is
    // measured from there: 1.2 is too early, 1.3 is late enough.
    EXPECT_THAT(GetFramesAt({10.0f, 11.0f, 1.0f, 1.2f, 1.3f}), ElementsAre(1, 2, 0, 0, 1));
}

TEST_F(BrushAnimationSystemTest, OnlyRealTimeAnimationsRunDuringAPause)
{
    Load(3, 4);
    AdvanceTime(1.0);
    EXPECT_EQ(GetFrame(onGameTime), 0);
    EXPECT_EQ(GetFrame(onRealTime), 1);
}

TEST_F(BrushAnimationSystemTest, GoesOnFromItsFrameAfterAReload)
{
    Load(5, 4);
    EXPECT_THAT(GetFramesAt({1.0f, 2.0f, 3.0f}), ElementsAre(1, 2, 3));

    system.ReleaseTextures();
    EXPECT_EQ(system.GetCurrentFrame(onGameTime), nullptr);
    EXPECT_THAT(TextureSystem::Get().GetTextures(), IsEmpty());

    // With the file gone, Load reports it but the animation comes back with its earlier
    // definition, still at frame 3.
    std::filesystem::remove_all(workingFolder / "Window");
    system.Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BrushAnimation.brushanimations")));
    EXPECT_EQ(GetFrame(onGameTime), 3);

    Load(2, 4);
    // Frame 3 does not exist among two frames, so the animation shows frame 1 at first and then
    // wraps to 0.
    EXPECT_THAT(GetFramesAt({3.0f, 4.0f}), ElementsAre(1, 0));
}

TEST_F(BrushAnimationSystemTest, AWatchedFileIsCutAnewAndAnnouncedWhenItChanges)
{
    Load(5, 4);
    // The setting has to be on before Start, or nothing is watched.
    Settings::Get().SetBool(SettingKey::IsWatchedFilesOn, true);
    WatchedFiles::Get().Start();
    std::vector<std::string> announcements;
    system.WatchFile([&](StringView message) { announcements.push_back(ToUtf8(message)); });

    // Replaced in one step, as an editor does, so that the watcher sees one change.
    const std::filesystem::path path = workingFolder / "Window/BrushAnimation.brushanimations";
    Write("draft", 2, 4);
    // An hour's difference makes the change visible even if both files were written within one
    // tick of the file clock.
    std::filesystem::last_write_time("draft", std::filesystem::last_write_time(path) + std::chrono::hours(1));
    std::filesystem::rename("draft", path);
    WatchedFiles::Get().CheckFiles();
    WatchedFiles::Get().ProcessChangedFiles();

    EXPECT_THAT(announcements,
                ElementsAre(MatchesRegex("Brush Animations Reloaded: .*BrushAnimation.brushanimations")));
    ASSERT_NE(system.GetCurrentFrame(onGameTime), nullptr);
    // Wrapping after frame 1 proves that the new definition with two frames is in use; the old one
    // with five would give 1, 2, 3.
    EXPECT_THAT(GetFramesAt({1.0f, 2.0f, 3.0f}), ElementsAre(1, 0, 1));
}

TEST_F(BrushAnimationSystemTest, BearsOddNumbers)
{
    Load(-1, 4);
    EXPECT_EQ(system.GetCurrentFrame(onGameTime), nullptr);

    Load(3, 0);
    // A rate of zero holds the first frame, however much time has passed.
    EXPECT_THAT(GetFramesAt({1000.0f}), ElementsAre(0));
    EXPECT_EQ(system.GetCurrentFrame(BrushAnimationId::Invalid), nullptr);

    Load(maxInt, 4);
    EXPECT_THAT(TakeErrors(), testing::Contains("PirateRaidWarning maxNumFrames exceeded 4096. Extra frames ignored."));
}

} // namespace
} // namespace Velk
