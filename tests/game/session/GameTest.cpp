/*
 * Runs a whole game session over a copy of the game's data files, with a test network, front end
 * and notices in place of the real ones, and judges it by its tick count, its files, its reported
 * errors and its checksums. Most tests start a game, run it frame by frame and then save, load or
 * replay it. State is compared mainly through checksums: a run that was never interrupted gives
 * the series that a loaded or replayed run must repeat tick for tick. Settings, the game clock and
 * several other systems are shared singletons, so the order in which they are set, restarted and
 * read matters throughout.
 */
#include "engine/archive/FileArchiveSystem.h"
#include "engine/core/Core.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/files/FileDigest.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/device/Screenshots.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/net/commands/flow/TogglePausedMessageCommand.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/session/SavedGames.h"
#include "game/session/SelectedEntities.h"
#include "game/session/SyncMonitor.h"
#include "tests/support/EngineTest.h"
#include "tests/support/KeptGameNotices.h"
#include "tests/support/TestEntities.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestGameNetwork.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int unitCount = 12;

/// Keeps when the waiting menu opens and closes.
class TestFrontEnd final : public GameFrontEnd
{
public:
    // Appends one entry per call instead of keeping the last state, so a menu that was opened
    // twice would show up as two entries. ConnectedRunsOnlyTheTicksTheHostGrants relies on this to
    // prove that 150 idle frames open it once.
    void ShowWaitingForPlayers(bool isShown) override { waiting.push_back(isShown ? "open" : "closed"); }
    void CloseCurrentScreen() override { starts.push_back("screen closed"); }
    void OnGameStarted(Galaxy& /*galaxy*/, bool isNewGame) override
    {
        starts.push_back(isNewGame ? "new game started" : "saved game started");
    }

    // Kept apart from starts, so that tests of the waiting menu need not allow for the screen and
    // start entries that starting a game adds.
    std::vector<std::string> waiting;
    std::vector<std::string> starts;
};

/// A game over the game's data, whose galaxy the test world keeps busy, with every checksum taken in full.
class KeptSelection final : public SelectedEntities
{
public:
    // Hands out a view of the vector below, not a copy: the vector must not grow or be replaced
    // while a caller still holds the span. The entities themselves belong to the galaxy, and this
    // object must outlive its registration with the game.
    std::span<Entity* const> GetSelectedEntities() const override { return entities; }

    std::vector<Entity*> entities;
};

/// A presentation's parts of a saved game: a value in each, and a nested record in the HUD's.
class KeptSavedView final : public SavedGameView
{
public:
    // One description serves both directions. On a save the values are taken from this object, and
    // on a load the same calls fill it, so names and nesting cannot differ between writer and
    // reader.
    void DescribePart(Part part, Fields& fields) override
    {
        // The part's number is the index, so the array below needs an entry for each part that the
        // game asks about; four are provided, for the numbers 0 to 3.
        fields("value", values[int(part)]);
        if (part == Part::HUD)
            fields.Nested("pins", [&] { fields("pinCount", pinCount); });
    }

    std::array<int, 4> values{};
    int pinCount = 0;
};

// Owns one game together with the fakes it talks to. A test that replaces the game must leave a
// new one in place when it ends, because the destructor shuts the current one down without asking
// whether there is one.
class GameTest : public EngineTest
{
protected:
    GameTest()
    {
        // The data has to be in the working folder before MakeGame, which loads the strings, the
        // brush sets and the game's definitions from there.
        CopyData("data");
        MakeGame();
    }

    /// As the program's start-up does, over the files of the working folder.
    void MakeGame(SavedGameView* view = nullptr)
    {
        // The order counts: the test classes, the strings, the brushes and the settings are in
        // place before Initialize, which may already read them. A test that wants another value of
        // a setting read at start-up has to set it between Restart and MakeGame, as
        // APoolsRoomBeyondItsMostIsReportedAndHeldToIt does.
        AddTestEntityClasses();
        StringSystem::Get().Load();
        BrushSystem::Get().LoadBrushSets();
        // A frequency of 1 asks for a checksum at every tick; with a sparser one, series compared
        // by RunAndSum could hide the tick at which two runs part. These two values are written at
        // each MakeGame, so a test that needs others sets them after the game is made.
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, 3);
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
        // The game is given plain pointers to members of the fixture and to the caller's view, so
        // those must live as long as it does. A null view stands for a game without a
        // presentation.
        game = std::make_unique<Game>(&frontEnd, &messages, view, &network);
        EXPECT_TRUE(game->Initialize());
        // The pass is built over this game's galaxy, so it is made anew with each game and cannot
        // be carried over a restart.
        worldPass = std::make_unique<TestWorldPass>(game->GetGalaxy());
        game->GetGalaxy().BindPass(GalaxyTickStep::AI, *worldPass);
    }

    /// As a new run of the program over the same folders.
    void RestartProgram(SavedGameView* view = nullptr)
    {
        // The old game is shut down and destroyed before the pass that is bound to its galaxy, and
        // both are gone before Restart renews what they stand on. A view passed in an earlier call
        // is not kept: called without one, this makes a game without a presentation.
        game->Shutdown();
        game.reset();
        worldPass.reset();
        Restart();
        MakeGame(view);
    }

    // The pass is left to the destruction of the members, which follows this body, so here too it
    // outlives the galaxy that it is bound to.
    ~GameTest() override
    {
        game->Shutdown();
        game.reset();
    }

    /// A game of units placed by the seed, on a map without stars. It is loaded from a save, which holds the units.
    void StartNewGame(int seed = 7)
    {
        // The seed decides the whole game: the units below are placed by draws from the
        // simulation's own random stream, so two games with one seed begin alike and their
        // checksums can be compared.
        GameStart start{.seed = seed};
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
            slot.actualRace = EntityDefName(u"PlayerTech");
        // A failed ASSERT leaves this function but not the test that called it, which goes on with
        // whatever game there is. The first failure in the output is therefore the one to read.
        ASSERT_TRUE(game->StartGame(start));
        Galaxy& galaxy = game->GetGalaxy();
        RandomStream& random = RandomStreams::Get().simulation;
        for (int i = 0; i < unitCount; ++i)
        {
            // The cast is unchecked and rests on the definition "TestUnit" creating a TestUnit,
            // which AddTestEntityClasses has to have arranged before.
            auto* unit = static_cast<TestUnit*>(galaxy.CreateEntity(EntityDefName(u"TestUnit")));
            // The parts of a braced list are evaluated from left to right, so x is drawn before z
            // with any compiler. Twelve units take 24 draws, and a further draw here would move
            // the units after it and change the rest of the run.
            const Vector3 offset = {random.GetFloatInRange(-2000.0f, 2000.0f), 0.0f,
                                    random.GetFloatInRange(-2000.0f, 2000.0f)};
            unit->basis.SetFromPositionAndDirection(GalaxyPosition().Add(offset), Vector3::UnitZ(), Vector3::UnitY());
        }
        // Comes before the save, so that the units created above are part of the galaxy that is
        // written and read back.
        galaxy.FlushAddedEntities();
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Start", false));
        // The load ends the game just made and begins another at tick 0, whose recording starts
        // from this file. The game that ended leaves an automatic recording of its own, which
        // WritesTheAutomaticRecordingAtTheEndOfAGame counts on.
        ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Start"));
    }

    /// A new game of the local user in slot 0 against a computer player of another team in slot 1.
    static GameStart GetTwoTeamStart()
    {
        // Each slot is closed first and two are opened again, so the game has two players however
        // many slots a setup holds. The different team makes them opponents, without which nobody
        // could win against the other.
        GameStart start{.seed = 7};
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
        {
            slot.actualRace = EntityDefName(u"PlayerTech");
            slot.status = PlayerSetupSlotStatus::Closed;
        }
        start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
        start.playerSetup.slots[1].status = PlayerSetupSlotStatus::AI;
        start.playerSetup.slots[1].teamIndex = 1;
        return start;
    }

    // Ends the running game before it starts the saved one, and may also be called when none is
    // running. It returns false for a file that is refused; the earlier game is gone by then.
    bool Load(SavedGameKind kind, const std::string& name)
    {
        game->EndGame(false);
        return game->StartGame({.savedGameKind = kind, .savedGameName = DynamicString(ToUtf16(name))});
    }

    // At speed 1, unpaused and without a connection, a frame runs one tick, so tests use frames
    // and ticks as the same number: RunFrames(37) leads to tick 37. At speed 8 a frame runs eight
    // ticks, and a connected game runs what it has been granted.
    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame)
            game->Update();
    }

    /// The checksum after each of the frames.
    std::vector<std::uint32_t> RunAndSum(int frames)
    {
        // Entry 0 is the sum after the first frame. A recording keeps the sum as a tick begins,
        // one step earlier, so this series cannot be compared with the recorder's;
        // PlaysARecordingBackTickForTick reads the sums before its updates for that reason.
        std::vector<std::uint32_t> sums;
        for (int frame = 0; frame < frames; ++frame)
        {
            game->Update();
            sums.push_back(game->GetSyncMonitor().GetCheckSum());
        }
        return sums;
    }

    int GetTick() const { return GameClock::Get().GetTick(); }

    // Takes the way of a player's command, not of a direct SaveGame: nothing is written here, the
    // file appears some ticks later and from a background save. The command carries no kind; the
    // session decides it, so a connected game writes a multiplayer save.
    void SendSave(std::string_view name)
    {
        SaveGameCommand command;
        command.SetFileName(ToUtf16(name));
        game->GetCommands().SendCommand(command);
    }

    /// The host of three humans with network ids 1 to 3, itself the first.
    void StartHostedGame()
    {
        // The connection must stand before StartGame. The local id 1 matches the id that slot 0
        // receives below, which is what makes player 0 the local player.
        network.state = ClientConnectionState::Connected;
        network.isServer = true;
        network.localId = 1;
        GameStart start{.seed = 7};
        for (PlayerSetupSlot& slot : start.playerSetup.slots)
            slot.actualRace = EntityDefName(u"PlayerTech");
        for (int index = 0; index < 3; ++index)
        {
            PlayerSetupSlot& slot = start.playerSetup.slots[index];
            slot.status = PlayerSetupSlotStatus::Human;
            // Ids run one ahead of the slots: player 1 has the id 2 and player 2 the id 3. Tests
            // that set latencies or departures by id have to allow for this shift.
            slot.networkPlayerID = std::uint32_t(index + 1);
        }
        ASSERT_TRUE(game->StartGame(start));
        ASSERT_EQ(LocalPlayer::Get().GetIndex(), 0);
    }

    // Looks the player up at each call, so it may be used again after a load has replaced the
    // players. A reference kept from before the load may not. There must be a running game with a
    // player in that slot.
    IPlayer& GetPlayer(int index) { return *game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(index)->GetIPlayer(); }

    /// As the host's grant would arrive, each of five ticks.
    void ReceiveGrants(int count)
    {
        for (int grant = 0; grant < count; ++grant)
            game->GetCommands().SendUpdateSimulationCommand();
    }

    // The game is declared after the three objects that it points to and the pass after the game.
    // Members are destroyed in reverse, so the notices, the front end and the network are still
    // there if a game has to be destroyed with the fixture.
    KeptGameNotices messages;
    TestFrontEnd frontEnd;
    TestGameNetwork network;
    std::unique_ptr<Game> game;
    std::unique_ptr<TestWorldPass> worldPass;
};

