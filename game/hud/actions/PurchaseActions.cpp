/*
 * Turns purchase keys into commands for ships, planet modules, extractors, planet upgrades,
 * squads, abilities and capital ship levels. A handler finds who acts through the eligibility
 * queries and what is bought through the table's row, then sends commands instead of changing the
 * entities itself. Squad requests go to every eligible entity of the selection, the other
 * purchases to the sub-selected entity or the planet related to it. Where an entity or definition
 * is needed and missing, the key does nothing.
 */
#include "game/hud/actions/PurchaseActions.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/services/Settings.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/net/commands/requests/AddRemovePlanetModuleCommand.h"
#include "game/net/commands/requests/ChangeCapitalShipQueuedPurchasedLevelCommand.h"
#include "game/net/commands/requests/ChangePlanetUpgradeQueuedLevelCommand.h"
#include "game/net/commands/requests/IncreaseCapitalAbilityLevelCommand.h"
#include "game/net/commands/requests/ShipRequestCommand.h"
#include "game/net/commands/settings/ChangeSquadRequestCommand.h"
#include "game/net/commands/settings/ToggleCapitalShipItemCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/ships/IModuleConstructor.h"

namespace Velk
{
namespace
{

/// The item of the capital ship that its item toggle switches: the automatic spending of its ability points.
constexpr int autoSpendAbilityPointsItem = 0;

bool IsBeingScuttled(Entity& entity)
{
    const IScuttle* scuttle = entity.GetIScuttle();
    return scuttle && scuttle->IsScuttleActive();
}

// A request carries a planet and a ship but no number, so one command is sent for each ship: a
// count of 5 sends five, and a count of zero or less sends none. CommandType may add or remove, as
// long as its Set takes the same two arguments.
template<class CommandType>
void SendShipRequests(CommandSystem& commands, Entity& planet, const EntityDefName& ship, int count)
{
    for (int sent = 0; sent < count; ++sent)
    {
        CommandType request;
        request.Set(planet.GetID(), ship);
        commands.SendCommand(request);
    }
}

} // namespace

// The modifier key is read at the moment of the call. Most callers use the result as the number to
// buy or cancel; CancelModules uses it as an upper limit.
int GetBuildCountPerPress()
{
    const EconomyData& economy = GameplayConstantsSystem::Get().economyData;
    return UserInterface::Get().IsModifierKeyDown() ? economy.buildCountLargePerButtonPress
                                                    : economy.buildCountSmallPerButtonPress;
}

EntityList CollectUnfinishedModules(Entity& planet, const EntityDefName& definition, int maxCount)
{
    EntityList collected;
    const IPlanet* modules = planet.GetIPlanet();
    if (!modules)
        return collected;
    for (Entity* module : modules->GetModules().GetAllModules())
    {
        // Tested before a module is taken, so a limit of zero collects nothing. With five matches
        // and a limit of 2, the first two in the planet's module order are taken.
        if (collected.GetCount() >= maxCount)
            break;
        // Modules already being scuttled are left out so that they do not use up the limit. The
        // entries are taken to be modules: GetIPlanetModule is used without a null test.
        if (module->GetDefinition().GetName() == definition && !module->GetIPlanetModule()->IsConstructionFinished() &&
            !IsBeingScuttled(*module))
            collected.PushBack(module);
    }
    return collected;
}

PlanetUpgradePathType GetUpgradePathForAction(UserInputID input)
{
    return GetUserInputInfo(input).upgradePath;
}

void PurchaseActions::RequestCapitalShips(const UserInputInfo& action)
{
    RequestShips(action, true);
}

void PurchaseActions::RequestFrigates(const UserInputInfo& action)
{
    RequestShips(action, false);
}

void PurchaseActions::RequestShips(const UserInputInfo& action, bool isCapitalShip)
{
    const UserInterface& userInterface = UserInterface::Get();
    // A selected factory serves as well as its planet, since the query returns the planet for
    // both.
    Entity* planet =
        GetEntityForAction(selection, isCapitalShip ? ActionKind::BuildCapitalShip : ActionKind::BuildFrigate);
    const EntityDefName ship = isCapitalShip ? userInterface.GetCapitalShipDefForAction(action.id, false)
                                             : userInterface.GetFrigateDefForAction(action.id);
    if (!planet || !ship.IsSet())
        return;
    const int count = GetBuildCountPerPress();
    // The two Build families add to the queue; whatever other family reaches this method removes
    // from it. A new row bound to these handlers therefore cancels ships unless its family is
    // named in this chain.
    if (action.family == UserActionFamily::BuildCapitalShip)
        SendShipRequests<AddCapitalShipRequestCommand>(commands, *planet, ship, count);
    else if (isCapitalShip)
        SendShipRequests<RemoveCapitalShipRequestCommand>(commands, *planet, ship, count);
    else if (action.family == UserActionFamily::BuildFrigate)
        SendShipRequests<AddFrigateRequestCommand>(commands, *planet, ship, count);
    else
        SendShipRequests<RemoveFrigateRequestCommand>(commands, *planet, ship, count);
}

void PurchaseActions::BuildModules(const UserInputInfo& action)
{
    UserInterface& userInterface = UserInterface::Get();
    const EntityDefName module = userInterface.GetPlanetModuleDefForAction(action.id, false);
    Entity* planet = GetEntityForAction(selection, ActionKind::BuildModule);
    if (!module.IsSet() || !planet)
        return;

    const bool needsPosition = planet->GetIPlanet()->GetModules().NeedsPlacementPosition(module);
    const Settings& settings = Settings::Get();
    // The first setting places every module automatically, the second only those that need no
    // position. With the second alone switched on, a module that needs a position still goes to
    // placement mode.
    const bool isAutoPlaced = settings.GetBool(SettingKey::IsAutoPlaceModuleActive) ||
                              (settings.GetBool(SettingKey::AlwaysAutoPlaceExtractors) && !needsPosition);
    if (isAutoPlaced)
    {
        // The simulation finds a place for each module itself.
        AddRemovePlanetModuleCommand build;
        // The whole count travels in one command, unlike ship requests. The -1 stands where
        // BuildExtractor gives an asteroid's ID, as no asteroid is meant here.
        build.SetBuild(planet->GetID(), GalaxyPosition(), module, -1, GetBuildCountPerPress(), needsPosition);
        commands.SendCommand(build);
    }
    else
        userInterface.EnterModulePlacementMode(planet, module);

    // The planet may have been reached through a module constructor, in which case the constructor
    // acknowledges the order. It does so in placement mode as well, before a place has been
    // chosen.
    Entity* subSelected = selection.GetSubSelectedEntity();
    if (subSelected && IsModuleConstructor(*subSelected))
        if (IUnitSound* sound = subSelected->GetIUnitSound())
            sound->PlayEventSound(IUnitSoundDefinition::UnitSoundEvent::OnGeneralOrderIssued);
}

void PurchaseActions::CancelModules(const UserInputInfo& action)
{
    const EntityDefName module = UserInterface::Get().GetPlanetModuleDefForAction(action.id, false);
    Entity* planet = GetEntityForAction(selection, ActionKind::BuildModule);
    if (!module.IsSet() || !planet)
        return;
    // The press's count is a limit here: with three unfinished modules and a count of 5, all three
    // are cancelled.
    const EntityList unfinished = CollectUnfinishedModules(*planet, module, GetBuildCountPerPress());
    if (unfinished.IsEmpty())
        return;
    AddRemovePlanetModuleCommand removal;
    // One command type serves both building and removing, so the building half is filled with -1
    // and an unset definition, and the modules to cancel go into the removals.
    removal.SetBuild(-1, GalaxyPosition(), EntityDefName(), -1, -1, false);
    removal.GetRemovals() = BuildEntityIdList(unfinished);
    commands.SendCommand(removal);
}

void PurchaseActions::BuildExtractor(const UserInputInfo& /*action*/)
{
    Entity* asteroid = GetEntityForAction(selection, ActionKind::ResourceAsteroidEntity);
    if (!asteroid || asteroid != selection.GetSubSelectedEntity())
        return;
    Entity* planet = asteroid->GetIChild() ? asteroid->GetIChild()->GetPlanet() : nullptr;
    // The extractor's definition depends on the asteroid's owner, so it is asked of the asteroid
    // and not of the interface as other modules are.
    const EntityDefName extractor = asteroid->GetIResourceAsteroid()->GetExtractorDefName(GetOwnerPlayer(asteroid));
    if (!planet || !extractor.IsSet())
        return;
    AddRemovePlanetModuleCommand build;
    // The asteroid's ID says where the extractor belongs, so the position stays at its default.
    // The count is 1 whether or not the modifier key is held.
    build.SetBuild(planet->GetID(), GalaxyPosition(), extractor, asteroid->GetID(), 1, false);
    commands.SendCommand(build);
}

void PurchaseActions::CancelExtractor(const UserInputInfo& /*action*/)
{
    // An extractor is cancelled by scuttling it, which refunds what it has cost so far.
    Entity* asteroid = GetEntityForAction(selection, ActionKind::ResourceAsteroidEntity);
    // An asteroid without an extractor leaves this null, and there is nothing to cancel.
    Entity* extractor = asteroid ? asteroid->GetIResourceAsteroid()->GetExtractor() : nullptr;
    if (!extractor || asteroid != selection.GetSubSelectedEntity())
        return;
    ToggleScuttleCapitalShipCommand scuttle;
    // The ID is the extractor's, not that of the selected asteroid.
    scuttle.SetEntity(extractor->GetID());
    commands.SendCommand(scuttle);
}

void PurchaseActions::ChangeUpgradeQueue(const UserInputInfo& action)
{
    Entity* planet = GetEntityForAction(selection, ActionKind::PlanetEntity);
    if (!planet || planet != selection.GetSubSelectedEntity())
        return;
    ChangePlanetUpgradeQueuedLevelCommand upgrade;
    // The family UpgradePlanet gives true and any other false, so this one handler serves both
    // directions of the queue. One press changes the queue by one command, whatever the modifier
    // key.
    upgrade.Set(planet->GetID(), int(GetUpgradePathForAction(action.id)),
                action.family == UserActionFamily::UpgradePlanet);
    commands.SendCommand(upgrade);
}

void PurchaseActions::ChangeSquadRequests(const UserInputInfo& action)
{
    const int count = GetBuildCountPerPress();
    // Gathered once before the loop, so that every command of the press names the same owners. A
    // selected planet brings in its modules that keep squads.
    const EntityList owners = GetSelectedEntitiesForAction(selection, ActionKind::Squads);
    const bool isAdded = action.family == UserActionFamily::BuildSquad;
    const int squadType = action.slot;
    for (int sent = 0; sent < count; ++sent)
    {
        ChangeSquadRequestCommand request;
        request.GetSquadOwners() = BuildEntityIdList(owners);
        request.SetSquadTypeIndex(squadType);
        // The count becomes repeated commands and not a larger delta: a count of 5 sends five
        // commands of 1, or of -1 when squads are cancelled.
        request.SetDelta(isAdded ? 1 : -1);
        commands.SendCommand(request);
    }
}

void PurchaseActions::UpgradeAbility(const UserInputInfo& action)
{
    const int slot = action.slot;
    Entity* ship = GetEntityForAction(selection, ActionKind::CapitalShipEntity);
    const IAbilityContainer* abilities = ship ? ship->GetIAbilityContainer() : nullptr;
    // The abilities are null when there is no ship, so passing this test also proves the ship that
    // is used below. A slot without an ability sends nothing.
    if (!abilities || !abilities->GetAbility(slot))
        return;
    IncreaseCapitalAbilityLevelCommand upgrade;
    upgrade.Set(ship->GetID(), slot);
    commands.SendCommand(upgrade);
}

void PurchaseActions::ToggleAutoSpending(const UserInputInfo& /*action*/)
{
    Entity* ship = GetEntityForAction(selection, ActionKind::CapitalShipEntity);
    if (!ship)
        return;
    ToggleCapitalShipItemCommand toggle;
    toggle.SetShip(ship->GetID());
    toggle.SetItem(autoSpendAbilityPointsItem);
    commands.SendCommand(toggle);
}

void PurchaseActions::QueueNextLevel(const UserInputInfo& /*action*/)
{
    ChangeQueuedPurchasedLevel(true);
}

void PurchaseActions::CancelNextLevel(const UserInputInfo& /*action*/)
{
    ChangeQueuedPurchasedLevel(false);
}

// Shared by the keys that queue and cancel a level, which differ only in the flag that the command
// carries. Each press sends a single command, and the modifier key plays no part.
void PurchaseActions::ChangeQueuedPurchasedLevel(bool doIncrease)
{
    Entity* ship = GetEntityForAction(selection, ActionKind::CapitalShipEntity);
    if (!ship)
        return;
    ChangeCapitalShipQueuedPurchasedLevelCommand purchase;
    purchase.Set(ship->GetID(), doIncrease);
    commands.SendCommand(purchase);
}

} // namespace Velk
