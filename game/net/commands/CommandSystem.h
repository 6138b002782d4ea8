#pragma once

#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/net/commands/CommandNotices.h"
#include "game/net/commands/CommandSession.h"
#include "game/net/commands/CommandVector.h"
#include "game/net/commands/LobbySession.h"
#include "game/net/commands/RelayBudget.h"

#include <cstdint>
#include <span>

namespace Velk
{

class Galaxy;

/// Who handed a message to the command system, as the transport knows it.
struct CommandOrigin
{
    enum class Route
    {
        Local,      ///< This peer's own, or relayed by the online lobby, which names no connection.
        FromClient, ///< At the host, from a client's connection.
        FromServer  ///< At a client, from the host over a direct connection.
    };

    static CommandOrigin Local() { return {}; }
    static CommandOrigin FromClient(int slotIndex) { return {Route::FromClient, slotIndex}; }
    static CommandOrigin FromServer() { return {Route::FromServer, -1}; }

    Route route = Route::Local;
    int slotIndex = -1; ///< Of a client: the lobby slot that holds its connection's network id, -1 for none.
};

/// Sends, receives and schedules commands. The commands that change the simulation are never carried out when they
/// are issued: they are gathered into clumps, each scheduled for a tick that every peer computes alike, and every
/// peer carries out a clump at the start of its tick. The clumps of a game stay until it ends, so they are also the
/// whole game's input for its recording.
class CommandSystem
{
public:
    /// The commands that every peer carries out at one tick.
    struct SimulationCommandClump final : Record
    {
        void Describe(Fields& fields) override;

        int executeTick = -1;
        CommandVector commands;
    };

    /// Each borrowed; null for none.
    explicit CommandSystem(CommandSession* session = nullptr, CommandNotices* notices = nullptr,
                           LobbySession* lobby = nullptr);

    CommandSystem(const CommandSystem&) = delete;
    CommandSystem& operator=(const CommandSystem&) = delete;

    /// The running game's galaxy, borrowed; null while no game runs.
    void SetGalaxy(Galaxy* runningGalaxy) { galaxy = runningGalaxy; }
    Galaxy* GetGalaxy() const { return galaxy; }

    void SetSession(CommandSession* newSession) { session = newSession ? newSession : &inertSession; }
    void SetNotices(CommandNotices* newNotices) { notices = newNotices ? newNotices : &inertNotices; }
    void SetLobby(LobbySession* newLobby) { lobby = newLobby ? newLobby : &inertLobby; }
    CommandSession& GetSession() const { return *session; }
    CommandNotices& GetNotices() const { return *notices; }
    LobbySession& GetLobby() const { return *lobby; }

    /// Sends a command that the caller keeps. Every execution, the sender's own included, runs on a copy made from
    /// the bytes. Simulation commands are dropped during a playback and while the server role passes on.
    void SendCommand(Command& command);

    /// Bytes of a message from a transport. A message that its origin may not send, that names no command, or that
    /// ends before the command does, is dropped whole.
    void ReceiveCommandData(std::span<const std::uint8_t> message, CommandOrigin origin = CommandOrigin::Local());

    /// A grant carries at most this many bytes of the commands gathered, far below the longest message that a peer
    /// takes, however long the game waited before it; the rest wait for the next grant, five ticks on.
    static constexpr std::int64_t maxGrantedCommandBytes = 256 * 1024;

    /// The host's grant of five ticks to every peer, with the simulation commands gathered since the last one, as far
    /// as the players' relay budgets and the grant's bytes reach.
    void SendUpdateSimulationCommand();

    /// Schedules the commands, which the clump takes, after the ticks already granted. An empty list makes no clump.
    void AddSimulationCommandClump(CommandVector& commands, int grantedTicks);

    /// After each tick of a game without a network: what was issued meanwhile runs at the start of the tick after
    /// next.
    void ClumpPendingCommands(int grantedTicks) { AddSimulationCommandClump(pendingCommands, grantedTicks); }

