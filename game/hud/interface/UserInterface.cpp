/*
 * Turns cursor events into selections, camera moves and orders for the galaxy view, and refreshes
 * highlights and the cursor's image once per frame. A press is only noted; a release that counts
 * as a click acts at once through OnClick and OnEntityClicked, while a released box is stored and
 * selects in the next Update. What is selected, which buttons are held and which keys are down
 * live in shared singletons, which this code asks anew when it needs them. Start hands out
 * pointers to members of this object as listeners, so Stop has to withdraw them before the object,
 * the game or the view goes. Entities are borrowed pointers, and the galaxy's departure notices
 * are what clears them from here.
 */
#include "game/hud/interface/UserInterface.h"

#include "engine/foundation/time/Clock.h"
#include "engine/media/input/InputState.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IRender.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/session/events/GameEventSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

// Marks in cursorDownPositions a button that is up: Start fills the array with it and OnCursorUp
// puts it back.
constexpr Point releasedPosition = {-1, -1};

/// The key that turns clicks into focus, toggles group selections and queues orders.
constexpr Key modifierKey = Key::LeftShift;
constexpr Key otherModifierKey = Key::RightShift;

// Copies the pointers into the form that the camera control and the hot-key groups take, so later
// changes of the list do not reach the copy.
std::vector<Entity*> ToVector(const EntityList& list)
{
    return {list.begin(), list.end()};
}

// An entity without a user interface part counts as not selectable, so the icon pass of
// UpdateBoxCandidates may pass one in untested.
bool IsBoxSelectable(Entity& entity)
{
    const IUserInterface* ui = entity.GetIUserInterface();
    return ui && ui->IsSelectable();
}

} // namespace

bool UserInterface::KeyboardHost::IsInputCaptured() const
{
    return owner.host->IsInputCaptured() || owner.hud->IsInputCaptured();
}

UserInterface::UserInterface()
{
    // The camera gets this adapter instead of the host itself. The adapter reads the current host
    // and HUD at each call, so a later SetHost or SetHud takes effect without telling the camera.
    cameraControl.SetHost(&keyboardHost);
}

// Stop goes through game and view, so it may run only after Start; a second Stop in a row would
// dereference null.
UserInterface::~UserInterface()
{
    if (game)
        Stop();
}

void UserInterface::Start(Game& newGame, GalaxyView& newView)
{
    game = &newGame;
    view = &newView;
    cursorDownPositions.fill(releasedPosition);

    UserInputSystem& input = UserInputSystem::Get();
    input.Initialize();
    input.SetTarget(this);
    Cursor::Get().Initialize();
    // From here on, other systems hold the addresses of this object's members, so the object must
    // stay where it is until Stop.
    Selection::Get().SetListener(&selectionNotices);
    game->GetDrawing().SetUserInterface(this);
    view->SetCursor(this);
    view->SetOverlayInterface(this);
    view->SetMeshPickingDisplay(&pickingDisplay);
    SetPresentationHook(game->GetGalaxy(), &GalaxyPresentation::listener, &galaxyNotices);
    game->SetInterfaceShipNotices(&shipNotices);
    game->SetInterfacePlanetNotices(&planetNotices);
    game->SetInterfacePlayerNotices(&playerTabNotices);
    game->GetGameEvents().SetView(&gameEventView);
}

void UserInterface::Stop()
{
    game->GetGameEvents().SetView(nullptr);
    game->SetInterfaceShipNotices(nullptr);
    game->SetInterfacePlanetNotices(nullptr);
    game->SetInterfacePlayerNotices(nullptr);
    SetPresentationHook(game->GetGalaxy(), &GalaxyPresentation::listener, nullptr);
    view->SetMeshPickingDisplay(nullptr);
    view->SetOverlayInterface(nullptr);
    view->SetCursor(nullptr);
    game->GetDrawing().SetUserInterface(nullptr);
    Selection::Get().SetListener(nullptr);
    Cursor::Get().Shutdown();
    UserInputSystem::Get().SetTarget(nullptr);
    // Cleared last, since the calls above still go through both. A null game is also what
    // IsStarted, OnCursorButton and the destructor test.
    game = nullptr;
    view = nullptr;
}

