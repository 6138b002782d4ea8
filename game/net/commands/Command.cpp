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

template<class Class>
std::unique_ptr<Command> Make()
{
    return std::make_unique<Class>();
}

using CommandFactory = std::unique_ptr<Command> (*)();

/// By id; null for an id whose command this program cannot carry out.
constexpr CommandFactory factories[] = {
    Make<StartGameCommand>,                             // StartGame
    Make<UpdateSimulationCommand>,                      // UpdateSimulation
    Make<ChangePlayerSetupSlotCommand>,                 // ChangePlayerSetupSlot
    Make<ChangeClientPlayerSetupTypeCommand>,           // ChangeClientPlayerSetupType
    Make<SetGalaxyCreationInfoCommand>,                 // SetGalaxyCreationInfo
    Make<UpdateGameServerMigrationCommand>,             // UpdateGameServerMigration
    Make<UpdatePlayerClientInfoCommand>,                // UpdatePlayerClientInfo
    Make<TogglePausedMessageCommand>,                   // TogglePausedMessage
    Make<SimulationUpdatedCommand>,                     // SimulationUpdated
    Make<RequestChangePlayerSetupSlotCommand>,          // RequestChangePlayerSetupSlot
    Make<TogglePausedCommand>,                          // TogglePaused
    Make<LobbyChatMessageCommand>,                      // LobbyChatMessage
    Make<InGamePlayerDisconnectedCommand>,              // InGamePlayerDisconnected
    Make<SaveGameCommand>,                              // SaveGame
    Make<InGameChatMessageCommand>,                     // InGameChatMessage
    Make<RequestAllianceChangeCommand>,                 // RequestAllianceChange
    Make<AddRemovePlanetModuleCommand>,                 // AddRemovePlanetModule
    Make<RenameEntityCommand>,                          // RenameEntity
    Make<AddResearchUpgradeCommand>,                    // AddResearchUpgrade
    Make<RemoveResearchUpgradeCommand>,                 // RemoveResearchUpgrade
    Make<AddCapitalShipRequestCommand>,                 // AddCapitalShipRequest
    Make<RemoveCapitalShipRequestCommand>,              // RemoveCapitalShipRequest
    Make<AddFrigateRequestCommand>,                     // AddFrigateRequest
    Make<RemoveFrigateRequestCommand>,                  // RemoveFrigateRequest
    Make<IncreaseCapitalAbilityLevelCommand>,           // IncreaseCapitalAbilityLevel
    Make<SetCapitalShipUseAbilityCommand>,              // SetCapitalShipUseAbility
    Make<SetCapitalShipsAttackTargetCommand>,           // SetCapitalShipsAttackTarget
    Make<SetCapitalShipsMoveToTargetCommand>,           // SetCapitalShipsMoveToTarget
    Make<SetCapitalShipsStopCommand>,                   // SetCapitalShipsStop
    Make<SetAbilityAutoCastCommand>,                    // SetAbilityAutoCast
    Make<ToggleCapitalShipItemCommand>,                 // ToggleCapitalShipItem
    Make<ToggleScuttleCapitalShipCommand>,              // ToggleScuttleCapitalShip
    Make<TradeResourceCommand>,                         // TradeResource
    Make<ChangeCapitalShipQueuedPurchasedLevelCommand>, // ChangeCapitalShipQueuedPurchasedLevel
    Make<ChangePlayerBountyCommand>,                    // ChangePlayerBounty
    Make<ChangeSquadRequestCommand>,                    // ChangeSquadRequest
    Make<ChangePlanetUpgradeQueuedLevelCommand>,        // ChangePlanetUpgradeQueuedLevel
    Make<ChangeMarketCommand>,                          // ChangeMarket
    Make<LaunchOrDockSquadCommand>,                     // LaunchOrDockSquad
    Make<MoveToRallyPointCommand>,                      // MoveToRallyPoint
    Make<PingCommand>,                                  // Ping
    Make<PingAllyRequestCommand>,                       // PingAllyRequest
    Make<ChangeAutoAttackRangeCommand>,                 // ChangeAutoAttackRange
    Make<ChangeCohesionRangeCommand>,                   // ChangeCohesionRange
    Make<ToggleAutoAttackCommand>,                      // ToggleAutoAttack
    Make<ToggleAutoJoinFleetCommand>,                   // ToggleAutoJoinFleet
    Make<SetGroupHyperspaceStateCommand>,               // SetGroupHyperspaceState
    Make<SyncErrorDetectedCommand>,                     // SyncErrorDetected
    Make<SetShipsRetreatCommand>,                       // SetShipsRetreat
    Make<CreateFleetCommand>,                           // CreateFleet
    Make<DisbandFleetCommand>,                          // DisbandFleet
};
static_assert(std::size(factories) == std::size_t(CommandId::Count));

/// The player who owns the entity; an ability belongs to the owner of what has it.
int GetCommandOwnerIndex(Entity& entity)
{
    if (const IAbility* ability = entity.GetIAbility(); ability && ability->GetOwner())
        return GetOwnerPlayerIndex(ability->GetOwner());
    return GetOwnerPlayerIndex(&entity);
}

} // namespace

void* Command::operator new(std::size_t size)
{
    return CommandPool::Allocate(size);
}

void Command::operator delete(void* block, std::size_t size)
{
    CommandPool::Free(block, size);
}

bool Command::IsOwnedBySender(Entity& entity) const
{
    return IsSender(GetCommandOwnerIndex(entity));
}

void Command::CollectOwnedEntities(const CommandSystem& commands, const EntityIntList& ids, EntityList& out,
                                   EntityInterface feature) const
{
    for (int id : ids)
    {
        Entity* entity = FindCommandEntity(commands.GetGalaxy(), id);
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
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

std::unique_ptr<Command> CreateCommand(CommandId id)
{
    if (!IsValid(id) || !factories[int(id)])
        return nullptr;
    return factories[int(id)]();
}

std::string_view GetCommandName(CommandId id)
{
    return IsValid(id) ? EnumName(id) : std::string_view();
}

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
    return false;
}

} // namespace Velk
