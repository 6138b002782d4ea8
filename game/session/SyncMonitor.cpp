#include "game/session/SyncMonitor.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/SyncLog.h"

namespace Velk
{
namespace
{

/// Room for the reports of about three hours of game time before the list grows.
constexpr int reportedCheckSumsRoom = 10000;

std::uint32_t GetRandomStreamState()
{
    return std::uint32_t(RandomStreams::Get().simulation.GetState());
}

CheckSumDetail GetCheckSumDetail()
{
    const int detail = Settings::Get().GetInt(SettingKey::CalculateCheckSumDetail);
    if (detail < int(CheckSumDetail::None) || detail > int(CheckSumDetail::Full))
        return CheckSumDetail::RandomStream;
    return CheckSumDetail(detail);
}

/// What the names of this peer's files end in during a playback, so that they do not take the place of the files of
/// the game that was recorded.
StringView GetPlaybackSuffix()
{
    return GameModeSystem::Get().IsPlayback() ? u"-Playback" : u"";
}

StringView GetSnapShotMode()
{
    switch (GameModeSystem::Get().GetMode())
    {
    case GameMode::Recording:
        return u"Recording";
    case GameMode::Playback:
        return u"Playing";
    case GameMode::None:
        break;
    }
    return u"";
}

DynamicString GetChecksumFilePath(StringView name)
{
    return Directories::Get().GetFilePath(Directory::Checksum, Format("%s.txt", name));
}

} // namespace

SyncMonitor::SyncMonitor(SyncMonitorOwner* owner) : owner(owner ? owner : &inertOwner)
{
    reportedCheckSums.Reserve(reportedCheckSumsRoom);
}

SyncMonitor::~SyncMonitor()
{
    if (SyncLog* log = SyncLog::Find())
        log->Forget(logFile);
}

void SyncMonitor::Reset()
{
    checkSum = 0;
    syncErrorInfo = {};
    reportedCheckSums.Clear();
    lastFirstReporter = -1;
    logFile.Close();
}

void SyncMonitor::OpenLog()
{
    logFile.Close();
    if (!Settings::Get().GetBool(SettingKey::IsCheckSumLoggingOn))
        return;

    const DynamicString name = Format("SyncLog-Player%d%s", LocalPlayer::Get().GetIndex(), GetPlaybackSuffix());
    logFile = File::Open(FilePath(GetChecksumFilePath(name)), FileMode::Log, FileType::Text);
    if (SyncLog* log = SyncLog::Find())
        log->SetFile(&logFile);
}

void SyncMonitor::UpdateCheckSum(const Galaxy& galaxy)
{
    if (GameClock::Get().IsDue(Settings::Get().GetInt(SettingKey::CalculateCheckSumTickFrequency)))
        checkSum = CalculateCheckSum(GetCheckSumDetail(), galaxy);
}

std::uint32_t SyncMonitor::CalculateCheckSum(CheckSumDetail detail, const Galaxy& galaxy)
{
    switch (detail)
    {
    case CheckSumDetail::None:
        return 0;
    case CheckSumDetail::RandomStream:
        return GetRandomStreamState();
    case CheckSumDetail::Spatial:
        return GetRandomStreamState() + galaxy.GetCheckSum(false);
    case CheckSumDetail::Full:
        return GetRandomStreamState() + galaxy.GetCheckSum(true);
    }
    return GetRandomStreamState();
}

void SyncMonitor::WriteLogLine(const Galaxy& galaxy)
{
    if (!logFile)
        return;

    GalaxyCheckSumBreakdown sums;
    galaxy.GetCheckSumBreakdown(sums);
    logFile.Printf("%5d - Tl=%11d , Sp=%11d , Da=%11d , Od=%11d\n", GameClock::Get().GetTick(), int(sums.total),
                   int(sums.spatial), int(sums.damage), int(sums.orders));
}

void SyncMonitor::SaveSnapShotIfDue(const Galaxy& galaxy)
{
    const GameClock& clock = GameClock::Get();
    if (!clock.IsDue(Settings::Get().GetInt(SettingKey::SaveCheckSumSnapShotsInGameTickFrequency)))
        return;
    WriteStateFile(Format("SnapShot-%d-%s", clock.GetTick(), GetSnapShotMode()), galaxy);
}

void SyncMonitor::SaveSnapShotForFile(StringView fileName, StringView operation, const Galaxy& galaxy)
{
    if (Settings::Get().GetBool(SettingKey::SaveCheckSumSnapShotsOnSave))
        WriteStateFile(Format("SnapShot-%s-%s", fileName, operation), galaxy);
}

bool SyncMonitor::IsPlausibleReport(int tick)
{
    // A peer may run a few ticks ahead of the host, never a whole stretch; a report beyond that would only make the
    // list grow at a peer's command.
    return tick >= 0 && tick / ticksPerReport <= GameClock::Get().GetTick() / ticksPerReport + 1;
}

void SyncMonitor::OnSimulationUpdated(int tick, int playerIndex, std::uint32_t reportedCheckSum)
{
    if (syncErrorInfo.isDetected || !IsPlausibleReport(tick))
        return;

    const int index = tick / ticksPerReport;
    if (reportedCheckSums.GetCount() <= index)
        reportedCheckSums.Resize(index + 1);

    std::optional<std::uint32_t>& first = reportedCheckSums[index];
    if (!first)
    {
        first = reportedCheckSum;
        lastFirstReporter = playerIndex;
        return;
    }
    if (*first != reportedCheckSum)
    {
        // Sent again for each differing report until the first of them has been carried out.
        const SyncErrorInfo info = {
            .isDetected = true, .playerIndexA = lastFirstReporter, .playerIndexB = playerIndex, .tick = tick};
        owner->SendSyncErrorDetected(info);
    }
}

void SyncMonitor::OnSyncErrorDetected(const SyncErrorInfo& info, const Galaxy& galaxy)
{
    if (syncErrorInfo.isDetected)
        return;

    syncErrorInfo = info;
    const DynamicString name = Format("SyncError-Tick%d-Player%d%s", GameClock::Get().GetTick(),
                                      LocalPlayer::Get().GetIndex(), GetPlaybackSuffix());
    const DynamicString path = WriteStateFile(name, galaxy);
    owner->ShowSystemMessage(Format("Saved SyncError: %s", GetFileNameWithExtension(path)));
}

DynamicString SyncMonitor::WriteStateFile(StringView name, const Galaxy& galaxy)
{
    DynamicString path = GetChecksumFilePath(name);
    std::unique_ptr<FileArchive> archive =
        FileArchiveSystem::OpenWriteArchive(FilePath(path), ArchiveType::Text, FloatForm::Exact);
    if (!archive)
        return path;

    {
        const LocalStateLeftOut leftOut;
        Fields fields = Fields::Writing(*archive);
        owner->DescribeSavedGame(fields);
    }

    File& file = archive->GetFile();
    file.Printf("Tick:%d\n", GameClock::Get().GetTick());
    file.Printf("CheckSum:%d\n", int(checkSum));
    file.Printf("DRandomStream:%d\n", int(GetRandomStreamState()));
    file.Printf("Galaxy:%d\n", int(galaxy.GetCheckSum(true)));
    galaxy.WriteSyncDump(file);
    FileArchiveSystem::CloseArchive(std::move(archive));
    return path;
}

} // namespace Velk