    /// At the start of every tick: the clump of the current tick, if any; then the galaxy's queued additions and
    /// removals take effect.
    void ExecuteSimulationCommandClump();

    /// The clumps of a recorded game: "simulatonCommandClumpCount", then each "simulationCommandClump".
    void DescribeClumpList(Fields& fields);

    void ReserveClumps(int count) { clumps.Reserve(count); }
    int GetClumpCount() const { return clumps.GetCount(); }

    /// The memory that the commands of the clumps hold for the recording. Any player's commands fill every peer's
    /// memory, so beyond this the clumps that have run are let go as they run, and the game is no longer recorded.
    static constexpr std::int64_t maxKeptCommandBytes = std::int64_t(8) << 20;
    void SetMaxKeptCommandBytes(std::int64_t bytes) { keptCommandBudget = bytes; }

    /// At most what the commands of the clumps hold: each command's object, and for every byte in which it is
    /// written what it may hold on the heap for that byte.
    std::int64_t GetKeptCommandBytes() const { return keptCommandBytes; }

    /// Whether every clump of the game is still kept, for its recording.
    bool AreAllClumpsKept() const { return areAllClumpsKept; }

    /// The clumps that have run, in the order of their ticks; those let go are no longer kept.
    int GetExecutedClumpCount() const { return forgottenClumpCount + nextClumpIndex; }
    bool IsClumpKept(int index) const { return index >= forgottenClumpCount; }
    const SimulationCommandClump& GetClump(int index) const { return clumps[index - forgottenClumpCount]; }
    int GetPendingCommandCount() const { return pendingCommands.GetCount(); }

    /// At the end of a game: no galaxy, no pending command, no clump.
    void Reset();

    int GetSentCount(CommandId id) const { return sentCountById[int(id)]; }
    int GetReceivedCount(CommandId id) const { return receivedCountById[int(id)]; }
    std::uint32_t GetBytesSent() const { return bytesSent; }
    std::uint32_t GetBytesReceived() const { return bytesReceived; }
    std::uint32_t GetBytesSent(CommandId id) const { return bytesSentById[int(id)]; }
    std::uint32_t GetBytesReceived(CommandId id) const { return bytesReceivedById[int(id)]; }

private:
    /// The header of every message.
    struct CommandHeader final : Record
    {
        void Describe(Fields& fields) override;

        int commandId = -1;
        int senderPlayerIndex = -1;
        int receiveAction = -1;
    };

    void SendCommandData(Command& command, bool toAll, CommandReceiveAction receiveAction);
    CommandId ReceiveCommand(BitStreamArchive& stream, CommandOrigin origin);
    void AddToPending(std::unique_ptr<Command> command, CommandOrigin origin);
    int CountGrantedCommands() const;
    void LetGoOfRunClumpsBeyondTheBudget();
    bool IsHeaderAccepted(const CommandHeader& header, CommandOrigin origin) const;

    CommandSession inertSession;
    CommandSession* session = &inertSession;
    CommandNotices inertNotices;
    CommandNotices* notices = &inertNotices;
    LobbySession inertLobby;
    LobbySession* lobby = &inertLobby;

    int sentCountById[int(CommandId::Count)] = {};
    int receivedCountById[int(CommandId::Count)] = {};
    std::uint32_t bytesSentById[int(CommandId::Count)] = {};
    std::uint32_t bytesReceivedById[int(CommandId::Count)] = {};
    std::uint32_t bytesSent = 0;
    std::uint32_t bytesReceived = 0;

    Galaxy* galaxy = nullptr;
    CommandVector pendingCommands;
    RelayBudget relayBudget; ///< Of the commands that clients send the host.
    DynamicVector<SimulationCommandClump> clumps;
    int nextClumpIndex = 0;
    std::int64_t keptCommandBytes = 0;
    std::int64_t keptCommandBudget = maxKeptCommandBytes;
    bool areAllClumpsKept = true;
    int forgottenClumpCount = 0; ///< Clumps that ran and were let go, before the first that `clumps` holds.
    BitStreamArchive sendStream;
    BitStreamArchive receiveStream;
};

} // namespace Velk
