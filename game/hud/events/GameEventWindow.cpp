/*
 * Paints one line of text for the newest game event and moves the window, frame by frame, to the
 * place where that line belongs. The definition supplies two places, the font and two durations.
 * Render first settles the area, then asks GetLineStrength for the event and its alpha, and paints
 * the text only if there is an event. Strength and place are worked out anew each time from the
 * game clock, the event system and the HUD.
 */
#include "game/hud/events/GameEventWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/hud/root/HUD.h"
#include "game/rules/GameClock.h"
#include "game/screens/FrontEndScreen.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"

#include <algorithm>

namespace Velk
{

void GameEventWindowDef::AreaDef::Describe(Fields& fields)
{
    fields("offsetFromLeft", offsetFromLeft);
    fields("offsetFromBottom", offsetFromBottom);
    fields("size", size);
}

Rectangle GameEventWindowDef::AreaDef::CalcArea(const Rectangle& reference) const
{
    // With a reference from 0 to 1920, a width of 600 and an offset of 10, left is 960 - 300 + 10
    // = 670.
    const int left = reference.left + reference.GetWidth() / 2 - size.width / 2 + offsetFromLeft;
    // The offset places the top edge, not the bottom one: a size.height greater than
    // offsetFromBottom runs past the reference's lower edge.
    const int top = reference.bottom - offsetFromBottom;
    return {left, top, left + size.width, top + size.height};
}

void GameEventWindowDef::Describe(Fields& fields)
{
    fields("fontId", fontId);
    fields("messageVisibleTime", messageVisibleTime);
    fields("messageFadeTime", messageFadeTime);
    fields("floatingAreaDef", floatingAreaDef);
    fields("embeddedAreaDef", embeddedAreaDef);
}

GameEventWindow::GameEventWindow(const GameEventSystem& events) : Window(u"GameEventWindow"), events(events)
{
    SetBlocksCursor(false);
    UseDefinition(def, u"GameEventWindow");
}

GameEventWindow::LineStrength GameEventWindow::GetLineStrength() const
{
    const GameEvent* event = events.GetNewestGameEvent();
    if (!event)
        return {};

    const float age = float(GameClock::Get().GetGameTime()) - event->gameTime;
    if (age <= def.messageVisibleTime)
        return {event, 1.0f};
    // A fade of no time ends the line at once, as a division by it would.
    const float faded = def.messageFadeTime > 0.0f ? (age - def.messageVisibleTime) / def.messageFadeTime : 1.0f;
    // With 5 seconds visible and 2 of fade, age 6 gives alpha 0.5. At age 8 the fade stands at
    // 1.5, and the clamp keeps alpha from going negative; the event is still returned, with alpha
    // 0.
    return {event, std::max(1.0f - faded, 0.0f)};
}

Rectangle GameEventWindow::CalcPlace(const Rectangle& hudArea, const Rectangle* openScreenArea) const
{
    const Rectangle floating = CalcFloatingArea(hudArea);
    // Y grows downwards, so a greater bottom reaches lower. A screen that ends exactly at the
    // floating top leaves the line where it is.
    if (openScreenArea && openScreenArea->bottom > floating.top)
        return CalcEmbeddedArea(*openScreenArea);
    return floating;
}

void GameEventWindow::Render(Point /*cursor*/)
{
    // The area has to be set before the painting below, which reads it back through GetArea.
    // Without a parent the window keeps the area it had.
    if (const Window* parent = GetParent())
    {
        // The HUD's screens all lie where a screen at the top of the HUD does.
        const HUD* hud = HUD::Find();
        const Rectangle screen = FrontEndScreen::CalcScreenArea(ScreenLayoutMode::TopCentered, parent->GetArea());
        const bool isScreenOpen = hud && hud->IsAnyScreenOpen();
        SetArea(CalcPlace(parent->GetArea(), isScreenOpen ? &screen : nullptr));
    }

    if (const LineStrength line = GetLineStrength(); line.event)
        AddTextPaintItem(line.event->contextString, GetArea(), Color(NamedColor::White).WithAlpha(line.alpha),
                         def.fontId,
                         {.horizontal = HorizontalAlignment::Left,
                          .vertical = VerticalAlignment::Center,
                          .noClip = true,
                          .wordWrap = true});
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Red);
}

} // namespace Velk
