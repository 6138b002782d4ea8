#include "engine/foundation/containers/RunVector.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/services/Settings.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/session/GameRecorder.h"
#include "game/session/GameSaves.h"
#include "game/session/SavedGames.h"
#include "game/session/SyncMonitor.h"
#include "tests/support/GameStarts.h"
#include "tests/support/ScriptedGame.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <vector>

namespace Velk
{
namespace
{

/// Two computer players on "Crossing", drawn frame by frame and summed in full at every tick.
class GameSavesTest : public ScriptedGame
{
protected:
    GameSavesTest() { SumEveryTickInFull(); }

    /// The settings are each run's own, so a restarted program is told again.
    static void SumEveryTickInFull()
    {
        Settings::Get().SetInt(SettingKey::CalculateCheckSumDetail, int(CheckSumDetail::Full));
        Settings::Get().SetInt(SettingKey::CalculateCheckSumTickFrequency, 1);
    }

    /// The sync monitor's checksum as each of the ticks begins, as a recording keeps it.
    std::vector<std::uint32_t> RunAndSum(int ticks)
    {
        std::vector<std::uint32_t> sums;
        for (int tick = 0; tick < ticks; ++tick)
        {
            sums.push_back(GetGame().GetSyncMonitor().GetCheckSum());
            RunFrame();
        }
        return sums;
    }

    /// Starts the file's game and sums its ticks.
    std::vector<std::uint32_t> LoadAndSum(SavedGameKind kind, StringView name, int ticks)
    {
        if (!GetGame().StartGame({.savedGameKind = kind, .savedGameName = DynamicString(name)}))
            return {};
        EXPECT_EQ(GameModeSystem::Get().IsPlayback(), IsRecordingKind(kind));
        return RunAndSum(ticks);
    }
};

// A body that outgrows its room doubles it, and a room is cleared whole at each save: the room of the next save stays
// close to the size of the last, where one far larger was kept, written over and held to the end of the game.
TEST_F(GameSavesTest, TheRoomOfTheNextSaveInTheBackgroundStaysCloseToTheSizeOfTheLast)
{
    StartGame(MakeComputersOnCrossingStart(5));
    GameSaves& saves = GetGame().GetSaves();
    const FilePath path(GetSavedGamePath(SavedGameKind::SaveSinglePlayer, u"Room"));
    const auto saveInTheBackground = [&] {
        RunFrame();
        EXPECT_TRUE(saves.SaveGameInBackground(SavedGameKind::SaveSinglePlayer, u"Room", false));
        saves.FinishBackgroundSaves();
        return std::size_t(FileSystem::GetFileSize(path));
    };

    // The first save of a new game has no last size to go by, and doubles its room as it writes.
    const std::size_t first = saveInTheBackground();
    ASSERT_GT(saves.GetBodyRoomBytes(), first + first / 4) << "the fixture's first room is far larger than its body";
    const std::size_t next = saveInTheBackground();
    EXPECT_GE(saves.GetBodyRoomBytes(), next);
    EXPECT_LE(saves.GetBodyRoomBytes(), next + next / 4);
}

// What a game leaves behind it as it ends must not reach the next: a file loaded while a game runs plays as it does
// when the program has just started.
TEST_F(GameSavesTest, ASaveAndARecordingLoadedDuringAGamePlayAsTheyDoAtTheProgramsStart)
{
    constexpr int recordedTicks = 200;
    constexpr int ticksAfterSave = 200;
    StartGame(MakeComputersOnCrossingStart(5));
    RunFrames(recordedTicks);
    // The recording is kept before the save: a save between two ticks sums the game again for the next tick, which
    // its playback, saving nothing, does not.
    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::RecordSinglePlayer, u"Played", false));
    const RunVector<std::uint32_t>& kept = GetGame().GetRecorder().GetTickCheckSums();
    const std::vector<std::uint32_t> recorded(kept.begin(), kept.end());
    ASSERT_EQ(recorded.size(), std::size_t(recordedTicks));
    ASSERT_NE(recorded.front(), recorded.back()) << "the computers play";
    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Kept", false));
    const std::vector<std::uint32_t> unbroken = RunAndSum(ticksAfterSave);

    // Each loaded over the game that ran on past it.
    EXPECT_EQ(LoadAndSum(SavedGameKind::SaveSinglePlayer, u"Kept", ticksAfterSave), unbroken);
    EXPECT_EQ(LoadAndSum(SavedGameKind::RecordSinglePlayer, u"Played", recordedTicks), recorded);

    RestartProgram();
    SumEveryTickInFull();
    EXPECT_EQ(LoadAndSum(SavedGameKind::SaveSinglePlayer, u"Kept", ticksAfterSave), unbroken);
    RestartProgram();
    SumEveryTickInFull();
    EXPECT_EQ(LoadAndSum(SavedGameKind::RecordSinglePlayer, u"Played", recordedTicks), recorded);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace Velk
