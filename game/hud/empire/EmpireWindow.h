#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/widgets/scrollbars/ScrollBar.h"
#include "engine/ui/windows/Window.h"
#include "game/entity/EntityList.h"
#include "game/hud/empire/EmpireWindowDef.h"
#include "game/hud/empire/EmpireWindowOptionsWindow.h"
#include "game/hud/empire/EmpireWindowSelectionWindow.h"
#include "game/rules/records/TutorialHighlightArea.h"

namespace Velk
{

class EmpireWindowInfoCard;
class Entity;
class Galaxy;
class LayeredItem;
struct EmpireWindowInfo;

/// The column along the left edge of the game's screen that lists what the active player looks after: a root for
/// each orbit body where something selected or pinned lies, for the fleets the settings ask for, and for the node of
/// the ships between planets; under an unfolded root, rows of small icons of what lies there, grouped by kind and
/// owner, like entities stacked under one icon. The tree is built again whenever it is stale, at most once a tick
/// while the game runs; everything it knows of an entity lives in that entity's empire-window records, stamped with
/// the build that wrote them. Only the pinned entities are saved, and a synchronisation snapshot holds none.
class EmpireWindow final : public Window, public Record
{
public:
    /// A stack fix-up that takes more steps than this has met a cycle.
    static constexpr int maxFixupSteps = 10000;

    /// The galaxy and the card of the window's controls are borrowed.
    EmpireWindow(Galaxy& galaxy, EmpireWindowInfoCard& infoCard);
    ~EmpireWindow() override;

    /// "pinnedEntities": the pinned entities, or none while a synchronisation snapshot is written.
    void Describe(Fields& fields) override;

    void UpdateLayout() override;

    // The tree.

    /// Empties the roots and gives the row nodes back to the entity system.
    void Reset();

    /// Builds the tree again when it is stale: when asked, after each tick, and in every frame of a paused game.
    /// Nothing without an active player.
    void UpdateIfNeeded();

    /// After a change of the selection: build again, and bring the sub-selected entity into view.
    void OnSelectionChanged();

    /// The record of the root that holds the entity with record `recordIndex`; null when no root does.
    EmpireWindowInfo* FindRootInfo(Entity& entity, int recordIndex) const;

    const EntityList& GetRoots() const { return roots; }

    /// The next update builds the tree again, even within the tick of the last build.
    void RequestRebuild() { isDirty = true; }
    void RequestCollapseAll() { collapseAllRequested = true; }
    void RequestExpandAll() { expandAllRequested = true; }
    void RequestToggleSubSelectedRoot() { toggleSubSelectedRootRequested = true; }

    // Pins.

    /// Nothing for an entity without an empire-window part, or one already in that state.
    void SetIsPinned(Entity& entity, bool pinned);

    /// The entity leaves the galaxy.
    void Unpin(Entity& entity);
    void UnpinAll();

    /// The pinned entities become the selection, in the order in which they were pinned.
    void SelectAllPinned();

    /// Once a loaded game's references are fixed up: each pinned entity gets its flag, and what the load could not
    /// resolve, what has no empire-window part and what is listed twice leaves the list.
    void RestorePinnedFlags();

    /// The selection's pin toggle: when every selected entity is pinned, each is unpinned and leaves the selection;
    /// otherwise every selected entity is pinned.
    void TogglePinnedSelection();

    const EntityList& GetPinnedEntities() const { return pinnedEntities; }

    /// The active player's entities of the kind become the selection.
    void SelectEntitiesOfKind(EmpireWindowSelectionKind kind);

    // The child windows and the tutorial.

    void CloseSelectionWindow();
    void ToggleSelectionWindow();
    bool IsSelectionWindowOpen() const { return selectionWindow.IsVisible(); }

    /// The areas that the tutorial highlights for the kind; none for no kind, or one outside the table.
    FixedVector<Rectangle, 10> GetTutorialHighlightAreas(TutorialHighlightArea kind) const;

    const EmpireWindowDef& GetDef() const { return def; }
    Galaxy& GetGalaxy() const { return galaxy; }
    EmpireWindowInfoCard& GetInfoCard() const { return infoCard; }
    const ScrollBar& GetScrollBar() const { return scrollBar; }
    const EmpireWindowOptionsWindow& GetOptionsWindow() const { return optionsWindow; }

    /// The empire window's frames, counted by its drawing, which the selection menu compares with that of its
    /// opening click.
    int GetFrame() const { return frame; }