void UserInterface::SetHost(const CameraControlHost* newHost)
{
    // Null selects the inert host, so the callers use host without testing it.
    host = newHost ? newHost : &inertHost;
}

void UserInterface::ForgetPickedEntities()
{
    picker.ForgetAll();
    // The HUD's entity is kept outside the picker, so ForgetAll does not reach it.
    hudHoveredEntity = nullptr;
}

void UserInterface::OnGameStarted(Galaxy& /*startedGalaxy*/, bool /*isNewGame*/)
{
    // The galaxy before this one went without telling of each entity that it took along.
    ForgetPickedEntities();
    cameraControl.OnGameStarted();
    hud->ResetForNewGame();
}

// Starts the player off with its first owned planet selected, unless the camera has no free start
// to give. TakeFreeStart is asked only when there is an active player.
void UserInterface::OnGameStartedFromCommand(Galaxy& startedGalaxy, bool isNewGame)
{
    Entity* player = startedGalaxy.GetPlayerSystem().GetActivePlayer();
    // A camera that followed an entity already keeps the selection that came with it.
    if (!player || !cameraControl.TakeFreeStart())
        return;
    const EntityList& planets = player->GetIPlayer()->GetOwnedPlanets();
    Entity* home = planets.IsEmpty() ? nullptr : planets.Front();
    // In a new game the home planet's row in record 0 begins with its children showing; otherwise
    // the row stays as it is.
    IEmpireWindow* row = home ? home->GetIEmpireWindow() : nullptr;
    if (row && isNewGame)
        row->GetRecord(0).areChildrenVisible = true;
    // Without an owned planet home is null, and this only empties the selection.
    Selection::Get().SelectOnly(home);
}

// The frame.

void UserInterface::Update()
{
    cameraControl.UpdateCameraInput();
    // Has to come before SelectReleasedBox, which takes boxCandidates as it finds them. The other
    // way round, a released box would select what an earlier frame had gathered.
    UpdateBoxCandidates();
    SelectReleasedBox();
    cameraControl.KeepCameraFocusVisible();
    // Comes after the box has selected, so that entities just added are marked in this same frame.
    UpdateSelectionHighlights();
    UpdatePlacementPlane();
    // Dropped at the end, so that the steps above still see what the last picking found.
    picker.ForgetHovered();
}

void UserInterface::Render()
{
    Cursor::Get().SetState(ChooseCursorState());
}

// The first match decides: the modifier key, then a targeting mode, then the default action for
// what lies under the cursor. This matches OnEntityClicked, where the modifier key also goes
// before the mode.
Cursor::RenderState UserInterface::ChooseCursorState()
{
    if (IsModifierKeyDown())
        return Cursor::RenderState::Focus;
    const TargetingMode mode = pendingAction.GetMode();
    if (mode != TargetingMode::NoTargeting)
    {
        Entity* target = GetEntityUnderCursor();
        if (!target)
            return PendingAction::GetCursorForMode(mode);
        // Starts false, so the cursor shows an invalid action unless the call below writes true.
        bool isValid = false;
        pendingAction.PerformModeActionOnEntity(*orders, *target, mode, &isValid);
        return isValid ? PendingAction::GetCursorForMode(mode) : Cursor::RenderState::InvalidAction;
    }
    // The HUD's entity goes first here, whereas GetHoveredEntity prefers the picker's. A null
    // target is allowed and yields NoTargeting.
    Entity* target = hudHoveredEntity ? hudHoveredEntity : GetEntityUnderCursor();
    return PendingAction::GetCursorForDefaultAction(GetDefaultActionForTarget(target));
}

bool UserInterface::IsViewCovered() const
{
    return host->IsViewCovered() || IsAnyScreenOpen();
}

bool UserInterface::IsAnyScreenOpen() const
{
    return host->IsAnyScreenOpen() || (game && game->GetFrontEnd().IsShowingScreen());
}

// Orders the corners, so the drag may run in any direction: a press at (300, 200) with the cursor
// at (250, 260) gives the corner (250, 200) and a size of 50 by 60. It reads the primary button's
// press position, which is (-1, -1) once released, so callers test isBoxSelecting first.
Rectangle UserInterface::GetBoxSelectionRect() const
{
    const Point from = cursorDownPositions[int(CursorButton::Primary)];
    const Point to = GetCursorPosition();
    const Point topLeft = {std::min(from.x, to.x), std::min(from.y, to.y)};
    const Point bottomRight = {std::max(from.x, to.x), std::max(from.y, to.y)};
    return Rectangle::FromPositionAndSize(topLeft, Size{bottomRight.x - topLeft.x, bottomRight.y - topLeft.y});
}