// A pool's room comes from a setting that the user may edit: room beyond what a galaxy can use would ask the machine
// for gigabytes.
TEST_F(GameTest, APoolsRoomBeyondItsMostIsReportedAndHeldToIt)
{
    // RestartProgram cannot be used here: the setting has to be changed after Restart and before
    // MakeGame, since the pool takes its room while the game is made. The largest int must end as
    // 100000, with one error that names the setting and the range.
    game->Shutdown();
    game.reset();
    Restart();
    Settings::Get().SetInt(SettingKey::MaxAsteroidCount, 2147483647);
    MakeGame();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("MaxAsteroidCount is 2147483647, outside 0 to 100000")));
    EXPECT_EQ(AsteroidPool::Get().GetCapacity(), 100000);
}

// Each case runs 100 frames. The ticks follow from the speed, 100 × 8 = 800 at speed 8, unless the
// game is paused; then a queued step gives its one tick, and the other 99 frames give none.
TEST_F(GameTest, RunsTicksBySpeedPauseAndSingleSteps)
{
    struct Case
    {
        const char* name;
        int speed;
        bool paused;
        int singleSteps;
        int expectedTick;
    };
    const Case cases[] = {
        {"speed 1", 1, false, 0, 100},
        {"speed 8", 8, false, 0, 800},
        {"paused", 8, true, 0, 0},
        {"paused with one queued step", 8, true, 1, 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        StartNewGame();
        // A case's speed must be one that the steps reach, from 1 through 2, 4, 6 and 8. A 3 would
        // run at 4, and a number above 8 would keep this loop going for ever, because the speed
        // stays at 8.
        while (game->GetSimulationSpeed() < test.speed)
            game->ChangeSimulationSpeed(true);
        if (test.paused)
            game->SetLocalPause(true, false);
        for (int step = 0; step < test.singleSteps; ++step)
            game->GetLockstep().QueueSingleStep();
        RunFrames(100);
        EXPECT_EQ(GetTick(), test.expectedTick);
        game->EndGame(false);
    }
}

// The option to move forward is a command that clears itself: two frames run, yet the unit moves
// by 100 once and the switch reads false afterwards. The unit faces along z, so the whole distance
// appears in that coordinate.
TEST_F(GameTest, EachFrameEndsWithTheDevelopersCommandsOnTheSelection)
{
    StartNewGame();
    Galaxy& galaxy = game->GetGalaxy();
    auto* unit = static_cast<TestUnit*>(galaxy.CreateEntity(EntityDefName(u"TestUnit")));
    unit->basis.SetFromPositionAndDirection(GalaxyPosition(), Vector3::UnitZ(), Vector3::UnitY());
    galaxy.FlushAddedEntities();
    KeptSelection selected;
    selected.entities = {unit};
    // The game keeps a pointer to a local object, so the selection is taken back below before the
    // test body ends; the game itself lives on until the fixture is destroyed.
    game->SetSelection(&selected);
    // Paused, so that the world's pass leaves the unit where it is; the commands run all the same.
    game->SetLocalPause(true, false);

    DebugMenu& options = DebugMenu::Get();
    options.SetFloat(DeveloperOption::TranslateDist, 100.0f);
    options.SetBool(DeveloperOption::TranslateForward, true);
    RunFrames(2);
    game->SetSelection(nullptr);

    EXPECT_EQ(unit->basis.position.sectorPosition.z, 100.0f) << "moved by the first frame alone";
    EXPECT_FALSE(options.GetBool(DeveloperOption::TranslateForward));
}

// Five ticks, one step with the switch off and two with it on lead to tick 8, and the last frame,
// without a queued step, adds nothing. Both names carry 5, the tick at which the game was paused,
// and the counter begins at 0000 although a step ran before the switch was set.
TEST_F(GameTest, EachSingleStepAsksForAScreenshotOfItsSeriesWhenTheSwitchIsOn)
{
    StartNewGame();
    RunFrames(5);
    game->SetLocalPause(true, true);
    const Screenshots& screenshots = D3D9Device::Get().GetScreenshots();
    game->GetLockstep().QueueSingleStep();
    game->Update();
    EXPECT_FALSE(screenshots.IsRequested()) << "the switch is off";

    DebugSwitches::Get().takeScreenShotOnSingleStep = true;
    std::vector<std::string> names;
    for (int step = 0; step < 2; ++step)
    {
        game->GetLockstep().QueueSingleStep();
        game->Update();
        EXPECT_TRUE(screenshots.IsRequested());
        names.push_back(ToUtf8(screenshots.GetRequestedName()));
    }
    RunFrames(1);
    EXPECT_EQ(GetTick(), 8) << "paused, no step runs without one queued";
    EXPECT_THAT(names, ElementsAre("SSSS-5-0000", "SSSS-5-0001"));
}

// The lag is 30 ms, so each tick leaves two entries: 0 for the tick itself and 0.03 for the sleep.
// Two ticks therefore make four entries, where ConnectedRunsOnlyTheTicksTheHostGrants, without a
// lag, finds one for each tick.
TEST_F(GameTest, TheFakeLagOfTheProcessorCountsAsATicksDuration)
{
    StartNewGame();
    network.state = ClientConnectionState::Connected;
    DebugSwitches::Get().fakeLagOfCpu = 30;
    // The game is connected, so without this grant neither update would run a tick. Five are
    // granted and two are used.
    ReceiveGrants(1);
    game->Update();
    game->Update();
    EXPECT_EQ(GetTick(), 2);
    // The manual clock stands still while a tick runs, and moves only by what is slept.
    const FixedLoopVector<float, 100>& durations = game->GetLockstep().GetTickDurations();
    ASSERT_EQ(durations.GetCount(), 4);
    EXPECT_EQ(durations[0], 0.0f);
    EXPECT_NEAR(durations[1], 0.03f, 1e-4f);
    EXPECT_EQ(durations[2], 0.0f);
    EXPECT_NEAR(durations[3], 0.03f, 1e-4f);
}

// Speed 8 is set to show that it has no effect here: while connected, the number of ticks in a
// frame follows from the grants that remain and not from the local speed.
TEST_F(GameTest, ConnectedRunsOnlyTheTicksTheHostGrants)
{
    StartNewGame();
    network.state = ClientConnectionState::Connected;
    while (game->GetSimulationSpeed() < 8)
        game->ChangeSimulationSpeed(true);

    RunFrames(150);
    EXPECT_EQ(GetTick(), 0);
    EXPECT_EQ(game->GetLockstep().GetIdleFrameCount(), 150);
    EXPECT_THAT(frontEnd.waiting, ElementsAre("open")) << "on the 101st frame without a tick, once";

    // 105 granted: two ticks a frame while more than 100 remain, then one.
    ReceiveGrants(21);
    // The four frames start with 105, 103, 101 and 99 granted ticks. The first three are above 100
    // and run two each, the fourth runs one: 7 ticks in all, with 105 - 7 = 98 left. The frame
    // kinds read 2 for a double tick and 3 for a single one.
    std::vector<int> kinds;
    for (int frame = 0; frame < 4; ++frame)
    {
        game->Update();
        const auto& frameKinds = game->GetLockstep().GetFrameKinds();
        kinds.push_back(frameKinds[frameKinds.GetCount() - 1]);
    }
    EXPECT_THAT(kinds, ElementsAre(2, 2, 2, 3));
    EXPECT_EQ(GetTick(), 7);
    EXPECT_EQ(game->GetLockstep().GetGrantedTicks(), 98);
    EXPECT_EQ(game->GetLockstep().GetTotalGrantedTicks(), 105);
    EXPECT_EQ(game->GetLockstep().GetTickDurations().GetCount(), 7);
    EXPECT_THAT(frontEnd.waiting, ElementsAre("open", "closed"));

    // A command goes to the next grant, and runs after the ticks granted before it.
    SendSave("Granted");
    EXPECT_EQ(game->GetCommands().GetClumpCount(), 0);
    // The grant raises the 98 that remain to 103. Of the next 97 frames two run double, down to
    // 99, and 95 run one tick: 4 + 95 = 99 more ticks, from 7 to 106.
    ReceiveGrants(1);
    ASSERT_EQ(game->GetCommands().GetClumpCount(), 1);
    RunFrames(97);
    EXPECT_EQ(GetTick(), 106);
    // Waits for the writer before looking for the file. Without this, a save that had started too
    // early but was still being written would pass as one that had not run.
    game->GetSaves().FinishBackgroundSaves();
    EXPECT_FALSE(DoesSavedGameFileExist(SavedGameKind::SaveMultiPlayer, u"Granted"));
    game->Update();
    game->GetSaves().FinishBackgroundSaves();
    EXPECT_TRUE(DoesSavedGameFileExist(SavedGameKind::SaveMultiPlayer, u"Granted")) << "at the start of tick 106";
}

TEST_F(GameTest, TheHostGrantsAheadByTheFurthestPlayerBehindButNoFurtherThanItsLatency)
{
    StartHostedGame();
    struct Case
    {
        const char* what;
        int behind1, behind2;
        float latency, tickSeconds; ///< Of both remote players.
        int threshold;
    };
    // The threshold is the smaller of two numbers of ticks, plus 5: how far the furthest player is
    // behind, and half its latency divided by its tick time, rounded down. For 0.25 s and 0.01 s
    // that is 12.5, so 12 + 5; with 0.02 s it is 6.25, so 6 + 5; for a player 4 behind with 1 s it
    // is 4 + 5, as 4 is less than 50.
    const Case cases[] = {
        {"nobody behind", 0, 0, 0.3f, 0.01f, 5},
        {"latency is the smaller: 0.25 s / 2 / 0.01 s", 30, 0, 0.25f, 0.01f, 12 + 5},
        {"a tick time of 0 counts as 0.01 s", 30, 0, 0.25f, 0.0f, 12 + 5},
        {"slower ticks make the latency fewer ticks", 30, 0, 0.25f, 0.02f, 6 + 5},
        {"the distance is the smaller", 4, 0, 1.0f, 0.01f, 4 + 5},
        {"the furthest behind counts", 20, 3, 0.05f, 0.01f, 2 + 5},
        {"the first of equals counts", 3, 3, 0.05f, 0.01f, 2 + 5},
    };
    for (const Case& test : cases)
    {
        GetPlayer(1).ticksBehind = test.behind1;
        GetPlayer(2).ticksBehind = test.behind2;
        // In these cases player 2 is not further behind than player 1, so its latency is nine
        // times the other's. Reading the wrong one would show: with both 3 behind, 0.45 s would
        // allow 22 ticks, the distance of 3 would decide, and the threshold would be 8 instead of
        // 7.
        network.latencies = {{2, test.latency}, {3, test.latency * (test.behind2 > test.behind1 ? 1.0f : 9.0f)}};
        GetPlayer(1).averageTickUpdateTime = GetPlayer(2).averageTickUpdateTime = test.tickSeconds;
        EXPECT_EQ(game->GetLockstep().GetGrantThreshold(), test.threshold) << test.what;
    }

    // With nobody behind, a grant goes out in every frame that starts with 5 or fewer ticks granted; each is
    // carried out here at once.
    GetPlayer(1).ticksBehind = GetPlayer(2).ticksBehind = 0;
    const CommandSystem& commands = game->GetCommands();
    AdvanceTime(0.01);
    // Traced as ticks granted at the start of each frame: 0, 4, 8, 7, 6, 5, 9, 8, 7, 6, 5. The 0,
    // the 4 and both 5s bring a grant of five, and each frame uses one tick: 20 granted, 11 run
    // and 9 left.
    RunFrames(11);
    EXPECT_EQ(GetTick(), 11);
    EXPECT_EQ(commands.GetSentCount(CommandId::UpdateSimulation), 4) << "at 0, 4, 5 and 5 ticks granted";
    EXPECT_EQ(game->GetLockstep().GetTotalGrantedTicks(), 20);
    EXPECT_EQ(commands.GetSentCount(CommandId::SimulationUpdated), 1) << "the report of tick 0";
    EXPECT_EQ(commands.GetSentCount(CommandId::UpdatePlayerClientInfo), 3) << "one for each player with an id";
    // The clock moves by AdvanceTime and not by frames, so the interval can be met exactly: the
    // next information goes out when more than 5 s have passed since the last, not at 5 s. With
    // three players each round adds three commands.
    AdvanceTime(5.0);
    RunFrames(1);
    EXPECT_EQ(commands.GetSentCount(CommandId::UpdatePlayerClientInfo), 3) << "not yet at 5 s";
    AdvanceTime(0.01);
    RunFrames(1);
    EXPECT_EQ(commands.GetSentCount(CommandId::UpdatePlayerClientInfo), 6);
}

// Lagging starts and stops at different distances, so that the grants do not flicker on and off
// around one limit. A player is marked when it trails by more than 500 ticks and stays marked
// until it has caught up completely.
TEST_F(GameTest, AClientTrailingByMoreThanTheToleranceStopsTheGrantsUntilItHasCaughtUp)
{
    StartHostedGame();
    GetPlayer(0).lastReportedTick = 1000;
    GetPlayer(2).lastReportedTick = 1000;
    struct Step
    {
        int reported; ///< Player 1's last report.
        bool isLagging;
    };
    // Against 1000 reported by the others: 500 behind is tolerated and 501 is not. At 999 the
    // player is one tick behind and still marked, at 1000 it is freed, and a later 499 behind does
    // not mark it again. The order of the steps matters, as each starts from the mark that the
    // last one left.
    const Step steps[] = {{500, false}, {499, true}, {999, true}, {1000, false}, {501, false}};
    for (const Step& step : steps)
    {
        GetPlayer(1).lastReportedTick = step.reported;
        game->GetLockstep().UpdateLaggingPlayers();
        EXPECT_EQ(game->GetLockstep().IsAnyPlayerLagging(), step.isLagging) << step.reported;
        EXPECT_EQ(GetPlayer(1).isLagging, step.isLagging) << step.reported;
        EXPECT_FALSE(GetPlayer(2).isLagging);
    }
    // One whose connection has gone is waited for no more, though its seat keeps its id until its departure runs.
    network.departedIds = {2};
    game->GetLockstep().UpdateLaggingPlayers();
    EXPECT_FALSE(game->GetLockstep().IsAnyPlayerLagging());
    // The player counts again from here; otherwise the steps below could trail by any distance
    // without stopping the grants.
    network.departedIds.clear();

    // Trailing by 500 the grants go on; by 501 they stop, once the ticks granted before have run.
    const CommandSystem& commands = game->GetCommands();
    for (const Step& step : {Step{500, false}, Step{499, true}})
    {
        GetPlayer(0).lastReportedTick = GetPlayer(2).lastReportedTick = 1000;
        GetPlayer(1).lastReportedTick = step.reported;
        // Grants are compared as a difference over 20 frames, long enough to use up the few ticks
        // that are normally granted ahead, so a host that still grants has to send at least one
        // more in that time.
        const int grants = commands.GetSentCount(CommandId::UpdateSimulation);
        RunFrames(20);
        EXPECT_EQ(commands.GetSentCount(CommandId::UpdateSimulation) > grants, !step.isLagging) << step.reported;
    }
    RunFrames(20);
    EXPECT_EQ(GetTick(), game->GetLockstep().GetTotalGrantedTicks());
}

// With a budget of one pause, player 1 spends it in the first toggle and is refused in the third.
// Player 2 lifts a pause in between and can still pause in the fourth, so lifting costs nothing.
// The index 12 belongs to no player of this game and sends no message.
TEST_F(GameTest, EachPlayerHasAPauseBudgetOfItsOwnAndAnyoneLiftsAPause)
{
    Settings::Get().SetInt(SettingKey::MultiPlayerMaxPauseCount, 1);
    StartHostedGame();
    LockstepPacer& lockstep = game->GetLockstep();
    const CommandSystem& commands = game->GetCommands();
    const struct
    {
        int player;
        bool isPaused; ///< Before the toggle.
        bool isTold;
    } toggles[] = {{1, false, true}, {2, true, true}, {1, false, false}, {2, false, true}, {12, false, false}};
    for (const auto& toggle : toggles)
    {
        // The state is set by hand before each toggle, so a row depends on the budgets spent so
        // far but not on whether the message of the row before was carried out.
        lockstep.SetNetworkPaused(toggle.isPaused);
        const int told = commands.GetSentCount(CommandId::TogglePausedMessage);
        lockstep.TogglePaused(toggle.player);
        EXPECT_EQ(commands.GetSentCount(CommandId::TogglePausedMessage), told + int(toggle.isTold)) << toggle.player;
    }
}

// The program's checksum is the size of its own file, cut to 32 bits, which the test reads through
// Linux's /proc. The data's checksum is the sum of two others in unsigned arithmetic, where an
// overflow wraps instead of being undefined.
TEST_F(GameTest, KnowsItsProgramAndDataAsPeersCompareThem)
{
    const ExeStats& stats = game->GetExeStats();
    EXPECT_EQ(stats.gameVersionString.View(), u"v1.1");
    EXPECT_EQ(stats.exeCheckSum, int(std::uint32_t(std::filesystem::file_size("/proc/self/exe"))));
    EXPECT_EQ(std::uint32_t(stats.gameInfoCheckSum),
              EntitySystem::Get().GetCheckSum() + GameplayConstantsSystem::Get().fileCheckSum);
    EXPECT_NE(stats.gameInfoCheckSum, 0);
    EXPECT_THAT(stats.modName.View(), IsEmpty());
    EXPECT_EQ(stats.modCheckSum, 0);

    ExeStats withMod = stats;
    withMod.modName = u"Nebula";
    // Each change touches one field of a fresh copy, so a comparison that forgot a field would
    // fail at that field's entry. The name in capitals shows that mod names are compared with
    // their case.
    const std::function<void(ExeStats&)> changes[] = {
        [](ExeStats& s) { s.gameVersionString = u"v1.2"; },
        [](ExeStats& s) { ++s.exeCheckSum; },
        [](ExeStats& s) { ++s.meshCheckSum; },
        [](ExeStats& s) { ++s.gameInfoCheckSum; },
        [](ExeStats& s) { s.modName = u"NEBULA"; },
        [](ExeStats& s) { ++s.modCheckSum; },
    };
    for (const auto& change : changes)
    {
        ExeStats other = withMod;
        EXPECT_TRUE(other == withMod);
        change(other);
        EXPECT_FALSE(other == withMod);
    }

    const HostExeInfo info(stats, u"Before the battle");
    EXPECT_TRUE(info.exeStats == stats);
    EXPECT_EQ(info.savedGameFileName.View(), u"Before the battle");
    EXPECT_EQ(info.calculateCheckSumDetail, 3);
    EXPECT_EQ(info.calculateCheckSumTickFrequency, 1);
    EXPECT_TRUE(info.isGameServerMigrationEnabled);
}

// The step is read with the other window definitions and reaches the simulation as a game starts, so that a file
// changed in the middle of a game changes nothing until the next.
TEST_F(GameTest, EachGameTakesTheStepOfItsComputerPlayersBountyBidsFromTheBountyControlsOfItsData)
{
    // Two values are followed: the window definition, which a reload changes in place and which
    // the reference below therefore shows at once, and the simulation's step, which is taken over
    // when a game starts. They agree at 100, part after the reload, and agree again at 250.5 in
    // the next game.
    EXPECT_EQ(GameplayConstantsSystem::Get().bountyStep, 0.0f) << "before any game";
    const NPCScreenStepsDef& controls = game->GetNPCScreenSteps();
    EXPECT_EQ(controls.changeBountyButtonPressAmount.largeAmount, 1000.0f);
    EXPECT_EQ(controls.bucketPriceButtonPressAmount.largeAmount, 0.25f) << "the market's, after the screen's layout";

    ASSERT_TRUE(game->StartGame(GetTwoTeamStart()));
    EXPECT_EQ(GameplayConstantsSystem::Get().bountyStep, 100.0f);

    std::string changed = ReadWholeFile("Window/NPCScreen.window");
    // The inner find goes to the bounty's controls, and the outer one to the first small amount
    // after them, so equal text of other controls stays untouched. 17 is the length of
    // "smallAmount 100.0". If either text were missing, replace would throw and the test would
    // fail instead of going on with an unchanged file.
    changed.replace(changed.find("smallAmount 100.0", changed.find("changeBountyButtonPressAmount")), 17,
                    "smallAmount 250.5");
    WriteWholeFile("Window/NPCScreen.window", changed);
    WindowDefs::Get().ReloadWindowDef(NPCScreenStepsDef::defName);
    EXPECT_EQ(controls.changeBountyButtonPressAmount.smallAmount, 250.5f);
    EXPECT_EQ(GameplayConstantsSystem::Get().bountyStep, 100.0f) << "the running game keeps its step";

    game->EndGame(false);
    ASSERT_TRUE(game->StartGame(GetTwoTeamStart()));
    EXPECT_EQ(GameplayConstantsSystem::Get().bountyStep, 250.5f);
}

// A -1 marks a choice that the player has not made and is replaced by a random index, up to 100
// for the theme and up to 9 for the colour. The picture's 42 is a choice and stays.
TEST_F(GameTest, APlayerProfileDrawsOnlyWhatThePlayerHasNotChosen)
{
    Settings& settings = Settings::Get();
    settings.SetInt(SettingKey::PlayerThemeIndex, -1);
    settings.SetInt(SettingKey::PlayerPictureIndex, 42);
    settings.SetInt(SettingKey::PlayerColorIndex, -1);
    NetworkSystem::InitPlayerProfile();
    EXPECT_THAT(settings.GetInt(SettingKey::PlayerThemeIndex), testing::AllOf(testing::Ge(0), testing::Le(100)));
    EXPECT_EQ(settings.GetInt(SettingKey::PlayerPictureIndex), 42);
    EXPECT_THAT(settings.GetInt(SettingKey::PlayerColorIndex), testing::AllOf(testing::Ge(0), testing::Le(9)));
}

// Five changes give four lines, because the last one finds the speed at its maximum and has
// nothing to tell.
TEST_F(GameTest, StepsTheSpeedThroughItsTableAndNestsPauses)
{
    StartNewGame();
    std::vector<int> speeds;
    for (int change = 0; change < 5; ++change)
    {
        game->ChangeSimulationSpeed(true);
        speeds.push_back(game->GetSimulationSpeed());
    }
    EXPECT_THAT(speeds, ElementsAre(2, 4, 6, 8, 8));
    EXPECT_THAT(messages.lines, ElementsAre("Game speed: 2", "Game speed: 4", "Game speed: 6", "Game speed: 8"));

    messages.lines.clear();
    // Lifting a pause that does not exist must not count: were it taken as -1, the two pauses
    // below would add up to 1 and the first lift would already resume the game. The second
    // argument asks for a notice, and the notice names the state after the call, so the first of
    // the two lifts still says "Game paused".
    game->SetLocalPause(false, false);
    game->SetLocalPause(true, true);
    game->SetLocalPause(true, false);
    game->SetLocalPause(false, true);
    EXPECT_TRUE(game->GetLockstep().IsPaused());
    game->SetLocalPause(false, true);
    EXPECT_FALSE(game->GetLockstep().IsPaused());
    EXPECT_THAT(messages.lines, ElementsAre("Game paused", "Game paused", "Game resumed"));
}

// A local pause is counted during a connection but does not hold the ticks. The notices show the
// same: pausing locally reports "Game resumed", since the game runs on, and lifting that pause
// later reports "Game paused", since the network's pause holds by then.
TEST_F(GameTest, WhileAConnectionIsUnderWayOnlyTheNetworkPauseHoldsTheTicks)
{
    StartNewGame();
    messages.lines.clear();
    network.state = ClientConnectionState::Connecting;
    game->SetLocalPause(true, true);
    const int start = GetTick();
    RunFrames(3);
    EXPECT_EQ(GetTick(), start + 3);

    TogglePausedMessageCommand paused;
    paused.isPaused = true;
    paused.playerIndex = 0;
    game->GetCommands().SendCommand(paused);
    // The command takes hold some ticks after it is sent, so these frames let it run before the
    // tick is noted as the one at which the game stands.
    RunFrames(5);
    const int held = GetTick();
    RunFrames(3);
    EXPECT_EQ(GetTick(), held);
    game->GetLockstep().QueueSingleStep();
    RunFrames(3);
    EXPECT_EQ(GetTick(), held + 1) << "a single step runs while the network pause holds";

    game->SetLocalPause(false, true);
    EXPECT_THAT(messages.lines, ElementsAre("Game resumed", "Game paused"));
}

TEST_F(GameTest, RunsACommandAtTheStartOfTheTickAfterNext)
{
    StartNewGame();
    RunFrames(10);
    SendSave("Issued at 10");
    std::vector<int> ticksWithoutTheFile;
    // The tick is noted before each update, so the list holds the ticks at which the file was
    // still missing. It appears in the update that starts at 12, two after the command was sent at
    // 10. The limit of 20 ends the loop if no file comes.
    while (!DoesSavedGameFileExist(SavedGameKind::SaveSinglePlayer, u"Issued at 10") && GetTick() < 20)
    {
        ticksWithoutTheFile.push_back(GetTick());
        game->Update();
        game->GetSaves().FinishBackgroundSaves();
    }
    // Tick 12 saved the state that tick 11 left.
    EXPECT_THAT(ticksWithoutTheFile, ElementsAre(10, 11, 12));
    EXPECT_THAT(messages.lines, ElementsAre("Game saved: Issued at 10"));

    // The count below is still the 1 of the first save: a command sent during a pause waits, as
    // clumps are formed for ticks and none run.
    game->SetLocalPause(true, false);
    SendSave("Issued while paused");
    RunFrames(5);
    EXPECT_EQ(game->GetCommands().GetClumpCount(), 1) << "nothing is clumped while no tick runs";
}

// A refusal for time is silent, and a full folder is told once: five saves follow "First", yet the
// notices hold one line about the folder.
TEST_F(GameTest, SavesByCommandComeOneAPlayerInTenSecondsAndStopWhileTheirFolderHoldsTooMuch)
{
    constexpr SavedGameKind kind = SavedGameKind::SaveSinglePlayer;
    const auto exists = [](const char16_t* name) { return DoesSavedGameFileExist(kind, name); };
    // Waits for the writer after the frames, so that both the presence and the absence of a file
    // can be trusted, and so that the folder's size no longer changes when the next command is
    // judged.
    const auto runSaves = [&](int frames) {
        RunFrames(frames);
        game->GetSaves().FinishBackgroundSaves();
    };
    Settings::Get().SetInt(SettingKey::SavesByCommandFolderMegabytes, 1);
    StartNewGame();
    RunFrames(10);
    SendSave("First");
    SendSave("Too soon");
    runSaves(3);
    EXPECT_TRUE(exists(u"First"));
    EXPECT_FALSE(exists(u"Too soon"));

    const std::string filler = FilePath(GetSavedGamePath(kind, u"Filler")).ToNative();
    // The filler is 1 << 20 bytes, one megabyte by itself. Together with the saves already there
    // the folder is above the limit of 1, and removing the filler brings it below again.
    WriteWholeFile(filler, std::string(1 << 20, 'x'));
    // Lets the whole interval pass before the next command, so that it is refused for the folder
    // and not for following the last save too soon.
    runSaves(GameSaves::commandSaveIntervalTicks);
    SendSave("Folder full");
    runSaves(3);
    EXPECT_FALSE(exists(u"Folder full"));
    runSaves(GameSaves::commandSaveIntervalTicks);
    SendSave("Folder still full");
    runSaves(3);
    std::filesystem::remove(filler);
    runSaves(GameSaves::commandSaveIntervalTicks);
    SendSave("Room again");
    runSaves(3);
    EXPECT_TRUE(exists(u"Room again"));
    EXPECT_THAT(messages.lines,
                ElementsAre("Game saved: First", HasSubstr("holds more than 1 MB"), "Game saved: Room again"));
}

// The command runs without a single frame: no game is running yet, so no tick could carry it out.
// The last used race is set to another one first, so that the value found at the end must come
// from slot 0 of the command.
TEST_F(GameTest, TheStartCommandClearsTheSwitchesThatChangeTheRulesAndKeepsTheLocalPlayersRace)
{
    DebugSwitches& switches = DebugSwitches::Get();
    switches.damageDisabled = true;
    switches.noSlotRestrictions = true;
    switches.instantBuildTimes = true;
    Settings::Get().SetString(SettingKey::LastUsedPlayerDefName, u"PlayerPsi");

    StartGameCommand start;
    start.randomStreamSeed = 7;
    for (PlayerSetupSlot& slot : start.playerSetup.slots)
        slot.actualRace = EntityDefName(u"PlayerTech");
    start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
    game->GetCommands().SendCommand(start);

    ASSERT_TRUE(LocalPlayer::Get().HasPlayer());
    EXPECT_FALSE(switches.damageDisabled);
    EXPECT_FALSE(switches.noSlotRestrictions);
    EXPECT_TRUE(switches.instantBuildTimes) << "every other switch keeps its value";
    EXPECT_THAT(frontEnd.starts, ElementsAre("screen closed", "new game started"));
    EXPECT_EQ(ToUtf8(Settings::Get().GetString(SettingKey::LastUsedPlayerDefName)), "PlayerTech");
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GameTest, AutoStartPlaysTheSmallRandomScenarioAgainstComputersOnlyWhenTheSettingAsksForIt)
{
    Settings& settings = Settings::Get();
    settings.SetString(SettingKey::PlayerName, u"Tester");
    game->AutoStart();
    EXPECT_FALSE(game->IsGameRunning());

    settings.SetBool(SettingKey::AutoStartGame, true);
    game->AutoStart();
    ASSERT_TRUE(game->IsGameRunning());
    const Galaxy& galaxy = game->GetGalaxy();
    EXPECT_EQ(ToUtf8(galaxy.GetSetup().scenarioFileName.View()), "Random-Small");
    EXPECT_EQ(galaxy.GetSetup().scenarioFileLocation, GalaxyScenarioFileLocation::BuiltInSmall);
    // Closed slots are passed over. The checks then ask for one human with the name from the
    // settings and a computer in each other open seat, without fixing how many seats the map has.
    std::vector<std::string> seats;
    for (const PlayerSetupSlot& slot : galaxy.GetPlayerSystem().GetCurrentSetup().slots)
    {
        if (slot.status == PlayerSetupSlotStatus::Human)
            seats.push_back("human " + ToUtf8(slot.name.View()));
        else if (slot.status == PlayerSetupSlotStatus::AI)
            seats.push_back("computer");
    }
    ASSERT_FALSE(seats.empty());
    EXPECT_EQ(std::count(seats.begin(), seats.end(), "human Tester"), 1);
    EXPECT_EQ(std::count(seats.begin(), seats.end(), "computer"), std::ssize(seats) - 1);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// Compares three runs of 60 ticks from the same state at tick 37: one that went on after saving,
// and two that were loaded. The second load catches what the first leaves behind, which a single
// load would miss.
TEST_F(GameTest, SavesInTextAndBinaryAndEveryLoadAgrees)
{
    for (const int format : {0, 1})
    {
        SCOPED_TRACE(format == 0 ? "text" : "binary");
        Settings::Get().SetInt(SettingKey::SavedGameFileFormat, format);
        StartNewGame();
        RunFrames(37);
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Kept", false));
        // Read after the save and before the next frame, so this is the sum of the state that the
        // file holds and the one that a load has to arrive at.
        const std::uint32_t savedSum = game->GetSyncMonitor().GetCheckSum();
        const std::vector<std::uint32_t> unbroken = RunAndSum(60);

        std::vector<std::uint32_t> loads[2];
        for (std::vector<std::uint32_t>& sums : loads)
        {
            ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Kept"));
            EXPECT_EQ(GetTick(), 37);
            EXPECT_EQ(game->GetSyncMonitor().GetCheckSum(), savedSum);
            sums = RunAndSum(60);
        }
        EXPECT_EQ(loads[0], loads[1]) << "two loads of one file";
        EXPECT_EQ(loads[0], unbroken) << "a load and the run that was never saved";
        EXPECT_THAT(TakeErrors(), IsEmpty());
        game->EndGame(false);
    }
}

// A view takes no part in the simulation. Its values are in the file, yet a game without a view
// has to step over them, the nested record included, and arrive at the same checksums as the game
// that wrote them.
TEST_F(GameTest, AGameWithoutThePresentationReadsTheSavesOfOneWithIt)
{
    KeptSavedView written;
    written.values = {11, 12, 13, 14};
    written.pinCount = 3;
    KeptSavedView read;
    for (const int format : {0, 1})
    {
        SCOPED_TRACE(format == 0 ? "text" : "binary");
        RestartProgram(&written);
        // Set after the restart, since settings belong to one run of the program. The loads below
        // restart again without setting it, so they have to recognise the format from the file.
        Settings::Get().SetInt(SettingKey::SavedGameFileFormat, format);
        StartNewGame();
        RunFrames(37);
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Viewed", false));
        const std::uint32_t savedSum = game->GetSyncMonitor().GetCheckSum();
        const std::vector<std::uint32_t> unbroken = RunAndSum(30);

        RestartProgram();
        ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Viewed"));
        EXPECT_EQ(GetTick(), 37);
        EXPECT_EQ(game->GetSyncMonitor().GetCheckSum(), savedSum);
        EXPECT_EQ(RunAndSum(30), unbroken);

        // Cleared so that the values read from the text file in the first round cannot stand in
        // for those of the binary one.
        read = {};
        RestartProgram(&read);
        ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Viewed"));
        EXPECT_EQ(read.values, written.values);
        EXPECT_EQ(read.pinCount, 3);
        EXPECT_THAT(TakeErrors(), IsEmpty());
    }
    // The last game holds a pointer to a view that is a local of this test. It is replaced here by
    // a game without one, because the fixture shuts its game down after the locals are gone.
    RestartProgram();
}

// No frame runs between the two saves, so they write the same state and their files must match
// byte for byte, the statistics beside the body too. Only the second asks for a notice, hence the
// single line.
TEST_F(GameTest, ASaveInTheBackgroundWritesWhatASaveAtOnceWritesAndTellsOfItOnceWritten)
{
    StartNewGame();
    RunFrames(37);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"At once", false));
    ASSERT_TRUE(game->GetSaves().SaveGameInBackground(SavedGameKind::SaveSinglePlayer, u"Behind", true));
    EXPECT_THAT(messages.lines, IsEmpty()) << "announced once written";

    game->GetSaves().FinishBackgroundSaves();
    EXPECT_THAT(messages.lines, ElementsAre("Game saved: Behind"));
    const auto pathOf = [](StringView name, bool isStats) {
        const DynamicString path = GetSavedGamePath(SavedGameKind::SaveSinglePlayer, name);
        return FilePath(isStats ? GetStatsFilePath(path) : path).ToNative();
    };
    for (const bool isStats : {false, true})
    {
        const std::string written = ReadWholeFile(pathOf(u"Behind", isStats));
        EXPECT_FALSE(written.empty());
        // Compared inside EXPECT_TRUE, so that a failure names the file and does not print the
        // contents of two whole saves.
        EXPECT_TRUE(written == ReadWholeFile(pathOf(u"At once", isStats))) << (isStats ? "statistics" : "body");
    }
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Behind"));
    EXPECT_EQ(GetTick(), 37);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A load sums the state as the save did and reports a difference; a save or load without a checksum has nothing to
// compare, which must not read as a damaged file.
TEST_F(GameTest, ALoadReportsAStateUnlikeTheSavedOneOnlyWhereBothTimesSummedIt)
{
    Settings& settings = Settings::Get();
    // Text, because the damage below is done by searching for the field's name in the file.
    settings.SetInt(SettingKey::SavedGameFileFormat, 0);
    const std::filesystem::path path = FilePath(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, u"Kept")).ToNative();
    const auto saveAndLoad = [&](int savingDetail, int loadingDetail, bool damage) {
        settings.SetInt(SettingKey::CalculateCheckSumDetail, savingDetail);
        StartNewGame();
        RunFrames(5);
        EXPECT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Kept", false));
        if (damage)
        {
            // Without its digest, which refuses any change, the file loads as one written before the seal.
            std::string text = ReadWholeFile(path);
            // The trailer of the digest stands at the very end and has a fixed size, so cutting
            // that many bytes leaves the body as it was. Then a 1 is put before the first digit of
            // the stored sum: 52 would become 152, while the state itself stays intact.
            text.resize(text.size() - FileDigest::trailerSize);
            const std::size_t at = text.find("checkSum ");
            EXPECT_NE(at, std::string::npos);
            text.insert(at + std::string_view("checkSum ").size(), "1");
            WriteWholeFile(path, text);
        }
        settings.SetInt(SettingKey::CalculateCheckSumDetail, loadingDetail);
        EXPECT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Kept"));
        game->EndGame(false);
        // Taking the errors also empties the list, so each call answers for its own save and load.
        return TakeErrors();
    };
    EXPECT_THAT(saveAndLoad(3, 3, false), IsEmpty());
    EXPECT_THAT(saveAndLoad(3, 3, true), ElementsAre(HasSubstr("isn't the same as the state of the game saved out")));
    EXPECT_THAT(saveAndLoad(3, 0, false), IsEmpty()) << "loaded without a checksum";
    EXPECT_THAT(saveAndLoad(0, 3, false), IsEmpty()) << "saved without one";
}

