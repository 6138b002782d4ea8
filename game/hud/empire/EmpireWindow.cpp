/*
 * Keeps the list of pinned entities in step with the flag on each entity's empire-window part, and
 * turns pins or kinds of entity into the selection. SetIsPinned and the unpin methods change flag
 * and list together; only a load fills the list alone, after which RestorePinnedFlags must run.
 * Changes of layout or selection just mark the tree as stale, and a later update builds it. The
 * column's height and the tutorial's highlights are worked out from the other HUD windows, which
 * may be absent.
 */
#include "game/hud/empire/EmpireWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/rules/records/TutorialHighlightArea.h"

namespace Velk
{
namespace
{

/// Pinned and listed, or neither.
bool IsPinned(Entity& entity)
{
    // Entities without the part count as unpinned, so a true result also tells the caller that the
    // part exists.
    const IEmpireWindow* part = entity.GetIEmpireWindow();
    return part && part->IsPinned();
}

} // namespace

EmpireWindow::EmpireWindow(Galaxy& galaxy, EmpireWindowInfoCard& infoCard)
    : Window(u"EmpireWindow"), galaxy(galaxy), infoCard(infoCard)
{
    // The window spans its parent, but only its items take the cursor.
    SetBlocksCursor(false);
    // Without a player to act for, the buttons do nothing.
    const auto hasActivePlayer = [this] { return this->galaxy.GetPlayerSystem().GetActivePlayer() != nullptr; };
    optionsWindow.EnableWhen(hasActivePlayer);
    selectionWindow.EnableWhen(hasActivePlayer);
    AddChildren(scrollBar, optionsWindow, selectionWindow);
    Reset();
    UseDefinition(def, u"EmpireWindow");
}

EmpireWindow::~EmpireWindow()
{
    // The children are members and are destroyed before the Window base, so they are detached
    // while they still exist.
    RemoveAllChildren();
    Reset();
}

void EmpireWindow::Describe(Fields& fields)
{
    if (!fields.IsReading() && !LocalStateSwitch::Describes(fields))
    {
        // A synchronisation snapshot: the pins are this peer's alone.
        EntityList none;
        // The field is written even though it is empty, so that the snapshot has the same layout
        // as a save while its content does not differ between peers.
        fields("pinnedEntities", ArchivableEntityPtrList(none, EntityKinds::spatial));
        return;
    }
    // Pins held before the load must not mix with the loaded ones. The flags are not touched here;
    // RestorePinnedFlags sets them once the references are resolved.
    if (fields.IsReading())
        pinnedEntities.Clear();
    fields("pinnedEntities", ArchivableEntityPtrList(pinnedEntities, EntityKinds::spatial));
}

void EmpireWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (!parent)
        return;
    const Rectangle& parentArea = parent->GetArea();
    SetArea({parentArea.left, parentArea.top, parentArea.right, GetColumnBottom(parentArea)});
    scrollBar.SetWheelStep(def.rowScrollBarUnitHeight);
    // The rows are placed from the window's area, so a new area makes the built tree stale.
    isDirty = true;
}

int EmpireWindow::GetColumnBottom(const Rectangle& parentArea) const
{
    // Where the bottom bar reaches under the column, the column stops above the game-event line.
    const HUD* hud = HUD::Find();
    const BottomWindow* bottomBar = hud ? hud->GetWindow<BottomWindow>() : nullptr;
    const GameEventWindow* eventLine = hud ? hud->GetWindow<GameEventWindow>() : nullptr;
    // Both windows are asked for the area they would take in `parentArea`, not for their current
    // one, so the order in which windows are laid out does not matter. With a column width of 200,
    // a bar starting at 150 or at 200 shortens the column, while one starting at 300 leaves it the
    // full height.
    if (bottomBar && eventLine && bottomBar->CalcArea(parentArea).left <= def.width)
        return eventLine->CalcFloatingArea(parentArea).top;
    return parentArea.bottom;
}

void EmpireWindow::OnSelectionChanged()
{
    // This only leaves requests, so several changes in a row cost one build at the next update.
    isDirty = true;
    scrollToSubSelectedRequested = true;
}

// Pins.

void EmpireWindow::SetIsPinned(Entity& entity, bool pinned)
{
    IEmpireWindow* part = entity.GetIEmpireWindow();
    // Leaving early when the state already matches is what keeps an entity from being listed
    // twice.
    if (!part || part->IsPinned() == pinned)
        return;
    // Past the check above the two states differ, so a part that is pinned now is about to be
    // unpinned.
    if (part->IsPinned())
        pinnedEntities.Remove(&entity);
    part->SetIsPinned(pinned);
    if (pinned)
        pinnedEntities.PushBack(&entity);
}

void EmpireWindow::Unpin(Entity& entity)
{
    if (!IsPinned(entity))
        return;
    pinnedEntities.Remove(&entity);
    // The part is not null, since IsPinned has just found it.
    entity.GetIEmpireWindow()->SetIsPinned(false);
}

void EmpireWindow::UnpinAll()
{
    // The first entry leaves the list on every pass, whatever its flag says, so that the loop ends.
    while (!pinnedEntities.IsEmpty())
    {
        // An entry can be null between a load and RestorePinnedFlags, so the pointer is tested
        // before its part is asked for.
        Entity* entity = pinnedEntities.Front();
        pinnedEntities.PopFront();
        if (IEmpireWindow* part = entity ? entity->GetIEmpireWindow() : nullptr)
            part->SetIsPinned(false);
    }
}