// Both sides must exceed the minimum: a drag of 40 by 2 pixels is no box yet, one of 3 by 3 is.
bool UserInterface::IsBoxDragActive() const
{
    if (!isBoxSelecting)
        return false;
    const Rectangle box = GetBoxSelectionRect();
    return box.GetWidth() > minBoxSide && box.GetHeight() > minBoxSide;
}

// Gives the rectangle from the press on, even while it is still too small for IsBoxDragActive to
// count it.
std::optional<Rectangle> UserInterface::GetBoxSelection() const
{
    if (!isBoxSelecting)
        return std::nullopt;
    return GetBoxSelectionRect();
}

const Brush* UserInterface::GetSelectionBoxBrush() const
{
    return game ? HUDBrushes(game->GetGalaxy().GetPlayerSystem()).GetHUDBrush(HUDBrushId::Bandbox) : nullptr;
}

// Gathers the candidates afresh in two passes, over the meshes and then over the icons. An entity
// that has both may reach Consider twice.
void UserInterface::UpdateBoxCandidates()
{
    boxCandidates.Clear();
    if (!releasedBox && !IsBoxDragActive())
        return;
    // A released box brings its own area, because by this frame the cursor may have moved on and
    // the press position may have been reset.
    const Rectangle box = releasedBox ? releasedBox->area : GetBoxSelectionRect();
    CameraSystem& cameras = CameraSystem::Get();
    const CameraInfo& camera = cameras.GetCameraInfo();

    for (Entity* entity : camera.GetSceneLists().meshes)
    {
        const IRender* render = entity->GetIRender();
        if (!render || !entity->GetIUserInterface())
            continue;
        const RenderVisibility& visibility = render->GetVisibility(CameraSystem::mainCameraIndex);
        if (!cameras.IsRenderVisibleInActiveCamera(visibility))
            continue;
        // A mesh counts by one point, its screen position, while an icon below counts as soon as
        // its area touches the box. The -1 sets no rank limit, as in SelectEntities.
        if (box.Contains({visibility.screenX, visibility.screenY}) && IsBoxSelectable(*entity))
            boxCandidates.Consider(*entity, -1);
    }

    const MainViewOverlayItemList& icons = camera.GetOverlayItems();
    for (int index = 0; index < icons.GetItemCount(); ++index)
    {
        const MainViewOverlayItem& item = icons.GetItem(index);
        Entity* entity = item.entity;
        // Fleets and pip clouds stand for other entities, as CollectEntitiesForClick shows, so
        // their icons are left out of the box.
        if (!entity || entity->GetIFleet() || entity->GetIPipCloud() || !box.Intersects(item.screenArea))
            continue;
        if (IsBoxSelectable(*entity))
            boxCandidates.Consider(*entity, -1);
    }
}

void UserInterface::UpdateSelectionHighlights()
{
    // Read once, so that the marks and the end of the selection frame work with the same time.
    const float now = Clock::Get().GetProgramTime();
    for (Entity* entity : Selection::Get().GetSelectedEntities())
        if (IUserInterface* ui = entity->GetIUserInterface())
            ui->MarkInSelection(now);
    for (Entity* entity : boxCandidates.GetEntities())
        if (IUserInterface* ui = entity->GetIUserInterface())
            ui->MarkInBandBox();
    if (!game)
        return;
    // Runs over the visible entities whether marked or not, and after both marking loops, so that
    // the closing step finds this frame's marks in place.
    for (Entity* entity : game->GetGalaxy().GetSensorSystem().GetVisibleEntities())
        if (IUserInterface* ui = entity->GetIUserInterface())
            ui->EndSelectionFrame(now);
}

// The cursor's events.

void UserInterface::OnCursorButton(CursorButton button, bool isDown)
{
    // Recorded before the event is passed on, and even without a game, because OnCursorDown asks
    // Cursor which buttons are held.
    Cursor::Get().SetButtonDown(button, isDown);
    if (!game)
        return;
    if (isDown)
        game->GetDrawing().OnCursorDown(button);
    else
        game->GetDrawing().OnCursorUp(button);
}

