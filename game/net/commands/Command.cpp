/*
 * Turns a command's number into an object, a size, a name and a route, and holds the checks that
 * derived commands share. One table indexed by the id backs creation and object size, while the
 * route comes from the numeric order of the ids, so a new id has to fit both. Objects built
 * through the table take their memory from the command pool by way of Command's own operator new,
 * and give it back through operator delete. The ownership checks compare an entity's owner with
 * the sender's index, so that index must be set before they run: at its default of -1 they refuse
 * everything. A client finds the action for a command in two steps, from id to receive class and
 * from that class to action.
 */
#include "game/net/commands/Command.h"

#include "engine/foundation/math/Vector3.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandPool.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/chat/InGameChatMessageCommand.h"
#include "game/net/commands/chat/InGamePlayerDisconnectedCommand.h"
#include "game/net/commands/chat/LobbyChatMessageCommand.h"
#include "game/net/commands/fleets/ChangeCohesionRangeCommand.h"
#include "game/net/commands/fleets/ChangeMarketCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/net/commands/fleets/CreateFleetCommand.h"
#include "game/net/commands/fleets/DisbandFleetCommand.h"
#include "game/net/commands/fleets/MoveToRallyPointCommand.h"
#include "game/net/commands/fleets/RenameEntityCommand.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/flow/StartGameCommand.h"
#include "game/net/commands/flow/SyncErrorDetectedCommand.h"
#include "game/net/commands/flow/TogglePausedCommand.h"
#include "game/net/commands/flow/TogglePausedMessageCommand.h"
#include "game/net/commands/flow/UpdateGameServerMigrationCommand.h"
#include "game/net/commands/flow/UpdatePlayerClientInfoCommand.h"
#include "game/net/commands/lobby/ChangeClientPlayerSetupTypeCommand.h"
#include "game/net/commands/lobby/ChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/RequestChangePlayerSetupSlotCommand.h"
#include "game/net/commands/lobby/SetGalaxyCreationInfoCommand.h"
#include "game/net/commands/orders/SetCapitalShipUseAbilityCommand.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/orders/SetGroupHyperspaceStateCommand.h"
#include "game/net/commands/orders/SetShipsRetreatCommand.h"
#include "game/net/commands/players/PingAllyRequestCommand.h"
#include "game/net/commands/players/PingCommand.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/net/commands/requests/AddRemovePlanetModuleCommand.h"
#include "game/net/commands/requests/ChangeCapitalShipQueuedPurchasedLevelCommand.h"
#include "game/net/commands/requests/ChangePlanetUpgradeQueuedLevelCommand.h"
#include "game/net/commands/requests/IncreaseCapitalAbilityLevelCommand.h"
#include "game/net/commands/requests/ResearchUpgradeCommand.h"
#include "game/net/commands/requests/ShipRequestCommand.h"
#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"
#include "game/net/commands/settings/ChangeSquadRequestCommand.h"
#include "game/net/commands/settings/LaunchOrDockSquadCommand.h"
#include "game/net/commands/settings/SetAbilityAutoCastCommand.h"
#include "game/net/commands/settings/ToggleAutoAttackCommand.h"
#include "game/net/commands/settings/ToggleAutoJoinFleetCommand.h"
#include "game/net/commands/settings/ToggleCapitalShipItemCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/orders/IOrder.h"

#include <cmath>

