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
constexpr std::uint32_t unitFullSum = unitSpatialSum + 0x42c80000;
constexpr std::uint32_t galaxyFullSum = unitFullSum + 0xFFFFFFEAu + 1u;

/// Keeps what the monitor asks of its game.
class RecordingOwner final : public SyncMonitorOwner
{
public:
    void DescribeSavedGame(Fields& fields) override
    {
        localStateDuringBody.push_back(LocalStateSwitch::Describes(fields));
        int marker = 42;
        fields("bodyMarker", marker);
    }

    void SendSyncErrorDetected(const SyncErrorInfo& info) override { sent.push_back(info); }
    void ShowSystemMessage(StringView text) override { messages.push_back(ToUtf8(text)); }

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
        if (std::filesystem::exists(ChecksumFolder()))
            for (const auto& entry : std::filesystem::directory_iterator(ChecksumFolder()))
                names.push_back(entry.path().filename().string());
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
        for (std::size_t start = 0, end; (end = bytes.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(bytes.substr(start, end - start));
        return lines;
    }

    static std::string RandomStreamState() { return std::to_string(RandomStreams::Get().simulation.GetState()); }

    RecordingOwner owner;
    SyncMonitor monitor{&owner};
};

TEST_F(SyncMonitorTest, EachDetailLevelSumsItsShareOfTheState)
{
    const std::uint32_t stream = std::uint32_t(RandomStreams::Get().simulation.GetState());
    const Galaxy& galaxy = GetGalaxy();
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::None, galaxy), 0u);
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::RandomStream, galaxy), stream);
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::Spatial, galaxy), stream + unitSpatialSum);
    EXPECT_EQ(SyncMonitor::CalculateCheckSum(CheckSumDetail::Full, galaxy), stream + galaxyFullSum);

    struct Case
    {
        int detail;
        std::uint32_t expected;
    };
    for (const auto [detail, expected] : {Case{0, 0}, Case{1, stream}, Case{2, stream + unitSpatialSum},
                                          Case{3, stream + galaxyFullSum}, Case{4, stream}, Case{-1, stream}})
    {
        Set(SettingKey::CalculateCheckSumDetail, detail);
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
    monitor.Reset();
    SetTick(0);
    monitor.UpdateCheckSum(GetGalaxy());
    EXPECT_EQ(monitor.GetCheckSum(), 0u) << "never recomputed";
}

TEST_F(SyncMonitorTest, TheHostComparesTheFirstReportOfEachStretchWithTheOthers)
{
    SetTick(300);
    monitor.OnSimulationUpdated(250, 0, 7);
    monitor.OnSimulationUpdated(299, 1, 7);
    monitor.OnSimulationUpdated(200, 3, 7);
    EXPECT_THAT(owner.sent, IsEmpty()) << "equal reports of one stretch are silent";

    monitor.OnSimulationUpdated(300, 3, 9);
    monitor.OnSimulationUpdated(300, 1, 9);
    monitor.OnSimulationUpdated(-100, 4, 1);
    EXPECT_THAT(owner.sent, IsEmpty()) << "a new stretch's first report is always taken";

    monitor.OnSimulationUpdated(210, 4, 8);
    monitor.OnSimulationUpdated(350, 0, 1);
    ASSERT_EQ(owner.sent.size(), 2u) << "sent for each differing report until one is carried out";
    EXPECT_TRUE(owner.sent[0].isDetected);
    EXPECT_EQ(owner.sent[0].playerIndexA, 3) << "the latest first reporter, though of another stretch";
    EXPECT_EQ(owner.sent[0].playerIndexB, 4);
    EXPECT_EQ(owner.sent[0].tick, 210);
    EXPECT_EQ(owner.sent[1].playerIndexB, 0);
    EXPECT_EQ(owner.sent[1].tick, 350);

    monitor.OnSyncErrorDetected(owner.sent[0], GetGalaxy());
    monitor.OnSimulationUpdated(220, 5, 1);
    EXPECT_EQ(owner.sent.size(), 2u) << "no comparing once an error is known";
}

