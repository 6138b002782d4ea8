#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"

#include <memory>

namespace Velk
{

class CommandSystem;

/// Every command of the game, by the number that travels in its header. The numbers are part of the protocol.
enum class CommandId
{
    Invalid = -1,
    StartGame,
    UpdateSimulation,
    ChangePlayerSetupSlot,
    ChangeClientPlayerSetupType,
    SetGalaxyCreationInfo,
    UpdateGameServerMigration,
    UpdatePlayerClientInfo,
    TogglePausedMessage,
    SimulationUpdated,
    RequestChangePlayerSetupSlot,
    TogglePaused,
    LobbyChatMessage,
    InGamePlayerDisconnected,
    SaveGame,
    InGameChatMessage,
    RequestAllianceChange,
    AddRemovePlanetModule,
    RenameEntity,
    AddResearchUpgrade,
    RemoveResearchUpgrade,
    AddCapitalShipRequest,
    RemoveCapitalShipRequest,
    AddFrigateRequest,
    RemoveFrigateRequest,
    IncreaseCapitalAbilityLevel,
    SetCapitalShipUseAbility,
    SetCapitalShipsAttackTarget,
    SetCapitalShipsMoveToTarget,
    SetCapitalShipsStop,
    SetAbilityAutoCast,
    ToggleCapitalShipItem,
    ToggleScuttleCapitalShip,
    TradeResource,
    ChangeCapitalShipQueuedPurchasedLevel,
    ChangePlayerBounty,
    ChangeSquadRequest,
    ChangePlanetUpgradeQueuedLevel,
    ChangeMarket,
    LaunchOrDockSquad,
    MoveToRallyPoint,
    Ping,
    PingAllyRequest,
    ChangeAutoAttackRange,
    ChangeCohesionRange,
    ToggleAutoAttack,
    ToggleAutoJoinFleet,
    SetGroupHyperspaceState,
    SyncErrorDetected,
    SetShipsRetreat,
    CreateFleet,
    DisbandFleet,
    Count
};

/// The names that the developer tools show, mixed case as they stand.
constexpr EnumNames<CommandId> NamesOf(CommandId)
{
    return {"STARTGAME",
            "UPDATESIMULATION",
            "ChangePlayerSetupSlot",
            "ChangeClientPlayerSetupType",
            "SetGalaxyCreationInfo",
            "UpdateGameServerMigration",
            "UpdatePlayerClientInfo",
            "TogglePausedMessage",
            "SIMULATIONUPDATED",
            "RequestChangePlayerSetupSlot",
            "TogglePaused",
            "LOBBYCHATMESSAGE",
            "InGamePlayerDisconnected",
            "SAVEGAME",
            "INGAMECHATMESSAGE",
            "REQUESTALLIANCECHANGE",
            "ADDREMOVEPLANETMODULE",
            "RENAMEENTITY",
            "ADDRESEARCHUPGRADE",
            "REMOVERESEARCHUPGRADE",
            "ADDCAPITALSHIPREQUEST",
            "REMOVECAPITALSHIPREQUEST",
            "ADDFRIGATEREQUEST",
            "REMOVEFRIGATEREQUEST",
            "INCREASECAPITALABILITYLEVEL",
            "SETCAPITALSHIPUSEABILITY",
            "SETCAPITALSHIPSATTACKTARGET",
            "SETCAPITALSHIPSMOVETOTARGET",
            "SETCAPITALSHIPSSTOP",
            "SetAbilityAutoCast",
            "TOGGLECAPITALSHIPITEM",
            "TOGGLESCUTTLECAPITALSHIP",
            "TRADERESOURCE",
            "ChangeCapitalShipQueuedPurchasedLevel",
            "ChangePlayerBounty",
            "ChangeSquadRequest",
            "ChangePlanetUpgradeQueuedLevel",
            "ChangeMarket",
            "LaunchOrDockSquad",
            "MoveToRallyPoint",
            "Ping",
            "PingAllyRequest",
            "ChangeAutoAttackRange",
            "ChangeCohesionRange",
            "ToggleAutoAttack",
            "ToggleAutoJoinFleet",
            "SetGroupHyperspaceState",
            "SyncErrorDetected",
            "SetShipsRetreat",
            "CreateFleet",
            "DisbandFleet"};
}

/// Where a sent command goes, and what its receiver does with it.
enum class CommandReceiveClass
{
    Invalid = -1,
    Session,    ///< The host's lobby and session messages, for every peer.
    ToHost,     ///< Reports and requests, executed by the host.
    LobbyChat,  ///< Sent to the host, which sends it on to every peer.
    Simulation, ///< Queued by the host for its next grant, and executed by every peer at one tick.
};

/// What the receiver of a message does with its command.
enum class CommandReceiveAction
{
    Execute,
    SendToAll,
    AddToPending
};

/// An action of a player or a message of the session, as it travels between peers: its own fields follow the
/// header's id and sender, and every peer carries it out from those fields alone.
class Command : public Record
{
public:
    CommandId GetId() const { return id; }

    /// The player who sent it, or -1 before it is sent and outside a game.
    int GetSenderPlayerIndex() const { return senderPlayerIndex; }
    void SetSenderPlayerIndex(int index) { senderPlayerIndex = index; }

    virtual void Execute(CommandSystem& commands) = 0;

    /// On the sending peer only, before the command is written.
    virtual void OnSend(CommandSystem& /*commands*/) {}

    /// On the sending peer only, just before its Execute.
    virtual void OnExecuteBySender(CommandSystem& /*commands*/) {}

protected:
    explicit Command(CommandId id) : id(id) {}

private:
    CommandId id = CommandId::Invalid;
    int senderPlayerIndex = -1;
};

/// A new command of the id's class with its fields at their defaults; null for an id of no class that this program
/// can carry out.
std::unique_ptr<Command> CreateCommand(CommandId id);

/// Invalid outside the table.
CommandReceiveClass GetCommandReceiveClass(CommandId id);

} // namespace Velk
