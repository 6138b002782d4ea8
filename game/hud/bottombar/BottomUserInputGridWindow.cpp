/*
 * Fills a grid of action slots from the current selection, draws it and hands cursor events to it.
 * UpdateSlots empties the grid and passes every user input that has a grid cell to PlaceAction,
 * which finds the icon and chooses a placing method by the action's family. Each path checks its
 * own conditions, takes the cell through SetSlot, which refuses unavailable actions, and then adds
 * what is special to the slot. Drawing and clicks work on the slots as they stand, so UpdateSlots
 * has to run again before the grid follows a changed selection.
 */
#include "game/hud/bottombar/BottomUserInputGridWindow.h"

#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/actions/UserInputGridDrawing.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"

#include <algorithm>

namespace Velk
{
namespace
{

using enum UserInputID;

using SlotInfo = UserInputGrid::SlotInfo;

/// A page of builds: what builds them, and where the slot holds the prototype of what it builds.
struct BuildPage
{
    UserActionFamily family;
    ActionKind builder;
    // A pointer to a member, so that one assignment in PlaceBuild can fill whichever prototype
    // field the row names.
    Entity* SlotInfo::*prototype;
};

// PlaceBuild uses the found row without testing for the end of the table, so every family that
// PlaceAction sends there needs a row here.
constexpr BuildPage buildPages[] = {
    {UserActionFamily::BuildCapitalShip, ActionKind::BuildCapitalShip, &SlotInfo::capitalShipPrototype},
    {UserActionFamily::BuildFrigate, ActionKind::BuildFrigate, &SlotInfo::frigatePrototype},
    {UserActionFamily::BuildModule, ActionKind::BuildModule, &SlotInfo::modulePrototype},
};

/// What the build action builds for the local player's race on its page; none past the page's end.
EntityDefName FindBuildName(const UserInputInfo& action)
{
    const UserInterface& ui = UserInterface::Get();
    switch (action.family)
    {
    case UserActionFamily::BuildCapitalShip:
        return ui.GetCapitalShipDefForAction(action.id, true);
    case UserActionFamily::BuildFrigate:
        return ui.GetFrigateDefForAction(action.id);
    // This stands for BuildModule, the one other family that reaches PlaceBuild; a further build
    // family would need its own case, or it would be looked up as a module.
    default:
        return ui.GetPlanetModuleDefForAction(action.id, true);
    }
}

Entity* ResolvePrototype(const EntityDefName& name)
{
    return name.IsSet() ? EntitySystem::Get().ResolveDefName(name, LocalPlayer::Get().GetIndex()) : nullptr;
}

bool IsAvailable(UserInputID action)
{
    // Without a user interface every action counts as unavailable, and SetSlot then places
    // nothing.
    const UserInterface* ui = UserInterface::Find();
    return ui && ui->IsUserInputActionAvailable(action, true);
}

} // namespace

BottomUserInputGridWindow::BottomUserInputGridWindow(const PlayerSystem& players)
    : ScreenWindow(u"BottomUserInputGridWindow"), players(players)
{}

void BottomUserInputGridWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    gridDef.Describe(fields);
}

UserInputGrid::SlotInfo* BottomUserInputGridWindow::SetSlot(UserInputID action, Point position,
                                                            UserInputID rightClickAction, const Brush* iconBrush)
{
    // Both checks come before the grid is touched, so a refused action leaves the cell as it was.
    // Callers must expect null and add their extras only to a returned slot.
    if (!IsUserAction(action) || !IsAvailable(action))
        return nullptr;
    // The check has to precede Clear, which would wipe the occupant it looks for. The later action
    // still takes the cell, so where two available actions share one, the later in UserInputID
    // order stays.
    grid.WarnIfSlotInUse(position, action);
    UserInputGrid::SlotInfo& slot = grid.GetSlot(position);
    slot.Clear();
    slot.leftClickAction = action;
    slot.rightClickAction = rightClickAction;
    slot.iconBrush = iconBrush;
    return &slot;
}

UserInputGrid::SlotInfo* BottomUserInputGridWindow::SetSlot(const UserInputInfo& action, const Brush* iconBrush)
{
    // The cell is read without a test; UpdateSlots lets only actions that have one through.
    return SetSlot(action.id, *action.gridCell, action.gridRightClick, iconBrush);
}

