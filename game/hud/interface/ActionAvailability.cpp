/*
 * Decides which actions the interface offers for the current selection, which of them may be
 * performed now, and what the grid's shared states, such as an automatic attack range, show. Each
 * answer is worked out anew from the selection, the local player and the game. Availability passes
 * from the row's own flag to its family, then to its offer rule, and at last to a case by input.
 * Most states can be read with or without the player's pending changes, which
 * ArePendingValuesShown decides. When the selection changes, the targeting mode and the management
 * panel are settled first, and the HUD hears of it afterwards.
 */
#include "engine/core/debug/DebugMenu.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/net/commands/CommandSession.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameMode.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadOwner.h"

#include <optional>
#include <span>

namespace Velk
{
namespace
{

using enum UserInputID;

// Only the front order counts; later ones in the queue are ignored. An entity that takes no orders
// and one with an empty queue both give None, so callers need no check of their own.
OrderType GetCurrentOrderType(Entity& entity)
{
    const IOrder* orders = entity.GetIOrder();
    const IOrder::OrderSegment* front = orders ? orders->GetFrontOrder() : nullptr;
    return front ? front->order : OrderType::None;
}

/// The slot's ability of a passive kind: shown on the grid, never used by a key.
bool IsPassiveAbility(const IAbility& ability)
{
    return ability.GetDefinition().useCostType == UseCostType::Passive;
}

// Zero is tested first so that an empty list, 0 of 0, gives None and not All. Otherwise 3 of 3
// gives All and 2 of 3 gives Some.
SelectionShare CountShare(int counted, int total)
{
    if (counted == 0)
        return SelectionShare::None;
    return counted == total ? SelectionShare::All : SelectionShare::Some;
}

/// The shared answer of a range state: -1 for none, 0 when they differ, else 1 plus the first range.
template<class Range, class GetRange>
int GetRangeState(const EntityList& entities, GetRange getRange)
{
    // Must come before the read of the front entity below.
    if (entities.IsEmpty())
        return -1;
    const std::optional<Range> first = getRange(*entities.Front());
    // The first entity decides whether there is a state at all. The bounds 0 to 2 keep the result
    // within 1 to 3, which the tables of four texts rely on.
    if (!first || int(*first) < 0 || int(*first) > 2)
        return -1;
    // A later entity without a range is skipped and does not make the state mixed: ranges 1, none,
    // 1 give state 2, while 1, none, 2 give 0.
    for (Entity* entity : entities)
        if (const std::optional<Range> range = getRange(*entity); range && *range != *first)
            return 0;
    return int(*first) + 1;
}

/// The text of a range state 0 to 3 from its table; empty for none.
StringView GetRangeStateStringId(std::span<const StringView> ids, int state)
{
    // State 0, the mixed one, is a real entry of the table; -1 and whatever lies past its end give
    // the empty text.
    return state >= 0 && state < int(ids.size()) ? ids[state] : StringView();
}

// With no debug menu the option counts as on. The debug switch wins over the menu: once it
// disables automatic attacks, they are off whatever the menu says.
bool IsAutoAttackSwitchedOn()
{
    const DebugMenu* menu = DebugMenu::Find();
    const bool isToggledOn = !menu || menu->GetBool(DeveloperOption::EnableAutoAttack);
    return isToggledOn && !DebugSwitches::Get().autoAttackDisabled;
}

} // namespace

// Shared lookups.

Entity* UserInterface::GetLocalPlayer() const
{
    // The index has to be compared with none before it is used for the lookup. Callers must expect
    // null, both without a game and without a local player.
    const int index = LocalPlayer::Get().GetIndex();
    if (!game || index == LocalPlayer::none)
        return nullptr;
    return game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(index);
}

// With no interface, or one not yet started, the answer is true, whereas the member function below
// answers false when it has no game.
bool UserInterface::ArePendingValuesShownNow()
{
    const UserInterface* ui = Find();
    return !ui || !ui->IsStarted() || ui->ArePendingValuesShown();
}

bool UserInterface::ArePendingValuesShown() const
{
    // As the commands count them: not while the developers ask for the simulation's own values, nor while the server
    // role passes on.
    return game && !DebugSwitches::Get().forceShowSimulationValues && !game->GetCommands().GetSession().IsMigrating();
}

// One fitting entity among the selected is enough, and the panel must pass as well.
bool UserInterface::HasSelectionForAction(ActionKind kind, ManagementPanel panel, bool checkPanel) const
{
    return !GetSelectedEntitiesForAction(Selection::Get(), kind).IsEmpty() && IsPanelOpen(panel, checkPanel);
}

// Unlike the check above, this asks for the single entity that GetEntityForAction picks, not for
// any of the selected.
bool UserInterface::HasEntityForAction(ActionKind kind, ManagementPanel panel, bool checkPanel) const
{
    return GetEntityForAction(Selection::Get(), kind) && IsPanelOpen(panel, checkPanel);
}

// Availability.

bool UserInterface::IsUserInputActionAvailable(UserInputID input, bool checkPanel) const
{
    using ActionKind::CapitalShipEntity, ActionKind::FleetMember, ActionKind::Rename, ActionKind::Scuttle;
    using ManagementPanel::ManageTactics, ManagementPanel::None;
    // For what is no input the table gives a row held by nobody, so the test of the role turns it
    // away too.
    const UserInputInfo& action = GetUserInputInfo(input);
    if (action.role != UserInputRole::Action)
        return false;
    // This flag outranks everything below: neither the selection nor the open panel is looked at.
    if (action.isAlwaysOffered)
        return true;
    // An empty optional means that the family has no say and the next rule is asked; false is a
    // final refusal. A row in a family that is decided here therefore never reaches its own offer
    // rule.
    if (const std::optional<bool> family = FindFamilyActionAvailability(action, checkPanel))
        return *family;
    // Only a row whose offer is ByCase, the default, passes on to the switch.
    if (const std::optional<bool> row = FindRowActionAvailability(action, checkPanel))
        return *row;

    const Selection& selection = Selection::Get();
    switch (input)
    {
    // Both are offered without a game as well; only a connected one withholds them.
    case IncreaseGameSpeed:
    case DecreaseGameSpeed:
        // The speed is the host's to set in a network game.
        return !game || !game->IsConnected();
    case CameraFocus:
        return !selection.GetSelectedEntities().IsEmpty();
    case OpenRenameWindow:
    {
        Entity* subSelected = selection.GetSubSelectedEntity();
        return subSelected && subSelected->GetIName() && CanOrderEntity(*subSelected, Rename);
    }
    case DisbandFleet:
    {
        // One selected ship in a fleet is enough, even if the others are in none. The loop uses
        // the fleet member interface unchecked, and so relies on the list for this kind holding
        // only entities that have it.
        bool isAnyInFleet = false;
        for (Entity* entity : GetSelectedEntitiesForAction(selection, FleetMember))
            isAnyInFleet = isAnyInFleet || entity->GetIFleetMember()->GetFleet();
        return isAnyInFleet && IsPanelOpen(ManageTactics, checkPanel);
    }
    case ToggleScuttle:
        return CanEntityPerformAction(selection.GetSubSelectedEntity(), Scuttle, true, false);
    case ToggleAutoSpendAbilityPoints:
        return GetEntityForAction(selection, CapitalShipEntity) != nullptr;
    case SquadDock:
        return IsSingleSquadActionAvailable(false) && IsPanelOpen(None, checkPanel);
    case SquadLaunch:
        return IsSingleSquadActionAvailable(true) && IsPanelOpen(None, checkPanel);
    case PingAllyAttack:
    case PingAllyDefend:
    case PingAllyStop:
        return IsAllyRequestAvailable();
    // Setting and clearing share one rule, so the clearing is offered even where no rally point
    // has been set.
    case UserInputID::SetRallyPoint:
    case ClearRallyPoint:
        return IsRallyAvailable(checkPanel);
    // An action with no family rule, no offer rule and no case above is never available. A new row
    // needs one of these, or the flag that offers it always.
    default:
        return false;
    }
}

// Applies the rule in the table's row. An empty result, given for ByCase, leaves the decision to
// the caller's switch.
std::optional<bool> UserInterface::FindRowActionAvailability(const UserInputInfo& action, bool checkPanel) const
{
    switch (action.offer)
    {
    case UserActionOffer::ByCase:
        break;
    case UserActionOffer::ForEntity:
        return HasEntityForAction(action.offerKind, action.offerPanel, checkPanel);
    case UserActionOffer::ForSelection:
        return HasSelectionForAction(action.offerKind, action.offerPanel, checkPanel);
    case UserActionOffer::OnPanel:
        // The panel is the whole condition here, so checkPanel and the selection play no part.
        return IsPanel(action.offerPanel);
    }
    return std::nullopt;
}

// Building and cancelling share their answer in each pair, so a cancel stays offered wherever its
// build is. Families not listed give an empty result and fall through to the row's offer rule.
std::optional<bool> UserInterface::FindFamilyActionAvailability(const UserInputInfo& action, bool checkPanel) const
{
    using ManagementPanel::ManageSquadrons, ManagementPanel::None;
    switch (action.family)
    {
    case UserActionFamily::UseAbility:
    case UserActionFamily::AutoCastAbility:
        return IsAbilitySlotAvailable(action.slot) && IsPanelOpen(None, checkPanel);
    case UserActionFamily::UpgradeAbility:
        return HasEntityForAction(ActionKind::CapitalShipEntity, ManagementPanel::ManageInternals, checkPanel);
    case UserActionFamily::BuildCapitalShip:
    case UserActionFamily::CancelCapitalShip:
        // The definition found for the action's slot is itself the answer: a slot that leads to
        // none is not offered.
        return GetCapitalShipDefForAction(action.id, checkPanel).IsSet();
    case UserActionFamily::BuildFrigate:
    case UserActionFamily::CancelFrigate:
        return GetFrigateDefForAction(action.id).IsSet();
    case UserActionFamily::BuildModule:
    case UserActionFamily::CancelModule:
        return GetPlanetModuleDefForAction(action.id, checkPanel).IsSet();
    case UserActionFamily::UpgradePlanet:
    case UserActionFamily::CancelPlanetUpgrade:
        return HasEntityForAction(ActionKind::PlanetEntity, ManagementPanel::PlanetUpgrades, checkPanel);
    case UserActionFamily::BuildSquad:
    case UserActionFamily::RemoveSquad:
        return IsSquadTypeOffered(action.slot) && IsPanelOpen(ManageSquadrons, checkPanel);
    case UserActionFamily::LaunchAllSquads:
        // The two "all squads" families ask the same question with opposite flags. For one
        // selection and slot at most one of them is offered.
        return IsLaunchOrDockAllAvailable(action.slot, true) && IsPanelOpen(ManageSquadrons, checkPanel);
    case UserActionFamily::DockAllSquads:
        return IsLaunchOrDockAllAvailable(action.slot, false) && IsPanelOpen(ManageSquadrons, checkPanel);
    default:
        return std::nullopt;
    }
}

// Finds the slot's ability on the sub-selected entity, then asks whether the player may command
// it. Failing that, a passive ability is still shown to its owner. The last line tests the local
// player separately because an entity without an owner and a missing local player would otherwise
// compare as equal.
bool UserInterface::IsAbilitySlotAvailable(int slot) const
{
    Entity* caster = Selection::Get().GetSubSelectedEntity();
    const IAbilityContainer* abilities = caster ? caster->GetIAbilityContainer() : nullptr;
    const IAbility* ability = abilities ? abilities->FindAbilityPart(slot) : nullptr;
    // A level below 0 hides the slot, while level 0 still passes. Pending changes count where they
    // are shown.
    if (!ability || ability->GetLevel(ArePendingValuesShown()) < 0)
        return false;
    // Cargo ships other than constructors are never commandable here, though their passive
    // abilities can still pass the last test.
    const bool isCommandable =
        !IsEntityCargoShipExcludingConstructors(caster) && CanOrderEntity(*caster, ActionKind::UseAbility);
    if (isCommandable)
    {
        // The abilities of an orbit body depend on the local player having explored it. This
        // answer is final: an unexplored body does not go on to the rule for passives. Other
        // casters have no such condition.
        const IOrbitBody* body = caster->GetIOrbitBody();
        return !body || body->IsExploredByLocalPlayer();
    }
    // Passive abilities of the player's own entities stay in view even where they may not be commanded.
    return GetOwnerPlayer(caster) == GetLocalPlayer() && GetLocalPlayer() && IsPassiveAbility(*ability);
}

// The first selected owner stands for all of them, so a type that only a later owner has is not
// offered. The squad type indexes the definition's array directly and must be a valid slot.
bool UserInterface::IsSquadTypeOffered(int squadType) const
{
    const EntityList owners = GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Squads);
    if (owners.IsEmpty())
        return false;
    const ISquadOwner* first = owners.Front()->GetISquadOwner();
    return first && first->GetSquadOwnerDefinition().squadTypes[squadType].squad.IsSet();
}