// Read over the running game, a saved galaxy would add each of its entities and players beside those that are there;
// a recording's starting state is such a galaxy.
TEST_F(GameTest, ASavedGameOrARecordingIsReadOnlyIntoAGalaxyThatTheGameHasCleared)
{
    for (const SavedGameKind kind : {SavedGameKind::SaveSinglePlayer, SavedGameKind::RecordSinglePlayer})
    {
        SCOPED_TRACE(IsRecordingKind(kind) ? "a recording" : "a saved game");
        StartNewGame();
        RunFrames(5);
        ASSERT_TRUE(game->GetSaves().SaveGame(kind, u"Kept", false));
        // Remembers the running game by its number of entities and by a sum calculated directly
        // from the galaxy, so the checks below do not depend on what the sync monitor last kept.
        const Galaxy& galaxy = game->GetGalaxy();
        const int entityCount = galaxy.GetSpatialEntities().GetCount();
        const std::uint32_t sum = SyncMonitor::CalculateCheckSum(CheckSumDetail::Full, galaxy);

        // LoadGame reads into the galaxy as it stands and therefore refuses while a game runs.
        // StartGame, used further down, is the way that clears the galaxy first, and it needs no
        // EndGame before it.
        EXPECT_FALSE(game->GetSaves().LoadGame(kind, u"Kept"));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("a game is still running")));
        EXPECT_EQ(GetTick(), 5);
        EXPECT_TRUE(GameModeSystem::Get().IsRecording()) << "the game goes on as it was";
        EXPECT_EQ(galaxy.GetSpatialEntities().GetCount(), entityCount);
        EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::Full, galaxy), sum);

        // As the start of a game that it is loaded into.
        ASSERT_TRUE(game->StartGame({.savedGameKind = kind, .savedGameName = u"Kept"}));
        EXPECT_EQ(GameModeSystem::Get().IsPlayback(), IsRecordingKind(kind));
        // A recording begins at its starting state and not at the tick at which it was saved, so
        // it cannot be compared with the game that was just running.
        if (!IsRecordingKind(kind))
        {
            EXPECT_EQ(galaxy.GetSpatialEntities().GetCount(), entityCount);
            EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::Full, galaxy), sum);
        }
        EXPECT_THAT(TakeErrors(), IsEmpty());
        game->EndGame(false);
    }
}

