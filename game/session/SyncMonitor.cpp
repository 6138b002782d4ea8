/*
 * Detects when the peers of a game stop computing the same state, and leaves files behind that can
 * be compared. UpdateCheckSum refreshes this peer's own sum, while the sums that players report
 * enter through OnSimulationUpdated and are sorted into stretches of ticks. Stretches are compared
 * in order: the checksum with the most reports becomes the reference, and a player who differs is
 * passed to the owner. A finding arrives through OnSyncErrorDetected, which tells the user and
 * writes a state file. The log and the snapshots depend on settings and take no part in the
 * comparison.
 */
#include "game/session/SyncMonitor.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Format.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/rules/GameClock.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/SyncLog.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Room for the stretches that wait for a player whose reports are late before the list grows.
constexpr int openStretchesRoom = 16;

std::uint32_t GetRandomStreamState()
{
    return std::uint32_t(RandomStreams::Get().simulation.GetState());
}

CheckSumDetail GetCheckSumDetail()
{
    const int detail = Settings::Get().GetInt(SettingKey::CalculateCheckSumDetail);
    // The range is tested before the cast, so that a setting such as -1 or 7 never becomes an enum
    // value that the switch in CalculateCheckSum has no case for.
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

bool IsNormalPlayerIndex(int index)
{
    return index >= 0 && index < normalPlayerCount;
}

/// How many stretches the host may be past one that a player has not reported while that player can still be honest.
/// A player further behind than the lag tolerance lags, and the host grants no more until it has caught up; the host
/// runs on only by the ticks that it had granted itself, which the grant threshold keeps within as much again.
int GetLateReportStretches()
{
    // A negative setting counts as 0, which still leaves two stretches. With a tolerance of 250
    // ticks the integer division gives 2 stretches, and the result is 2 * 2 + 2 = 6.
    const int tolerance = std::max(0, Settings::Get().GetInt(SettingKey::LaggingPlayersToleranceForDropping));
    return 2 * (tolerance / SyncMonitor::ticksPerReport) + 2;
}

// Takes any index: one outside the normal players, or a slot without a name, gives "Player 7" and
// the like. The range test has to come first, since the slots are indexed right after it.
DynamicString FormatPlayer(const Galaxy& galaxy, int index)
{
    const PlayerSetup& setup = galaxy.GetPlayerSystem().GetCurrentSetup();
    if (IsNormalPlayerIndex(index) && !setup.slots[index].name.IsEmpty())
        return DynamicString(setup.slots[index].name.View());
    return Format("Player %d", index);
}

} // namespace

// A null owner is replaced by the inert one, whose methods do nothing, so the other methods call
// through the pointer without a test.
SyncMonitor::SyncMonitor(SyncMonitorOwner* owner) : owner(owner ? owner : &inertOwner)
{
    openStretches.Reserve(openStretchesRoom);
    // Stretch 0 is a real stretch, so "nothing reported yet" has to be -1; with 0, each player's
    // first report would be dropped as a repeat.
    lastReportedStretches.fill(-1);
}

// The simulation's log was given a pointer to logFile in OpenLog. It has to let go of it here,
// because the member is destroyed right after this body.
SyncMonitor::~SyncMonitor()
{
    if (SyncLog* log = SyncLog::Find())
        log->Forget(logFile);
}

void SyncMonitor::Reset()
{
    checkSum = 0;
    syncErrorInfo = {};
    openStretches.Clear();
    firstOpenStretch = 0;
    lastReportedStretches.fill(-1);
    isOutOfStep = {};
    isFiled = {};
    logFile.Close();
}

void SyncMonitor::OpenLog()
{
    // Closed before the setting is read, so that with logging off no lines of this game end up in
    // the log of the one before.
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
    // On other ticks the checksum keeps its last value, so GetCheckSum can be several ticks old.
    if (GameClock::Get().IsDue(Settings::Get().GetInt(SettingKey::CalculateCheckSumTickFrequency)))
        checkSum = CalculateCheckSum(GetCheckSumDetail(), galaxy);
}