// Chooses between launching and docking all squads of one type across the selected owners. As soon
// as one squad has a dock order in front, launching is offered and docking is not; with none, it
// is the reverse. With no squads of the type, neither is offered.
bool UserInterface::IsLaunchOrDockAllAvailable(int squadType, bool isLaunch) const
{
    const bool isPendingShown = ArePendingValuesShown();
    bool hasSquads = false;
    bool isAnyDocked = false;
    for (Entity* owner : GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Squads))
    {
        const SquadTypeInfo& info = owner->GetISquadOwner()->GetSquadTypeInfo(squadType);
        // The count is what the player has asked for, not what flies. With 2 requested and pending
        // changes of -1 and -1 it comes to 0, and the owner is skipped even if its squads still
        // exist.
        int count = info.requested;
        if (isPendingShown)
            for (const int change : info.pendingRequests)
                count += change;
        if (count <= 0)
            continue;
        hasSquads = true;
        // Only Dock counts, not AutoDock: a squad that docks by itself does not turn the offer to
        // launching. An owner whose squads are requested but not yet in this list still has
        // docking offered.
        for (Entity* squad : info.squads)
            isAnyDocked = isAnyDocked || GetCurrentOrderType(*squad) == OrderType::Dock;
    }
    return hasSquads && isAnyDocked == isLaunch;
}

