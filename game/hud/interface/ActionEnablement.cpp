/*
 * Works out whether a HUD action can be used right now, and which ship or module a build slot
 * stands for. IsEnabledForSelection sorts actions by family and then by input ID, hands most of
 * them to a helper, and allows what neither switch names. The helpers start from the current
 * selection, find the entity concerned and turn the answer of its own component into a bool. Their
 * notify flag lets that component report why it refuses, while the pending-values setting goes
 * into the counts and checks that depend on it. The last two methods choose a rival for a bounty
 * and send the order to raise it.
 */
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/pirates/PirateRaidSystem.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/AbilityRefusals.h"
#include "game/hud/actions/PurchaseActions.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/planets/upgrades/PlanetUpgrade.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
namespace
{

using enum UserInputID;

/// The slots of a build page. The planet modules have actions for both of their pages, one for each orbit, their
/// slots numbered on across the pages; the frigates' one page of actions serves the page that their panel shows.
constexpr int slotsPerBuildPage = 10;

// Build and cancel actions come as pairs of families over the same slots, so one lookup can serve
// both.
bool IsFamily(const UserInputInfo& action, UserActionFamily first, UserActionFamily second)
{
    return action.family == first || action.family == second;
}

/// The entry of a build page, empty past its end.
template<class Page>
EntityDefName GetPageEntry(const Page& page, int slot)
{
    // Needs a slot of zero or more. On a page of 6 entries slot 5 gives the last one, while slot 6
    // gives an unset name that callers detect with IsSet.
    return slot < page.GetCount() ? page[slot] : EntityDefName();
}

// Folds a null entity and an entity without a planet component into one null result, so callers
// need a single test. The modules stay the property of the planet.
PlanetModules* GetModulesOf(Entity* planet)
{
    IPlanet* modules = planet ? planet->GetIPlanet() : nullptr;
    return modules ? &modules->GetModules() : nullptr;
}

} // namespace

// The build slots.

const PlayerDefEntities* UserInterface::GetLocalRaceEntities() const
{
    // Null while there is no local player, which each of the slot lookups below turns into an
    // unset name.
    Entity* player = GetLocalPlayer();
    return player ? &player->GetIPlayer()->GetRace().entities : nullptr;
}

// Gives an unset name when there is no local race, when the action belongs to another family, or
// when the panel test fails. Enablement checks pass false for checkPanel.
EntityDefName UserInterface::GetCapitalShipDefForAction(UserInputID input, bool checkPanel) const
{
    const PlayerDefEntities* race = GetLocalRaceEntities();
    const UserInputInfo& action = GetUserInputInfo(input);
    if (!race || !IsFamily(action, UserActionFamily::BuildCapitalShip, UserActionFamily::CancelCapitalShip) ||
        !IsPanelOpen(ManagementPanel::PlanetCapitalShips, checkPanel))
        return {};
    // Capital ships use page 0 alone, so the slot is the index into it without any conversion.
    return GetPageEntry(race->capitalShipInfo.pages[0], action.slot);
}

// Has no checkPanel parameter because the open panel is part of the answer. Slot 3 means entry 3
// of page 0 under PlanetFrigates0, but entry 3 of page 1 under PlanetFrigates1.
EntityDefName UserInterface::GetFrigateDefForAction(UserInputID input) const
{
    const PlayerDefEntities* race = GetLocalRaceEntities();
    const UserInputInfo& action = GetUserInputInfo(input);
    if (!race || !IsFamily(action, UserActionFamily::BuildFrigate, UserActionFamily::CancelFrigate))
        return {};
    // With neither frigate panel showing the slot has no meaning, so the lookup ends with an unset
    // name instead of falling back to page 0.
    int page = 0;
    if (IsPanel(ManagementPanel::PlanetFrigates1))
        page = 1;
    else if (!IsPanel(ManagementPanel::PlanetFrigates0))
        return {};
    return GetPageEntry(race->frigateInfo.pages[page], action.slot);
}

EntityDefName UserInterface::GetPlanetModuleDefForAction(UserInputID input, bool checkPanel) const
{
    const PlayerDefEntities* race = GetLocalRaceEntities();
    const UserInputInfo& action = GetUserInputInfo(input);
    if (!race || !IsFamily(action, UserActionFamily::BuildModule, UserActionFamily::CancelModule))
        return {};
    // Slot 7 stays on page 0 as entry 7, while slot 13 becomes page 1 and, further down, entry 3.
    // The panel is chosen from the same page number, so the two must change together.
    const int page = action.slot / slotsPerBuildPage;
    const ManagementPanel panel =
        page == 0 ? ManagementPanel::PlanetModulesOrbit0 : ManagementPanel::PlanetModulesOrbit1;
    if (!IsPanelOpen(panel, checkPanel))
        return {};
    return GetPageEntry(race->planetModuleInfo.pages[page], action.slot % slotsPerBuildPage);
}