// An event points at an entity, and a pointer means nothing after a load. The entity found
// afterwards is therefore compared by its ID, which the save has to keep and resolve again.
TEST_F(GameTest, KeepsTheLocalPlayersGameEventsInASavedGame)
{
    Settings::Get().SetInt(SettingKey::SavedGameFileFormat, 0);
    StartNewGame();
    LocalPlayer::Get().SetIndex(0);
    RunFrames(12);
    Entity* unit = game->GetGalaxy().GetEntities(EntityType::PlanetConnection).Front();
    const int unitId = unit->GetID();
    game->GetGameEvents().AddGameEvent(GameEvent(GameEventType::BountyAllDepleted, u"news", unit));
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Told", false));
    const std::uint32_t savedSum = game->GetSyncMonitor().GetCheckSum();

    // The second load shows that events are replaced and not added: there is still one. The next
    // instance id has to be 1, or a new event would share the id 0 of the one that was loaded.
    for (int load = 0; load < 2; ++load)
    {
        ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Told"));
        EXPECT_EQ(game->GetSyncMonitor().GetCheckSum(), savedSum);
        const GameEvents& events = game->GetGameEvents().GetEvents(GameEventCategory::Default);
        ASSERT_EQ(events.GetCount(), 1);
        ASSERT_NE(events[0].focusEntity, nullptr);
        EXPECT_EQ(events[0].focusEntity->GetID(), unitId);
        EXPECT_EQ(events[0].instanceId, 0);
        EXPECT_EQ(game->GetGameEvents().GetNextInstanceId(), 1);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GameTest, StatisticsTravelWithASavedGameInItsCompanionOrInItsBody)
{
    StartNewGame();
    RunFrames(1);
    ASSERT_EQ(game->GetStats().GetSampleCount(), 1) << "the sample of tick 0";

    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Counted", false));
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Counted"));
    EXPECT_EQ(game->GetStats().GetSampleCount(), 1) << "the whole history, from the companion file";

    // Saved again under the same name, now without statistics. The load below finds no samples, so
    // the history written by the first save is not picked up for the second.
    Settings::Get().SetBool(SettingKey::SaveStats, false);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Counted", false));
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Counted"));
    EXPECT_EQ(game->GetStats().GetSampleCount(), 0) << "the body keeps only the newest sample's extremes";
    EXPECT_EQ(game->GetStats().GetFirstSampleTime(), 60.0f);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// A companion that does not read whole is no history of the game: one line says so, and the load goes on with the
// body's statistics alone.
TEST_F(GameTest, ADamagedStatisticsCompanionIsLeftOutInOneLine)
{
    StartNewGame();
    RunFrames(1);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Counted", false));
    const std::filesystem::path companion =
        FilePath(GetStatsFilePath(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, u"Counted"))).ToNative();
    const std::string whole = ReadWholeFile(companion);
    // Makes sure that there is a real history to damage; half of an almost empty file might not be
    // a cut at all.
    ASSERT_GT(whole.size(), 64u);

    struct Case
    {
        const char* what;
        std::string contents;
        const char* reason;
    };
    const Case cases[] = {
        {"cut short", whole.substr(0, whole.size() / 2), "the file ends early"},
        {"a text without its last line end", "firstSampleTime 60", "it is neither a text nor a binary archive"},
        {"noise", std::string("\x07\xfe\x13\x01", 4), "it is neither a text nor a binary archive"},
        {"more after its end", whole + "extra", "goes on after its last field"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.what);
        // The saved game itself stays whole and only its companion is overwritten, so each load
        // has to succeed while its statistics come back empty.
        WriteWholeFile(companion, test.contents);
        ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Counted"));
        EXPECT_EQ(game->GetStats().GetSampleCount(), 0);
        const std::vector<std::string> errors = TakeErrors();
        // An ASSERT, because the checks after it read the first error and would reach past the end
        // of an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], AllOf(HasSubstr("Counted.stats are left out: "), HasSubstr(test.reason)));
        EXPECT_EQ(std::ranges::count(errors[0], '\n'), 1) << errors[0];
    }
}

// The win is set directly and completes its achievement at once. The restart then builds a new
// game, so what it knows must have come from the file; the race that did not win shows that the
// file does not simply complete everything.
TEST_F(GameTest, AchievementsOfAWinAreKeptForTheNextRunOfTheProgram)
{
    ASSERT_TRUE(game->StartGame(GetTwoTeamStart()));
    RunFrames(1);
    GetPlayer(0).SetWon();
    ASSERT_TRUE(game->GetAchievements().IsCompleted(AchievementType::HasWonAsTech));

    RestartProgram();
    EXPECT_TRUE(game->GetAchievements().IsCompleted(AchievementType::HasWonAsTech));
    EXPECT_FALSE(game->GetAchievements().IsCompleted(AchievementType::HasWonAsPsi));
}

TEST_F(GameTest, AGalaxyPreviewEarnsOnlyItsOwnAchievementAndATutorialNone)
{
    using enum AchievementType;
    struct Case
    {
        const char* what;
        bool isPreview;
        int tutorialType;
    };
    const Case cases[] = {{"a game", false, -1}, {"a galaxy preview", true, -1}, {"a tutorial", false, 0}};
    for (const Case& test : cases)
    {
        // Achievements outlast a run, so without removing their file the ones from the case before
        // would count in this one. Removing a file that is not there is no error.
        std::filesystem::remove(FilePath(Achievements::GetFilePath()).ToNative());
        RestartProgram();
        GameStart start = GetTwoTeamStart();
        start.galaxySetup.isPreview = test.isPreview;
        start.galaxySetup.tutorialType = test.tutorialType;
        ASSERT_TRUE(game->StartGame(start)) << test.what;
        // Beyond the 50 pirates of the definitions, for the checks of tick 0.
        PlayerStats::AddMiscStatForPlayer(&GetPlayer(0).GetEntity(), PlayerMiscStat::PiratesKilled, 51.0f);
        RunFrames(1);

        const Achievements& achievements = game->GetAchievements();
        EXPECT_EQ(achievements.IsCompleted(HasKilledPirates), !test.isPreview && test.tutorialType == -1) << test.what;
        EXPECT_EQ(achievements.IsCompleted(HasPreviewedRandomGalaxy), test.isPreview) << test.what;
        if (test.isPreview || test.tutorialType != -1)
        {
            // A preview completes one of 63 achievements and a tutorial none, so the fraction also
            // covers those that are not asked for by name.
            EXPECT_FLOAT_EQ(achievements.GetCompletedFraction(), test.isPreview ? 1.0f / 63.0f : 0.0f)
                << test.what << ": nothing else";
        }
        game->EndGame(false);
    }
}

TEST_F(GameTest, RefusesWhatItCannotLoadOrSave)
{
    struct Case
    {
        const char* name;
        SavedGameKind kind;
        std::string fileName;
        std::string contents;
        const char* report;
    };
    const std::string folder = (GetUserFolder() / "Save-SinglePlayer").string();
    // A case with empty contents writes no file. The name that climbs out of the folder must be
    // refused for what it is and not for a missing file, and the third case holds just enough of a
    // header to be read as another version.
    const Case cases[] = {
        {"missing", SavedGameKind::SaveSinglePlayer, "Nowhere", "", "does not exist"},
        {"out of its folder", SavedGameKind::SaveSinglePlayer, "../Setting/Secret", "", "no saved game"},
        {"another version", SavedGameKind::SaveSinglePlayer, "Old", "TXT\ngameSaveInfo\n\tversionNumber 8\n",
         "another version"},
        {"a missing recording", SavedGameKind::RecordSinglePlayer, "Nothing", "", "does not exist"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        if (!test.contents.empty())
            WriteWholeFile(folder + "/" + test.fileName + ".save", test.contents);
        EXPECT_FALSE(Load(test.kind, test.fileName));
        EXPECT_FALSE(game->IsGameRunning());
        EXPECT_FALSE(GameModeSystem::Get().IsPlayback());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(test.report)));
    }

    // A save that cannot be opened, here for a folder in its place, is told in a window and not announced.
    StartNewGame();
    // A folder with the name of the file lets the save fail at opening without changing any
    // rights, which would not stop a privileged user.
    std::filesystem::create_directories(folder + "/Blocked.save");
    EXPECT_FALSE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Blocked", true));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to Open File")));
    EXPECT_FALSE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"../Escaped", true));
    EXPECT_FALSE(EraseSavedGame(SavedGameKind::SaveSinglePlayer, u"Nowhere", messages));
    // Failures are told with the full path where the name is a valid one. The name that leaves the
    // folder is told as it was given.
    const std::string blocked = ToUtf8(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, u"Blocked"));
    const std::string nowhere = ToUtf8(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, u"Nowhere"));
    EXPECT_THAT(messages.windows, ElementsAre("File Error: The game could not be saved to " + blocked + ".",
                                              "File Error: The game could not be saved to ../Escaped.",
                                              "File Error: " + nowhere + " could not be deleted."));
    EXPECT_THAT(messages.lines, IsEmpty());
}