namespace Velk
{
namespace
{

// One instance per command class, so that the table can hold plain function pointers of a single
// type. Class needs a default constructor.
template<class Class>
std::unique_ptr<Command> Make()
{
    // make_unique uses an ordinary new expression, which finds the operator new that Class
    // inherits from Command; that is how the object gets to the pool.
    return std::make_unique<Class>();
}

/// How a command of a class is made, and the memory that its object takes.
struct CommandClass
{
    // Null marks an id without a command; CreateCommand tests for it before the call.
    std::unique_ptr<Command> (*make)() = nullptr;
    std::size_t objectSize = 0;
};

// Pairs the maker with the size of the same class, so a row cannot mix two classes. It is a
// constant expression, which lets the whole table be built at compile time.
template<class Class>
constexpr CommandClass classOf = {Make<Class>, sizeof(Class)};

/// By id; none for an id whose command this program cannot carry out.
constexpr CommandClass classes[] = {
    classOf<StartGameCommand>,                             // StartGame
    classOf<UpdateSimulationCommand>,                      // UpdateSimulation
    classOf<ChangePlayerSetupSlotCommand>,                 // ChangePlayerSetupSlot
    classOf<ChangeClientPlayerSetupTypeCommand>,           // ChangeClientPlayerSetupType
    classOf<SetGalaxyCreationInfoCommand>,                 // SetGalaxyCreationInfo
    classOf<UpdateGameServerMigrationCommand>,             // UpdateGameServerMigration
    classOf<UpdatePlayerClientInfoCommand>,                // UpdatePlayerClientInfo
    classOf<TogglePausedMessageCommand>,                   // TogglePausedMessage
    classOf<SimulationUpdatedCommand>,                     // SimulationUpdated
    classOf<RequestChangePlayerSetupSlotCommand>,          // RequestChangePlayerSetupSlot
    classOf<TogglePausedCommand>,                          // TogglePaused
    classOf<LobbyChatMessageCommand>,                      // LobbyChatMessage
    classOf<InGamePlayerDisconnectedCommand>,              // InGamePlayerDisconnected
    classOf<SaveGameCommand>,                              // SaveGame
    classOf<InGameChatMessageCommand>,                     // InGameChatMessage
    classOf<RequestAllianceChangeCommand>,                 // RequestAllianceChange
    classOf<AddRemovePlanetModuleCommand>,                 // AddRemovePlanetModule
    classOf<RenameEntityCommand>,                          // RenameEntity
    classOf<AddResearchUpgradeCommand>,                    // AddResearchUpgrade
    classOf<RemoveResearchUpgradeCommand>,                 // RemoveResearchUpgrade
    classOf<AddCapitalShipRequestCommand>,                 // AddCapitalShipRequest
    classOf<RemoveCapitalShipRequestCommand>,              // RemoveCapitalShipRequest
    classOf<AddFrigateRequestCommand>,                     // AddFrigateRequest
    classOf<RemoveFrigateRequestCommand>,                  // RemoveFrigateRequest
    classOf<IncreaseCapitalAbilityLevelCommand>,           // IncreaseCapitalAbilityLevel
    classOf<SetCapitalShipUseAbilityCommand>,              // SetCapitalShipUseAbility
    classOf<SetCapitalShipsAttackTargetCommand>,           // SetCapitalShipsAttackTarget
    classOf<SetCapitalShipsMoveToTargetCommand>,           // SetCapitalShipsMoveToTarget
    classOf<SetCapitalShipsStopCommand>,                   // SetCapitalShipsStop
    classOf<SetAbilityAutoCastCommand>,                    // SetAbilityAutoCast
    classOf<ToggleCapitalShipItemCommand>,                 // ToggleCapitalShipItem
    classOf<ToggleScuttleCapitalShipCommand>,              // ToggleScuttleCapitalShip
    classOf<TradeResourceCommand>,                         // TradeResource
    classOf<ChangeCapitalShipQueuedPurchasedLevelCommand>, // ChangeCapitalShipQueuedPurchasedLevel
    classOf<ChangePlayerBountyCommand>,                    // ChangePlayerBounty
    classOf<ChangeSquadRequestCommand>,                    // ChangeSquadRequest
    classOf<ChangePlanetUpgradeQueuedLevelCommand>,        // ChangePlanetUpgradeQueuedLevel
    classOf<ChangeMarketCommand>,                          // ChangeMarket
    classOf<LaunchOrDockSquadCommand>,                     // LaunchOrDockSquad
    classOf<MoveToRallyPointCommand>,                      // MoveToRallyPoint
    classOf<PingCommand>,                                  // Ping
    classOf<PingAllyRequestCommand>,                       // PingAllyRequest
    classOf<ChangeAutoAttackRangeCommand>,                 // ChangeAutoAttackRange
    classOf<ChangeCohesionRangeCommand>,                   // ChangeCohesionRange
    classOf<ToggleAutoAttackCommand>,                      // ToggleAutoAttack
    classOf<ToggleAutoJoinFleetCommand>,                   // ToggleAutoJoinFleet
    classOf<SetGroupHyperspaceStateCommand>,               // SetGroupHyperspaceState
    classOf<SyncErrorDetectedCommand>,                     // SyncErrorDetected
    classOf<SetShipsRetreatCommand>,                       // SetShipsRetreat
    classOf<CreateFleetCommand>,                           // CreateFleet
    classOf<DisbandFleetCommand>,                          // DisbandFleet
};
// This compares only the number of rows with the number of ids, not their order. Two swapped rows
// would still compile, and each of the two ids would then make the other's class.
static_assert(std::size(classes) == std::size_t(CommandId::Count));

/// The player who owns the entity; an ability belongs to the owner of what has it.
int GetCommandOwnerIndex(Entity& entity)
{
    // An ability that has no owner yet falls through to the lookup on the entity itself.
    if (const IAbility* ability = entity.GetIAbility(); ability && ability->GetOwner())
        return GetOwnerPlayerIndex(ability->GetOwner());
    return GetOwnerPlayerIndex(&entity);
}

} // namespace

// Derived commands inherit this, so `size` is that of the derived object, the same number that its
// table row holds as objectSize.
void* Command::operator new(std::size_t size)
{
    return CommandPool::Allocate(size);
}

// The pool is told the size again and keeps to what it is given here. Deleting through a Command
// pointer passes the derived object's size only because of a virtual destructor, so the base must
// keep one.
void Command::operator delete(void* block, std::size_t size)
{
    CommandPool::Free(block, size);
}

bool Command::IsOwnedBySender(Entity& entity) const
{
    // IsSender refuses negative indices, so an owner index of -1 does not match a sender that is
    // still -1.
    return IsSender(GetCommandOwnerIndex(entity));
}

void Command::CollectOwnedEntities(const CommandSystem& commands, const EntityIntList& ids, EntityList& out,
                                   EntityInterface feature) const
{
    // Entities are appended and `out` is not cleared first, so a caller that reuses a list has to
    // empty it. With ids 5, 9, 5, where 9 is another player's, the entity of 5 is added twice and
    // 9 is skipped without stopping the rest.
    for (int id : ids)
    {
        Entity* entity = FindCommandEntity(commands.GetGalaxy(), id);
        // The null test has to come first, since an identifier from a peer may name nothing that
        // exists; the two later tests use the entity.
        if (entity && (feature == EntityInterface::Invalid || entity->Answers(feature)) && IsOwnedBySender(*entity))
            out.PushBack(entity);
    }
}

Entity* Command::FindNormalPlayer(const CommandSystem& commands, int playerIndex)
{
    const Galaxy* galaxy = commands.GetGalaxy();
    return galaxy ? galaxy->GetPlayerSystem().GetNormalPlayer(playerIndex) : nullptr;
}

bool Command::ArePendingValuesShown(const CommandSystem& commands)
{
    return !DebugSwitches::Get().forceShowSimulationValues && !commands.GetSession().IsMigrating();
}

int Command::GetQueueMode(bool stopAllOrders)
{
    return stopAllOrders ? IOrder::replaceAndLeaveFormation : IOrder::keepQueue;
}

bool Command::IsFiniteVector(const Vector3& vector)
{
    // One bad component rejects the whole vector. Range checks alone would not do, because every
    // ordered comparison with NaN is false and a test such as x > limit lets it pass.
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

std::unique_ptr<Command> CreateCommand(CommandId id)
{
    // The id is tested before it becomes an index: Invalid is -1 and would read in front of the
    // array. An empty row keeps its id's place in the table and gives null here.
    if (!IsValid(id) || !classes[int(id)].make)
        return nullptr;
    return classes[int(id)].make();
}

std::size_t GetCommandObjectSize(CommandId id)
{
    return IsValid(id) ? classes[int(id)].objectSize : 0;
}

std::string_view GetCommandName(CommandId id)
{
    // The name comes from the enum's own list and not from the class table, so an id with an empty
    // row would still have one.
    return IsValid(id) ? EnumName(id) : std::string_view();
}

// The tests run upwards and each relies on the ones before it. SimulationUpdated, number 8, is
// above TogglePausedMessage at 7 but not above TogglePaused at 10, so it is ToHost;
// InGameChatMessage, 14, passes every test and ends as Simulation. An id inserted into the enum
// takes the class of the range that it lands in.
CommandReceiveClass GetCommandReceiveClass(CommandId id)
{
    if (!IsValid(id))
        return CommandReceiveClass::Invalid;
    if (id <= CommandId::TogglePausedMessage)
        return CommandReceiveClass::Session;
    if (id <= CommandId::TogglePaused)
        return CommandReceiveClass::ToHost;
    if (id == CommandId::LobbyChatMessage)
        return CommandReceiveClass::LobbyChat;
    return CommandReceiveClass::Simulation;
}

bool GetClientReceiveAction(CommandReceiveClass receiveClass, CommandReceiveAction& action)
{
    switch (receiveClass)
    {
    case CommandReceiveClass::ToHost:
        action = CommandReceiveAction::Execute;
        return true;
    case CommandReceiveClass::LobbyChat:
        action = CommandReceiveAction::SendToAll;
        return true;
    case CommandReceiveClass::Simulation:
        action = CommandReceiveAction::AddToPending;
        return true;
    case CommandReceiveClass::Session:
    case CommandReceiveClass::Invalid:
        break;
    }
    // `action` is left as the caller had it, so it may be used only after a true result. A receive
    // class without a case of its own ends here as well.
    return false;
}

} // namespace Velk
