/*
 * Holds the action grid's slots, places them on screen, and turns a cursor position into a slot,
 * an action or an info card. LayoutSlots gives the slots in use their areas, and both clicks and
 * hovering are matched against those areas, so the layout has to come first. Slots are stored row
 * by row in one array, and each walk over them for clearing or hit testing skips the stored third
 * row through IsInUse. A click goes to the user interface as an action, while the card is chosen
 * from whichever slot field is set.
 */
#include "game/hud/actions/UserInputGrid.h"

#include "engine/foundation/errors/Errors.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/actions/UserInputGridDef.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{

// Resetting the whole slot would also wipe its area, and clicks would find nothing there until the
// next layout, so the area is put aside first and restored afterwards.
void UserInputGrid::SlotInfo::Clear()
{
    const Rectangle kept = area;
    *this = {};
    area = kept;
}

// The squad fields, upgradeAbility and upgradePathType are not looked at, so a slot that carries
// only those counts as filled through its click action.
bool UserInputGrid::SlotInfo::IsEmpty() const
{
    return leftClickAction == UserInputID::Invalid && rightClickAction == UserInputID::Invalid && !iconBrush &&
           !ability && !capitalShipPrototype && !frigatePrototype && !modulePrototype;
}

void UserInputGrid::ClearSlots()
{
    // Index 7 is column 2 of row 1 and gets cleared; index 10 is column 0 of row 2, which is not
    // in use.
    for (int index = 0; index < slotCount; ++index)
    {
        if (IsInUse(GetSlotPosition(index)))
            slots[index].Clear();
    }
}

void UserInputGrid::WarnIfSlotInUse(Point position, UserInputID action) const
{
    const SlotInfo& slot = GetSlot(position);
    if (!slot.IsEmpty())
        ReportError("Slot %s can't be setup over %s.\n", GetUserInputName(action),
                    GetUserInputName(slot.leftClickAction));
}

void UserInputGrid::FindSlotPosition(UserInputID action, Point& position) const
{
    for (int column = 0; column < columnCount; ++column)
    {
        for (int row = 0; row < storedRowCount; ++row)
        {
            const SlotInfo& slot = GetSlot(Point{column, row});
            if (slot.leftClickAction == action || slot.rightClickAction == action)
            {
                position = {column, row};
                // Leaves only the inner loop, so a later column that holds the action too
                // overwrites the position found here.
                break;
            }
        }
    }
}

Rectangle UserInputGrid::GetSlotAreaOfAction(UserInputID action) const
{
    // A negative column can't come from the search, so it still being there afterwards means that
    // no slot holds the action.
    Point position = {-1, -1};
    FindSlotPosition(action, position);
    return position.x < 0 ? Rectangle() : GetSlot(position).area;
}

void UserInputGrid::LayoutSlots(Point origin)
{
    for (int column = 0; column < columnCount; ++column)
    {
        for (int row = 0; row < rowCount; ++row)
        {
            // With an origin of (100, 500), slots of 40 by 40 and gaps of 4 by 6, column 2 of row
            // 1 starts at (188, 546).
            const Point corner = {origin.x + column * (def.slotSize.width + def.slotGap.width),
                                  origin.y + row * (def.slotSize.height + def.slotGap.height)};
            GetSlot(Point{column, row}).area = Rectangle::FromPositionAndSize(corner, def.slotSize);
        }
    }
}

void UserInputGrid::OnCursorUp(Point cursor, CursorButton button) const
{
    if (button == CursorButton::Middle)
        return;
    UserInterface* ui = UserInterface::Find();
    for (int index = 0; index < slotCount; ++index)
    {
        const SlotInfo& slot = slots[index];
        if (!IsInUse(GetSlotPosition(index)) || !slot.area.ContainsStrictly(cursor))
            continue;
        const UserInputID action = button == CursorButton::Primary ? slot.leftClickAction : slot.rightClickAction;
        if (action != UserInputID::Invalid && ui)
            ui->PerformUserInputAction(action, false);
    }
}

const UserInputGrid::SlotInfo* UserInputGrid::FindSlotAt(Point cursor) const
{
    for (int index = 0; index < slotCount; ++index)
    {
        const SlotInfo& slot = slots[index];
        if (IsInUse(GetSlotPosition(index)) && !slot.IsEmpty() && slot.area.ContainsStrictly(cursor))
            return &slot;
    }
    return nullptr;
}

bool UserInputGrid::BuildSlotInfoCardSubject(InfoCardSubject& subject, const SlotInfo& slot)
{
    const UserInputID left = slot.leftClickAction;
    const UserInputID right = slot.rightClickAction;
    const auto entityCard = [&](Entity* entity, Entity* option, bool flag) {
        subject = InitEntityInfoCardSubjectWithOptions(entity, option, flag, left, right);
        return true;
    };
    if (slot.ability)
        return entityCard(slot.ability, nullptr, false);
    if (slot.capitalShipPrototype)
        return entityCard(slot.capitalShipPrototype, slot.planet, false);
    if (slot.frigatePrototype)
        return entityCard(slot.frigatePrototype, slot.planet, false);
    if (slot.squadActionKind != SquadSlotAction::None)
    {
        if (slot.squadActionKind != SquadSlotAction::BuildOrRemove)
        {
            subject = InitUserInputActionInfoCardSubject(left, right);
            return true;
        }
        // The slot stores only a type index, so the prototype is looked up through the squad owner
        // in the current selection; without one there is no card.
        Entity* owner = GetEntityForAction(Selection::Get(), ActionKind::Squads);
        const ISquadOwner* squads = owner ? owner->GetISquadOwner() : nullptr;
        Entity* prototype = squads ? squads->GetSquadTypePrototype(slot.squadTypeIndex) : nullptr;
        return prototype && entityCard(prototype, nullptr, false);
    }
    if (slot.modulePrototype)
        return entityCard(slot.modulePrototype, slot.planet, false);
    if (slot.upgradeAbility)
        return entityCard(slot.upgradeAbility, nullptr, true);
    // When the sub-selected asteroid names no extractor, control falls through to the plain action
    // card below.
    if (slot.leftClickAction == UserInputID::BuildResourceAsteroidExtractor)
    {
        Entity* asteroid = Selection::Get().GetSubSelectedEntity();
        const IResourceAsteroid* resource = asteroid ? asteroid->GetIResourceAsteroid() : nullptr;
        Galaxy* galaxy = asteroid ? asteroid->GetGalaxy() : nullptr;
        Entity* player = galaxy ? galaxy->GetPlayerSystem().FindPlayer(LocalPlayer::Get().GetIndex()) : nullptr;
        const EntityDefName extractor = resource ? resource->GetExtractorDefName(player) : EntityDefName();
        if (extractor.IsSet())
        {
            Entity* planet = asteroid->GetIChild() ? asteroid->GetIChild()->GetOrbitBody() : nullptr;
            Entity* prototype = EntitySystem::Get().ResolveDefName(extractor, LocalPlayer::Get().GetIndex());
            return prototype && entityCard(prototype, planet, true);
        }
    }
    if (slot.leftClickAction == UserInputID::Invalid)
        return false;
    subject = InitUserInputActionInfoCardSubject(left, right);
    return true;
}

} // namespace Velk