// Reads no member, so two peers with the same state and the same detail get the same sum. The
// additions are unsigned and wrap around on overflow, alike on every peer.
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

    // The breakdown is computed only past the test for an open file, so a game without a log does
    // not pay for it every tick.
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
    // At tick 500 of a recording the name is "SnapShot-500-Recording"; outside recording and
    // playback the last part is empty and the name ends in the dash.
    WriteStateFile(Format("SnapShot-%d-%s", clock.GetTick(), GetSnapShotMode()), galaxy);
}

void SyncMonitor::SaveSnapShotForFile(StringView fileName, StringView operation, const Galaxy& galaxy)
{
    if (Settings::Get().GetBool(SettingKey::SaveCheckSumSnapShotsOnSave))
        WriteStateFile(Format("SnapShot-%s-%s", fileName, operation), galaxy);
}

// With the host at tick 250, in stretch 2, reports up to tick 399 pass. Negative ticks need their
// own test, since -50 / 100 rounds to 0 and would count as stretch 0.
bool SyncMonitor::IsPlausibleReport(int tick)
{
    // A peer may run a few ticks ahead of the host, never a whole stretch; a report beyond that would only make the
    // list grow at a peer's command.
    return tick >= 0 && tick / ticksPerReport <= GameClock::Get().GetTick() / ticksPerReport + 1;
}

void SyncMonitor::OnSimulationUpdated(int tick, int playerIndex, std::uint32_t reportedCheckSum)
{
    // The index is checked before isOutOfStep is read with it; the order of these tests matters.
    if (!IsPlausibleReport(tick) || !IsNormalPlayerIndex(playerIndex) || isOutOfStep[playerIndex])
        return;

    // A report of the past can neither outvote the reports of a stretch nor stand in for one already compared.
    const int index = tick / ticksPerReport;
    // Held by reference, so that accepting the report moves the player's mark. A player who goes
    // from stretch 3 to 5 can no longer report 4.
    int& lastReported = lastReportedStretches[playerIndex];
    if (index <= lastReported || index < firstOpenStretch)
        return;
    // Has to be set before CompareOpenStretches, which reads it to decide whether this player is
    // still awaited.
    lastReported = index;
    FindOpenStretch(index).reports[playerIndex] = Report{tick, reportedCheckSum};
    CompareOpenStretches();
}

// Keeps the list sorted: with 3 and 5 open, index 4 goes in at position 1. The reference points
// into the list, so use it before the list changes again.
SyncMonitor::OpenStretch& SyncMonitor::FindOpenStretch(int index)
{
    int at = 0;
    while (at < openStretches.GetCount() && openStretches[at].index < index)
        ++at;
    if (at == openStretches.GetCount() || openStretches[at].index != index)
        openStretches.Insert(at, OpenStretch{.index = index});
    return openStretches[at];
}

bool SyncMonitor::IsReadyToCompare(const OpenStretch& stretch) const
{
    // With a limit of 6, stretch 3 is compared without the missing reports once the host is in
    // stretch 10. This runs only when a report is accepted, so the limit takes effect with the
    // next one.
    if (GameClock::Get().GetTick() / ticksPerReport - stretch.index > GetLateReportStretches())
        return true;
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        // A player whose last report is for a later stretch is not waited for, since
        // OnSimulationUpdated would refuse an earlier one.
        if (!isOutOfStep[player] && lastReportedStretches[player] < stretch.index && owner->AwaitsReportsFrom(player))
            return false;
    }
    return true;
}

void SyncMonitor::CompareOpenStretches()
{
    // In order, so that the first open stretch marks where the comparison stands.
    while (!openStretches.IsEmpty() && IsReadyToCompare(openStretches[0]))
    {
        // Copied, because the entry is removed before it is compared. List and mark are then
        // already up to date when Compare calls the owner, and a player named there no longer
        // holds up the next stretch.
        const OpenStretch stretch = openStretches[0];
        openStretches.RemoveAt(0);
        firstOpenStretch = stretch.index + 1;
        Compare(stretch);
    }
}

