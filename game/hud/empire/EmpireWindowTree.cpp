/*
 * Builds the empire window's tree: it picks the roots from the selection and the pins, hangs the
 * shown children under them, stacks like entities, sorts, and then has the rows laid out. The tree
 * lives in the entities' own records, stamped with buildCounter, so a record is current only if
 * its stamp matches. UpdateIfNeeded starts a build, Rebuild runs the steps in their fixed order,
 * and the requests to scroll, expand, collapse or toggle wait as flags until the end of a build.
 */
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/time/GameTime.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PipCloudContainerSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/empire/EmpireWindowRecords.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/GameClock.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"

namespace Velk
{
namespace
{

bool GetSetting(SettingKey key)
{
    return Settings::Get().GetBool(key);
}

// Null both for an entity that cannot join a fleet and for one that is in none.
Entity* GetFleetOf(Entity& entity)
{
    const IFleetMember* member = entity.GetIFleetMember();
    return member ? member->GetFleet() : nullptr;
}

bool IsFleetLeader(Entity& entity)
{
    const IFleetMember* member = entity.GetIFleetMember();
    return member && member->IsFleetLeader();
}

/// Which entity heads a stack: the sub-selected one, then a selected one, then the one under the cursor.
int GetStackRank(Entity& entity)
{
    // The tests run from the highest rank down, so an entity that is both selected and under the
    // cursor gets 2. Without a user interface nothing counts as hovered.
    const Selection& selection = Selection::Get();
    if (selection.GetSubSelectedEntity() == &entity)
        return 3;
    if (selection.IsSelected(entity))
        return 2;
    const UserInterface* userInterface = UserInterface::Find();
    return userInterface && userInterface->GetHoveredEntity() == &entity ? 1 : 0;
}

bool IsGamePaused()
{
    const GameTime* time = GameTime::Find();
    return time && time->IsPaused();
}

} // namespace

// Decides in two stages: the entity must be listed as a child at all, and then the display
// settings may hide it, but only if it belongs to another player.
bool IsShownInEmpireWindow(Entity& entity)
{
    const IEmpireWindow* part = entity.GetIEmpireWindow();
    if (!part || !part->IsListedAsChild())
        return false;

    const PlayerSystem& players = entity.GetGalaxy()->GetPlayerSystem();
    const int activeIndex = players.GetActivePlayerIndex();
    Entity* activePlayer = players.GetActivePlayer();
    const int owner = GetOwnerIndex(entity);
    // The active player's own entities and those of nobody are shown whatever the settings say, as
    // is everything when there is no active normal player to judge by.
    if (activeIndex < 0 || activeIndex >= normalPlayerCount || !activePlayer || owner == -1 || owner == activeIndex)
        return true;

    // From here on the entity is another player's, so the placeholders hidden here are those of
    // others; the active player's own were let through above.
    const IPlanetModule* module = entity.GetIPlanetModule();
    if (module && module->IsPlaceHolder())
        return false;
    const PlayerAlliance& alliance = activePlayer->GetIPlayer()->GetAlliance();
    if (!GetSetting(SettingKey::ShowEmpireWindowEnemies) && alliance.IsEnemyEntity(entity))
        return false;
    if (!GetSetting(SettingKey::ShowEmpireWindowAllies) && alliance.IsAtPeaceWithEntity(&entity))
        return false;
    return true;
}

void EmpireWindow::UpdateIfNeeded()
{
    // The steps of Rebuild read the active player without a test, so no build may start without
    // one. isDirty stays set, and the build happens once there is a player.
    if (!galaxy.GetPlayerSystem().GetActivePlayer())
        return;
    // While paused, the tree follows the selection and the cursor in every frame.
    if (isDirty || GameClock::Get().GetTick() != lastBuildTick || IsGamePaused())
        Rebuild();
    isDirty = false;
}

// Empties the tree before a build. The row nodes are on loan and go back to their pool, but if the
// entity system is already gone, only the list is cleared.
void EmpireWindow::Reset()
{
    roots.Clear();
    EmpireWindowNodeEntitySystemHelper* nodes =
        EntitySystem::Find() ? &EntitySystem::Get().GetEmpireWindowNodes() : nullptr;
    for (Entity* node : rowNodes)
        if (nodes)
            nodes->ReleaseNode(*node);
    rowNodes.Clear();
    // The hyperspace node is not one of the row nodes, so it is kept and only its group is
    // emptied.
    if (Entity* hyperspaceNode = GetHyperspaceNode())
        hyperspaceNode->GetIEmpireWindowNode()->GetGroupedEntities().Clear();
}

Entity* EmpireWindow::GetHyperspaceNode() const
{
    return galaxy.GetPipCloudContainerSystem().GetHyperspaceNode();
}

// The order matters. The counter rises first because it stamps each record touched below; stacks
// are settled and sorted before rows are numbered, the row count sets the scroll range, and the
// item areas need the scroll position. The requests come last because scrolling reads the finished
// row numbers.
void EmpireWindow::Rebuild()
{
    buildCounter += 1;
    lastBuildTick = GameClock::Get().GetTick();
    Reset();
    MarkRootsFromSelection();
    MarkRootsFromPins();
    ExpandRoots();
    SortAndStack();
    LayoutScrollBar(AssignRows());
    PlaceChildWindows();
    PositionItems();
    RunRequests();
}

// Roots.

void EmpireWindow::MarkRoot(Entity& root)
{
    if (!root.GetIEmpireWindow() || roots.Contains(&root))
        return;
    EmpireWindowInfo& record = GetRecord(root, 0);
    record.Reset(buildCounter);
    record.isTopLevelRow = true;
    roots.PushBack(&root);
}

void EmpireWindow::MarkRootsOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    // An entity without an orbit body is listed under the hyperspace node, if there is one.
    if (Entity* root = orbitBody ? orbitBody : GetHyperspaceNode())
        MarkRoot(*root);
    // The fleet is a root in addition to the orbit body, so a ship can bring in both.
    if (GetSetting(SettingKey::ShowEmpireWindowFleets))
        if (Entity* fleet = GetFleetOf(entity))
            MarkRoot(*fleet);
}

