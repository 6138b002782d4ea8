#include "game/hud/bottombar/BottomUserInputGridWindow.h"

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
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/planets/IPlanet.h"
#include "game/planets/records/PlanetUpgradePathType.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"

#include <span>

namespace Velk
{
namespace
{

using enum UserInputID;

/// Where a fixed slot's icon comes from.
enum class SlotIcon
{
    None,
    Action,          ///< The HUD's icon of the slot's left action.
    AutoAttackRange, ///< The state of the selection's automatic attack ranges.
    CohesionRange,   ///< The state of its fleets' cohesion.
    GroupMove,       ///< How many of it jump as a group.
};

struct FixedSlot
{
    UserInputID action = Invalid;
    Point position;
    UserInputID rightClickAction = Invalid;
    SlotIcon icon = SlotIcon::Action;
    PlanetUpgradePathType upgradePath = PlanetUpgradePathType::Invalid;
};

// The fixed slots that come before the ability slots, in their order: each takes its place only while its action is
// offered, and a later one over an earlier one wins.
constexpr FixedSlot slotsBeforeAbilities[] = {
    {Attack, {0, 1}, ToggleAutoAttack},
    {ChangeAutoAttackRange, {0, 1}, Invalid, SlotIcon::AutoAttackRange},
    {ChangeCohesionRange, {1, 1}, Invalid, SlotIcon::CohesionRange},
    {Move, {2, 1}, ToggleGroupHyperspaceShortCut, SlotIcon::GroupMove},
    {Stop, {1, 1}},
    {CreateFleet, {3, 1}, ToggleAutoJoinFleet},
    {DisbandFleet, {2, 1}},
    {Retreat, {3, 0}},
};

constexpr FixedSlot slotsBeforeSquads[] = {
    {SetRallyPoint, {3, 1}, ClearRallyPoint},
    {OpenOrbitManagement0, {1, 0}},
    {CloseOrbitManagement0, BottomUserInputGridWindow::closeButtonPosition},
    {OpenOrbitManagement1, {2, 0}},
    {CloseOrbitManagement1, BottomUserInputGridWindow::closeButtonPosition},
    {OpenCapitalShipManagement, {2, 1}},
    {CloseCapitalShipManagement, BottomUserInputGridWindow::closeButtonPosition},
    {OpenFrigateManagement0, {0, 1}},
    {OpenFrigateManagement1, {1, 1}},
    {CloseFrigateManagement0, BottomUserInputGridWindow::closeButtonPosition},
    {CloseFrigateManagement1, BottomUserInputGridWindow::closeButtonPosition},
    {OpenManageSquadrons, {4, 1}},
    {CloseManageSquadrons, BottomUserInputGridWindow::closeButtonPosition},
};

constexpr FixedSlot slotsAfterSquads[] = {
    {OpenManageInternals, {4, 0}, ToggleAutoSpendAbilityPoints},
    {CloseManageInternals, BottomUserInputGridWindow::closeButtonPosition},
    {OpenManageTactics, {3, 1}},
    {CloseManageTactics, BottomUserInputGridWindow::closeButtonPosition},
    {PurchaseNextLevel, {0, 1}, CancelPurchaseNextLevel},
    {PlanetOpenUpgradeManagement, {0, 0}},
    {PlanetCloseUpgradeManagement, BottomUserInputGridWindow::closeButtonPosition},
    {PlanetUpgradePopulation,
     {0, 0},
     PlanetCancelUpgradePopulation,
     SlotIcon::Action,
     PlanetUpgradePathType::Population},
    {PlanetUpgradeInfrastructure,
     {1, 0},
     PlanetCancelUpgradeInfrastructure,
     SlotIcon::Action,
     PlanetUpgradePathType::Infrastructure},
    {PlanetUpgradeArtifactLevel,
     {2, 0},
     PlanetCancelUpgradeArtifactLevel,
     SlotIcon::Action,
     PlanetUpgradePathType::ArtifactLevel},
    {PlanetUpgradeHome, {3, 0}, PlanetCancelUpgradeHome, SlotIcon::Action, PlanetUpgradePathType::Home},
    {PlanetUpgradeCivilianModules,
     {0, 1},
     PlanetCancelUpgradeCivilianModules,
     SlotIcon::Action,
     PlanetUpgradePathType::CivilianModules},
    {PlanetUpgradeTacticalModules,
     {1, 1},
     PlanetCancelUpgradeTacticalModules,
     SlotIcon::Action,
     PlanetUpgradePathType::TacticalModules},
    {BuildResourceAsteroidExtractor, {0, 0}, CancelBuildResourceAsteroidExtractor},
};

constexpr int abilitySlotCount = 4;
constexpr int buildSlotCount = 10;
constexpr int moduleHalfCount = 10;

UserInputID Offset(UserInputID first, int index)
{
    return UserInputID(int(first) + index);
}

Entity* ResolvePrototype(const EntityDefName& name)
{
    return name.IsSet() ? EntitySystem::Get().ResolveDefName(name, LocalPlayer::Get().GetIndex()) : nullptr;
}

bool IsAvailable(UserInputID action)
{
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
    if (action < TogglePaused || action > RightClickActionGridButton41 || !IsAvailable(action))
        return nullptr;
    grid.WarnIfSlotInUse(position, action);
    UserInputGrid::SlotInfo& slot = grid.GetSlot(position);
    slot.Clear();
    slot.leftClickAction = action;
    slot.rightClickAction = rightClickAction;
    slot.iconBrush = iconBrush;
    return &slot;
}

void BottomUserInputGridWindow::UpdateSlots()
{
    const Selection& selection = Selection::Get();
    grid.ClearSlots();
    SetFixedSlots(selection);
    SetSquadOwnerSlots({0, 0}, {1, 0}, {0, 1}, {1, 1});
    if (Entity* ship = GetEntityForAction(selection, ActionKind::CapitalShipEntity))
        SetAbilityUpgradeSlots(*ship);
    for (int index = 0; index < buildSlotCount; ++index)
        SetCapitalShipBuildSlots(GetPageSlotPosition(index), index);
    for (int index = 0; index < buildSlotCount; ++index)
        SetFrigateBuildSlots(GetPageSlotPosition(index), index);
    SetPlanetModuleSlots();
    SetAllyRequestSlots();
}

namespace
{

const Brush* GetFixedSlotIcon(const HUDBrushes& brushes, const FixedSlot& slot, const UserInterface& ui)
{
    switch (slot.icon)
    {
    case SlotIcon::Action:
        return brushes.GetUserActionIconBrush(slot.action);
    case SlotIcon::AutoAttackRange:
        return brushes.GetAutoAttackRangeStateIconBrush(ui.GetAutoAttackRangeState());
    case SlotIcon::CohesionRange:
        return brushes.GetCohesionRangeStateIconBrush(ui.GetCohesionRangeState());
    case SlotIcon::GroupMove:
        return brushes.GetGroupMoveStateIconBrush(int(ui.GetGroupHyperspaceState()));
    case SlotIcon::None:
        break;
    }
    return nullptr;
}

} // namespace

void BottomUserInputGridWindow::SetFixedSlots(const Selection& selection)
{
    const HUDBrushes brushes(players);
    const UserInterface& ui = UserInterface::Get();
    const auto place = [&](std::span<const FixedSlot> slots) {
        for (const FixedSlot& fixed : slots)
        {
            if (fixed.action == Move && GetSelectedEntitiesForAction(selection, ActionKind::Move).IsEmpty())
                continue;
            if (UserInputGrid::SlotInfo* slot =
                    SetSlot(fixed.action, fixed.position, fixed.rightClickAction, GetFixedSlotIcon(brushes, fixed, ui)))
                slot->upgradePathType = int(fixed.upgradePath);
        }
    };
    place(slotsBeforeAbilities);
    SetAbilitySlots(selection.GetSubSelectedEntity());
    place(slotsBeforeSquads);
    SetSquadSlots(selection.GetSubSelectedEntity());
    place(slotsAfterSquads);
}

void BottomUserInputGridWindow::SetAbilitySlots(Entity* subSelected)
{
    const IAbilityContainer* abilities = subSelected ? subSelected->GetIAbilityContainer() : nullptr;
    if (!abilities)
        return;
    for (int index = 0; index < abilitySlotCount; ++index)
    {
        Entity* ability = abilities->GetAbility(index);
        if (!ability)
            continue;
        if (UserInputGrid::SlotInfo* slot =
                SetSlot(Offset(UseAbility0, index), {index, 0}, Offset(ToggleAutoCastAbility0, index), nullptr))
            slot->ability = ability;
    }
}

void BottomUserInputGridWindow::SetSquadSlots(Entity* subSelected)
{
    const ISquad* squad = subSelected ? subSelected->GetISquad() : nullptr;
    if (!squad || !CanOrderEntity(*subSelected, ActionKind::SquadEntity))
        return;
    const ISquadDefinition& definition = squad->GetSquadDefinition();
    SetSlot(SquadLaunch, closeButtonPosition, Invalid, definition.launchIcon.GetBrush());
    SetSlot(SquadDock, closeButtonPosition, Invalid, definition.dockIcon.GetBrush());
}

void BottomUserInputGridWindow::SetSquadOwnerSlots(Point p1, Point p2, Point p3, Point p4)
{
    using enum SquadSlotAction;
    SetSquadOwnerSlot(p1, SquadOwnerBuild0, SquadOwnerRemove0, BuildOrRemove, 0);
    SetSquadOwnerSlot(p2, SquadOwnerBuild1, SquadOwnerRemove1, BuildOrRemove, 1);
    SetSquadOwnerSlot(p3, SquadOwnerLaunchAll0, Invalid, LaunchAll, 0);
    SetSquadOwnerSlot(p4, SquadOwnerLaunchAll1, Invalid, LaunchAll, 1);
    SetSquadOwnerSlot(p3, SquadOwnerDockAll0, Invalid, DockAll, 0);
    SetSquadOwnerSlot(p4, SquadOwnerDockAll1, Invalid, DockAll, 1);
}

void BottomUserInputGridWindow::SetSquadOwnerSlot(Point position, UserInputID action, UserInputID rightClickAction,
                                                  SquadSlotAction squadActionKind, int squadTypeIndex)
{
    if (UserInputGrid::SlotInfo* slot = SetSlot(action, position, rightClickAction, nullptr))
    {
        slot->squadActionKind = squadActionKind;
        slot->squadTypeIndex = squadTypeIndex;
    }
}

void BottomUserInputGridWindow::SetAbilityUpgradeSlots(Entity& ship)
{
    const IAbilityContainer* abilities = ship.GetIAbilityContainer();
    for (int index = 0; index < abilitySlotCount; ++index)
    {
        if (UserInputGrid::SlotInfo* slot = SetSlot(Offset(UpgradeAbility0, index), {index, 0}, Invalid, nullptr))
            slot->upgradeAbility = abilities ? abilities->GetAbility(index) : nullptr;
    }
}

UserInputGrid::SlotInfo* BottomUserInputGridWindow::SetBuildSlot(UserInputID action, Point position,
                                                                 UserInputID cancelAction, Entity* planet,
                                                                 const EntityDefName& name)
{
    // A page holds as many builds as the race has on it.
    if (!planet || !name.IsSet())
        return nullptr;
    UserInputGrid::SlotInfo* slot = SetSlot(action, position, cancelAction, nullptr);
    if (slot)
        slot->planet = planet;
    return slot;
}

void BottomUserInputGridWindow::SetCapitalShipBuildSlots(Point position, int index)
{
    const UserInputID action = Offset(BuildCapitalShip0, index);
    const EntityDefName name = UserInterface::Get().GetCapitalShipDefForAction(action, true);
    Entity* planet = GetEntityForAction(Selection::Get(), ActionKind::BuildCapitalShip);
    if (UserInputGrid::SlotInfo* slot =
            SetBuildSlot(action, position, Offset(CancelBuildCapitalShip0, index), planet, name))
        slot->capitalShipPrototype = ResolvePrototype(name);
}

void BottomUserInputGridWindow::SetFrigateBuildSlots(Point position, int index)
{
    const UserInputID action = Offset(BuildFrigate0, index);
    const EntityDefName name = UserInterface::Get().GetFrigateDefForAction(action);
    Entity* planet = GetEntityForAction(Selection::Get(), ActionKind::BuildFrigate);
    if (UserInputGrid::SlotInfo* slot =
            SetBuildSlot(action, position, Offset(CancelBuildFrigate0, index), planet, name))
        slot->frigatePrototype = ResolvePrototype(name);
}

void BottomUserInputGridWindow::SetPlanetModuleSlots()
{
    Entity* planet = GetEntityForAction(Selection::Get(), ActionKind::BuildModule);
    if (!planet || planet->GetIPlanetModule())
        return;
    // The two halves share the ten places; the open orbit's panel offers one of them.
    for (int action = 0; action < 2 * moduleHalfCount; ++action)
    {
        const UserInputID build = Offset(BuildPlanetModule0, action);
        const EntityDefName name = UserInterface::Get().GetPlanetModuleDefForAction(build, true);
        if (UserInputGrid::SlotInfo* slot = SetBuildSlot(build, GetPageSlotPosition(action % moduleHalfCount),
                                                         Offset(CancelBuildPlanetModule0, action), planet, name))
            slot->modulePrototype = ResolvePrototype(name);
    }
}

void BottomUserInputGridWindow::SetAllyRequestSlots()
{
    const HUDBrushes brushes(players);
    for (const auto& [action, position] :
         {std::pair{PingAllyAttack, Point{0, 1}}, std::pair{PingAllyDefend, Point{2, 1}},
          std::pair{PingAllyStop, Point{1, 1}}})
        SetSlot(action, position, Invalid, brushes.GetUserActionIconBrush(action));
}

void BottomUserInputGridWindow::OnAreaChanged()
{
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
    return true;
}

bool BottomUserInputGridWindow::OnCursorQuery(Point point)
{
    const UserInputGrid::SlotInfo* slot = grid.FindSlotAt(point);
    if (!slot)
        return true;
    InfoCardSubject subject;
    DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find();
    if (card && UserInputGrid::BuildSlotInfoCardSubject(subject, *slot))
        card->Show(subject);
    SoundSystem::Get().SetHoveredWindow(int(slot->leftClickAction));
    // The rally button shows where the planet's ships go now.
    if (slot->leftClickAction == UserInputID::SetRallyPoint)
        if (Entity* planet = GetEntityForAction(Selection::Get(), ActionKind::SetRallyPoint);
            planet && planet->GetIPlanet())
            planet->GetIPlanet()->ShowRallyEffect();
    return true;
}

} // namespace Velk
