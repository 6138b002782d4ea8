#pragma once

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"

#include <cstddef>
#include <memory>
#include <string_view>

namespace Velk
{

class CommandSession;
class CommandSystem;
class Entity;
class Galaxy;
struct Vector3;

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
/// header's id and sender, and every peer carries it out from those fields alone. Every value that it carries comes
/// from a peer that may be hostile, so each is checked where it is used.
class Command : public Record
{
public:
    /// Commands come and go by the thousand: those small enough take their memory from the command pool.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size);

    CommandId GetId() const { return id; }

    /// The player who sent it, or -1 before it is sent and outside a game.
    int GetSenderPlayerIndex() const { return senderPlayerIndex; }
    void SetSenderPlayerIndex(int index) { senderPlayerIndex = index; }

    virtual void Execute(CommandSystem& commands) = 0;

    /// On the sending peer only, before the command is written.
    virtual void OnSend(CommandSystem& /*commands*/) {}

    /// On the sending peer only, just before its Execute.
    virtual void OnExecuteBySender(CommandSystem& /*commands*/) {}

    /// At the host, for a command that a client's connection delivered: whether the lobby slot of that connection may
    /// send it. The header's sender is checked apart from this.
    virtual bool IsAcceptedFromSlot(int /*slotIndex*/, const CommandSession& /*session*/) const { return true; }

protected:
    explicit Command(CommandId id) : id(id) {}

    /// Whether the player that the command acts for is the one who sent it.
    bool IsSender(int playerIndex) const { return playerIndex >= 0 && playerIndex == senderPlayerIndex; }

    /// Whether the sender owns the entity: a command acts only on the sender's own units, planets and abilities (an
    /// ability by the owner of the entity that has it).
    bool IsOwnedBySender(Entity& entity) const;

    /// The entities of the identifiers that exist, that the sender owns and, unless `feature` is Invalid, that answer
    /// it: in list order, an identifier twice as often as it is listed.
    void CollectOwnedEntities(const CommandSystem& commands, const EntityIntList& ids, EntityList& out,
                              EntityInterface feature = EntityInterface::Invalid) const;

    /// The lobby's player of the index in the running galaxy; null for none and between games.
    static Entity* FindNormalPlayer(const CommandSystem& commands, int playerIndex);

    /// Whether the sender's view counts the values that its commands have asked for: not while the developer shows the
    /// simulation's own, nor while the server role passes on.
    static bool ArePendingValuesShown(const CommandSystem& commands);

    /// The queue mode of an order that empties the queue, or of one that waits its turn.
    static int GetQueueMode(bool stopAllOrders);

    /// Amounts from a peer that are no numbers are ignored: they would spread into every sum that they reach.
    static bool IsFiniteVector(const Vector3& vector);

    /// A sender's pending change is removed when its command executes, the oldest first; an empty list stays.
    template<class List>
    static void RemoveOldestPending(List& pending)
    {
        if (!pending.IsEmpty())
            pending.RemoveAt(0);
    }

private:
    CommandId id = CommandId::Invalid;
    int senderPlayerIndex = -1;
};

/// A new command of the id's class with its fields at their defaults; null outside the table.
std::unique_ptr<Command> CreateCommand(CommandId id);

/// The bytes that an object of the id's class takes; 0 outside the table.
std::size_t GetCommandObjectSize(CommandId id);

/// Empty outside the table.
std::string_view GetCommandName(CommandId id);

/// Invalid outside the table.
CommandReceiveClass GetCommandReceiveClass(CommandId id);

/// The receive action that a client puts in the header of a command of the class; none for the host's own class.
bool GetClientReceiveAction(CommandReceiveClass receiveClass, CommandReceiveAction& action);

} // namespace Velk