// The two saves are five ticks apart, so their ticks tell the files apart afterwards: the first
// still loads at 0 and was not overwritten, the copy loads at 5.
TEST_F(GameTest, WhileTheEngineAsksForCopiesASaveIsWrittenBesideTheFileOfItsName)
{
    StartNewGame();
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Kept", true));
    RunFrames(5);
    Core::Get().SetCopyFileNames(true);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Kept", true));
    // Switched off again before the loads, so that they look for the names as given; the switch
    // belongs to the shared core and not to this game.
    Core::Get().SetCopyFileNames(false);
    EXPECT_THAT(messages.lines, ElementsAre("Game saved: Kept", "Game saved: Kept - copy"));

    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Kept"));
    EXPECT_EQ(GetTick(), 0);
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Kept - copy"));
    EXPECT_EQ(GetTick(), 5);
}

// A frequency of 1 saves every 100 ticks, and the number in the name is the count of periods: 250
// frames give 1 and 2, and nothing is saved at tick 0. After a load at 200 the period goes on from
// there: 150 frames reach 350 and save once, at 300, and not again at the tick of the load.
TEST_F(GameTest, AutoSavesFollowTheirPeriodAfterALoad)
{
    Settings::Get().SetInt(SettingKey::AutoSaveTickFrequency, 1);
    StartNewGame();
    RunFrames(250);
    EXPECT_THAT(messages.lines, ElementsAre("Autosaving: AutoSave-1", "Autosaving: AutoSave-2"));
    EXPECT_FALSE(DoesSavedGameFileExist(SavedGameKind::AutoSaveSinglePlayer, u"AutoSave-0"));

    ASSERT_TRUE(Load(SavedGameKind::AutoSaveSinglePlayer, "AutoSave-2"));
    EXPECT_EQ(GetTick(), 200);
    messages.lines.clear();
    RunFrames(150);
    EXPECT_THAT(messages.lines, ElementsAre("Autosaving: AutoSave-3"));
}

