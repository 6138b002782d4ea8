/*
 * Carries a running game past the loss of its host. SendUpdate spreads the plan while the host is
 * alive; OnDisconnectedFromServer then reads this peer's role from it, starts a server on the
 * successor, and schedules the connection that Update makes. Further losses during the migration
 * come back through the same method, which retries or turns to the backup. OnRejoinAnswer ends the
 * migration for an ordinary peer, and FinishMigration ends it for the successor. All of them share
 * the plan and the state, and Reset clears both.
 */
#include "game/session/ServerMigration.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/time/Clock.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/flow/UpdateGameServerMigrationCommand.h"
#include "game/net/transport/sockets/Socket.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/NetworkSystem.h"

#include <algorithm>

namespace Velk
{
namespace
{

std::uint32_t PackAddress(const IpAddress& address)
{
    std::uint32_t packed = 0;
    for (int i = 3; i >= 0; --i)
        packed = packed << 8 | address.octets[i];
    return packed;
}

// Takes the lowest byte first, so 0x0100000A gives 10, 0, 0, 1 again.
IpAddress UnpackAddress(std::uint32_t packed)
{
    IpAddress address;
    for (std::uint8_t& octet : address.octets)
    {
        octet = std::uint8_t(packed & 0xFF);
        packed >>= 8;
    }
    return address;
}

PlayerSystem& GetPlayers(const NetworkSystem& owner)
{
    return owner.GetGame().GetGalaxy().GetPlayerSystem();
}

} // namespace

EndPoint ServerMigration::GetNewServerEndPoint() const
{
    return {plan.newServerPort, UnpackAddress(plan.newServerAddress)};
}

void ServerMigration::SendUpdate()
{
    GameServer& server = owner.GetGameServer();
    if (server.IsListening())
    {
        // Has to come before the seats are sent, because it also writes the successor's id into
        // the plan.
        const PlayerNetworkId backup = ChooseNewServer();
        // Sent alone, over the connection, and before the plan that names it: no command, save or recording holds it.
        server.SendSeatsTo(plan.newServerPlayerNetworkId, backup);
    }
    UpdateGameServerMigrationCommand update;
    update.migration = plan;
    owner.GetGame().GetCommands().SendCommand(update);
}

// Walks the connections in the server's order: the first eligible one goes into the plan and the
// second is returned as the backup. With the host as 1 and connections 1, 2 and 3, the plan names
// 2 and the result is 3.
PlayerNetworkId ServerMigration::ChooseNewServer()
{
    const PlayerNetworkId localId = owner.GetGameClient().GetPlayerNetworkId();
    plan.oldServerPlayerNetworkId = localId;
    // Without an id of its own, the host could not tell its own client from the others in the loop
    // below.
    if (localId == invalidPlayerNetworkId)
        return invalidPlayerNetworkId;

    // The developer may hand the role back to the host's own client, to migrate on one machine.
    const bool mayChooseSelf = DebugSwitches::Get().serverMigrationUseOldServer;
    bool hasChosenSuccessor = false;
    for (const GameServer::ConnectionRecord& connection : owner.GetGameServer().GetConnections())
    {
        if (connection.playerNetworkId == localId && !mayChooseSelf)
            continue;
        if (hasChosenSuccessor)
            return connection.playerNetworkId;
        plan.newServerPlayerNetworkId = connection.playerNetworkId;
        // The port on which the successor will start its server, so it is not taken from the
        // socket as the address is.
        plan.newServerPort = connection.hostPort;
        plan.newServerAddress = PackAddress(connection.socket->GetRemoteEndPoint().address);
        hasChosenSuccessor = true;
    }
    return invalidPlayerNetworkId;
}

void ServerMigration::OnDisconnectedFromServer()
{
    if (!owner.GetGame().IsGameRunning())
        return;
    // A peer that its server dropped was cut off from a server that goes on without it: it takes over nothing.
    if (owner.GetGameClient().WasDropped())
        return LoseGame(u"IDS_DROPPEDFROMNETWORKGAME");
    // With migration switched off, or before any connection was made, there is no successor to
    // wait for, and play goes on with the computer in the remote seats.
    if (!Settings::Get().GetBool(SettingKey::IsGameServerMigrationEnabled) || state.awaitingFirstConnection)
        return GiveRemotePlayersToComputer();
    if (state.isGameLost)
        return;
    // A loss during the migration counts as a failed attempt on the server now tried.
    if (state.isMigrating)
    {
        // With a limit of 3, the first two failures schedule a retry and the third turns to the
        // backup. The new server itself does not count, and keeps retrying its own machine.
        if (!state.isNewServer && ++state.failedReconnectCount >= maxReconnectAttempts)
            return TurnToBackup();
        return ScheduleReconnect(retryReconnectDelay);
    }

    const PlayerNetworkId localId = owner.GetGameClient().GetPlayerNetworkId();
    // Kept because TurnToBackup compares it with the backup's id later, after further connection
    // attempts.
    state.localId = localId;
    state.isMigrating = true;
    state.hasMigrated = true;
    state.isNewServer = localId == plan.newServerPlayerNetworkId;
    state.wasOldServer = localId == plan.oldServerPlayerNetworkId;
    if (state.wasOldServer)
        return;

    // Done before the server starts, so that CanRejoin refuses the lost host's id and
    // FinishMigration does not wait for it.
    MarkGone(plan.oldServerPlayerNetworkId);
    if (state.isNewServer && !StartNewServer())
        return GiveUpOnNewServer();
    // The successor schedules this too: its own client joins the server that it has just started.
    ScheduleReconnect(firstReconnectDelay);
    owner.GetScreens().OpenNetworkStatus();
}

void ServerMigration::TurnToBackup()
{
    const GameMessages::BackupServer& backup = owner.GetGameClient().GetBackupServer();
    const PlayerNetworkId backupId = backup.playerNetworkId;
    // The turn happens once at most, and only to a peer that is neither the lost host nor the
    // successor that could not be reached.
    if (state.isTurnedToBackup || backupId == invalidPlayerNetworkId || backupId == plan.newServerPlayerNetworkId ||
        backupId == plan.oldServerPlayerNetworkId)
        return LoseGame(u"IDS_NETWORKGAMELOST");

    // The successor is gone with the host: its seat empties as the host's did, and the backup serves in its place.
    MarkGone(plan.newServerPlayerNetworkId);
    // Overwritten only after the old id was marked gone. From here on GetNewServerEndPoint leads
    // to the backup.
    plan.newServerPlayerNetworkId = backupId;
    plan.newServerPort = backup.endPoint.port;
    plan.newServerAddress = PackAddress(backup.endPoint.address);
    state.isTurnedToBackup = true;
    // The backup gets its full number of attempts, whatever was spent on the successor.
    state.failedReconnectCount = 0;
    state.isNewServer = state.localId == backupId;
    if (state.isNewServer && !StartNewServer())
        return GiveUpOnNewServer();
    ScheduleReconnect(firstReconnectDelay);
}

void ServerMigration::MarkGone(PlayerNetworkId id)
{
    // An id already listed takes no second entry, so the list has room for every normal player.
    if (id == invalidPlayerNetworkId || IsPlayerGone(id))
        return;
    if (const auto free = std::ranges::find(state.goneIds, invalidPlayerNetworkId); free != state.goneIds.end())
        *free = id;
}

bool ServerMigration::IsPlayerGone(PlayerNetworkId id) const
{
    // Unused entries hold the invalid id, so without the first test an empty seat would pass for a
    // player who is gone.
    return id != invalidPlayerNetworkId && std::ranges::find(state.goneIds, id) != state.goneIds.end();
}

// The error is reported before Reset, which clears the plan that the port comes from. Callers
// return straight after, so no reconnection is scheduled.
void ServerMigration::GiveUpOnNewServer()
{
    // Nobody can come back to a server that does not listen: this peer plays on alone.
    ReportError("The game server of the migrated game could not listen on port %d.\n", plan.newServerPort);
    GiveRemotePlayersToComputer();
    Reset();
}

void ServerMigration::LoseGame(StringView messageId)
{
    // No one is left to grant the ticks, and no computer can stand in for the lockstep of the peers that remain.
    state.isGameLost = true;
    // Stops an attempt that is already scheduled; the flag above keeps later losses from
    // scheduling another.
    state.reconnectPending = false;
    owner.ShowNetworkError(messageId);
}

bool ServerMigration::StartNewServer()
{
    GameServer& server = owner.GetGameServer();
    if (!server.Start(migratedGameName, plan.newServerPort, {}))
        return false;
    // The seats that the old host sent to this client in advance, held from the start so that
    // returning players find them.
    server.HoldSeats(owner.GetGameClient().GetSeatsToHold());
    state.serverStartTime = Clock::Get().GetProgramTime();
    owner.GetNotices().ShowSystemMessage(Format("Hosting %s on port %d.", migratedGameName, plan.newServerPort));
    return true;
}

void ServerMigration::ScheduleReconnect(float delay)
{
    // Only one attempt can be pending: a second call moves its time.
    state.reconnectPending = true;
    state.reconnectTime = Clock::Get().GetProgramTime() + delay;
}

// The slot of a player who is gone still carries the id for a while, so finding the slot is not
// enough. Once the migration has finished, every rejoin is refused.
bool ServerMigration::CanRejoin(PlayerNetworkId id) const
{
    return state.isMigrating && !DebugSwitches::Get().serverMigrationBlockNewClients && id != invalidPlayerNetworkId &&
           !IsPlayerGone(id) && owner.FindSlotOfNetworkId(id) >= 0;
}

void ServerMigration::OnRejoinAnswer(JoinResult result)
{
    if (result != JoinResult::Accepted)
    {
        // A refused peer plays on alone. The state is reset before the client disconnects, so no
        // migration is under way by then.
        GiveRemotePlayersToComputer();
        Reset();
        owner.GetGameClient().Disconnect();
        return;
    }
    owner.GetNotices().ShowSystemMessage(
        Format("Rejoined the game with network id %d.", owner.GetGameClient().GetPlayerNetworkId()));
    // A peer that is back is done, and the next loss of its server migrates again.
    if (!state.isNewServer)
    {
        Reset();
        // Reset sets this to true, and the next loss would then hand the players to the computer
        // instead of migrating. The new server skips both steps, because FinishMigration still
        // needs its state.
        state.awaitingFirstConnection = false;
    }
}

void ServerMigration::FinishMigration()
{
    if (!state.isMigrating || !state.isNewServer)
        return;
    // Comes before the count, so that a player whose time has run out does not hold the migration
    // up for another frame.
    DropPlayersPastTheirSeatHold();
    if (CountMissingPlayers() > 0 || owner.GetGameClient().GetJoinState() != GameClientJoinState::Joined)
        return;

    // Cleared before the commands go out, so that they are sent once and not again every frame.
    state.isMigrating = false;
    const PlayerSetup& setup = GetPlayers(owner).GetCurrentSetup();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const PlayerSetupSlot& slot = setup.slots[index];
        // Picks human seats whose player is gone or whose id is already cleared. If the ids are 1
        // to 4, and 1 was the host and 3 never came back, those two seats get a command.
        if (slot.status != PlayerSetupSlotStatus::Human ||
            (slot.networkPlayerID != invalidPlayerNetworkId && !IsPlayerGone(slot.networkPlayerID)))
            continue;
        InGamePlayerDisconnectedCommand left;
        left.Set(index, false);
        owner.GetGame().GetCommands().SendCommand(left);
    }
}