void EmpireWindow::MarkRootsFromSelection()
{
    for (Entity* entity : Selection::Get().GetSelectedEntities())
        MarkRootsOf(*entity);
}

void EmpireWindow::MarkRootsFromPins()
{
    const IPlayer& player = *galaxy.GetPlayerSystem().GetActivePlayer()->GetIPlayer();
    // A pinned orbit body keeps its root at all times; anything else pinned drops out while the
    // player does not detect it and returns when it is detected again.
    for (Entity* entity : pinnedEntities)
        if (entity->GetIOrbitBody() || player.IsEntityDetected(*entity))
            MarkRootsOf(*entity);
    // Brings in the fleets themselves, whether or not a ship of theirs is selected or pinned.
    if (GetSetting(SettingKey::AlwaysShowEmpireWindowFleets))
        for (Entity* fleet : player.GetOwnedFleets())
            MarkRoot(*fleet);
}

// Children.

void EmpireWindow::ExpandRoots()
{
    const Entity* hyperspaceNode = GetHyperspaceNode();
    // A root gets its children from one of three sources: an orbit body from its parent part, the
    // hyperspace node from its cloud of friendly ships, a fleet from its ships. The record index
    // passed to AddChild must agree with the root's GetChildRecordIndex, through which sorting and
    // layout read the children later. Fleets use record 1, so a ship can be listed under its
    // planet and its fleet at once.
    for (Entity* root : roots)
    {
        if (!GetRecord(*root, 0).areChildrenVisible)
            continue;
        if (root->GetIOrbitBody())
        {
            const IParent* parent = root->GetIParent();
            // An orbit body out of the active player's sight stays as a root but shows no
            // children.
            if (parent && galaxy.GetSensorSystem().IsVisibleToActivePlayer(*root))
                for (Entity* child : parent->GetChildren())
                    AddChild(*root, *child, 0);
        }
        else if (root == hyperspaceNode)
        {
            const PipCloudContainer& clouds = root->GetIPipCloudContainer()->GetPipCloudContainer();
            if (Entity* friendlyShips = clouds.GetPipCloud(PipCloudType::FriendlyShips))
                for (Entity* ship : friendlyShips->GetIPipCloud()->GetEntities())
                    AddChild(*root, *ship, 0);
        }
        else if (const IFleet* fleet = root->GetIFleet())
            for (Entity* ship : fleet->GetShips())
                AddChild(*root, *ship, 1);
    }
}

void EmpireWindow::AddChild(Entity& root, Entity& child, int recordIndex)
{
    if (!IsShownInEmpireWindow(child))
        return;
    EmpireWindowInfo& record = GetRecord(child, recordIndex);
    // Placed once a build, whichever root met it first.
    if (record.refreshKey == buildCounter)
        return;
    record.Reset(buildCounter);

    EntityList& children = GetRecord(root, 0).childRows;
    // The child joins the first entry that accepts it. If none does, because nothing matches or
    // the matching stacks are full, it becomes an entry itself and may head a stack for later
    // children.
    if (GetSetting(SettingKey::IsEmpireWindowStacked))
        for (Entity* existing : children)
            if (TryStack(*existing, child, recordIndex))
                break;
    if (!record.isStacked)
        children.PushBack(&child);
}

bool EmpireWindow::TryStack(Entity& existing, Entity& child, int recordIndex)
{
    // A fleet's leader keeps a row of its own.
    if (IsFleetLeader(existing) || IsFleetLeader(child))
        return false;
    EmpireWindowInfo& head = GetRecord(existing, recordIndex);
    const int maxStackSize = Settings::Get().GetInt(SettingKey::MaxEmpireWindowStackSize);
    // The head counts towards the size but is not in stackedEntities: with a limit of 5 the list
    // takes four, and the fifth entity to ask is refused.
    if (!existing.GetIEmpireWindow()->IsGroupedWith(child) || head.stackedEntities.GetCount() >= maxStackSize - 1)
        return false;
    head.stackedEntities.PushBack(&child);
    GetRecord(child, recordIndex).isStacked = true;
    return true;
}