// Runs through the same 250 ticks in which AutoSavesFollowTheirPeriodAfterALoad sees two saves,
// and checks the tick, so that a game that stood still could not pass.
TEST_F(GameTest, ATutorialNeverAutoSaves)
{
    Settings::Get().SetInt(SettingKey::AutoSaveTickFrequency, 1);
    GameStart start{.seed = 7};
    start.galaxySetup.tutorialType = 0;
    for (PlayerSetupSlot& slot : start.playerSetup.slots)
        slot.actualRace = EntityDefName(u"PlayerTech");
    ASSERT_TRUE(game->StartGame(start));
    RunFrames(250);
    EXPECT_EQ(GetTick(), 250);
    EXPECT_THAT(messages.lines, testing::Not(testing::Contains(HasSubstr("Autosaving"))));
    EXPECT_FALSE(DoesSavedGameFileExist(SavedGameKind::AutoSaveSinglePlayer, u"AutoSave-1"));
}

/// A human in slot 0 and a computer in slot 1 on the small two-player map.
GameStart MakeTwoPlayerStart()
{
    // The fast building speed is not the default, so a test can tell options that were kept in a
    // save from those of a new setup.
    GameStart start{.seed = 5};
    start.galaxySetup.scenarioFileName = u"Crossing";
    start.galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    start.galaxySetup.gameOptions.buildSpeed = GameSpeed::Fast;
    for (PlayerSetupSlot& slot : start.playerSetup.slots)
    {
        slot.actualRace = EntityDefName(u"PlayerTech");
        slot.status = PlayerSetupSlotStatus::Closed;
    }
    start.playerSetup.type = int(PlayerSetupType::SinglePlayer);
    start.playerSetup.slots[0].status = PlayerSetupSlotStatus::Human;
    start.playerSetup.slots[0].name = u"Ada";
    start.playerSetup.slots[1].status = PlayerSetupSlotStatus::AI;
    start.playerSetup.slots[1].teamIndex = 1;
    return start;
}