bool UserInterface::IsSingleSquadActionAvailable(bool isLaunch) const
{
    const Selection& selection = Selection::Get();
    // A selected owner of squads rules out the single squad's actions, even when a squad is
    // selected with it.
    if (!GetSelectedEntitiesForAction(selection, ActionKind::Squads).IsEmpty())
        return false;
    Entity* squad = GetEntityForAction(selection, ActionKind::SquadEntity);
    // A squad without an owner can be neither docked nor launched.
    if (!squad || !squad->GetISquad()->GetSquadOwner())
        return false;
    // With Dock in front only launching is offered, with AutoDock neither, and with any other
    // order, or none, only docking.
    const OrderType order = GetCurrentOrderType(*squad);
    if (isLaunch)
        return order == OrderType::Dock;
    return order != OrderType::Dock && order != OrderType::AutoDock;
}

bool UserInterface::IsAllyRequestAvailable() const
{
    // Requests go to the owner of the sub-selected entity. An entity of no owner (-1), the local
    // player's own entities and those of players not at peace with him are refused.
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();
    const int owner = subSelected ? GetOwnerPlayerIndex(subSelected) : -1;
    Entity* localPlayer = GetLocalPlayer();
    if (owner == -1 || !localPlayer || owner == LocalPlayer::Get().GetIndex())
        return false;
    return localPlayer->GetIPlayer()->GetAlliance().IsAtPeaceWith(owner);
}