void UserInterface::OnCursorDown(Point cursor, CursorButton button)
{
    // Cleared first, so that a press over an open screen, or one that starts or cancels a box,
    // leaves no pressed entity behind.
    picker.SetPressed(nullptr);
    if (!IsAnyScreenOpen() && !hud->IsInsideOpenScreen(cursor))
    {
        const bool isSecondHeld = Cursor::Get().IsButtonDown(CursorButton::Secondary);
        const bool isFirstHeld = Cursor::Get().IsButtonDown(CursorButton::Primary);
        // A box starts only on empty space, outside a targeting mode and with the secondary button
        // up. Pressing the secondary button while the primary is held cancels the box; other
        // presses go to the hovered entity.
        if (button == CursorButton::Primary && !picker.GetHovered() && !isSecondHeld &&
            pendingAction.GetMode() == TargetingMode::NoTargeting)
        {
            isBoxSelecting = true;
            boxSelectionCompleted = false;
        }
        else if (button == CursorButton::Secondary && isFirstHeld)
            isBoxSelecting = false;
        else
            picker.SetPressed(picker.GetHovered());
    }
    // Noted even when a screen took the press, because OnCursorUp measures the release against it.
    cursorDownPositions[int(button)] = cursor;
}

// Returns true when the release ended a box. It has to run before OnCursorUp for the same release,
// which clears isBoxSelecting and resets the press position that the box is built from.
bool UserInterface::HandleClickSelection(Point /*cursor*/, CursorButton button)
{
    if (IsAnyScreenOpen() || button != CursorButton::Primary || !IsBoxDragActive())
        return false;
    releasedBox = ReleasedBox{GetBoxSelectionRect(), IsModifierKeyDown()};
    isBoxSelecting = false;
    // Keeps a small box from counting as a click as well. A press at (100, 100) released at (104,
    // 104) is a box of 4 by 4, above the minimum of 2, and also lies within the click offset of 5.
    boxSelectionCompleted = true;
    return true;
}

void UserInterface::SelectReleasedBox()
{
    if (!releasedBox)
        return;
    // Taking the value also empties releasedBox, so one release selects once.
    const bool isModified = std::exchange(releasedBox, std::nullopt)->isModified;
    if (isModified)
    {
        // With the modifier key held at the release, the box moves the camera to its first
        // candidate and leaves the selection alone.
        if (Entity* first = boxCandidates.GetFirst())
            ZoomCameraToEntity(first);
        return;
    }
    // Happens before the candidates are looked at, so a box over nothing deselects.
    ClearSelectionForReplacement();
    // The loop walks its own copy, so it stays valid even if boxCandidates changes while entities
    // are added.
    const EntityList candidates = boxCandidates.GetEntities();
    for (Entity* candidate : candidates)
        Selection::Get().Add(*candidate);
}

void UserInterface::OnCursorUp(Point cursor, CursorButton button)
{
    Point& downPosition = cursorDownPositions[int(button)];
    if (!IsAnyScreenOpen())
    {
        // The limit holds for each axis by itself and includes 5: from a press at (100, 100), a
        // release at (105, 95) is a click and one at (106, 100) is not.
        const bool isClick = std::abs(cursor.x - downPosition.x) <= maxClickOffset &&
                             std::abs(cursor.y - downPosition.y) <= maxClickOffset;
        if (isClick && !hud->IsInsideOpenScreen(cursor))
            OnClick(button);
        // The box ends with the primary release whether or not that was a click, but only after
        // OnClick has read boxSelectionCompleted.
        if (button == CursorButton::Primary)
        {
            isBoxSelecting = false;
            boxSelectionCompleted = false;
        }
    }
    downPosition = releasedPosition;
}

void UserInterface::OnClick(CursorButton button)
{
    // The -1 says that the click came from no row of the empire window. A middle click passes
    // through here too, but OnEntityClicked acts on the primary and secondary buttons only.
    if (!boxSelectionCompleted)
        OnEntityClicked(GetEntityUnderCursor(), button, picker.GetHoverSource(), -1);
    if (button != CursorButton::Middle)
        return;
    const Selection& selection = Selection::Get();
    cameraControl.FocusOnMiddleClick(selection.GetSubSelectedEntity(), ToVector(selection.GetSelectedEntities()));
}