void EmpireWindow::SelectAllPinned()
{
    // The list is passed by reference and walked while the selection grows, so nothing that reacts
    // to the selection may pin or unpin meanwhile.
    ReplaceSelection(pinnedEntities);
}

void EmpireWindow::SelectEntitiesOfKind(EmpireWindowSelectionKind kind)
{
    ReplaceSelection(CollectEntitiesForSelectionKind(galaxy, kind));
}

void EmpireWindow::ReplaceSelection(const EntityList& entities)
{
    Selection& selection = Selection::Get();
    selection.SelectOnly(nullptr);
    // Entries are dereferenced unchecked: after a load, RestorePinnedFlags must have removed the
    // null ones first.
    for (Entity* entity : entities)
        selection.Add(*entity);
}

void EmpireWindow::RestorePinnedFlags()
{
    // The loaded list is set aside because SetIsPinned appends to the member while the loop runs.
    // A loaded list of A, null, B, A ends as A, B: the null is skipped, and the second A already
    // has its flag. The flags must be clear on entry, or their entities would drop out of the
    // list.
    EntityList loaded = std::move(pinnedEntities);
    pinnedEntities.Clear();
    for (Entity* entity : loaded)
        if (entity && entity->GetIEmpireWindow() && !entity->GetIEmpireWindow()->IsPinned())
            SetIsPinned(*entity, true);
}

void EmpireWindow::TogglePinnedSelection()
{
    Selection& selection = Selection::Get();
    // A copy, because the loop below removes entities from the selection it came from.
    const EntityList selected = selection.GetSelectedEntities();
    // Decided before any pin changes. With A pinned and B not, the first call pins B and leaves A
    // alone; the second finds both pinned, unpins them and empties the selection. An empty
    // selection passes through both loops without effect.
    bool isAllPinned = true;
    for (Entity* entity : selected)
        isAllPinned = isAllPinned && IsPinned(*entity);

    for (Entity* entity : selected)
    {
        SetIsPinned(*entity, !isAllPinned);
        if (isAllPinned)
            selection.Remove(*entity);
    }
}

// The child windows and the tutorial.

void EmpireWindow::CloseSelectionWindow()
{
    selectionWindow.Close();
}

void EmpireWindow::ToggleSelectionWindow()
{
    if (selectionWindow.IsVisible())
        selectionWindow.Close();
    else
        selectionWindow.Open(frame);
    // A tutorial waits for the player to find the menu, open or closed.
    galaxy.GetTutorial().RaiseEvent(GalaxyTutorialEventKind::SearchMenuToggled);
}

FixedVector<Rectangle, 10> EmpireWindow::GetTutorialHighlightAreas(TutorialHighlightArea kind) const
{
    // Each kind adds at most one area, and an empty result means there is nothing to highlight.
    FixedVector<Rectangle, 10> areas;
    const Rectangle& area = GetArea();
    const HUD* hud = HUD::Find();
    const TopWindow* topBar = hud ? hud->GetWindow<TopWindow>() : nullptr;
    const BottomWindow* bottomBar = hud ? hud->GetWindow<BottomWindow>() : nullptr;
    switch (kind)
    {
    case TutorialHighlightArea::ActionGrid:
        if (bottomBar)
            areas.PushBack(bottomBar->GetGridWindow().GetArea());
        break;
    case TutorialHighlightArea::ScuttleButton:
        if (bottomBar)
            areas.PushBack(bottomBar->GetScuttleButton().GetArea());
        break;
    case TutorialHighlightArea::EmpireWindow:
        // The window spans its parent's width, so the right edge comes from the column's width
        // instead. A negative height offset ends the highlight above the column's bottom.
        areas.PushBack({area.left, area.top, area.left + def.width, area.bottom + def.tutorialAreaHeightOffset});
        break;
    case TutorialHighlightArea::ResourceSummaries:
        if (topBar)
            areas.PushBack(topBar->GetResourceSummariesArea());
        break;
    case TutorialHighlightArea::ResearchButton:
        if (topBar)
            areas.PushBack(topBar->GetResearchButtonArea());
        break;
    case TutorialHighlightArea::ShipSlotSummary:
        if (topBar)
            areas.PushBack(topBar->GetShipSlotSummaryArea());
        break;
    case TutorialHighlightArea::CapitalShipSlotSummary:
        if (topBar)
            areas.PushBack(topBar->GetCapitalShipSlotSummaryArea());
        break;
    case TutorialHighlightArea::PinButton:
        // This area and that of the selection menu's button come from the definition, so they need
        // no HUD window.
        areas.PushBack(def.optionsWindowDef.toggleIsPinnedButton.GetArea());
        break;
    case TutorialHighlightArea::SelectionMenuButton:
        areas.PushBack(def.optionsWindowDef.toggleSelectionMenuButton.GetArea());
        break;
    case TutorialHighlightArea::GameEventCategoryButtons:
        if (bottomBar)
            areas.PushBack(bottomBar->GetGameEventButtonsArea());
        break;
    case TutorialHighlightArea::SecondGameEventCategoryButton:
        if (bottomBar)
            areas.PushBack(bottomBar->GetGameEventButton(GameEventCategory::Production).GetArea());
        break;
    default:
        // A kind whose window the HUD lacks has no area, and neither has none or a kind outside the table.
        break;
    }
    return areas;
}

} // namespace Velk