bool UserInterface::IsRallyAvailable(bool checkPanel) const
{
    // With units selected a right click means move, so the rally point is offered only without them.
    const Selection& selection = Selection::Get();
    return GetEntityForAction(selection, ActionKind::SetRallyPoint) &&
           GetSelectedEntitiesForAction(selection, ActionKind::Move).IsEmpty() &&
           IsPanelOpen(ManagementPanel::None, checkPanel);
}

// Enablement.

bool UserInterface::IsUserInputActionEnabled(UserInputID input, bool notify) const
{
    // Tests the limits that hold whatever is selected, then leaves the rest to
    // IsEnabledForSelection. Only that last step receives notify, so the refusals made here are
    // given without it.
    if (!IsValid(input))
        return false;
    const UserInputInfo& action = GetUserInputInfo(input);
    // While a recorded game plays, only rows marked for it go on.
    if (GameModeSystem::Get().IsPlayback() && !action.actsDuringPlayback)
        return false;
    Entity* localPlayer = GetLocalPlayer();
    // Nothing and WatchedPlayer continue to the checks below once met, but PlayerInGame is
    // answered in full here. Such an action is never asked about the selection, nor is notify used
    // for it.
    switch (action.need)
    {
    case UserActionNeed::Nothing:
        break;
    case UserActionNeed::WatchedPlayer:
        if (!localPlayer)
            return false;
        break;
    case UserActionNeed::PlayerInGame:
        return localPlayer && !localPlayer->GetIPlayer()->HasLost();
    }
    // Pinning needs only a selection, so it is settled before the general check.
    if (input == ToggleIsPinned)
        return !Selection::Get().GetSelectedEntities().IsEmpty();
    return IsEnabledForSelection(input, notify);
}