void UserInterface::OnEntityClicked(Entity* entity, CursorButton button, int source, int groupIndex)
{
    if (button == CursorButton::Primary)
    {
        // Goes before the targeting mode. Since this branch returns early, a pending mode stays in
        // force after the camera has moved.
        if (IsModifierKeyDown())
        {
            ZoomCameraToEntity(entity);
            return;
        }
        if (pendingAction.GetMode() == TargetingMode::NoTargeting)
        {
            if (!entity)
            {
                Selection::Get().SelectOnly(nullptr);
                return;
            }
            // An empty group means that the entity stands for itself alone.
            const EntityList group = CollectEntitiesForClick(*entity, source, groupIndex);
            if (!group.IsEmpty())
                SelectEntities(group, true);
            else
                OnSingleEntityClick(*entity);
            return;
        }
        if (entity)
            pendingAction.PerformModeActionOnEntity(*orders, *entity, pendingAction.GetMode(), nullptr);
        else
            PerformModeActionAtCursor();
        // One click ends the mode whether or not the action took effect. The reset comes last
        // because the calls above still need the mode.
        SetMode(TargetingMode::NoTargeting);
        return;
    }

    if (button == CursorButton::Secondary)
    {
        if (!entity)
        {
            // An empty spot in the empire window is no point in space, so a right click there
            // gives no order.
            if (source != EntityPicker::empireWindowSource)
                OnRightClickSpace();
            return;
        }
        const EntityList group = CollectEntitiesForClick(*entity, source, groupIndex);
        if (!group.IsEmpty())
        {
            // The action is chosen by the first member and then applied to the whole group: for a
            // fleet that is its leader, for a pip cloud the first in display order.
            const TargetingMode action = GetDefaultActionForTarget(group.Front());
            if (action != TargetingMode::NoTargeting)
                pendingAction.PerformModeActionOnEntities(*orders, group, action);
        }
        else
        {
            const TargetingMode action = GetDefaultActionForTarget(entity);
            if (action != TargetingMode::NoTargeting)
                pendingAction.PerformModeActionOnEntity(*orders, *entity, action, nullptr);
        }
    }
}

// The cases are tried in order: a stack in the empire window, a pip cloud, a fleet. Callers take
// an empty result as a click on the entity itself.
EntityList UserInterface::CollectEntitiesForClick(Entity& entity, int source, int groupIndex) const
{
    EntityList group;
    const IEmpireWindow* listed = entity.GetIEmpireWindow();
    // The index is checked against both ends before GetRecord uses it; the -1 of a click in the
    // view fails here.
    const bool isEmpireWindowStack = source == EntityPicker::empireWindowSource && listed && groupIndex >= 0 &&
                                     groupIndex < IEmpireWindow::recordCount &&
                                     !listed->GetRecord(groupIndex).stackedEntities.IsEmpty();
    if (isEmpireWindowStack)
    {
        // A stack's icon stands for its head and everything stacked under it.
        group.PushBack(&entity);
        group.Append(listed->GetRecord(groupIndex).stackedEntities);
    }
    else if (const IPipCloud* cloud = entity.GetIPipCloud())
    {
        group = cloud->GetEntities();
        // Sorts the local copy, so the cloud's own order is left as it is.
        group.Sort(EntityDisplayOrder(true));
    }
    else if (const IFleet* fleet = entity.GetIFleet())
    {
        // A fleet without a leader yields an empty group, even if it has ships.
        if (Entity* leader = fleet->GetLeader())
        {
            group.PushBack(leader);
            for (Entity* ship : fleet->GetShips())
                if (ship != leader)
                    group.PushBack(ship);
        }
    }
    return group;
}

void UserInterface::OnSingleEntityClick(Entity& entity)
{
    if (!entity.GetIUserInterface())
        return;
    const Selection& selection = Selection::Get();
    // The first click selects the entity; a second one, when it is the whole selection, moves the
    // camera to it. If other entities are selected with it, the click narrows the selection to
    // this one.
    if (selection.IsSelected(entity) && selection.GetSelectedEntities().GetCount() == 1)
        ZoomCameraToEntity(&entity);
    else
        Selection::Get().SelectOnly(&entity);
}