void ServerMigration::DropPlayersPastTheirSeatHold()
{
    // One clock serves all seats, counted from the start of the server: at exactly 12 seconds
    // nobody is dropped yet, at 12.1 everyone still missing is.
    if (!(double(Clock::Get().GetProgramTime()) - state.serverStartTime > seatHoldTime))
        return;
    // This peer's own client, on this machine, is never missing for long.
    const PlayerSetup& setup = GetPlayers(owner).GetCurrentSetup();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        if (index != LocalPlayer::Get().GetIndex())
            DropMissingPlayer(setup.slots[index].networkPlayerID);
    }
}

int ServerMigration::CountMissingPlayers() const
{
    int count = 0;
    for (const PlayerSetupSlot& slot : GetPlayers(owner).GetCurrentSetup().slots)
    {
        if (IsPlayerMissing(slot.networkPlayerID))
            ++count;
    }
    return count;
}

void ServerMigration::Update()
{
    // Handled first, so a cancelled migration makes no further attempt even when one is due.
    if (state.cancelRequested)
    {
        GiveRemotePlayersToComputer();
        return Reset();
    }
    if (state.reconnectPending && state.reconnectTime < Clock::Get().GetProgramTime())
    {
        owner.GetGameClient().GetPrivateEndPoint().Connect(GetNewServerEndPoint());
        // Each schedule gives one attempt; another follows only when OnDisconnectedFromServer
        // schedules it.
        state.reconnectPending = false;
    }
}

