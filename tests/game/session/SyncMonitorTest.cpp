/*
 * Drives a SyncMonitor over a galaxy that holds one test unit, and checks how it sums the game's
 * state, compares the sums that players report, and writes state files and logs. The clock, the
 * settings and the local player's index are global, so a test sets them before the call that reads
 * them. Reports go in through OnSimulationUpdated; findings come back through the recording owner,
 * which also says whose reports are awaited. A stretch is 100 ticks here, so reports for ticks 200
 * to 299 belong together. Files land in the Checksum folder, where the fixture's helpers list and
 * read them.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/session/SyncMonitor.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestEntities.h"

#include <gmock/gmock.h>

#include <array>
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
using testing::StartsWith;

/// A unit at the origin, unturned, with 100 hit points: its spatial sum is 6 times the bits of 1.0, and its full
/// sum adds the bits of 100.0. The galaxy's adds the two cursors, at -1, of each of the damage, debris and sensor
/// systems' empty updaters and of the AI system's eight, and the pirates' state 1 of counting down to their first
/// warning.
constexpr std::uint32_t unitSpatialSum = 2097152000;
// The sum is 2097152000 + 1120403456 = 3217555456, which reads as -1077411840 once it is cast to
// int, the form in which the files and the log show it.
constexpr std::uint32_t unitFullSum = unitSpatialSum + 0x42c80000;
// 0xFFFFFFEA is -22 in 32 bits, for eleven updaters with two cursors each. With the pirates' 1,
// the galaxy's sum is 21 less than the unit's.
constexpr std::uint32_t galaxyFullSum = unitFullSum + 0xFFFFFFEAu + 1u;

/// Keeps what the monitor asks of its game.
class RecordingOwner final : public SyncMonitorOwner
{
public:
    void DescribeSavedGame(Fields& fields) override
    {
        // Noted while the body is being described, because the switch is back on by the time the
        // monitor's call returns and a test could no longer see it off.
        localStateDuringBody.push_back(LocalStateSwitch::Describes(fields));
        int marker = 42;
        fields("bodyMarker", marker);
    }

    void SendSyncErrorDetected(const SyncErrorInfo& info) override { sent.push_back(info); }
    // The bounds-checked at() makes an index outside the array throw, a negative one too since the
    // cast turns it into a huge number, so a bad query fails the test.
    bool AwaitsReportsFrom(int playerIndex) const override { return awaited.at(std::size_t(playerIndex)); }
    void ShowSystemMessage(StringView text) override { messages.push_back(ToUtf8(text)); }

    std::array<bool, normalPlayerCount> awaited{};
    std::vector<bool> localStateDuringBody;
    std::vector<SyncErrorInfo> sent;
    std::vector<std::string> messages;
};

class SyncMonitorTest : public GalaxyTest
{
protected:
    SyncMonitorTest() : GalaxyTest(AddTestEntityClasses)
    {
        Create(TestUnit::definitionName);
        // Player 2 is the host in the tests of reports, and the index also appears in the names of
        // the error files and logs.
        LocalPlayer::Get().SetIndex(2);
    }

    static void Set(SettingKey key, int value) { Settings::Get().SetInt(key, value); }
    static void SetTick(int tick) { GameClock::Get().Reset(tick); }

    std::filesystem::path ChecksumFolder() const { return GetUserFolder() / "Checksum"; }

    /// The path of a file of the checksum folder as the game writes it.
    std::string GamePath(const std::string& name) const
    {
        return userDataFolder.GetPath().string() + "/Corvath Games/Vastreach/Checksum/" + name;
    }

    std::vector<std::string> ChecksumFiles() const
    {
        std::vector<std::string> names;
        // Iterating over a folder that does not exist would throw; with this check, a test that
        // wrote nothing gets an empty list.
        if (std::filesystem::exists(ChecksumFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(ChecksumFolder()))
                names.push_back(entry.path().filename().string());
        // A directory is iterated in no specified order, and the tests compare the names in
        // sequence with ElementsAre.
        std::ranges::sort(names);
        return names;
    }

    /// The lines of a file of the checksum folder, without its byte-order mark.
    std::vector<std::string> ReadLines(const std::string& name) const
    {
        std::string bytes = ReadWholeFile(ChecksumFolder() / name);
        if (bytes.starts_with("\xEF\xBB\xBF"))
            bytes.erase(0, 3);
        std::vector<std::string> lines;
        // Only text that ends in a newline counts as a line: "a\nb" yields just "a", so a file cut
        // off in its last line fails the comparison.
        for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }

    static std::string RandomStreamState() { return std::to_string(RandomStreams::Get().simulation.GetState()); }

    RecordingOwner owner;
    // Declared after the owner whose address it takes, so that it is built after the owner and
    // destroyed before it.
    SyncMonitor monitor{&owner};
};

TEST_F(SyncMonitorTest, EachDetailLevelSumsItsShareOfTheState)
{
    // Read once for all the expectations below, which hold only while nothing draws from the
    // simulation's stream; summing must therefore leave the stream as it is.
    const std::uint32_t stream = std::uint32_t(RandomStreams::Get().simulation.GetState());
    const Galaxy& galaxy = GetGalaxy();
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::None, galaxy), 0u);
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::RandomStream, galaxy), stream);
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::Spatial, galaxy), stream + unitSpatialSum);
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::Full, galaxy), stream + galaxyFullSum);

    struct Case
    {
        // A plain int, as the setting stores it, so that the cases can go outside the enumeration:
        // 4 and -1 both fall back to the random stream alone.
        int detail;
        std::uint32_t expected;
    };
    for (const auto [detail, expected] : {Case{0, 0}, Case{1, stream}, Case{2, stream + unitSpatialSum},
                                          Case{3, stream + galaxyFullSum}, Case{4, stream}, Case{-1, stream}})
    {
        Set(SettingKey::CalculateCheckSumDetail, detail);
        // A stale value goes in first, or the case of detail 0 would pass even if the update had
        // done nothing.
        monitor.SetCheckSum(12345);
        monitor.UpdateCheckSum(galaxy);
        EXPECT_EQ(monitor.GetCheckSum(), expected) << "detail " << detail;
    }
}

TEST_F(SyncMonitorTest, TheChecksumChangesOnlyOnChecksumTicks)
{
    EXPECT_EQ(Settings::Get().GetInt(SettingKey::CalculateCheckSumTickFrequency), 50);
    monitor.SetCheckSum(12345);
    monitor.UpdateCheckSum(GetGalaxy());
    EXPECT_EQ(monitor.GetCheckSum(), 0u) << "the default detail makes every checksum 0";

    // From here on a recomputed checksum is not 0, so the zeros expected at ticks 1, 49 and 51
    // show that the update was skipped. Tick 100 is a multiple of 50 and recomputes it.
    Set(SettingKey::CalculateCheckSumDetail, 2);
    for (const int tick : {1, 49, 51})
    {
        SetTick(tick);
        monitor.UpdateCheckSum(GetGalaxy());
        EXPECT_EQ(monitor.GetCheckSum(), 0u) << "tick " << tick;
    }
    SetTick(100);
    monitor.UpdateCheckSum(GetGalaxy());
    EXPECT_EQ(monitor.GetCheckSum(), std::uint32_t(RandomStreams::Get().simulation.GetState()) + unitSpatialSum);

    Set(SettingKey::CalculateCheckSumTickFrequency, 0);
    // Clears the checksum left from tick 100. With a frequency of 0 even tick 0 recomputes
    // nothing, so the cleared value stays.
    monitor.Reset();
    SetTick(0);
    monitor.UpdateCheckSum(GetGalaxy());
    EXPECT_EQ(monitor.GetCheckSum(), 0u) << "never recomputed";
}

/// The finding that names `named` against `reference` for the tick of the named player's report.
SyncErrorInfo Finding(int reference, int named, int tick)
{
    return {.isDetected = true, .playerIndexA = reference, .playerIndexB = named, .tick = tick};
}

// Compares field by field, so SyncErrorInfo needs no equality operator. With the empty
// description, gMock words its failure message from the matcher's name.
MATCHER_P(IsFinding, expected, "")
{
    return arg.isDetected == expected.isDetected && arg.playerIndexA == expected.playerIndexA &&
           arg.playerIndexB == expected.playerIndexB && arg.tick == expected.tick;
}

TEST_F(SyncMonitorTest, AStretchIsComparedOnceEveryAwaitedPlayerHasReportedItAndTheOddOneOutIsNamed)
{
    // The host is player 2, and waits for players 0 and 1 besides.
    owner.awaited = {true, true, true};
    SetTick(300);
    // Ticks 299, 250 and 200 all fall in stretch 2. Checksum 7 has two votes against one 8, so
    // player 1 is named, with the tick of its own report, although it reported first.
    monitor.OnSimulationUpdated(299, 1, 8);
    monitor.OnSimulationUpdated(250, 0, 7);
    EXPECT_THAT(owner.sent, IsEmpty()) << "the host has not reported yet";
    monitor.OnSimulationUpdated(200, 2, 7);
    EXPECT_THAT(owner.sent, ElementsAre(IsFinding(Finding(2, 1, 299)))) << "the first report is no reference";

    // The player named is compared no more; the others are, and between two the host's checksum stands.
    monitor.OnSimulationUpdated(300, 1, 1);
    monitor.OnSimulationUpdated(300, 0, 5);
    monitor.OnSimulationUpdated(300, 2, 5);
    SetTick(400);
    // 9 against 6 gives no majority, so the host's 6 is the reference and player 0 is named.
    // Player 1 is still awaited by the owner, but having been named it no longer holds the stretch
    // up.
    monitor.OnSimulationUpdated(400, 0, 9);
    monitor.OnSimulationUpdated(400, 2, 6);
    EXPECT_THAT(owner.sent, ElementsAre(IsFinding(Finding(2, 1, 299)), IsFinding(Finding(2, 0, 400))));
}

TEST_F(SyncMonitorTest, AReportOfThePastOrASecondReportForAStretchChangesNothing)
{
    owner.awaited = {true, false, true};
    SetTick(500);
    for (const int tick : {100, 200})
    {
        monitor.OnSimulationUpdated(tick, 0, 7);
        monitor.OnSimulationUpdated(tick, 2, 7);
    }
    // Player 0 reports the stretches that were compared, and the one that it has reported, falsely; player 1, whom
    // the host does not wait for, reports an old stretch for the first time.
    monitor.OnSimulationUpdated(300, 0, 7);
    // Ticks 100, 200 and 201 lie in stretches already compared, while 300 and 399 repeat stretch
    // 3. Had 12345 replaced the 7 reported there, the host's 7 below would produce a finding.
    for (const int tick : {100, 200, 201, 300, 399})
        monitor.OnSimulationUpdated(tick, 0, 12345);
    monitor.OnSimulationUpdated(150, 1, 12345);
    monitor.OnSimulationUpdated(300, 2, 7);
    EXPECT_THAT(owner.sent, IsEmpty());

    // A real difference after them is still found.
    monitor.OnSimulationUpdated(500, 0, 8);
    monitor.OnSimulationUpdated(500, 2, 7);
    EXPECT_THAT(owner.sent, ElementsAre(IsFinding(Finding(2, 0, 500))));
}

TEST_F(SyncMonitorTest, AStretchIsComparedWithoutAPlayerWhoHasGoneOrIsTooFarBehindToBeHonest)
{
    owner.awaited = {true, true, true};
    SetTick(100);
    monitor.OnSimulationUpdated(100, 0, 7);
    monitor.OnSimulationUpdated(100, 2, 8);
    owner.awaited[1] = false;
    // The owner does not announce a departure; the host's next report makes the monitor look again
    // at stretch 1, which now lacks nobody. The finding keeps tick 100, not 200.
    monitor.OnSimulationUpdated(200, 2, 8);
    EXPECT_THAT(owner.sent, ElementsAre(IsFinding(Finding(2, 0, 100)))) << "player 1 has gone";

    // Player 1 is back and reports nothing. With the default lag tolerance of 500 ticks, the host cannot be more than
    // twelve stretches past a stretch that an honest player has not reported.
    owner.awaited = {false, true, true, true};
    owner.sent.clear();
    SetTick(300);
    monitor.OnSimulationUpdated(300, 2, 8);
    monitor.OnSimulationUpdated(300, 3, 9);
    SetTick(1599);
    // Stretch 15 is exactly twelve past stretch 3, so player 1 is still waited for. Tick 1600
    // opens stretch 16, thirteen past, and stretch 3 is compared without it.
    monitor.OnSimulationUpdated(1500, 2, 8);
    EXPECT_THAT(owner.sent, IsEmpty());
    SetTick(1600);
    monitor.OnSimulationUpdated(1600, 2, 8);
    EXPECT_THAT(owner.sent, ElementsAre(IsFinding(Finding(2, 3, 300))));
}

TEST_F(SyncMonitorTest, AReportBeyondTheNextStretchIsIgnored)
{
    owner.awaited = {true, false, true};
    SetTick(150);
    // The clock at 150 is in stretch 1, so tick 299 is in the next one and counts. Tick 300 opens
    // stretch 3, one too far.
    monitor.OnSimulationUpdated(299, 0, 7);
    monitor.OnSimulationUpdated(299, 2, 8);
    EXPECT_EQ(owner.sent.size(), 1u) << "a peer may be a little ahead of the host";

    monitor.OnSimulationUpdated(300, 0, 7);
    monitor.OnSimulationUpdated(300, 2, 8);
    monitor.OnSimulationUpdated(2'000'000'000, 0, 7);
    monitor.OnSimulationUpdated(2'000'000'000, 2, 8);
    EXPECT_EQ(owner.sent.size(), 1u);
}

TEST_F(SyncMonitorTest, AnErrorWritesOneStateFileAndSaysWhere)
{
    Set(SettingKey::CalculateCheckSumDetail, 3);
    SetTick(400);
    monitor.UpdateCheckSum(GetGalaxy());
    // The file takes its tick from the clock, 400, while the message gives the finding's own tick,
    // 300.
    monitor.OnSyncErrorDetected(Finding(0, 2, 300), GetGalaxy());
    SetTick(500);
    monitor.OnSyncErrorDetected(Finding(1, 2, 400), GetGalaxy());
    // Neither of these two leaves a trace: 12 is no valid player index, and the other finding has
    // isDetected at its default, false.
    monitor.OnSyncErrorDetected(Finding(1, 12, 400), GetGalaxy());
    monitor.OnSyncErrorDetected({.playerIndexA = 1, .playerIndexB = 3, .tick = 400}, GetGalaxy());

    EXPECT_EQ(monitor.GetSyncErrorInfo().playerIndexB, 2);
    EXPECT_EQ(monitor.GetSyncErrorInfo().tick, 300);
    EXPECT_THAT(ChecksumFiles(), ElementsAre("SyncError-Tick400-Player2.txt")) << "one for each player named";
    EXPECT_THAT(owner.messages, ElementsAre("Player 2 is out of step with Player 0 from tick 300.",
                                            "Saved SyncError: SyncError-Tick400-Player2.txt"))
        << "its name alone";

    EXPECT_THAT(owner.localStateDuringBody, ElementsAre(false)) << "a snapshot leaves local state out";
    EXPECT_TRUE(LocalStateSwitch::Get().writeLocalState) << "and takes it in again";

    const std::string unitSum = std::to_string(int(unitFullSum));
    const std::string fullSum = std::to_string(int(galaxyFullSum));
    // The stream's state is cut to its low 32 bits before the sum is added, as in the checksum
    // itself, then shown as a signed number.
    const std::string checkSum = std::to_string(int(std::uint32_t(std::stoll(RandomStreamState())) + galaxyFullSum));
    EXPECT_THAT(ReadLines("SyncError-Tick400-Player2.txt"),
                ElementsAre("TXT", "bodyMarker 42", "Tick:400", "CheckSum:" + checkSum,
                            "DRandomStream:" + RandomStreamState(), "Galaxy:" + fullSum, "Galaxy:" + fullSum,
                            "OrbitSystem Checksum: 0", "SensorSystem Checksum: -2", "PlayerSystem:0",
                            StartsWith("SpatialRadius:"), "OrbitSystem:0", "SensorSystem:-2",
                            StartsWith("PlayerSystem:"), StartsWith("m_planetModule"), StartsWith("m_PlanetSystem:"),
                            StartsWith("m_CapitalShipSystem:"), StartsWith("m_FrigateSystem:"), "m_pirateRaidSystem:1",
                            "[0]TestUnit: " + unitSum, "TestUnit:" + unitSum, "CombinedEntities:" + unitSum));
}

TEST_F(SyncMonitorTest, AFindingTravelsAsItsFourFields)
{
    // A default finding has detected nothing and holds -1 for both players and the tick, so it
    // cannot be mistaken for one about player 0 at tick 0.
    EXPECT_EQ(WriteToText(SyncErrorInfo()), "isDetected FALSE\nplayerIndexA -1\nplayerIndexB -1\ntick -1\n");

    SyncErrorInfo info;
    ReadFromText("isDetected TRUE\nplayerIndexA 3\nplayerIndexB 1\ntick 4200\n", info);
    EXPECT_TRUE(info.isDetected);
    EXPECT_EQ(info.playerIndexA, 3);
    EXPECT_EQ(info.playerIndexB, 1);
    EXPECT_EQ(info.tick, 4200);
}

TEST_F(SyncMonitorTest, StateFilesAreNamedForTheirOccasion)
{
    GameModeSystem::Get().SetMode(GameMode::Playback);
    // The finding names player 1, yet the file says Player2: an error file carries the local
    // player's index, so each machine's file can be told apart.
    monitor.OnSyncErrorDetected(Finding(0, 1, 0), GetGalaxy());
    GameModeSystem::Get().SetMode(GameMode::None);

    SetTick(20);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    monitor.SaveSnapShotForFile(u"Evening", u"Save", GetGalaxy());
    EXPECT_THAT(ChecksumFiles(), ElementsAre("SyncError-Tick0-Player2-Playback.txt")) << "both are off by default";

    Set(SettingKey::SaveCheckSumSnapShotsInGameTickFrequency, 10);
    Settings::Get().SetBool(SettingKey::SaveCheckSumSnapShotsOnSave, true);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    GameModeSystem::Get().SetMode(GameMode::Recording);
    // Tick 20 is a multiple of 10, so each mode gets its own snapshot. The mode ends the name:
    // nothing for None, Recording, and Playing for Playback, where an error file says Playback.
    monitor.SaveSnapShotIfDue(GetGalaxy());
    GameModeSystem::Get().SetMode(GameMode::Playback);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    SetTick(25);
    // 25 is not a multiple of 10, so this adds no file. The snapshot for a saved or loaded game
    // that follows does not depend on the tick.
    monitor.SaveSnapShotIfDue(GetGalaxy());
    monitor.SaveSnapShotForFile(u"Evening", u"Load", GetGalaxy());

    EXPECT_THAT(ChecksumFiles(), ElementsAre("SnapShot-20-.txt", "SnapShot-20-Playing.txt", "SnapShot-20-Recording.txt",
                                             "SnapShot-Evening-Load.txt", "SyncError-Tick0-Player2-Playback.txt"));
}

TEST_F(SyncMonitorTest, TheLogHasALineOfSumsForEachTick)
{
    monitor.OpenLog();
    monitor.WriteLogLine(GetGalaxy());
    EXPECT_THAT(ChecksumFiles(), IsEmpty()) << "logging is off by default";

    Settings::Get().SetBool(SettingKey::IsCheckSumLoggingOn, true);
    monitor.OpenLog();
    // Neither 7 nor 12345 is a checksum tick, yet both get a line. The tick is padded to five
    // characters and each sum to eleven; Tl is the unit's full sum, without the systems' share.
    SetTick(7);
    monitor.WriteLogLine(GetGalaxy());
    SetTick(12345);
    monitor.WriteLogLine(GetGalaxy());
    monitor.Reset();
    // The log is closed by now, so this adds no third line.
    monitor.WriteLogLine(GetGalaxy());

    EXPECT_THAT(ReadLines("SyncLog-Player2.txt"),
                ElementsAre("    7 - Tl=-1077411840 , Sp= 2097152000 , Da=          0 , Od=          0",
                            "12345 - Tl=-1077411840 , Sp= 2097152000 , Da=          0 , Od=          0"));

    // Playback logs to a file of its own, which leaves the log of the original game in place for
    // comparison.
    GameModeSystem::Get().SetMode(GameMode::Playback);
    monitor.OpenLog();
    EXPECT_THAT(ChecksumFiles(), ElementsAre("SyncLog-Player2-Playback.txt", "SyncLog-Player2.txt"));
}

TEST_F(SyncMonitorTest, AFileThatCannotBeMadeIsSkipped)
{
    // A directory that already has the file's name makes opening the file fail. The path is
    // returned all the same, one error is reported, and the directory is left alone.
    std::filesystem::create_directories(ChecksumFolder() / "Blocked.txt");
    EXPECT_EQ(ToUtf8(monitor.WriteStateFile(u"Blocked", GetGalaxy())), GamePath("Blocked.txt"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Blocked.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(ChecksumFolder() / "Blocked.txt"));
}

} // namespace
} // namespace Velk
