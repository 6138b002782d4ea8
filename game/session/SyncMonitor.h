#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "game/rules/records/SyncErrorInfo.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class Fields;
class Galaxy;

/// How much of the simulation the checksum of a checksum tick covers: the setting `CalculateCheckSumDetail`. Any
/// other value counts as RandomStream.
enum class CheckSumDetail
{
    None,         ///< Every checksum is 0, so no peer can be found out of step.
    RandomStream, ///< The state of the simulation's random stream.
    Spatial,      ///< That, and where every entity is and how it is turned.
    Full          ///< That, and the galaxy's full checksum.
};

/// What the sync monitor needs of the game that owns it.
class SyncMonitorOwner
{
public:
    virtual ~SyncMonitorOwner() = default;

    /// The body of a saved game, which a state file begins with.
    virtual void DescribeSavedGame(Fields& /*fields*/) {}

    /// Tells every peer, through the command that carries it, that the host has found an error.
    virtual void SendSyncErrorDetected(const SyncErrorInfo& /*info*/) {}

    /// A line of the game system in the chat window.
    virtual void ShowSystemMessage(StringView /*text*/) {}
};

/// Watches that the peers of a game stay in step. It keeps the game's checksum, which is recomputed on checksum
/// ticks; on the host it compares the checksums that the players report for each stretch of 100 ticks, and when two
/// differ every peer writes its state to a file, so that the files show where the simulations parted. It can also
/// log every tick's sums and take snapshots of the state, for the developer who hunts such an error.
class SyncMonitor
{
public:
    static constexpr int ticksPerReport = 100;

    /// Borrowed; null for none.
    explicit SyncMonitor(SyncMonitorOwner* owner = nullptr);
    ~SyncMonitor();

    SyncMonitor(const SyncMonitor&) = delete;
    SyncMonitor& operator=(const SyncMonitor&) = delete;

    /// As at construction, with the log closed: at the end of each game.
    void Reset();

    /// At the start of a game in which the user has a player: the log of that game, when logging is on. The
    /// simulation writes its own lines into it too.
    void OpenLog();

    /// The checksum of the tick being simulated, after the galaxy's tick, when the tick is a checksum tick.
    void UpdateCheckSum(const Galaxy& galaxy);
    std::uint32_t GetCheckSum() const { return checkSum; }

    /// What saving and loading compute.
    void SetCheckSum(std::uint32_t value) { checkSum = value; }

    static std::uint32_t CalculateCheckSum(CheckSumDetail detail, const Galaxy& galaxy);

    /// Every tick, after the checksum.
    void WriteLogLine(const Galaxy& galaxy);
    void SaveSnapShotIfDue(const Galaxy& galaxy);

    /// After a saved game has been written ("Save") or read ("Load").
    void SaveSnapShotForFile(StringView fileName, StringView operation, const Galaxy& galaxy);

    /// On the host, for each report of a player's checksum.
    void OnSimulationUpdated(int tick, int playerIndex, std::uint32_t reportedCheckSum);

    /// On every peer, when the host's finding arrives; only the first one counts.
    void OnSyncErrorDetected(const SyncErrorInfo& info, const Galaxy& galaxy);
    const SyncErrorInfo& GetSyncErrorInfo() const { return syncErrorInfo; }

    /// Writes the state of the game under the name into the checksum folder and returns the file's path, which it
    /// gives even when the file could not be made.
    DynamicString WriteStateFile(StringView name, const Galaxy& galaxy);

private:
    /// The first checksum reported for each stretch of ticks, by the stretch's index; none until one arrives.
    using ReportedCheckSums = DynamicVector<std::optional<std::uint32_t>>;

    /// Whether a report is for a stretch that this game can have reached.
    static bool IsPlausibleReport(int tick);

    SyncMonitorOwner inertOwner;
    SyncMonitorOwner* owner = &inertOwner;

    std::uint32_t checkSum = 0;
    SyncErrorInfo syncErrorInfo;
    ReportedCheckSums reportedCheckSums;
    int lastFirstReporter = -1;
    File logFile;
};

} // namespace Velk
