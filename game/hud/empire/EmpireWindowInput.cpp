/*
 * Turns cursor and wheel events into actions on the rows of the empire window. The three cursor
 * events meet in HandleCursor, which offers the point to one row after another until HitTestItem
 * claims it and passes it on to a toggle, an icon or a group of entities. Clicks act on release
 * and queries set the hover and the info card, while a press is claimed without further effect.
 * The wheel goes by the extent of the icons and the scroll bar instead of by single rows.
 */
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/empire/EmpireWindowRecords.h"
#include "game/hud/interface/UserInterface.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EmpireWindowInfoCard.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/units/fleets/IFleet.h"

#include <algorithm>

namespace Velk
{
namespace
{

void ShowCard(const InfoCardSubject& subject)
{
    // Without a card window the request is dropped, and the caller's other work stands.
    if (DetailedInfoCardWindow* window = DetailedInfoCardWindow::Find())
        window->Show(subject);
}

} // namespace

bool EmpireWindow::OnCursorDown(Point point, CursorButton button)
{
    return HandleCursor(point, button, CursorMode::Down);
}

bool EmpireWindow::OnCursorUp(Point point, CursorButton button)
{
    return HandleCursor(point, button, CursorMode::Up);
}

bool EmpireWindow::OnCursorQuery(Point point)
{
    // A query has no button. Primary only fills the parameter, since no handler reads it in this
    // mode.
    return HandleCursor(point, CursorButton::Primary, CursorMode::Query);
}

bool EmpireWindow::HandleCursor(Point point, CursorButton button, CursorMode mode)
{
    // An earlier click may have folded a root and left the records out of date, and the point has
    // to be tested against current areas.
    UpdateIfNeeded();
    if (!galaxy.GetPlayerSystem().GetActivePlayer())
        return false;
    for (Entity* root : roots)
    {
        // The first row to claim the point ends the search, a root coming before its children.
        if (HitTestItem(*root, 0, point, button, mode))
            return true;
        const int recordIndex = root->GetIEmpireWindow()->GetChildRecordIndex();
        for (Entity* child : GetRecord(*root, 0).childRows)
            if (HitTestItem(*child, recordIndex, point, button, mode))
                return true;
    }
    return false;
}

// Tries the toggle, then the icon, then the pip clouds. A hit returns true even if the handler
// finds nothing to do, so the event doesn't pass on to whatever lies beneath.
bool EmpireWindow::HitTestItem(Entity& entity, int recordIndex, Point point, CursorButton button, CursorMode mode)
{
    EmpireWindowInfo& record = GetRecord(entity, recordIndex);
    if (!IsRowVisible(record))
        return false;
    if (GetRecord(entity, 0).isTopLevelRow && GetToggleArea(record).Contains(point))
    {
        HandleToggle(entity, recordIndex, mode);
        return true;
    }
    if (GetIconArea(record).Contains(point))
    {
        HandleIcon(entity, recordIndex, button, mode);
        return true;
    }

    IPipCloudContainer* clouds = entity.GetIPipCloudContainer();
    // Where the name is drawn in place of the pips, their areas mustn't catch the cursor.
    if (!clouds || !IsPipCloudShown(entity))
        return false;
    for (int type = 0; type < int(PipCloudType::Count); ++type)
    {
        Entity* cloud = clouds->GetPipCloudContainer().GetPipCloud(PipCloudType(type));
        const IPipCloud* pips = cloud ? cloud->GetIPipCloud() : nullptr;
        if (!pips || pips->GetEntities().IsEmpty() || !pips->GetEmpireWindowArea().Contains(point))
            continue;
        EntityList members = pips->GetEntities();
        // Sorting settles which entity comes first, and HandleGroup takes the front one for the
        // hover and for the default action.
        members.Sort(EntityDisplayOrder(true));
        HandleGroup(members, button, mode);
        return true;
    }
    return false;
}

void EmpireWindow::HandleToggle(Entity& entity, int recordIndex, CursorMode mode)
{
    EmpireWindowInfo& record = GetRecord(entity, recordIndex);
    if (mode == CursorMode::Up)
    {
        record.areChildrenVisible = !record.areChildrenVisible;
        // Folding moves the rows below, but the layout waits for the next UpdateIfNeeded, as
        // HandleCursor is still in the middle of its walk over the records.
        isDirty = true;
    }
    else if (mode == CursorMode::Query)
    {
        const BrushRef& toggle = record.areChildrenVisible ? def.toggleButtonIconOn : def.toggleButtonIconOff;
        infoCard.ShowToggleCard(entity, toggle.GetBrush());
    }
}

void EmpireWindow::HandleIcon(Entity& entity, int recordIndex, CursorButton button, CursorMode mode)
{
    // A node or a fleet stands for its members, so the click goes to them as a group. An empty one
    // does nothing, and doesn't fall through to the handling of a single entity.
    if (const IEmpireWindowNode* node = entity.GetIEmpireWindowNode())
    {
        if (!node->GetGroupedEntities().IsEmpty())
            HandleGroup(node->GetGroupedEntities(), button, mode);
        return;
    }
    if (const IFleet* fleet = entity.GetIFleet())
    {
        if (!fleet->GetShips().IsEmpty())
            HandleGroup(fleet->GetShips(), button, mode);
        return;
    }

    UserInterface* userInterface = UserInterface::Find();
    if (!userInterface)
        return;
    // The source and the record index go along with the entity to tell which of its rows was
    // clicked; the stack's card below is collected with the same pair.
    if (mode == CursorMode::Up)
        userInterface->OnEntityClicked(&entity, button, EntityPicker::empireWindowSource, recordIndex);
    else if (mode == CursorMode::Query)
    {
        userInterface->SetHudHoveredEntity(&entity);
        // A stack's card lists it whole.
        if (GetRecord(entity, recordIndex).stackedEntities.IsEmpty())
            ShowCard(InitEntityInfoCardSubject(&entity));
        else
            ShowCard(InitEntityListInfoCardSubject(
                userInterface->CollectEntitiesForClick(entity, EntityPicker::empireWindowSource, recordIndex)));
    }
}

// The group must not be empty, because its front is taken unchecked. The callers test for that
// first.
void EmpireWindow::HandleGroup(const EntityList& group, CursorButton button, CursorMode mode)
{
    UserInterface* userInterface = UserInterface::Find();
    if (!userInterface)
        return;
    if (mode == CursorMode::Query)
    {
        userInterface->SetHudHoveredEntity(group.Front());
        ShowCard(InitEntityListInfoCardSubject(group));
        return;
    }
    if (mode != CursorMode::Up)
        return;

    // A primary click selects the group, unless a targeting mode is pending, in which case the
    // group becomes its target. A secondary click performs the default action, which is chosen
    // from the front entity alone but applied to the whole group.
    if (button == CursorButton::Primary)
    {
        const TargetingMode pending = userInterface->GetMode();
        if (pending == TargetingMode::NoTargeting)
            userInterface->SelectEntities(group, true);
        else
        {
            userInterface->PerformTargetedAction(pending, group);
            // Ends the pending targeting, so that the next primary click selects again.
            userInterface->SetMode(TargetingMode::NoTargeting);
        }
    }
    else if (button == CursorButton::Secondary)
        userInterface->PerformTargetedAction(userInterface->GetDefaultActionForTarget(group.Front()), group);
}

Rectangle EmpireWindow::GetItemExtent() const
{
    const Rectangle& bar = scrollBar.GetArea();
    // Starts as the scroll bar's width with no height and grows to take in the icons. A bar from 0
    // to 12 across with its top at 50, and an icon reaching 48 across and 130 down, give 0 to 48
    // by 50 to 130.
    Rectangle extent = {bar.left, bar.top, bar.right, bar.top};
    for (Entity* root : roots)
    {
        const EmpireWindowInfo& record = GetRecord(*root, 0);
        extent.right = std::max(extent.right, GetIconArea(record).right);
        extent.bottom = std::max(extent.bottom, GetIconArea(record).bottom);
        const int recordIndex = root->GetIEmpireWindow()->GetChildRecordIndex();
        for (Entity* child : record.childRows)
        {
            const Rectangle& icon = GetIconArea(GetRecord(*child, recordIndex));
            extent.right = std::max(extent.right, icon.right);
            extent.bottom = std::max(extent.bottom, icon.bottom);
        }
    }
    return extent;
}

bool EmpireWindow::OnScrollWheelMoved(Point point, float notches)
{
    UpdateIfNeeded();
    const Rectangle extent = GetItemExtent();
    // With no rows the extent has no height, so no point is strictly inside it and the wheel is
    // left to others.
    if (!extent.ContainsStrictly(point))
        return false;
    scrollBar.ScrollBy(notches);
    return true;
}

} // namespace Velk