void SyncMonitor::Compare(const OpenStretch& stretch)
{
    const int referencePlayer = FindReferencePlayer(stretch);
    // Happens when every player who reported this stretch has been named since.
    if (referencePlayer < 0)
        return;
    const std::uint32_t reference = stretch.reports[referencePlayer]->checkSum;
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        const Report* report = FindComparedReport(stretch, player);
        if (!report || report->checkSum == reference)
            continue;
        // Marked at once rather than when the finding arrives, so that later stretches in the same
        // pass already leave the player out.
        isOutOfStep[player] = true;
        owner->SendSyncErrorDetected(
            {.isDetected = true, .playerIndexA = referencePlayer, .playerIndexB = player, .tick = report->tick});
    }
}

int SyncMonitor::FindReferencePlayer(const OpenStretch& stretch) const
{
    const int host = LocalPlayer::Get().GetIndex();
    int referencePlayer = -1;
    int referenceCount = 0;
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        const Report* report = FindComparedReport(stretch, player);
        if (!report)
            continue;
        const int count = CountReportsOf(stretch, report->checkSum);
        // With the host at index 2 and reports 7, 7, 9, 9, player 0 leads with a count of 2,
        // player 1 only equals it, and the host takes over on the tie. The reference is 9, and
        // players 0 and 1 are named.
        if (count > referenceCount || (count == referenceCount && player == host))
        {
            referencePlayer = player;
            referenceCount = count;
        }
    }
    return referencePlayer;
}

const SyncMonitor::Report* SyncMonitor::FindComparedReport(const OpenStretch& stretch, int player) const
{
    const std::optional<Report>& report = stretch.reports[player];
    // The pointer leads into the stretch passed in and is valid only as long as that stretch.
    return report && !isOutOfStep[player] ? &*report : nullptr;
}

int SyncMonitor::CountReportsOf(const OpenStretch& stretch, std::uint32_t reportedCheckSum) const
{
    int count = 0;
    for (int player = 0; player < normalPlayerCount; ++player)
    {
        const Report* report = FindComparedReport(stretch, player);
        count += report && report->checkSum == reportedCheckSum ? 1 : 0;
    }
    return count;
}

void SyncMonitor::OnSyncErrorDetected(const SyncErrorInfo& info, const Galaxy& galaxy)
{
    // Each player is named once: the host compares its reports no more.
    const int named = info.playerIndexB;
    if (!info.isDetected || !IsNormalPlayerIndex(named) || isFiled[named])
        return;
    // Kept apart from isOutOfStep, which the host has already set by the time its own finding
    // arrives; testing that one would keep the host from writing its file.
    isFiled[named] = true;

    syncErrorInfo = info;
    owner->ShowSystemMessage(Format("%s is out of step with %s from tick %d.", FormatPlayer(galaxy, named),
                                    FormatPlayer(galaxy, info.playerIndexA), info.tick));
    // The tick here is the one at which this peer writes, not info.tick: a finding about tick 300
    // handled at tick 420 by player 1 gives "SyncError-Tick420-Player1".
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
        // The braces end the life of leftOut and fields before the plain lines below are printed
        // to the same file.
        const LocalStateLeftOut leftOut;
        Fields fields = Fields::Writing(*archive);
        owner->DescribeSavedGame(fields);
    }

    File& file = archive->GetFile();
    file.Printf("Tick:%d\n", GameClock::Get().GetTick());
    // The sum of the last checksum tick, whereas the two lines below are computed now, so the
    // numbers need not add up. Sums are printed signed: 4294967295 appears as -1.
    file.Printf("CheckSum:%d\n", int(checkSum));
    file.Printf("DRandomStream:%d\n", int(GetRandomStreamState()));
    // Always the full checksum, whatever detail the setting asks for.
    file.Printf("Galaxy:%d\n", int(galaxy.GetCheckSum(true)));
    galaxy.WriteSyncDump(file);
    // Gives up the archive; file belongs to it and must not be used afterwards.
    FileArchiveSystem::CloseArchive(std::move(archive));
    return path;
}

} // namespace Velk