// Enablement of the actions that the selection performs.

Entity* UserInterface::GetShipFactoryPlanet(bool isCapitalShip) const
{
    // The two kinds of ship are separate action kinds, so the same selection may give a planet for
    // one and null for the other.
    return GetEntityForAction(Selection::Get(),
                              isCapitalShip ? ActionKind::BuildCapitalShip : ActionKind::BuildFrigate);
}

// The family switch must run first: its cases return, so the second switch sees only the actions
// that are told apart by their ID.
bool UserInterface::IsEnabledForSelection(UserInputID input, bool notify) const
{
    const UserInputInfo& action = GetUserInputInfo(input);
    switch (action.family)
    {
    case UserActionFamily::UseAbility:
        return IsAbilityUseEnabled(action.slot, notify);
    case UserActionFamily::UpgradeAbility:
        return IsAbilityUpgradeEnabled(action.slot, notify);
    // Build and cancel share a helper, which looks at the family again to tell them apart.
    case UserActionFamily::BuildCapitalShip:
    case UserActionFamily::CancelCapitalShip:
    case UserActionFamily::BuildFrigate:
    case UserActionFamily::CancelFrigate:
        return IsShipBuildEnabled(action, notify);
    case UserActionFamily::BuildModule:
    case UserActionFamily::CancelModule:
        return IsModuleBuildEnabled(action, notify);
    case UserActionFamily::UpgradePlanet:
    case UserActionFamily::CancelPlanetUpgrade:
        return IsPlanetUpgradeEnabled(action, notify);
    case UserActionFamily::BuildSquad:
        return IsSquadBuildEnabled(action.slot);
    default:
        break;
    }

    const Selection& selection = Selection::Get();
    Entity* subSelected = selection.GetSubSelectedEntity();
    switch (input)
    {
    case SquadOwnerLaunchAll0:
    case SquadOwnerLaunchAll1:
    case SquadOwnerDockAll0:
    case SquadOwnerDockAll1:
    {
        // Only the first qualifying owner is asked, and its answer stands for the whole selection.
        // The emptiness test has to come before Front.
        const EntityList owners = GetSelectedEntitiesForAction(selection, ActionKind::Squads);
        return !owners.IsEmpty() && owners.Front()->GetISquadOwner()->CanLaunchSquads(notify);
    }
    case OpenManageSquadrons:
        // One owner that can hold squads is enough, even if it has none at the moment.
        for (Entity* entity : GetSelectedEntitiesForAction(selection, ActionKind::Squads))
            if (entity->GetISquadOwner()->GetMaxSquadCount() > 0)
                return true;
        return false;
    case OpenRenameWindow:
        return GetEntityForAction(selection, ActionKind::Rename) != nullptr;
    case PurchaseNextLevel:
    case CancelPurchaseNextLevel:
    {
        // The entity test comes before the ship is fetched, since the sub-selection may be null.
        // The game is required for cancelling too, although only the purchase reads its player
        // system.
        if (!CanEntityPerformAction(subSelected, ActionKind::CapitalShipEntity, true, false) || !game)
            return false;
        const ICapitalShip* ship = subSelected->GetICapitalShip();
        // Cancelling depends only on the queue, so it stays possible when the ship would refuse a
        // further level.
        if (input == CancelPurchaseNextLevel)
            return ship->GetQueuedPurchasedLevels(ArePendingValuesShown()) > 0;
        return ship->CanQueuePurchasedLevel(notify, ArePendingValuesShown(), game->GetGalaxy().GetPlayerSystem());
    }
    case OpenCapitalShipManagement:
    case OpenFrigateManagement0:
    case OpenFrigateManagement1:
    {
        // Both frigate inputs get the same answer: the page they open plays no part here, only
        // whether the planet has the matching factory.
        const bool isCapitalShip = input == OpenCapitalShipManagement;
        Entity* planet = GetShipFactoryPlanet(isCapitalShip);
        return planet &&
               planet->GetIPlanet()->GetShipManagement().HasShipFactory(isCapitalShip, true, GetPlanetNotices(notify));
    }
    case BuildResourceAsteroidExtractor:
        return IsExtractorBuildEnabled(subSelected, notify);
    case CancelBuildResourceAsteroidExtractor:
        // Cancelling needs an extractor on the asteroid, whereas building asks the modules of the
        // planet.
        return CanEntityPerformAction(subSelected, ActionKind::ResourceAsteroidEntity, true, false) &&
               subSelected->GetIResourceAsteroid()->GetExtractor();
    // An input without a case is enabled whatever is selected, so a new action that depends on the
    // selection needs its own case.
    default:
        return true;
    }
}