    // Rows, for drawing, hit tests and tests.

    /// The top of the row on the screen at the current scroll position.
    int GetRowTop(int row) const;

    /// The row lies in the view, or one row above it, or just below it.
    bool IsRowVisible(const EmpireWindowInfo& record) const;

    /// The root shows its pip clouds in place of its name.
    bool IsPipCloudShown(Entity& root) const;

    /// The entity is stacked under another in the current tree, so that cycling through the selection passes it.
    bool IsFolded(Entity& entity) const;

private:
    int GetColumnBottom(const Rectangle& parentArea) const;

    /// Empties the selection, which tells the interface and the HUD, then adds the entities in order.
    static void ReplaceSelection(const EntityList& entities);

    // Building the tree.
    void Rebuild();
    void MarkRoot(Entity& root);
    void MarkRootsOf(Entity& entity);
    void MarkRootsFromSelection();
    void MarkRootsFromPins();
    void ExpandRoots();
    void AddChild(Entity& root, Entity& child, int recordIndex);
    bool TryStack(Entity& existing, Entity& child, int recordIndex);
    void SortAndStack();
    void FixupStackedEntities(int recordIndex, EntityList& list);
    void RunRequests();
    Entity* GetHyperspaceNode() const;

    // Rows and rectangles.
    int AssignRows();
    int LayoutChildRows(EntityList& children, int recordIndex, int row);
    Entity* InsertRowNode(EntityList& children, EntityList::Iterator before, int recordIndex, int row);
    void LayoutScrollBar(int rowCount);
    void PlaceChildWindows();
    void PositionItems();
    void PositionRoot(Entity& root);
    void PositionChild(EmpireWindowInfo& record);
    void ScrollToEntity(Entity* entity);

    // Drawing.
    void Render(Point cursor) override;
    void RenderBackdrop() const;
    void RenderNames(Entity& root, Point cursor);
    void RenderIcon(Entity& entity, const EmpireWindowInfo& record) const;
    void RenderStackCount(LayeredItem& layers, const EmpireWindowInfo& record) const;
    void RenderToggle(const EmpireWindowInfo& record) const;
    void RenderPinnedOverlay(Entity& entity, const EmpireWindowInfo& record) const;
    void ForEachVisibleItem(auto&& draw) const;

    // Input.
    bool OnCursorDown(Point point, CursorButton button) override;
    bool OnCursorUp(Point point, CursorButton button) override;
    bool OnCursorQuery(Point point) override;
    bool OnScrollWheelMoved(Point point, float notches) override;

    /// The modes of a cursor event.
    enum class CursorMode
    {
        Down,
        Up,
        Query,
    };
    bool HandleCursor(Point point, CursorButton button, CursorMode mode);
    bool HitTestItem(Entity& entity, int recordIndex, Point point, CursorButton button, CursorMode mode);
    void HandleToggle(Entity& entity, int recordIndex, CursorMode mode);
    void HandleIcon(Entity& entity, int recordIndex, CursorButton button, CursorMode mode);
    void HandleGroup(const EntityList& group, CursorButton button, CursorMode mode);
    Rectangle GetItemExtent() const;

    Galaxy& galaxy;
    EmpireWindowInfoCard& infoCard;
    EmpireWindowDef def{*this};
    ScrollBar scrollBar{u"scrollBar", ScrollBarOrientation::Vertical};
    EntityList pinnedEntities; ///< In the order of pinning; borrowed.
    EntityList roots;          ///< In display order once built.
    EntityList rowNodes;       ///< Borrowed from the entity system until the next reset.
    bool isDirty = false;
    bool scrollToSubSelectedRequested = false;
    bool collapseAllRequested = false;
    bool expandAllRequested = false;
    bool toggleSubSelectedRootRequested = false;
    int buildCounter = -1;  ///< Builds so far; stamps every record that a build touches.
    int lastBuildTick = -1; ///< The game's tick at the last build.
    int frame = 0;
    EmpireWindowOptionsWindow optionsWindow{def.optionsWindowDef};
    EmpireWindowSelectionWindow selectionWindow{def.selectionWindowDef, *this};
};

/// Whether the empire window lists the entity as a child: one that may be listed, and, when another player owns it,
/// one that the active player may see there by the settings for enemies and allies.
bool IsShownInEmpireWindow(Entity& entity);

} // namespace Velk
