/*
 * Lays out and draws the bar and finds what the cursor points at among its four event buttons. The
 * constructor ties the children to the galaxy and adds them before it asks for the definition,
 * whose values come in through Describe. The bar centres itself on the bottom edge of its parent,
 * and its own drawing is split around the children: backdrop below them, overlay and outline
 * above. The hover queries build on each other, from cursor to event, from event to entity, and
 * from entity to a yes or no for a given entity.
 */
#include "game/hud/bottombar/BottomWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/galaxy/Galaxy.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/interface/Cursor.h"
#include "game/session/events/GameEvent.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{

BottomWindow::BottomWindow(const Galaxy& galaxy, GameEventSystem& events)
    : Window(u"BottomWindow"), galaxy(galaxy), userInputGridWindow(galaxy.GetPlayerSystem()),
      pictureWindow(galaxy.GetPlayerSystem()), entityInfoWindow(galaxy.GetPlayerSystem()),
      pingGameEventsButton(gameEventCategoryButtonDef, events, galaxy.GetPlayerSystem(), GameEventCategory::Ping),
      productionGameEventsButton(gameEventCategoryButtonDef, events, galaxy.GetPlayerSystem(),
                                 GameEventCategory::Production),
      allianceGameEventsButton(gameEventCategoryButtonDef, events, galaxy.GetPlayerSystem(),
                               GameEventCategory::Alliance),
      threatGameEventsButton(gameEventCategoryButtonDef, events, galaxy.GetPlayerSystem(), GameEventCategory::Threat)
{
    toggleScuttleButton.SetIndicator(UserInputActionButton::Indicator::Scuttle);
    // The member initialisers give these four buttons only their action and setting, so the galaxy
    // reaches them here.
    for (UserInputActionButton* button :
         {&openEntityDetailsButton, &toggleScuttleButton, &pingButton, &toggleIsAutoPlaceModuleActiveButton})
        button->SetGalaxy(&galaxy);
    AddChildren(userInputGridWindow, pictureWindow, openEntityDetailsButton, toggleScuttleButton, pingButton,
                toggleIsAutoPlaceModuleActiveButton, entityInfoWindow, pingGameEventsButton, productionGameEventsButton,
                allianceGameEventsButton, threatGameEventsButton);
    UseDefinition(*this, windowDefName);
}

// Only reading is supported; in any other mode no field is visited. The strings are the keys of
// the definition, so renaming one breaks the match with the data.
void BottomWindow::Describe(Fields& fields)
{
    if (!fields.IsReading())
        return;
    fields("size", size);
    fields("userInputGridWindow", userInputGridWindow);
    fields("pictureWindow", pictureWindow);
    fields("openEntityDetailsButton", openEntityDetailsButton);
    fields("toggleScuttleButton", toggleScuttleButton);
    fields("pingButton", pingButton);
    fields("toggleIsAutoPlaceModuleActiveButton", toggleIsAutoPlaceModuleActiveButton);
    fields("entityInfoWindow", entityInfoWindow);
    fields("gameEventCategoryButtonDef", gameEventCategoryButtonDef);
    fields("pingGameEventsButton", pingGameEventsButton);
    fields("productionGameEventsButton", productionGameEventsButton);
    fields("allianceGameEventsButton", allianceGameEventsButton);
    fields("threatGameEventsButton", threatGameEventsButton);
}

// Ping shares the default branch, so a category without a button of its own also yields the ping
// button and the reference is always valid.
const BottomGameEventCategoryButton& BottomWindow::GetGameEventButton(GameEventCategory category) const
{
    switch (category)
    {
    case GameEventCategory::Production:
        return productionGameEventsButton;
    case GameEventCategory::Alliance:
        return allianceGameEventsButton;
    case GameEventCategory::Threat:
        return threatGameEventsButton;
    default:
        return pingGameEventsButton;
    }
}

// The two middle buttons are not consulted, so the result covers all four only while ping is
// placed first and threat last. With ping at (100, 700, 130, 730) and threat at (190, 700, 220,
// 730) it is (100, 700, 220, 730).
Rectangle BottomWindow::GetGameEventButtonsArea() const
{
    const Rectangle& first = pingGameEventsButton.GetArea();
    const Rectangle& last = threatGameEventsButton.GetArea();
    return {first.left, first.top, last.right, last.bottom};
}

const GameEvent* BottomWindow::GetHoveredGameEvent(Point cursor) const
{
    if (!GetArea().ContainsStrictly(cursor))
        return nullptr;
    const GameEvent* hovered = nullptr;
    // The loop does not stop at a hit: where buttons overlap, the later one overwrites the result,
    // even with null when it has no event to give.
    for (const BottomGameEventCategoryButton* button :
         {&pingGameEventsButton, &productionGameEventsButton, &allianceGameEventsButton, &threatGameEventsButton})
    {
        if (button->ContainsStrictly(cursor))
            hovered = button->GetCategoryEvent();
    }
    return hovered;
}

// Each link may be missing: no cursor, no hovered event, or an event without a focus entity all
// end in null.
Entity* BottomWindow::GetHoveredGameEventEntity() const
{
    const Cursor* cursor = Cursor::Find();
    const GameEvent* event = cursor ? GetHoveredGameEvent(cursor->GetPosition()) : nullptr;
    Entity* entity = event ? event->focusEntity : nullptr;
    if (!entity)
        return nullptr;

    // An entity too small to see stands for its planet while the camera shows the planet only as an icon.
    const IChild* child = entity->GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    const CameraSystem* cameras = CameraSystem::Find();
    if (body && cameras && cameras->GetCameraInfo().IsMeshHiddenInView(*body))
        return body;
    return entity;
}

// Compares identity with the resolved entity. While the orbit body stands in for the focus entity,
// only the body matches and the focus entity itself does not.
bool BottomWindow::DoesHoveredButtonApplyToEntity(const Entity& entity) const
{
    return GetHoveredGameEventEntity() == &entity;
}

void BottomWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (!parent)
        return;
    SetArea(CalcArea(parent->GetArea()));
}

// Both halves are rounded down separately. A parent of (0, 0, 1920, 1080) and a size of 801 by 200
// give left 960 - 400 = 560 and the area (560, 880, 1361, 1080).
Rectangle BottomWindow::CalcArea(const Rectangle& parentArea) const
{
    const int left = parentArea.left + parentArea.GetWidth() / 2 - size.width / 2;
    return {left, parentArea.bottom - size.height, left + size.width, parentArea.bottom};
}

// HUDBrushes holds no more than a reference to the player system, so making one for each drawing
// is cheap and follows a change of local player.
void BottomWindow::Render(Point /*cursor*/)
{
    RenderStretchedBrush(HUDBrushes(galaxy.GetPlayerSystem()).GetHUDBrush(HUDBrushId::BottomWindowBackdrop), GetArea());
}

void BottomWindow::RenderAfterChildren(Point /*cursor*/)
{
    // Drawn after the children so that the overlay lies over them; the outline comes last and
    // stays on top of both.
    RenderStretchedBrush(HUDBrushes(galaxy.GetPlayerSystem()).GetHUDBrush(HUDBrushId::BottomWindowOverlay), GetArea());
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
}

} // namespace Velk