// Null stands for a silent check, either because the caller asked for one or because no game is
// there to hold notices. Whatever takes the result must accept null.
PlanetNotices* UserInterface::GetPlanetNotices(bool notify) const
{
    return notify && game ? &game->GetGalaxy().GetPlanetSystem().GetNotices() : nullptr;
}

bool UserInterface::IsAbilityUseEnabled(int slot, bool notify) const
{
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();
    // The order matters: the first test receives the pointer as it is, and the last one
    // dereferences it. The container is fetched only after all three have passed.
    const bool qualifies = CanEntityPerformAction(subSelected, ActionKind::UseAbility, false, false) &&
                           !IsEntityCargoShipExcludingConstructors(subSelected) &&
                           CanOrderEntity(*subSelected, ActionKind::UseAbility);
    const IAbility* ability = qualifies ? subSelected->GetIAbilityContainer()->FindAbilityPart(slot) : nullptr;
    // Covers an empty slot as well as a passive ability, which is refused without a message even
    // when notify is set.
    if (!ability || ability->GetDefinition().useCostType == UseCostType::Passive)
        return false;
    // Refusals are written to the events of the game, so without a game the status is asked
    // silently, as if notify were off.
    if (!notify || !game)
        return ability->GetCanUseStatus(false, nullptr, ArePendingValuesShown()) == CanUseAbilityStatus::CanUse;
    AbilityRefusals refusals(game->GetGameEvents());
    return ability->GetCanUseStatus(false, &refusals, ArePendingValuesShown()) == CanUseAbilityStatus::CanUse;
}

bool UserInterface::IsAbilityUpgradeEnabled(int slot, bool notify) const
{
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();
    // The container is tested here explicitly because the action kind asks only for a capital
    // ship, not for an entity that can use abilities.
    if (!CanEntityPerformAction(subSelected, ActionKind::CapitalShipEntity, true, false) ||
        !subSelected->GetIAbilityContainer() || !subSelected->GetIAbilityContainer()->GetAbility(slot))
        return false;
    return subSelected->GetICapitalShip()->CanUpgradeAbility(slot, notify, ArePendingValuesShown()) ==
           AbilityUpgradeStatus::Allowed;
}

// Needs both a planet with the right action and a ship behind the slot. For frigates the second
// part also means that one of their panels is showing.
bool UserInterface::IsShipBuildEnabled(const UserInputInfo& action, bool notify) const
{
    const bool isCapitalShip =
        IsFamily(action, UserActionFamily::BuildCapitalShip, UserActionFamily::CancelCapitalShip);
    Entity* planet = GetShipFactoryPlanet(isCapitalShip);
    const EntityDefName ship =
        isCapitalShip ? GetCapitalShipDefForAction(action.id, false) : GetFrigateDefForAction(action.id);
    if (!planet || !ship.IsSet())
        return false;
    const PlanetCapitalShipManagement& shipyard = planet->GetIPlanet()->GetShipManagement();
    const bool isPendingShown = ArePendingValuesShown();
    // Cancels are settled before the request status is asked, so a queued ship can still be
    // cancelled when another one would be refused. The count is for this ship type only.
    if (action.family == UserActionFamily::CancelCapitalShip)
        return shipyard.CountCapitalShipRequests(ship, isPendingShown) > 0;
    if (action.family == UserActionFamily::CancelFrigate)
        return shipyard.CountFrigateRequests(ship, isPendingShown) > 0;
    const ShipRequestCheck check = {.includePending = isPendingShown, .notices = GetPlanetNotices(notify)};
    const CanRequestShipStatus status = isCapitalShip ? shipyard.GetCanRequestCapitalShipStatus(ship, check)
                                                      : shipyard.GetCanRequestFrigateStatus(ship, check);
    return status == CanRequestShipStatus::CanRequest;
}

bool UserInterface::IsModuleBuildEnabled(const UserInputInfo& action, bool notify) const
{
    Entity* planet = GetEntityForAction(Selection::Get(), ActionKind::BuildModule);
    const EntityDefName module = GetPlanetModuleDefForAction(action.id, false);
    const PlanetModules* modules = GetModulesOf(planet);
    if (!modules || !module.IsSet())
        return false;
    // A single unfinished module of this type is enough to cancel, and the build status plays no
    // part in it.
    if (action.family == UserActionFamily::CancelModule)
        return !CollectUnfinishedModules(*planet, module, 1).IsEmpty();
    return modules->GetCanBuildModuleStatus(module, {.showMessages = notify}) == CanBuildPlanetModuleStatus::CanBuild;
}

