#include "game/net/commands/Command.h"

#include "engine/foundation/math/Vector3.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandPool.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/UpdateSimulationCommand.h"
#include "game/net/commands/orders/SetCapitalShipUseAbilityCommand.h"
#include "game/net/commands/orders/SetCapitalShipsAttackTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/orders/SetCapitalShipsStopCommand.h"
#include "game/net/commands/orders/SetGroupHyperspaceStateCommand.h"
#include "game/net/commands/orders/SetShipsRetreatCommand.h"
#include "game/net/commands/settings/ChangeAutoAttackRangeCommand.h"
#include "game/net/commands/settings/SetAbilityAutoCastCommand.h"
#include "game/net/commands/settings/ToggleAutoAttackCommand.h"
#include "game/net/commands/settings/ToggleAutoJoinFleetCommand.h"
#include "game/net/commands/settings/ToggleCapitalShipItemCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "game/player/IPlayer.h"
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
    nullptr,                                  // StartGame
    Make<UpdateSimulationCommand>,            // UpdateSimulation
    nullptr,                                  // ChangePlayerSetupSlot
    nullptr,                                  // ChangeClientPlayerSetupType
    nullptr,                                  // SetGalaxyCreationInfo
    nullptr,                                  // UpdateGameServerMigration
    nullptr,                                  // UpdatePlayerClientInfo
    nullptr,                                  // TogglePausedMessage
    nullptr,                                  // SimulationUpdated
    nullptr,                                  // RequestChangePlayerSetupSlot
    nullptr,                                  // TogglePaused
    nullptr,                                  // LobbyChatMessage
    nullptr,                                  // InGamePlayerDisconnected
    Make<SaveGameCommand>,                    // SaveGame
    nullptr,                                  // InGameChatMessage
    nullptr,                                  // RequestAllianceChange
    nullptr,                                  // AddRemovePlanetModule
    nullptr,                                  // RenameEntity
    nullptr,                                  // AddResearchUpgrade
    nullptr,                                  // RemoveResearchUpgrade
    nullptr,                                  // AddCapitalShipRequest
    nullptr,                                  // RemoveCapitalShipRequest
    nullptr,                                  // AddFrigateRequest
    nullptr,                                  // RemoveFrigateRequest
    nullptr,                                  // IncreaseCapitalAbilityLevel
    Make<SetCapitalShipUseAbilityCommand>,    // SetCapitalShipUseAbility
    Make<SetCapitalShipsAttackTargetCommand>, // SetCapitalShipsAttackTarget
    Make<SetCapitalShipsMoveToTargetCommand>, // SetCapitalShipsMoveToTarget
    Make<SetCapitalShipsStopCommand>,         // SetCapitalShipsStop
    Make<SetAbilityAutoCastCommand>,          // SetAbilityAutoCast
    Make<ToggleCapitalShipItemCommand>,       // ToggleCapitalShipItem
    Make<ToggleScuttleCapitalShipCommand>,    // ToggleScuttleCapitalShip
    nullptr,                                  // TradeResource
    nullptr,                                  // ChangeCapitalShipQueuedPurchasedLevel
    nullptr,                                  // ChangePlayerBounty
    nullptr,                                  // ChangeSquadRequest
    nullptr,                                  // ChangePlanetUpgradeQueuedLevel
    nullptr,                                  // ChangeMarket
    nullptr,                                  // LaunchOrDockSquad
    nullptr,                                  // MoveToRallyPoint
    nullptr,                                  // Ping
    nullptr,                                  // PingAllyRequest
    Make<ChangeAutoAttackRangeCommand>,       // ChangeAutoAttackRange
    nullptr,                                  // ChangeCohesionRange
    Make<ToggleAutoAttackCommand>,            // ToggleAutoAttack
    Make<ToggleAutoJoinFleetCommand>,         // ToggleAutoJoinFleet
    Make<SetGroupHyperspaceStateCommand>,     // SetGroupHyperspaceState
    nullptr,                                  // SyncErrorDetected
    Make<SetShipsRetreatCommand>,             // SetShipsRetreat
    nullptr,                                  // CreateFleet
    nullptr,                                  // DisbandFleet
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
