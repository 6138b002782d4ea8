/*
 * Records a short game with a checksum for every tick, plays it back, and checks that the playback
 * window's controls work without disturbing what is replayed. RecordAndWatch runs and saves the
 * game, copies its checksums and calls WatchAgain, which ends the running game and starts the
 * saved one. WatchToTheEnd then steps through the playback and collects checksums to compare with
 * the recorded ones or with another viewing. Since each start replaces the game, references into
 * the galaxy have to be taken after it.
 */
#include "engine/foundation/containers/RunVector.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/playback/PlaybackWindow.h"
#include "game/hud/root/HUD.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/GameRecorder.h"
#include "game/session/GameSaves.h"
#include "game/session/SyncMonitor.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "tests/support/HudGame.h"
#include "tests/support/KeptPictures.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace Velk
{
namespace
{

/// A game on "Crossing", the local human in slot 0 against the computer in slot 1, recorded from its start with the
/// checksum of the positions of every tick, and then watched through its playback.
class PlaybackWindowTest : public HudGame
{
protected:
    explicit PlaybackWindowTest(Size screenSize = ScriptedWindow::initialClientSize) : HudGame(screenSize)
    {
        // Has to be set before the new game starts below. The game that the base class began was
        // running without these settings, so its recording would not serve.
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, int(CheckSumDetail::Spatial));
        // Recorded anew, so that every tick of the recording has its checksum.
        GameStart start = MakeGameStart(1);
        start.playerSetup.slots[0].name = u"Ada";
        GetGame().EndGame(false);
        StartGame(start);
        RunFrame();
    }
    // The flag sits in a singleton and outlasts the game. A test that presses the box an odd
    // number of times, as the picture test does, would otherwise leave it on for the next one.
    ~PlaybackWindowTest() override { GameModeSystem::Get().playbackShowsAll = false; }

    // Looked up at each call, so it also finds the new window after the HUD's windows have been
    // destroyed and created again.
    PlaybackWindow& GetWindow() { return *HUD::Get().GetWindow<PlaybackWindow>(); }

    /// Plays the game for the ticks, keeps its recording and starts to watch it; the checksums it recorded.
    std::vector<std::uint32_t> RecordAndWatch(int ticks)
    {
        RunFrames(ticks);
        EXPECT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Watched", false));
        const RunVector<std::uint32_t>& recorded = GetGame().GetRecorder().GetTickCheckSums();
        // Copied before WatchAgain, because the list belongs to the recorder and the game it
        // recorded is about to end.
        std::vector<std::uint32_t> checkSums(recorded.begin(), recorded.end());
        WatchAgain();
        return checkSums;
    }

    /// As the watch tab starts it: the running game ends and the recording's starts.
    void WatchAgain()
    {
        GetGame().EndGame(false);
        // The name has to be the one that RecordAndWatch saved under.
        StartGame({.savedGameKind = SavedGameKind::RecordSinglePlayer, .savedGameName = DynamicString(u"Watched")});
        EXPECT_TRUE(GameModeSystem::Get().IsPlayback());
        // A frame runs before anyone looks, so the viewing need not begin at tick 0; WatchToTheEnd
        // therefore notes the tick it starts from.
        RunFrame();
    }

    /// The rest of the playback, with `eachTick` before each tick: the recorded checksum of each tick and the full
    /// checksum of the galaxy, which holds what the sensors detected.
    struct Watched
    {
        /// From the tick on.
        Watched From(int tick) const
        {
            // With firstTick 1 and tick 3 the first two entries of both lists are dropped. The
            // tick must not lie before firstTick or beyond the last entry.
            const std::ptrdiff_t skipped = tick - firstTick;
            return {tick,
                    {checkSums.begin() + skipped, checkSums.end()},
                    {fullCheckSums.begin() + skipped, fullCheckSums.end()}};
        }

        // Entry i of either list belongs to tick firstTick + i, which holds as long as each frame
        // runs a single tick.
        int firstTick = 0;
        std::vector<std::uint32_t> checkSums;
        std::vector<std::uint32_t> fullCheckSums;
    };
    Watched WatchToTheEnd(const std::function<void(int tick)>& eachTick)
    {
        Watched watched{.firstTick = GetGalaxy().GetTick()};
        while (GetGame().GetRecorder().GetPlaybackTicksRemaining() > 0)
        {
            // Both checksums are taken before eachTick runs, so whatever the callback disturbs at
            // one tick shows up from the next entry on.
            watched.checkSums.push_back(GetGame().GetSyncMonitor().GetCheckSum());
            watched.fullCheckSums.push_back(GetGalaxy().GetCheckSum(true));
            eachTick(GetGalaxy().GetTick());
            RunFrame();
        }
        return watched;
    }

    Entity* GetHomeOf(int playerIndex)
    {
        return GetGalaxy().GetPlayerSystem().GetNormalPlayer(playerIndex)->GetIPlayer()->GetHomePlanet();
    }

    // Watching another player means becoming the local player of that index.
    int GetViewedPlayer() const { return LocalPlayer::Get().GetIndex(); }
};

TEST_F(PlaybackWindowTest, SwitchingTheViewedPlayerAndTheViewOfAllOnOddTicksLeavesTheRecordedChecksums)
{
    const std::vector<std::uint32_t> recorded = RecordAndWatch(160);
    // Guards against a recording so short that the comparisons below would have little or nothing
    // to compare.
    ASSERT_GE(recorded.size(), 150u);
    // An undisturbed viewing comes first. It provides the full checksums, which the recording does
    // not hold, for the comparison with the second viewing.
    const Watched alone = WatchToTheEnd([](int) {});
    // The recorded list begins at tick 0, so firstTick serves directly as the offset.
    ASSERT_EQ(alone.checkSums, std::vector(recorded.begin() + alone.firstTick, recorded.end()));

    WatchAgain();
    ASSERT_TRUE(GetWindow().IsVisible());
    // A click first; the rest come from the code, as the user's own would through the window.
    Click(GetWindow().GetPlayerButton().GetArea().GetCenter());
    EXPECT_EQ(GetViewedPlayer(), 1) << "the computer's slot, the only other that plays";
    bool hasSeenOtherHome = false;
    const Watched switched = WatchToTheEnd([&](int tick) {
        // Forward at ticks 1, 5 and 9, back at ticks 3, 7 and 11. The box below is toggled at 3,
        // 13 and 23, which are odd too and so fall together with steps in both directions.
        if (tick % 2 == 1)
            GetWindow().GetPlayerButton().PressFromCode(tick % 4 == 1 ? PressKind::PrimaryClick
                                                                      : PressKind::SecondaryClick);
        if (tick % 10 == 3)
            GetWindow().GetAllVisibleCheckBox().Press();
        // Read straight after the presses, with no frame between, and kept once it has been true.
        hasSeenOtherHome |= GetViewedPlayer() == 1 && GetGalaxy().GetSensorSystem().IsEntityVisible(*GetHomeOf(1));
    });
    EXPECT_EQ(switched.checkSums, std::vector(recorded.begin() + switched.firstTick, recorded.end()));
    // The click before this viewing may make it start at a later tick than the first, so the first
    // one's list is cut to the same start.
    EXPECT_EQ(switched.fullCheckSums, alone.From(switched.firstTick).fullCheckSums)
        << "nothing else that peers may compare has changed";
    EXPECT_TRUE(hasSeenOtherHome) << "the view follows the player at once";
}

TEST_F(PlaybackWindowTest, ThePlayerButtonStepsRoundThePlayedSlotsBothWaysAndShowsTheViewedPlayer)
{
    RecordAndWatch(20);
    ScreenButton& button = GetWindow().GetPlayerButton();
    const DynamicString computer(GetGalaxy().GetPlayerSystem().GetNormalPlayer(1)->GetIPlayer()->GetName());
    ASSERT_EQ(GetViewedPlayer(), 0);

    // The closed slots 2 to 9 are passed over, forward and back.
    button.PressFromCode(PressKind::PrimaryClick);
    EXPECT_EQ(GetViewedPlayer(), 1);
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetActivePlayerIndex(), 1);
    EXPECT_EQ(StringView(button.GetText()), StringView(computer));
    // Forward from 1 runs past the closed slots and wraps round to 0.
    button.PressFromCode(PressKind::PrimaryClick);
    EXPECT_EQ(GetViewedPlayer(), 0);
    button.PressFromCode(PressKind::SecondaryClick);
    EXPECT_EQ(GetViewedPlayer(), 1) << "down from 0 wraps to 9 and on to 1";
    // With two played slots either direction leads from 1 to 0, so this shows that a key press
    // steps, not which way.
    button.PressFromCode(PressKind::Key);
    EXPECT_EQ(GetViewedPlayer(), 0);

    // What is seen follows at once, though no sensor pass has run.
    RunFrames(3);
    ASSERT_EQ(GetViewedPlayer(), 0);
    // No frame runs between this and the checks. The unchanged number then shows that the other
    // home became visible through the switch itself.
    const int lastPass = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
    button.PressFromCode(PressKind::InputEvent);
    EXPECT_TRUE(GetGalaxy().GetSensorSystem().IsEntityVisible(*GetHomeOf(1)));
    EXPECT_EQ(GetGalaxy().GetSensorSystem().GetLastUpdateFrame(), lastPass);
}