TEST_F(GameTest, ASavedGameKeepsItsSeatsAndEndsInTheSameVictory)
{
    ASSERT_TRUE(game->StartGame(MakeTwoPlayerStart()));
    RunFrames(150);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Middle", false));

    // The computer gives up its planets, and the next check of the victory ends the game: the human wins.
    const auto playToTheEnd = [&] {
        // The list is held as a value of its own, so taking planets from their owner inside the
        // loop does not change what is being walked through.
        const EntityList planets = GetPlayer(1).GetOwnedPlanets();
        EXPECT_FALSE(planets.IsEmpty());
        for (Entity* planet : planets)
            planet->GetIPlayerOwned()->SetPlayerIndex(-1);
        // Long enough for the next check of the victory to fall within it; the sums cover the
        // ticks before and after the end of the game.
        const std::vector<std::uint32_t> sums = RunAndSum(200);
        EXPECT_EQ(GetPlayer(0).GetVictoryStatus(), PlayerVictoryStatus::Won);
        EXPECT_EQ(GetPlayer(1).GetVictoryStatus(), PlayerVictoryStatus::Lost);
        return sums;
    };
    const std::vector<std::uint32_t> unbroken = playToTheEnd();

    for (int load = 0; load < 2; ++load)
    {
        SCOPED_TRACE(load);
        // Restarted before each load, so that the same ending has to come from the file alone and
        // not from anything the earlier game left in memory.
        RestartProgram();
        ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Middle"));
        EXPECT_EQ(GetTick(), 150);
        EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().CountPlayersStillPlaying(), 2);
        EXPECT_EQ(LocalPlayer::Get().GetIndex(), 0);
        EXPECT_EQ(playToTheEnd(), unbroken);
    }
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The header is read without loading the game. That lets a lobby show the seats first, change them
// and then start the game with its own setup; the test follows both ways, without a lobby and with
// one.
TEST_F(GameTest, TheHeaderOfASavedGameHoldsItsSetupForTheLobbyThatSeatsItsPlayers)
{
    ASSERT_TRUE(game->StartGame(MakeTwoPlayerStart()));
    RunFrames(1);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Seats", false));

    GameSaveInfo info;
    ASSERT_TRUE(ReadSavedGameInfo(SavedGameKind::SaveSinglePlayer, u"Seats", info));
    EXPECT_EQ(info.playerCount, 2);
    EXPECT_EQ(info.gameOptions.buildSpeed, GameSpeed::Fast);
    PlayerSetup saved;
    ASSERT_TRUE(ReadSavedGameHeader(SavedGameKind::SaveSinglePlayer, u"Seats", saved));
    EXPECT_EQ(saved.GetType(), PlayerSetupType::SinglePlayer);
    EXPECT_EQ(saved.slots[0].status, PlayerSetupSlotStatus::Human);
    EXPECT_EQ(saved.slots[1].status, PlayerSetupSlotStatus::AI);
    // A read that fails must leave the setup as it was, since a lobby may still be showing it.
    EXPECT_FALSE(ReadSavedGameHeader(SavedGameKind::SaveSinglePlayer, u"Nowhere", saved));
    EXPECT_EQ(saved.slots[0].status, PlayerSetupSlotStatus::Human) << "kept as it was";

    // Started without a lobby, the game keeps the options that it was saved with.
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Seats"));
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().GetGameOptions().buildSpeed, GameSpeed::Fast);

    // The lobby seats the user in the computer's slot: that player stops its computer, and the other plays on, at
    // the paces of the new session.
    GameStart start{.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Seats"};
    start.galaxySetup.gameOptions.researchSpeed = GameSpeed::Slow;
    // Fills the seats from the header and then swaps the first two, so the local user comes back
    // as player 1. The slot counts after a load, not who sat in it when the game was saved.
    start.playerSetup.SetupSinglePlayerSavedGame(saved, u"Ada");
    start.playerSetup.slots[0].status = PlayerSetupSlotStatus::AI;
    start.playerSetup.slots[1].status = PlayerSetupSlotStatus::Human;
    game->EndGame(false);
    ASSERT_TRUE(game->StartGame(start));
    EXPECT_EQ(LocalPlayer::Get().GetIndex(), 1);
    EXPECT_FALSE(GetPlayer(1).GetAI().IsPlayerAIControlActive());
    EXPECT_FALSE(GetPlayer(1).GetAI().IsUnitAIControlActive());
    EXPECT_EQ(game->GetGalaxy().GetPlayerSystem().CountPlayersStillPlaying(), 2);
    const GameOptions& options = game->GetGalaxy().GetPlayerSystem().GetGameOptions();
    // A start that brings its seats brings its options as a whole: research is slow as set, and
    // building falls back to the normal speed of the new setup instead of the saved fast one.
    EXPECT_EQ(options.researchSpeed, GameSpeed::Slow);
    EXPECT_EQ(options.buildSpeed, GameSpeed::Normal);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

// The recording of a loaded game begins with the game as its start left it: with the loaded file where that is what
// the game holds, and with the game written anew where a lobby gave it other options and seats.
TEST_F(GameTest, ARecordingBeginsWithTheGameAsItsStartLeftIt)
{
    ASSERT_TRUE(game->StartGame(MakeTwoPlayerStart()));
    RunFrames(1);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Seats", false));
    const auto readFile = [](SavedGameKind kind, StringView name) {
        return ReadWholeFile(FilePath(GetSavedGamePath(kind, name)).ToNative());
    };
    // A save's file is the body that begins every recording, and the trailer of its digest.
    const auto readBody = [&](StringView name) {
        const std::string file = readFile(SavedGameKind::SaveSinglePlayer, name);
        // The smaller of the two sizes is taken off, so a missing or very short file gives an
        // empty body and a failed comparison, and the subtraction cannot wrap around below zero.
        return file.substr(0, file.size() - std::min(file.size(), std::size_t(FileDigest::trailerSize)));
    };
    // Saves a recording and a plain save of the same moment, with no frame between them. The plain
    // body must equal that of the file that was loaded, and the recording must begin with those
    // same bytes.
    const auto expectRecordingToBeginAsSaved = [&](StringView savedName) {
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Begun", false));
        ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Now", false));
        const std::string now = readBody(u"Now");
        EXPECT_TRUE(readBody(savedName) == now) << "the game holds what its file held";
        EXPECT_TRUE(readFile(SavedGameKind::RecordSinglePlayer, u"Begun").starts_with(now));
    };

    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Seats"));
    expectRecordingToBeginAsSaved(u"Seats");

    // A save summed in full holds its checksum, which a load that sums nothing writes as none.
    Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, int(CheckSumDetail::Full));
    // Here the loaded file is not what the game holds: the file has a checksum and the game,
    // loaded without summing, has none. The recording has to begin with the game written anew,
    // which the plain save shows, and not with a copy of the file.
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Summed", false));
    Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, int(CheckSumDetail::None));
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Summed"));
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Unsummed", false));
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Now", false));
    const std::string unsummed = readBody(u"Now");
    EXPECT_FALSE(readBody(u"Summed") == unsummed);
    EXPECT_TRUE(readFile(SavedGameKind::RecordSinglePlayer, u"Unsummed").starts_with(unsummed));

    PlayerSetup saved;
    ASSERT_TRUE(ReadSavedGameHeader(SavedGameKind::SaveSinglePlayer, u"Seats", saved));
    GameStart start{.savedGameKind = SavedGameKind::SaveSinglePlayer, .savedGameName = u"Seats"};
    start.galaxySetup.gameOptions.researchSpeed = GameSpeed::Slow;
    start.playerSetup.SetupSinglePlayerSavedGame(saved, u"Ada");
    start.playerSetup.slots[0].status = PlayerSetupSlotStatus::AI;
    start.playerSetup.slots[1].status = PlayerSetupSlotStatus::Human;
    game->EndGame(false);
    ASSERT_TRUE(game->StartGame(start));
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Reseated", false));
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Now", false));
    const std::string reseated = readBody(u"Now");
    // Proves that the changed seats and options reach the body at all; without a difference the
    // next check could not tell a rewritten start from the old file.
    EXPECT_FALSE(readBody(u"Seats") == reseated);
    EXPECT_TRUE(readFile(SavedGameKind::RecordSinglePlayer, u"Reseated").starts_with(reseated));
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(GameTest, PlaysARecordingBackTickForTick)
{
    constexpr int recordedTicks = 120;
    // The recording starts at the load of a game in which player 0 can pay the bounty that it places during it.
    StartNewGame();
    // The credits are added directly and not by a command, so a recording could not repeat them.
    // They are therefore saved and loaded first, which makes them part of the state in which the
    // recording starts.
    GetPlayer(0).GetEconomy().AddResource(ResourceType::Credits, 100.0f, ResourceChangeContext::GainedFromDebug);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Rich", false));
    ASSERT_TRUE(Load(SavedGameKind::SaveSinglePlayer, "Rich"));
    LocalPlayer::Get().SetIndex(0);
    RunFrames(30);
    SendSave("During the recording");
    ChangePlayerBountyCommand bounty;
    bounty.Set(0, 1, 50.0f);
    game->GetCommands().SendCommand(bounty);
    RunFrames(recordedTicks - 30);
    const auto getBounty = [&] { return GetPlayer(0).GetEconomy().GetBounty().GetAmountOnPlayer(1, false); };
    const float recordedBounty = getBounty();
    ASSERT_GT(recordedBounty, 0.0f);
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Replay", false));
    // Copied, because the recorder's own list will not outlast the load of the playback.
    const std::vector<std::uint32_t> recorded(game->GetRecorder().GetTickCheckSums().begin(),
                                              game->GetRecorder().GetTickCheckSums().end());
    ASSERT_EQ(recorded.size(), std::size_t(recordedTicks));
    // The recorded command to save has written a file by now. It is finished and erased, so that
    // the check at the end shows whether the playback wrote it a second time.
    game->GetSaves().FinishBackgroundSaves();
    ASSERT_TRUE(EraseSavedGame(SavedGameKind::SaveSinglePlayer, u"During the recording", messages));

    ASSERT_TRUE(Load(SavedGameKind::RecordSinglePlayer, "Replay"));
    EXPECT_TRUE(GameModeSystem::Get().IsPlayback());
    EXPECT_EQ(game->GetRecorder().GetPlaybackTicksRemaining(), recordedTicks);
    std::vector<std::uint32_t> replayed;
    // Fifty frames more than were recorded: the tick must stop at 120 and no further sums be
    // taken, as the condition below ends with the last recorded tick.
    for (int frame = 0; frame < recordedTicks + 50; ++frame)
    {
        if (game->GetRecorder().GetPlaybackTicksRemaining() > 0)
            replayed.push_back(game->GetSyncMonitor().GetCheckSum());
        game->Update();
    }
    EXPECT_EQ(GetTick(), recordedTicks);
    EXPECT_EQ(replayed, recorded);
    EXPECT_EQ(getBounty(), recordedBounty) << "the recorded command ran again";
    EXPECT_THAT(messages.lines,
                ElementsAre("Game saved: During the recording", "Playing back a recorded game of 1 seconds.",
                            "The recorded game has ended."));
    EXPECT_FALSE(DoesSavedGameFileExist(SavedGameKind::SaveSinglePlayer, u"During the recording"))
        << "a playback saves nothing";

    game->EndGame(false);
    EXPECT_FALSE(DoesSavedGameFileExist(SavedGameKind::AutoRecordSinglePlayer, u"Replay"))
        << "a playback is not recorded again";
}