void BottomUserInputGridWindow::UpdateSlots()
{
    const Selection& selection = Selection::Get();
    const HUDBrushes brushes(players);
    // Actions that no longer qualify write nothing to their cells, so without this step their old
    // slots would remain.
    grid.ClearSlots();
    for (const UserInputID input : EnumValues<UserInputID>())
        if (const UserInputInfo& action = GetUserInputInfo(input); action.gridCell)
            PlaceAction(action, selection, brushes);
}

namespace
{

/// The sub-selected squad's definition, while the local player may order it.
const ISquadDefinition* FindOrderableSquad(const Selection& selection)
{
    Entity* subSelected = selection.GetSubSelectedEntity();
    const ISquad* squad = subSelected ? subSelected->GetISquad() : nullptr;
    // The result points into the definition that the squad refers to; it is for use at once, not
    // for keeping.
    return squad && CanOrderEntity(*subSelected, ActionKind::SquadEntity) ? &squad->GetSquadDefinition() : nullptr;
}

const Brush* FindGridIcon(const UserInputInfo& action, const HUDBrushes& brushes, const Selection& selection)
{
    const UserInterface& ui = UserInterface::Get();
    const ISquadDefinition* squad = nullptr;
    switch (action.gridIcon)
    {
    case UserActionGridIcon::Own:
        return brushes.GetUserActionIconBrush(action.id);
    case UserActionGridIcon::AutoAttackRangeState:
        return brushes.GetAutoAttackRangeStateIconBrush(ui.GetAutoAttackRangeState());
    case UserActionGridIcon::CohesionRangeState:
        return brushes.GetCohesionRangeStateIconBrush(ui.GetCohesionRangeState());
    case UserActionGridIcon::GroupMoveState:
        return brushes.GetGroupMoveStateIconBrush(int(ui.GetGroupHyperspaceState()));
    case UserActionGridIcon::SquadLaunch:
        // The icon is looked up before IsPlaceable runs, so the case of no orderable squad has to
        // be handled here as well.
        squad = FindOrderableSquad(selection);
        return squad ? squad->launchIcon.GetBrush() : nullptr;
    case UserActionGridIcon::SquadDock:
        squad = FindOrderableSquad(selection);
        return squad ? squad->dockIcon.GetBrush() : nullptr;
    }
    return nullptr;
}

/// A move waits for a selected entity that may move, and a squad's launch or dock for a squad that the player may
/// order, besides being offered.
bool IsPlaceable(UserInputID action, const Selection& selection)
{
    // A move looks at the whole selection, so one able entity is enough, while launch and dock
    // look at the sub-selected squad alone.
    if (action == Move)
        return !GetSelectedEntitiesForAction(selection, ActionKind::Move).IsEmpty();
    if (action == SquadLaunch || action == SquadDock)
        return FindOrderableSquad(selection) != nullptr;
    return true;
}

} // namespace

void BottomUserInputGridWindow::PlaceAction(const UserInputInfo& action, const Selection& selection,
                                            const HUDBrushes& brushes)
{
    // A null icon does not keep an action off the grid; the placing methods and SetSlot decide
    // that without looking at it.
    const Brush* icon = FindGridIcon(action, brushes, selection);
    switch (action.family)
    {
    case UserActionFamily::UseAbility:
        return PlaceAbility(action, selection.GetSubSelectedEntity(), icon);
    case UserActionFamily::UpgradeAbility:
        return PlaceAbilityUpgrade(action, selection, icon);
    case UserActionFamily::BuildSquad:
        return SetSquadOwnerSlot(action, SquadSlotAction::BuildOrRemove, icon);
    case UserActionFamily::LaunchAllSquads:
        return SetSquadOwnerSlot(action, SquadSlotAction::LaunchAll, icon);
    case UserActionFamily::DockAllSquads:
        return SetSquadOwnerSlot(action, SquadSlotAction::DockAll, icon);
    case UserActionFamily::BuildCapitalShip:
    case UserActionFamily::BuildFrigate:
    case UserActionFamily::BuildModule:
        return PlaceBuild(action, selection, icon);
    default:
        // Only the families without a case above go on to IsPlaceable; the others have returned
        // through their own methods.
        break;
    }
    if (!IsPlaceable(action.id, selection))
        return;
    if (SlotInfo* slot = SetSlot(action, icon))
        slot->upgradePathType = int(action.upgradePath);
}