TEST_F(SyncMonitorTest, AReportBeyondTheNextStretchIsIgnored)
{
    SetTick(150);
    monitor.OnSimulationUpdated(299, 0, 7);
    monitor.OnSimulationUpdated(299, 1, 8);
    EXPECT_EQ(owner.sent.size(), 1u) << "a peer may be a little ahead of the host";

    monitor.OnSimulationUpdated(300, 0, 7);
    monitor.OnSimulationUpdated(300, 1, 8);
    monitor.OnSimulationUpdated(2'000'000'000, 0, 7);
    monitor.OnSimulationUpdated(2'000'000'000, 1, 8);
    EXPECT_EQ(owner.sent.size(), 1u);
}

TEST_F(SyncMonitorTest, AnErrorWritesOneStateFileAndSaysWhere)
{
    Set(SettingKey::CalculateCheckSumDetail, 3);
    SetTick(400);
    monitor.UpdateCheckSum(GetGalaxy());
    const SyncErrorInfo info = {.isDetected = true, .playerIndexA = 0, .playerIndexB = 2, .tick = 300};
    monitor.OnSyncErrorDetected(info, GetGalaxy());
    SetTick(500);
    monitor.OnSyncErrorDetected({.isDetected = true, .playerIndexA = 1, .playerIndexB = 3, .tick = 400}, GetGalaxy());

    EXPECT_EQ(monitor.GetSyncErrorInfo().playerIndexB, 2);
    EXPECT_EQ(monitor.GetSyncErrorInfo().tick, 300);
    EXPECT_THAT(ChecksumFiles(), ElementsAre("SyncError-Tick400-Player2.txt"));
    EXPECT_THAT(owner.messages, ElementsAre("Saved SyncError: SyncError-Tick400-Player2.txt")) << "its name alone";

    EXPECT_THAT(owner.localStateDuringBody, ElementsAre(false)) << "a snapshot leaves local state out";
    EXPECT_TRUE(LocalStateSwitch::Get().writeLocalState) << "and takes it in again";

    const std::string unitSum = std::to_string(int(unitFullSum));
    const std::string fullSum = std::to_string(int(galaxyFullSum));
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
    monitor.OnSyncErrorDetected({.isDetected = true, .tick = 0}, GetGalaxy());
    GameModeSystem::Get().SetMode(GameMode::None);

    SetTick(20);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    monitor.SaveSnapShotForFile(u"Evening", u"Save", GetGalaxy());
    EXPECT_THAT(ChecksumFiles(), ElementsAre("SyncError-Tick0-Player2-Playback.txt")) << "both are off by default";

    Set(SettingKey::SaveCheckSumSnapShotsInGameTickFrequency, 10);
    Settings::Get().SetBool(SettingKey::SaveCheckSumSnapShotsOnSave, true);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    GameModeSystem::Get().SetMode(GameMode::Recording);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    GameModeSystem::Get().SetMode(GameMode::Playback);
    monitor.SaveSnapShotIfDue(GetGalaxy());
    SetTick(25);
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
    SetTick(7);
    monitor.WriteLogLine(GetGalaxy());
    SetTick(12345);
    monitor.WriteLogLine(GetGalaxy());
    monitor.Reset();
    monitor.WriteLogLine(GetGalaxy());

    EXPECT_THAT(ReadLines("SyncLog-Player2.txt"),
                ElementsAre("    7 - Tl=-1077411840 , Sp= 2097152000 , Da=          0 , Od=          0",
                            "12345 - Tl=-1077411840 , Sp= 2097152000 , Da=          0 , Od=          0"));

    GameModeSystem::Get().SetMode(GameMode::Playback);
    monitor.OpenLog();
    EXPECT_THAT(ChecksumFiles(), ElementsAre("SyncLog-Player2-Playback.txt", "SyncLog-Player2.txt"));
}

TEST_F(SyncMonitorTest, AFileThatCannotBeMadeIsSkipped)
{
    std::filesystem::create_directories(ChecksumFolder() / "Blocked.txt");
    EXPECT_EQ(ToUtf8(monitor.WriteStateFile(u"Blocked", GetGalaxy())), GamePath("Blocked.txt"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Blocked.txt")));
    EXPECT_TRUE(std::filesystem::is_directory(ChecksumFolder() / "Blocked.txt"));
}

} // namespace
} // namespace Velk