TEST_F(GameTest, WritesTheAutomaticRecordingAtTheEndOfAGame)
{
    // The name of the file is made of the date, the hour and the minute: 03, 03, 14 and 05. The
    // seconds are left out, so games of the same minute compete for one name, and the second
    // receives the ending -2.
    manualClock.localTime = {.year = 2031, .month = 3, .dayOfWeek = 1, .day = 3, .hour = 14, .minute = 5, .second = 9};
    // Text, so that the number of ticks and the lines of single ticks can be searched for in the
    // file.
    Settings::Get().SetInt(SettingKey::RecordedGameFileFormat, 0);
    // The game in which the new game's save was made, and which ended with its load, was the first of the minute.
    StartNewGame();
    const std::filesystem::path path = FilePath(game->GetRecorder().GetAutoRecordPath()).ToNative();
    EXPECT_EQ(path.filename(), "AutoRecord-03031405.record");
    const std::string first = ReadWholeFile(path);
    ASSERT_THAT(first, HasSubstr("CheckSumTickCount 0\n"));
    // Written from the same game just before it ends, with no frame between, so the automatic file
    // has to match it byte for byte.
    ASSERT_TRUE(game->GetRecorder().Write(u"AtOnce.record"));
    game->EndGame(false);
    // The file is written behind the end of the game, which the next load or end waits for. Games of one minute share
    // the name, and none takes the place of another's recording.
    game->GetSaves().FinishBackgroundSaves();
    const std::string empty = ReadWholeFile(path.parent_path() / "AutoRecord-03031405-2.record");
    EXPECT_TRUE(empty == ReadWholeFile("AtOnce.record")) << "sealed as a recording written at once";
    EXPECT_THAT(empty, HasSubstr("CheckSumTickCount 0\n"));
    EXPECT_THAT(empty, Not(HasSubstr("Tick:")));
    EXPECT_TRUE(ReadWholeFile(path) == first);

    // Switched off, the end of the game writes nothing, but a save of a recording still does.
    std::filesystem::remove(path);
    Settings::Get().SetBool(SettingKey::IsAutoRecordOn, false);
    StartNewGame();
    RunFrames(5);
    // Clears the notices of the starts before, which leaves the one of the background save as the
    // single line to expect.
    messages.lines.clear();
    ASSERT_TRUE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Kept", false));
    ASSERT_TRUE(game->GetSaves().SaveGameInBackground(SavedGameKind::RecordSinglePlayer, u"Behind", true));
    EXPECT_THAT(messages.lines, IsEmpty()) << "announced once written";
    // Ending the game waits for the save under way, which is why the notice is there directly
    // afterwards without a call to FinishBackgroundSaves.
    game->EndGame(false);
    EXPECT_THAT(messages.lines, ElementsAre("Game saved: Behind"));
    EXPECT_FALSE(std::filesystem::exists(path));
    const auto readRecording = [](StringView name) {
        return ReadWholeFile(FilePath(GetSavedGamePath(SavedGameKind::RecordSinglePlayer, name)).ToNative());
    };
    const std::string kept = readRecording(u"Kept");
    // Five ticks are numbered from 0 to 4, so the file must hold a line for 4 and none for 5.
    EXPECT_THAT(kept, HasSubstr("CheckSumTickCount 5\n"));
    EXPECT_THAT(kept, HasSubstr("Tick:4 "));
    EXPECT_THAT(kept, Not(HasSubstr("Tick:5 ")));
    EXPECT_TRUE(readRecording(u"Behind") == kept);

    // A playback holds no recording: saving one does nothing, not even a report.
    ASSERT_TRUE(Load(SavedGameKind::RecordSinglePlayer, "Kept"));
    // The notice is asked for in both calls, so the empty list of windows shows that this refusal
    // is silent, unlike a save that fails at its file.
    EXPECT_FALSE(game->GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Again", true));
    EXPECT_FALSE(game->GetSaves().SaveGameInBackground(SavedGameKind::RecordSinglePlayer, u"Again", true));
    EXPECT_FALSE(DoesSavedGameFileExist(SavedGameKind::RecordSinglePlayer, u"Again"));
    EXPECT_THAT(messages.windows, IsEmpty());
    EXPECT_FALSE(game->GetRecorder().Write(u"Nothing.record"));
    EXPECT_FALSE(std::filesystem::exists("Nothing.record"));
}

} // namespace
} // namespace Velk