// The grid's states.

int UserInterface::GetAutoAttackRangeState() const
{
    // Read once, so that all entities are judged by the same kind of value.
    const bool isPendingShown = ArePendingValuesShown();
    // If all selected attackers have range 1, the state is 2 and its text is the third in the
    // table below. If one of them has range 2, the state is 0, the mixed one.
    return GetRangeState<AutoAttackRange>(GetSelectedEntitiesForAction(Selection::Get(), ActionKind::AutoAttackRange),
                                          [&](Entity& entity) -> std::optional<AutoAttackRange> {
                                              IAttacker* attacker = entity.GetIAttacker();
                                              // Without orders an attacker reports no range, as it
                                              // would if it could not attack.
                                              if (!attacker || !entity.GetIOrder())
                                                  return std::nullopt;
                                              const AutoAttackRange range = attacker->GetAutoAttackRange();
                                              return isPendingShown
                                                         ? attacker->GetPendingAutoAttackRanges().GetShown(range)
                                                         : range;
                                          });
}

// The range belongs to the fleet, not to the ship, so each entity in the list is followed to its
// fleet. A leader without a fleet has no range: in first place it leaves the whole state at -1,
// later it is passed over.
int UserInterface::GetCohesionRangeState() const
{
    const bool isPendingShown = ArePendingValuesShown();
    return GetRangeState<CohesionRange>(
        GetSelectedEntitiesForAction(Selection::Get(), ActionKind::CohesionRange),
        [&](Entity& leader) -> std::optional<CohesionRange> {
            Entity* fleetEntity = leader.GetIFleetMember() ? leader.GetIFleetMember()->GetFleet() : nullptr;
            IFleet* fleet = fleetEntity ? fleetEntity->GetIFleet() : nullptr;
            if (!fleet || !leader.GetIOrder())
                return std::nullopt;
            const CohesionRange range = fleet->GetCohesionRange();
            return isPendingShown ? fleet->GetPendingCohesionRanges().GetShown(range) : range;
        });
}