TEST_F(PlaybackWindowTest, TheBoxShowsEverythingOnlyInAPlaybackAndTogglingItOutsideOneSetsTheSwitch)
{
    GameModeSystem& mode = GameModeSystem::Get();
    ScreenCheckBox& box = GetWindow().GetAllVisibleCheckBox();
    // The flag alone does not check the box; a playback has to be running as well.
    mode.playbackShowsAll = true;
    EXPECT_FALSE(box.IsChecked()) << "outside a playback";
    mode.playbackShowsAll = false;
    box.Press();
    EXPECT_TRUE(mode.playbackShowsAll);
    EXPECT_FALSE(box.IsChecked());
    // Off again before the playback, so that the first press there turns the view of all on.
    mode.playbackShowsAll = false;

    RecordAndWatch(60);
    const SensorSystem& sensors = GetGalaxy().GetSensorSystem();
    const int seenByOne = sensors.GetVisibleEntities().GetCount();
    // Had the player seen everything already, the press could not show a difference.
    ASSERT_LT(seenByOne, GetGalaxy().GetSpatialEntities().GetCount());
    box.Press();
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(sensors.GetVisibleEntities().GetCount(), GetGalaxy().GetSpatialEntities().GetCount());
    box.Press();
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(sensors.GetVisibleEntities().GetCount(), seenByOne);
}