// Order.

void EmpireWindow::SortAndStack()
{
    roots.Sort(EntityDisplayOrder());
    for (Entity* root : roots)
    {
        EntityList& children = GetRecord(*root, 0).childRows;
        // Heads are settled before the sort, because a change of head adds the new one at the end
        // of the list.
        FixupStackedEntities(root->GetIEmpireWindow()->GetChildRecordIndex(), children);
        children.Sort(EntityDisplayOrder());
    }
}

// Gives each stack the head that the player is dealing with. If A heads B and C and only C is
// selected, C takes over A's entry and its stack becomes B, A.
void EmpireWindow::FixupStackedEntities(int recordIndex, EntityList& list)
{
    static bool isLoopReported = false;
    int steps = 0;
    auto cursor = list.begin();
    while (cursor != list.end())
    {
        Entity* head = *cursor;
        EmpireWindowInfo& record = GetRecord(*head, recordIndex);
        Entity* best = head;
        // Only a strictly higher rank displaces the head, so equal ranks keep it and a settled
        // stack is not swapped again.
        for (Entity* stacked : record.stackedEntities)
            if (GetStackRank(*stacked) > GetStackRank(*best))
                best = stacked;

        if (best == head)
            ++cursor;
        else
        {
            // The best-ranked entity takes the head's place and record; the sort that follows puts it in order.
            list.Erase(cursor);
            list.PushBack(best);
            EmpireWindowInfo& bestRecord = GetRecord(*best, recordIndex);
            // The copied stack list still names the new head, so it is taken out and the old head
            // put in its place.
            bestRecord = record;
            bestRecord.stackedEntities.Remove(best);
            bestRecord.stackedEntities.PushBack(head);
            record.Reset(-1);
            // Erase used up the cursor, so the walk starts over from the front; stacks already
            // settled are passed by.
            cursor = list.begin();
        }

        if (++steps > maxFixupSteps)
        {
            if (!isLoopReported)
                ReportError("FixupStackedEntities has gone into a potential infinite loop");
            // Static, so the error is reported once and not again at every build; the list is left
            // as far as it got.
            isLoopReported = true;
            return;
        }
    }
}

// Requests.

void EmpireWindow::RunRequests()
{
    Entity* subSelected = Selection::Get().GetSubSelectedEntity();
    if (scrollToSubSelectedRequested)
    {
        scrollToSubSelectedRequested = false;
        ScrollToEntity(subSelected);
    }
    // These flags change after ExpandRoots has run, so the rows of this build do not show them. If
    // both requests are set, collapsing wins because it comes second.
    if (expandAllRequested)
    {
        expandAllRequested = false;
        for (Entity* root : roots)
            GetRecord(*root, 0).areChildrenVisible = true;
    }
    if (collapseAllRequested)
    {
        collapseAllRequested = false;
        for (Entity* root : roots)
            GetRecord(*root, 0).areChildrenVisible = false;
    }
    if (toggleSubSelectedRootRequested)
    {
        toggleSubSelectedRootRequested = false;
        if (EmpireWindowInfo* record = subSelected ? FindRootInfo(*subSelected, 0) : nullptr)
        {
            record->areChildrenVisible = !record->areChildrenVisible;
            // Set after the scroll request was handled above, so the scrolling waits for the next
            // build, when the rows match the toggled root.
            scrollToSubSelectedRequested = true;
        }
    }
}

// Returns the record of the root that holds the entity, or of the entity itself if it is a root,
// and null if it is under none.
EmpireWindowInfo* EmpireWindow::FindRootInfo(Entity& entity, int recordIndex) const
{
    if (roots.Contains(&entity))
        return &GetRecord(entity, recordIndex);
    EmpireWindowInfo* found = nullptr;
    for (Entity* root : roots)
    {
        EmpireWindowInfo& record = GetRecord(*root, recordIndex);
        if (const IParent* parent = root->GetIParent())
        {
            // Asks the parent's real children, not its rows, so a child is found even while its
            // root is folded. This ends the search, whereas a match in childRows is only kept, and
            // a later parent still takes precedence.
            if (parent->GetChildren().Contains(&entity))
                return &record;
        }
        else if (record.childRows.Contains(&entity))
            found = &record;
    }
    return found;
}

bool EmpireWindow::IsFolded(Entity& entity) const
{
    const IEmpireWindow* part = entity.GetIEmpireWindow();
    if (!part || buildCounter < 0)
        return false;
    for (int index = 0; index < IEmpireWindow::recordCount; ++index)
    {
        const EmpireWindowInfo& record = part->GetRecord(index);
        // The stamp must match as well, because a record left from an earlier build may still
        // carry isStacked.
        if (record.refreshKey == buildCounter && record.isStacked)
            return true;
    }
    return false;
}

} // namespace Velk