StringView UserInterface::GetAutoAttackRangeStateStringId(int state)
{
    // The order is bound to GetRangeState: the mixed text at 0, then the ranges 0, 1 and 2 at 1, 2
    // and 3. Moving an entry would show the wrong text without any error.
    static constexpr StringView ids[] = {
        u"IDS_CAPITALSHIPAUTOATTACKRANGESTATE_MIXED",
        u"IDS_CAPITALSHIPAUTOATTACKRANGESTATE_ALLNONE",
        u"IDS_CAPITALSHIPAUTOATTACKRANGESTATE_ALLLOCALAREA",
        u"IDS_CAPITALSHIPAUTOATTACKRANGESTATE_ALLGRAVITYWELL",
    };
    return GetRangeStateStringId(ids, state);
}

StringView UserInterface::GetCohesionRangeStateStringId(int state)
{
    // Follows the same order as the table above, with the mixed text first.
    static constexpr StringView ids[] = {
        u"IDS_FLEETCOHESIONRANGESTATE_MIXED",
        u"IDS_FLEETCOHESIONRANGESTATE_ALLNONE",
        u"IDS_FLEETCOHESIONRANGESTATE_ALLNEAR",
        u"IDS_FLEETCOHESIONRANGESTATE_ALLFAR",
    };
    return GetRangeStateStringId(ids, state);
}

SelectionShare UserInterface::GetAutoAttackState() const
{
    const EntityList attackers = GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Attack);
    // The global switch hides the ships' own settings: while it is off the share is None, even if
    // every attacker has its switch on.
    if (!IsAutoAttackSwitchedOn())
        return SelectionShare::None;
    const bool isPendingShown = ArePendingValuesShown();
    int counted = 0;
    for (Entity* entity : attackers)
    {
        // Used unchecked, which relies on the list for Attack holding only entities with an
        // attacker interface.
        IAttacker* attacker = entity->GetIAttacker();
        const bool isOn = attacker->IsAutoAttackEnabled();
        if (isPendingShown ? attacker->GetPendingAutoAttackSwitches().GetShown(isOn) : isOn)
            ++counted;
    }
    // The total is all attackers in the list, so 2 switched on of 5 give Some.
    return CountShare(counted, attackers.GetCount());
}

SelectionShare UserInterface::GetMovingState() const
{
    const EntityList movers = GetSelectedEntitiesForAction(Selection::Get(), ActionKind::Move);
    int counted = 0;
    for (Entity* entity : movers)
    {
        // Only the order in front counts: a unit that attacks now and moves later is not moving
        // yet.
        const OrderType order = GetCurrentOrderType(*entity);
        if (order == OrderType::MoveTolerance || order == OrderType::MoveArbitrary)
            ++counted;
    }
    return CountShare(counted, movers.GetCount());
}

// Reads the members' flags as they are; unlike the attack states, it takes no account of pending
// changes.
SelectionShare UserInterface::GetGroupHyperspaceState() const
{
    const EntityList members = GetSelectedEntitiesForAction(Selection::Get(), ActionKind::FormationMember);
    int counted = 0;
    for (Entity* member : members)
        if (member->GetIFormationMember()->GetMoveWithFormation())
            ++counted;
    return CountShare(counted, members.GetCount());
}

bool UserInterface::IsAutoSpendAbilityPointsOn() const
{
    Entity* ship = Selection::Get().GetSubSelectedEntity();
    // The check has to come first, since the ship may be null or no capital ship; only when it
    // passes is the interface read.
    return CanEntityPerformAction(ship, ActionKind::CapitalShipEntity, true, false) &&
           ship->GetICapitalShip()->IsAutoSpendAbilityPointsEnabled();
}

