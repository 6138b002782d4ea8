#pragma once

#include "engine/archive/BitStreamArchive.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "game/net/commands/CommandVector.h"

#include <cstdint>
#include <span>

namespace Velk
{

class Galaxy;

/// What commands need of the game session that carries them out. The defaults do nothing, as between games.
class CommandSession
{
public:
    virtual ~CommandSession() = default;

    /// A saved game under the name, written by every peer at the same tick.
    virtual void SaveGame(StringView /*name*/) {}

    /// The ticks that this peer may still run.
    virtual int GetGrantedTicks() const { return 0; }
    virtual void GrantTicks(int /*ticks*/) {}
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

    /// Borrowed; null for none.
    explicit CommandSystem(CommandSession* session = nullptr);

    /// The running game's galaxy, borrowed; null while no game runs.
    void SetGalaxy(Galaxy* runningGalaxy) { galaxy = runningGalaxy; }
    Galaxy* GetGalaxy() const { return galaxy; }
    CommandSession& GetSession() const { return *session; }

    /// Sends a command that the caller keeps. Every execution, the sender's own included, runs on a copy made from
    /// the bytes. Simulation commands are dropped during a playback.
    void SendCommand(Command& command);

    /// Bytes of a message from a transport.
    void ReceiveCommandData(std::span<const std::uint8_t> message);

    /// The host's grant of five ticks to every peer, with the simulation commands gathered since the last one.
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
    int GetPendingCommandCount() const { return pendingCommands.GetCount(); }

    /// At the end of a game: no galaxy, no pending command, no clump.
    void Reset();

    int GetSentCount(CommandId id) const { return sentCountById[int(id)]; }
    int GetReceivedCount(CommandId id) const { return receivedCountById[int(id)]; }

private:
    /// The header of every message.
    struct CommandHeader final : Record
    {
        void Describe(Fields& fields) override;

        int commandId = -1;
        int senderPlayerIndex = -1;
        int receiveAction = -1;
    };

    void SendCommandData(Command& command, CommandReceiveAction receiveAction);
    CommandId ReceiveCommand(BitStreamArchive& stream);

    CommandSession inertSession;
    CommandSession* session = &inertSession;

    int sentCountById[int(CommandId::Count)] = {};
    int receivedCountById[int(CommandId::Count)] = {};
    std::uint32_t bytesSent = 0;
    std::uint32_t bytesReceived = 0;

    Galaxy* galaxy = nullptr;
    CommandVector pendingCommands;
    DynamicVector<SimulationCommandClump> clumps;
    int nextClumpIndex = 0;
    BitStreamArchive sendStream;
};

} // namespace Velk