void UserInterface::SelectEntities(const EntityList& entities, bool byRank)
{
    Selection& selection = Selection::Get();

    EntityList alreadySelected;
    for (Entity* entity : entities)
        if (selection.IsSelected(*entity))
            alreadySelected.PushBack(entity);
    // Taking ranks 3, 3 and 1 as an example: with none selected the limit is -1 and the two of
    // rank 3 are chosen. Clicked again, the lowest selected rank is 3 and the group's lowest is 1,
    // so the limit becomes 3 and the one of rank 1 follows. Then both are 1, and the limit returns
    // to -1.
    const int lowestSelected = GetLowestSelectionRank(alreadySelected);
    // Selecting a group again steps down to the next lower rank among its entities.
    const int limit =
        !alreadySelected.IsEmpty() && lowestSelected != GetLowestSelectionRank(entities) ? lowestSelected : -1;

    GroupSelection ranked;
    EntityList group;
    // Hot-key groups come without ranking and are taken whole; PushBackUnique drops repeats, which
    // would upset the comparison of counts below.
    if (byRank)
    {
        for (Entity* entity : entities)
            ranked.Consider(*entity, limit);
        group = ranked.GetEntities();
    }
    else
        for (Entity* entity : entities)
            group.PushBackUnique(entity);

    if (IsModifierKeyDown())
    {
        for (Entity* entity : group)
        {
            // Without a sub-selected entity the member is added rather than removed, even if it
            // counts as selected.
            if (!selection.GetSubSelectedEntity() || !selection.IsSelected(*entity))
                selection.Add(*entity);
            else
                selection.Remove(*entity);
        }
        return;
    }

    // Equal counts with every member selected are taken as the same set: three chosen ships that
    // are the three selected ones move the camera instead. An empty group is ruled out here and
    // goes on to empty the selection.
    bool isSelectionAlready = !group.IsEmpty() && group.GetCount() == selection.GetSelectedEntities().GetCount() &&
                              selection.GetSubSelectedEntity();
    for (Entity* entity : group)
        isSelectionAlready = isSelectionAlready && selection.IsSelected(*entity);
    if (isSelectionAlready)
    {
        ZoomCameraToSelection();
        return;
    }

    ClearSelectionForReplacement();
    for (Entity* entity : group)
        selection.Add(*entity);
}

void UserInterface::ClearSelectionForReplacement()
{
    Selection::Get().SelectOnly(nullptr);
}

// Modes.

void UserInterface::PerformTargetedAction(TargetingMode mode, const EntityList& targets)
{
    pendingAction.PerformModeActionOnEntities(*orders, targets, mode);
}

// Attack goes before move, and move before the rally point, so a target that allows several gets
// the first. Without a target that orders can resolve, or without a local player, there is no
// default action.
TargetingMode UserInterface::GetDefaultActionForTarget(Entity* target) const
{
    Entity* resolved = target ? orders->ResolveOrderTarget(target) : nullptr;
    if (!resolved || !LocalPlayer::Get().HasPlayer())
        return TargetingMode::NoTargeting;
    const Selection& selection = Selection::Get();
    // An enemy in another gravity well draws the ships there rather than an attack from afar.
    if (orders->CanAnyAttackTarget(GetSelectedEntitiesForAction(selection, ActionKind::Attack), *resolved, true, false))
        return TargetingMode::Attack;
    if (orders->CanAnyMoveToTarget(GetSelectedEntitiesForAction(selection, ActionKind::Move), *resolved, false))
        return TargetingMode::Move;
    if (CanDefaultToRallyPoint())
        return TargetingMode::SetRallyPoint;
    return TargetingMode::NoTargeting;
}

bool UserInterface::CanDefaultToRallyPoint() const
{
    const Selection& selection = Selection::Get();
    Entity* rallying = GetAnyEntityForAction(selection, ActionKind::SetRallyPoint);
    if (!rallying)
        return false;
    // A selected planet itself takes no rally point by default; a selected factory's planet does.
    Entity* any = GetAnyEntityForAction(selection, ActionKind::AnyEntity);
    return !(any && any->GetIPlanet() && any == rallying);
}