bool ServerMigration::IsPlayerMissing(PlayerNetworkId id) const
{
    // Missing means holding a slot of the running game, not being given up on, and having no
    // client on this server.
    return id != invalidPlayerNetworkId && !IsPlayerGone(id) && owner.FindSlotOfNetworkId(id) >= 0 &&
           !owner.GetGameServer().HasClientWithPlayerId(id);
}

void ServerMigration::DropMissingPlayer(PlayerNetworkId id)
{
    // A player who has come back in the meantime stays off the gone list, which would bar a later
    // rejoin.
    if (IsPlayerMissing(id))
        MarkGone(id);
}

void ServerMigration::GiveRemotePlayersToComputer()
{
    PlayerSystem& players = GetPlayers(owner);
    const int localIndex = LocalPlayer::Get().GetIndex();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const PlayerSetupSlot& slot = players.GetCurrentSetup().slots[index];
        Entity* player = players.GetNormalPlayer(index);
        // Seats whose id is already cleared are passed over, so a second call neither takes a
        // player over again nor repeats the message.
        if (index == localIndex || slot.status != PlayerSetupSlotStatus::Human ||
            slot.networkPlayerID == invalidPlayerNetworkId || !player)
            continue;
        // Changes this peer's game directly, without a command, unlike the departures that
        // FinishMigration sends to everyone.
        player->GetIPlayer()->GetAI().TakeOverPlayer();
        players.SetSlotNetworkPlayerId(index, invalidPlayerNetworkId);
        owner.GetNotices().ShowSystemMessage(
            Format(StringSystem::Get().GetString(u"IDS_PLAYERQUITGAME_MESSAGE"), slot.name));
    }
}

// Also drops a cancel request and the list of players who are gone, and waits for a first
// connection again, so a caller that stays connected has to clear that flag itself.
void ServerMigration::Reset()
{
    plan = {};
    state = {};
}

DynamicString ServerMigration::GetStatusText() const
{
    DynamicString text =
        Format("OldServer - PlayerId:%d\nNewServer - PlayerId:%d  Address:%s", plan.oldServerPlayerNetworkId,
               plan.newServerPlayerNetworkId, FormatEndPoint(GetNewServerEndPoint()));
    // On the successor, `isNewServer` stays set after the migration has finished, so the role is
    // shown only while one is under way.
    if (state.isMigrating)
        text.AppendFormat("\n\nIsMigrating - IsNewServer:%s", StringView(state.isNewServer ? u"True" : u"False"));
    return text;
}

} // namespace Velk