bool UserInterface::IsPlanetUpgradeEnabled(const UserInputInfo& action, bool notify) const
{
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();
    if (!CanEntityPerformAction(subSelected, ActionKind::PlanetEntity, true, false))
        return false;
    // The upgrade path comes from the input ID, not from the slot. The planet test above must pass
    // first, because the component is used without another check.
    const PlanetUpgradePath& path = subSelected->GetIPlanet()->GetUpgrade().GetPath(GetUpgradePathForAction(action.id));
    if (action.family == UserActionFamily::CancelPlanetUpgrade)
        return path.GetQueuedStageCount(ArePendingValuesShown()) > 0;
    return path.GetCanQueueNextStageStatus(ArePendingValuesShown(), GetPlanetNotices(notify)) ==
           CanQueueNextStageStatus::CanQueue;
}

bool UserInterface::IsSquadBuildEnabled(int squadType) const
{
    // One suitable owner enables the action for the whole selection, and owners that cannot build
    // are passed over.
    for (Entity* entity : GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Squads))
    {
        const ISquadOwner* owner = entity->GetISquadOwner();
        // The action's slot is the index into squadTypes, where an unset entry means that this
        // owner has no such squad. An owner with a maximum of 4 and a count of 4 is full, with a
        // count of 3 it qualifies.
        if (owner->GetSquadOwnerDefinition().squadTypes[squadType].squad.IsSet() &&
            owner->GetMaxSquadCount() > owner->GetSquadCount(true))
            return true;
    }
    return false;
}

bool UserInterface::IsExtractorBuildEnabled(Entity* asteroid, bool notify) const
{
    if (!CanEntityPerformAction(asteroid, ActionKind::ResourceAsteroidEntity, true, false))
        return false;
    // An asteroid that is no child of anything gives a null planet, hence null modules and a
    // refusal at the end.
    Entity* planet = asteroid->GetIChild() ? asteroid->GetIChild()->GetPlanet() : nullptr;
    const PlanetModules* modules = GetModulesOf(planet);
    // The extractor is looked up for the local player, so the asteroid decides which module is
    // checked against its planet.
    const EntityDefName extractor = asteroid->GetIResourceAsteroid()->GetExtractorDefName(GetLocalPlayer());
    return modules && extractor.IsSet() &&
           modules->GetCanBuildModuleStatus(extractor, {.showMessages = notify}, asteroid) ==
               CanBuildPlanetModuleStatus::CanBuild;
}

// The pirates.

int UserInterface::FindHighestBountyTarget() const
{
    Entity* localPlayer = GetLocalPlayer();
    // The result is -1 whenever nobody can be chosen, so callers must not use it as an index
    // without a test.
    if (!localPlayer || game->GetGalaxy().GetPirateRaidSystem().GetState() == PirateRaidSystem::State::Inactive)
        return -1;
    const Galaxy& galaxy = game->GetGalaxy();
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerAlliance& alliance = localPlayer->GetIPlayer()->GetAlliance();
    Entity* pirateTarget = galaxy.GetPirateRaidSystem().GetTargetPlayer();
    const bool isPendingShown = ArePendingValuesShown();

    // Bounties of 0, 300 and 300 on players 1, 2 and 3 give player 2: player 1 is taken as a first
    // choice, 300 beats it, and the tie does not replace player 2. If all are 0, the first
    // candidate stands unless the pirates' target is also among them.
    float best = 0.0f;
    int result = -1;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        // Skips empty slots, the local player, partners in a mutual peace treaty and players who
        // have lost. The null test must stay ahead of the calls on the player.
        Entity* player = players.GetNormalPlayer(index);
        if (!player || player == localPlayer || !players.GetCurrentSetup().IsSlotOccupied(index) ||
            alliance.HasMutualAlliance(index, AllianceType::PeaceTreaty, isPendingShown) ||
            player->GetIPlayer()->HasLost())
            continue;
        const float bounty = players.GetTotalBountyOnPlayer(index, isPendingShown);
        if (bounty > best)
        {
            best = bounty;
            result = index;
        }
        // Without any bounty yet, the pirates' own target is the natural choice; a bounty placed later still wins.
        else if (bounty == 0.0f && best == 0.0f && (result == -1 || player == pirateTarget))
            result = index;
    }
    return result;
}

// Accepts the -1 that FindHighestBountyTarget returns for no target and then sends nothing. The
// bounty is not changed here, only ordered.
void UserInterface::ChangeBountyOnPlayer(int playerIndex)
{
    if (playerIndex != -1)
        orders->SendIncreaseBounty(playerIndex);
}

} // namespace Velk