void UserInterface::ResetHover()
{
    hudHoveredEntity = nullptr;
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Hide();
}

// Departures.

void UserInterface::GalaxyNotices::ForgetEntity(Entity& entity, bool full)
{
    // A card never outlives its entity, whatever the galaxy keeps of it.
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->ForgetEntity(entity);
    // When the departure is not full, only the card lets go; the selection, the camera and the
    // hot-key groups keep the entity.
    if (!full)
        return;
    // The camera, the selection, the interface and the HUD each have to be told. A new member that
    // keeps entity pointers must be cleared in OnEntityRemoved as well.
    owner.cameraControl.ForgetEntity(entity);
    Selection::Get().OnEntityRemoved(entity);
    owner.OnEntityRemoved(entity);
    owner.hud->OnEntityRemoved(entity);
}

void UserInterface::GalaxyNotices::OnOwnerChanged(Entity& entity)
{
    // The orders offered for a selected entity follow its new owner.
    if (Selection::Get().IsSelected(entity))
        owner.selectionNotices.OnSelectionChanged();
}

void UserInterface::GalaxyNotices::RefreshCommandSlots(Entity& unit)
{
    if (Selection::Get().IsSelected(unit))
        owner.hud->RebuildActionGrid();
}

void UserInterface::GalaxyNotices::HandOverCameraFromFighter(Entity& fighter, Entity* successor)
{
    owner.cameraControl.HandOverFromFighter(fighter, successor);
}

void UserInterface::GalaxyNotices::OnSquadDocked(Entity& squad)
{
    Selection::Get().Remove(squad);
}

void UserInterface::GalaxyNotices::RefreshPinnedEntities()
{
    Selection::Get().DropUnresolved();
    owner.hotKeyGroups.DropUnresolved();
    owner.hud->RestorePinnedEntities();
}

void UserInterface::ShipSelectionNotices::RefreshSelection(Entity& entity)
{
    // A ship that has jumped where the local player cannot see it is no longer selected.
    Selection& selection = Selection::Get();
    // Removal comes first, so that the test below no longer finds a ship that has just dropped
    // out.
    selection.RemoveIfNotDetected(entity);
    if (selection.IsSelected(entity))
        owner.selectionNotices.OnSelectionChanged();
    // The action grid is refreshed only for the sub-selected capital ship, and only if the local
    // player may order it.
    if (selection.GetSubSelectedEntity() == &entity && entity.GetICapitalShip() &&
        CanOrderEntity(entity, ActionKind::CapitalShipEntity))
        owner.hud->RefreshActionGridForEntity(entity);
}

void UserInterface::ShipSelectionNotices::OnShipJoinedFleet(Entity& /*ship*/, Entity& fleet)
{
    // This runs when a ship joins, so the search for a group that matches the fleet's present
    // ships is repeated as the fleet grows.
    if (const IFleet* joined = fleet.GetIFleet())
        owner.OnFleetFormed(fleet, joined->GetShips());
}

void UserInterface::OnEntityRemoved(Entity& entity)
{
    pendingAction.ForgetEntity(entity);
    picker.ForgetEntity(entity);
    if (hudHoveredEntity == &entity)
        hudHoveredEntity = nullptr;
    boxCandidates.Remove(entity);
    hotKeyGroups.ForgetEntity(entity);
    // Raised planes are told apart by the entity's address, so one left behind could be taken for
    // that of a later entity at the same address.
    raisedPlanes.RemoveIf([&](const RaisedPlane& plane) { return plane.body == &entity; });
}

// Hot-key groups.

void UserInterface::AssignHotKeyGroup(int index)
{
    const std::vector<Entity*> selected = ToVector(Selection::Get().GetSelectedEntities());
    hotKeyGroups.Assign(index, selected);
}

void UserInterface::AddToHotKeyGroup(int index, Entity& entity)
{
    hotKeyGroups.Add(index, entity);
}

void UserInterface::OnFleetFormed(Entity& fleet, const EntityList& members)
{
    const std::vector<Entity*> ships = ToVector(members);
    // A negative index means that no group matches, and the fleet then joins none.
    const int index = hotKeyGroups.FindGroupOf(ships);
    if (index >= 0)
        AddToHotKeyGroup(index, fleet);
}

