#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/records/SyncErrorInfo.h"

#include <array>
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

    /// The host: whether it waits for the reports of the player of the index, a human whose connection is there.
    virtual bool AwaitsReportsFrom(int /*playerIndex*/) const { return false; }

    /// A line of the game system in the chat window.
    virtual void ShowSystemMessage(StringView /*text*/) {}
};

/// Watches that the peers of a game stay in step. It keeps the game's checksum, which is recomputed on checksum
/// ticks; on the host it compares the checksums that the players report for each stretch of 100 ticks, names each
/// player whose checksum differs from the others', and every peer then writes its state to a file, so that the files
/// show where the simulations parted. It can also log every tick's sums and take snapshots of the state, for the
/// developer who hunts such an error.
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

    /// On the host, for each report of a player's checksum. Each player's first report for a stretch counts, while
    /// the stretch has not been compared. A stretch is compared once every player that the host waits for has
    /// reported it or gone past it, or once the host is so far ahead that a player who has not cannot be honest. A
    /// player whose checksum differs from the one that most players reported is named, once, and its reports are
    /// compared no more; the others' are, for the rest of the game.
    void OnSimulationUpdated(int tick, int playerIndex, std::uint32_t reportedCheckSum);

    /// On every peer, when the host's finding arrives: once for each player named.
    void OnSyncErrorDetected(const SyncErrorInfo& info, const Galaxy& galaxy);

    /// The latest finding.
    const SyncErrorInfo& GetSyncErrorInfo() const { return syncErrorInfo; }

    /// Writes the state of the game under the name into the checksum folder and returns the file's path, which it
    /// gives even when the file could not be made.
    DynamicString WriteStateFile(StringView name, const Galaxy& galaxy);

private:
    struct Report
    {
        int tick = 0;
        std::uint32_t checkSum = 0;
    };

    /// The reports of a stretch that has not been compared yet, by player index.
    struct OpenStretch
    {
        int index = 0;
        std::array<std::optional<Report>, normalPlayerCount> reports;
    };

    /// Whether a report is for a stretch that this game can have reached.
    static bool IsPlausibleReport(int tick);

    OpenStretch& FindOpenStretch(int index);
    bool IsReadyToCompare(const OpenStretch& stretch) const;
    void CompareOpenStretches();
    void Compare(const OpenStretch& stretch);

    /// The player whose checksum the most players share: between equal counts the host's, else the lowest index's.
    /// -1 when no one reported.
    int FindReferencePlayer(const OpenStretch& stretch) const;

    /// The player's report, unless none came or the player is out of step.
    const Report* FindComparedReport(const OpenStretch& stretch, int player) const;
    int CountReportsOf(const OpenStretch& stretch, std::uint32_t reportedCheckSum) const;

    SyncMonitorOwner inertOwner;
    SyncMonitorOwner* owner = &inertOwner;

    std::uint32_t checkSum = 0;
    SyncErrorInfo syncErrorInfo;

    // The host's comparison.
    DynamicVector<OpenStretch> openStretches; ///< In the order of their indexes.
    int firstOpenStretch = 0;                 ///< Every stretch before it has been compared.
    std::array<int, normalPlayerCount> lastReportedStretches{};
    std::array<bool, normalPlayerCount> isOutOfStep{}; ///< Named, and compared no more.

    std::array<bool, normalPlayerCount> isFiled{}; ///< This peer has written its state for the finding that names it.
    File logFile;
};

} // namespace Velk