void BottomUserInputGridWindow::PlaceAbility(const UserInputInfo& action, Entity* subSelected, const Brush* icon)
{
    const IAbilityContainer* abilities = subSelected ? subSelected->GetIAbilityContainer() : nullptr;
    Entity* ability = abilities ? abilities->GetAbility(action.slot) : nullptr;
    // The action's slot number picks the ability, and a number with no ability behind it leaves
    // the cell empty.
    if (!ability)
        return;
    if (SlotInfo* slot = SetSlot(action, icon))
        slot->ability = ability;
}

void BottomUserInputGridWindow::PlaceAbilityUpgrade(const UserInputInfo& action, const Selection& selection,
                                                    const Brush* icon)
{
    // The ship comes from the selection by what the action needs, so it need not be the
    // sub-selected entity that PlaceAbility uses.
    Entity* ship = GetEntityForAction(selection, ActionKind::CapitalShipEntity);
    if (!ship)
        return;
    const IAbilityContainer* abilities = ship->GetIAbilityContainer();
    // Unlike in PlaceAbility, a missing ability does not stop the placing: the slot is taken and
    // its upgradeAbility is null.
    if (SlotInfo* slot = SetSlot(action, icon))
        slot->upgradeAbility = abilities ? abilities->GetAbility(action.slot) : nullptr;
}

void BottomUserInputGridWindow::SetSquadOwnerSlot(const UserInputInfo& action, SquadSlotAction kind, const Brush* icon)
{
    // No squad owner is looked up here, so availability in SetSlot is the one condition. The kind
    // tells the three families apart, and the action's slot number becomes the squad type: slot 2
    // gives type index 2.
    if (SlotInfo* slot = SetSlot(action, icon))
    {
        slot->squadActionKind = kind;
        slot->squadTypeIndex = action.slot;
    }
}

void BottomUserInputGridWindow::PlaceBuild(const UserInputInfo& action, const Selection& selection, const Brush* icon)
{
    const BuildPage& page = *std::ranges::find(buildPages, action.family, &BuildPage::family);
    Entity* planet = GetEntityForAction(selection, page.builder);
    const EntityDefName name = FindBuildName(action);
    // A page holds as many builds as the race has on it; a module builds on a planet, never on another module.
    if (!planet || !name.IsSet() || (action.family == UserActionFamily::BuildModule && planet->GetIPlanetModule()))
        return;
    if (SlotInfo* slot = SetSlot(action, icon))
    {
        slot->planet = planet;
        // For BuildFrigate the row names frigatePrototype, so that field alone is written and the
        // other two stay as Clear left them. The name is resolved only once the slot has been
        // granted.
        slot->*page.prototype = ResolvePrototype(name);
    }
}

void BottomUserInputGridWindow::OnAreaChanged()
{
    // The slots are laid out from the window's top left corner, so they must be placed anew
    // whenever the area changes, or clicks and hover would be matched against the old places.
    grid.LayoutSlots(GetArea().GetTopLeft());
}

void BottomUserInputGridWindow::Render(Point /*cursor*/)
{
    const HUDBrushes brushes(players);
    const Brush* backdrop = brushes.GetHUDBrush(HUDBrushId::ActionGridSlotBackdrop);
    RenderUserInputGrid(grid, brushes, backdrop, Color(NamedColor::White).WithAlpha(GetAlpha()));
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::YellowGreen);
}

bool BottomUserInputGridWindow::OnCursorUp(Point point, CursorButton button)
{
    grid.OnCursorUp(point, button);
    // The click counts as handled even between slots or on an empty one, so it does not go through
    // to what lies beneath.
    return true;
}

bool BottomUserInputGridWindow::OnCursorQuery(Point point)
{
    const SlotInfo* slot = grid.FindSlotAt(point);
    // Off the slots, neither the card nor the hovered sound is touched.
    if (!slot)
        return true;
    InfoCardSubject subject;
    DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find();
    // The subject is shown only if the slot could fill it; a slot without a card still goes on to
    // the sound and the rally effect.
    if (card && UserInputGrid::BuildSlotInfoCardSubject(subject, *slot))
        card->Show(subject);
    // The hover is identified by the slot's action rather than by the window, so moving between
    // slots with different actions gives the sound system a new value.
    SoundSystem::Get().SetHoveredWindow(int(slot->leftClickAction));
    // The rally button shows where the planet's ships go now.
    if (slot->leftClickAction == UserInputID::SetRallyPoint)
        if (Entity* planet = GetEntityForAction(Selection::Get(), ActionKind::SetRallyPoint);
            planet && planet->GetIPlanet())
            planet->GetIPlanet()->ShowRallyEffect();
    return true;
}

} // namespace Velk