void UserInterface::SelectHotKeyGroup(int index)
{
    const EntityList group = hotKeyGroups.GetGroup(index);
    // Going through SelectEntities means that recalling the group already selected moves the
    // camera to it, and that a held modifier key toggles its members.
    SelectEntities(group, false);
}

// The camera.

void UserInterface::ZoomCameraToEntity(Entity* entity)
{
    cameraControl.ZoomCameraToEntity(entity, CameraSystem::mainCameraIndex);
}

void UserInterface::ZoomCameraToSelection()
{
    const Selection& selection = Selection::Get();
    const std::vector<Entity*> selected = ToVector(selection.GetSelectedEntities());
    cameraControl.ZoomCameraToSelection(selection.GetSubSelectedEntity(), selected);
}

// The devices, through the bindings.

InputListener* UserInterface::GetBindings()
{
    return &UserInputSystem::Get().GetDeviceListener();
}

// What the camera and the overlays ask.

Point UserInterface::GetCursorPosition() const
{
    return InputState::Get().GetCursorPosition();
}

bool UserInterface::IsModifierKeyDown() const
{
    const InputState& input = InputState::Get();
    return input.IsKeyDown(modifierKey) || input.IsKeyDown(otherModifierKey);
}

bool UserInterface::IsSecondButtonDown() const
{
    return Cursor::Get().IsButtonDown(CursorButton::Secondary);
}

Entity* UserInterface::GetHoveredEntity() const
{
    return picker.GetHovered() ? picker.GetHovered() : hudHoveredEntity;
}

Entity* UserInterface::GetSubSelectedEntity() const
{
    return Selection::Get().GetSubSelectedEntity();
}

Entity* UserInterface::GetPreviouslySubSelectedEntity() const
{
    return Selection::Get().GetPreviouslySubSelectedEntity();
}

bool UserInterface::IsSelected(const Entity& entity) const
{
    return Selection::Get().IsSelected(entity);
}

Entity* UserInterface::GetPlacedModulePrototype() const
{
    const EntityDefName& module = pendingAction.GetModuleDefName();
    // Both tests are needed: the mode must be module placement, and the name must be set before it
    // is resolved for the local player.
    if (pendingAction.GetMode() != TargetingMode::PlaceModule || !module.IsSet())
        return nullptr;
    return EntitySystem::Get().ResolveDefName(module, LocalPlayer::Get().GetIndex());
}

Entity* UserInterface::GetModulePlacementPlanet() const
{
    return pendingAction.GetMode() == TargetingMode::PlaceModule ? pendingAction.GetModulePlanet() : nullptr;
}

bool UserInterface::IsCursorInTopBar() const
{
    return hud->IsInsideTopBar(GetCursorPosition());
}

// The result is empty when there is no card, when it is hidden, when its subject is of another
// kind or has no entity, and when the entity is no ability.
DescribedAbility UserInterface::GetDescribedAbility() const
{
    const DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find();
    if (!card || !card->IsVisible())
        return {};
    const EntityInfoCardSubject* shown = card->GetSubject().Find<EntityInfoCardSubject>();
    if (!shown || !shown->entity || !shown->entity->GetIAbility())
        return {};
    return {shown->entity, shown->entityFlag};
}

bool UserInterface::IsInputHeld(OverlayInput input) const
{
    const UserInputSystem& inputs = UserInputSystem::Get();
    // There is no default case, so an input without a case of its own falls through to the end and
    // reads as not held.
    switch (input)
    {
    case OverlayInput::ShowTravelLines:
        return inputs.IsInputDown(UserInputID::ShowTravelLines);
    case OverlayInput::ShowWeaponRanges:
        return inputs.IsInputDown(UserInputID::ShowWeaponRanges);
    case OverlayInput::ShowPlanetConnections:
        return inputs.IsInputDown(UserInputID::ShowPlanetConnections);
    case OverlayInput::ShowTacticalGrid:
        return inputs.IsInputDown(UserInputID::ShowTacticalGrid);
    case OverlayInput::ShowAllBars:
        return inputs.IsInputDown(UserInputID::ShowAllBars);
    case OverlayInput::ShowAllNames:
        return inputs.IsInputDown(UserInputID::ShowAllNames);
    }
    return false;
}

} // namespace Velk