TEST_F(PlaybackWindowTest, TheTimeButtonStepsTheSpeedWithinItsRangeAndTellsOfEachChange)
{
    // The clicks let the playback run on at rising speed, so the recording must be long enough to
    // have ticks left for the check at the end.
    RecordAndWatch(200);
    ScreenButton& button = GetWindow().GetTimeButton();
    const std::size_t noticesBefore = notices.lines.size();
    EXPECT_EQ(StringView(button.GetText()), StringView(u"x1"));
    button.PressFromCode(PressKind::SecondaryClick);
    EXPECT_EQ(GetGame().GetSimulationSpeed(), 1) << "the slowest stays";
    EXPECT_EQ(notices.lines.size(), noticesBefore);

    // Five clicks but four changes: 1 to 2, 4, 6 and 8, and then 8 stays. Hence the four added
    // notices below.
    for (const int speed : {2, 4, 6, 8, 8})
    {
        Click(button.GetArea().GetCenter());
        EXPECT_EQ(GetGame().GetSimulationSpeed(), speed);
    }
    EXPECT_EQ(StringView(button.GetText()), StringView(u"x8"));
    EXPECT_THAT(notices.lines, testing::Contains("Game speed: 8"));
    EXPECT_EQ(notices.lines.size(), noticesBefore + 4) << "the press at 8 tells nothing";

    const int tick = GetGalaxy().GetTick();
    RunFrame();
    EXPECT_EQ(GetGalaxy().GetTick(), tick + 8) << "a frame runs eight ticks";
    // Down from 8 goes to the next lower step, 6, and not to 7.
    button.PressFromCode(PressKind::SecondaryClick);
    EXPECT_EQ(GetGame().GetSimulationSpeed(), 6);
}

TEST_F(PlaybackWindowTest, TheTimeShowsTheGameAgainstTheRecordingsEndInWholeSeconds)
{
    struct Case
    {
        int currentTick;
        int endTick;
        const char16_t* text;
    };
    // A second has 100 ticks and fractions are cut off. 372500 ticks are 3725 seconds, or 1:02:05;
    // 5950 are 59.5 seconds and show as 0:00:59; 359999 fall one tick short of the hour.
    for (const Case& c : {Case{0, 372500, u"0:00:00 (1:02:05)"}, Case{5950, 6000, u"0:00:59 (0:01:00)"},
                          Case{359999, 360000, u"0:59:59 (1:00:00)"}})
        EXPECT_EQ(StringView(PlaybackWindow::FormatTimeText(c.currentTick, c.endTick)), StringView(c.text))
            << c.currentTick;

    RecordAndWatch(250);
    // The end is the start tick plus one tick for each recorded checksum. Any total from 200 to
    // 299 ticks reads as 0:00:02, so a frame more or less does not matter.
    const int end = GetGame().GetRecorder().GetStartTick() + GetGame().GetRecorder().GetTickCheckSums().GetCount();
    EXPECT_EQ(StringView(GetWindow().GetTimeText()),
              StringView(PlaybackWindow::FormatTimeText(GameClock::Get().GetTick(), end)));
    EXPECT_TRUE(GetWindow().GetTimeText().View().ends_with(u"(0:00:02)")) << ToUtf8(GetWindow().GetTimeText());
}

/// At the size of the other pictures of the HUD.
class PlaybackWindowPictureTest : public PlaybackWindowTest
{
protected:
    PlaybackWindowPictureTest() : PlaybackWindowTest({1280, 720}) {}
};

TEST_F(PlaybackWindowPictureTest, TakesAPictureOfThePlaybackWindowForTheDocs)
{
    // The data's fonts, so that every text is drawn; the HUD is made again, for its texts keep the sizes that they
    // were first measured in.
    FontSystem::Get().LoadFonts();
    // The HUD is taken out of the main window while its windows are replaced, and put back once
    // they are complete.
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    HUD::Get().CreateChildWindows(GetGame());
    MainWindow::Get().AddChild(HUD::Get());
    // Comes after the HUD is rebuilt, so that the playback is shown in the new windows.
    RecordAndWatch(400);
    GetWindow().GetAllVisibleCheckBox().Press();
    Click(GetWindow().GetTimeButton().GetArea().GetCenter());
    // The click has set the speed to 2, so 70 frames use about 140 of the 400 ticks and the
    // picture shows a playback still under way.
    RunFrames(70);

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    // The picture is rendered into a frame of its own, and the screenshot has to follow the
    // render. The file is kept under the name it was saved by, and only if saving succeeded.
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"playback-window.bmp"));
    KeepPictureForTheDocs("playback-window.bmp");
}

} // namespace
} // namespace Velk