bool UserInterface::IsSubSelectedAutoAttackOn() const
{
    Entity* ship = Selection::Get().GetSubSelectedEntity();
    // Both conditions come before the attacker is read, so a null ship, one that may not attack or
    // the global switch each give false.
    if (!CanEntityPerformAction(ship, ActionKind::Attack, true, false) || !IsAutoAttackSwitchedOn())
        return false;
    IAttacker* attacker = ship->GetIAttacker();
    const bool isOn = attacker->IsAutoAttackEnabled();
    return ArePendingValuesShown() ? attacker->GetPendingAutoAttackSwitches().GetShown(isOn) : isOn;
}

// The same pattern as for automatic attacks, but no global switch takes part: only the ship's own
// setting and its pending change count.
bool UserInterface::IsSubSelectedAutoJoinFleetOn() const
{
    Entity* ship = Selection::Get().GetSubSelectedEntity();
    if (!CanEntityPerformAction(ship, ActionKind::FleetMember, true, false))
        return false;
    IFleetMember* member = ship->GetIFleetMember();
    const bool isOn = member->IsAutoJoinFleetEnabled();
    return ArePendingValuesShown() ? member->GetPendingAutoJoinSwitches().GetShown(isOn) : isOn;
}

// Panels.

bool UserInterface::IsManagementPanelValid(ManagementPanel panel) const
{
    using enum ManagementPanel;
    const Selection& selection = Selection::Get();
    switch (panel)
    {
    // None must stay valid for any selection, because it is what OnSelectionChanged falls back to.
    case None:
        return true;
    // Any selected owner of squads keeps this panel, while the panels below depend on the one
    // entity that GetEntityForAction picks.
    case ManageSquadrons:
        return !GetSelectedEntitiesForAction(selection, ActionKind::Squads).IsEmpty();
    case ManageInternals:
        return GetEntityForAction(selection, ActionKind::CapitalShipEntity);
    case ManageTactics:
        return GetEntityForAction(selection, ActionKind::AutoAttackRange);
    case PlanetCapitalShips:
        return GetEntityForAction(selection, ActionKind::BuildCapitalShip);
    case PlanetFrigates0:
    case PlanetFrigates1:
        return GetEntityForAction(selection, ActionKind::BuildFrigate);
    case PlanetModulesOrbit0:
    case PlanetModulesOrbit1:
        return GetEntityForAction(selection, ActionKind::BuildModule);
    case PlanetUpgrades:
        return GetEntityForAction(selection, ActionKind::PlanetEntity);
    case Count:
        break;
    }
    return false;
}

// The planet module test limits this to hangars that are modules; a ship with squads does not have
// its panel opened for it.
bool UserInterface::IsSquadronPanelWanted() const
{
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();
    return subSelected && CanEntityHaveSquads(*subSelected) && CanOrderEntity(*subSelected, ActionKind::Squads) &&
           subSelected->GetIPlanetModule();
}

void UserInterface::SetManagementPanel(ManagementPanel panel)
{
    // The panel is stored before the rebuild, which would otherwise lay out the grid while the old
    // panel is still recorded. The HUD must exist by then.
    actionState.managementPanel = panel;
    hud->RebuildActionGrid();
}

// Brings the mode and the panel in line with a new selection. A pending action that is not kept
// for it ends its targeting mode, and a panel that no longer fits closes. The hangar rule comes
// last so that it has the final word over both the old panel and None.
void UserInterface::OnSelectionChanged()
{
    if (!pendingAction.IsKeptFor(Selection::Get(), IsAllyRequestAvailable()))
        SetMode(TargetingMode::NoTargeting);
    if (!IsManagementPanelValid(actionState.managementPanel))
        SetManagementPanel(ManagementPanel::None);
    // An own hangar that keeps squads opens its squadron panel as soon as it is selected.
    if (IsSquadronPanelWanted())
        SetManagementPanel(ManagementPanel::ManageSquadrons);
}

void UserInterface::SelectionNotices::OnSelectionChanged()
{
    // The interface goes first so that the HUD, told next, finds the panel and the targeting mode
    // already settled for the new selection.
    owner.OnSelectionChanged();
    owner.hud->OnSelectionChanged();
}

} // namespace Velk
