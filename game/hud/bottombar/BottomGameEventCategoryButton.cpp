#include "game/hud/bottombar/BottomGameEventCategoryButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/IPlayer.h"
#include "game/rules/events/GameEventData.h"
#include "game/session/events/GameEventSystem.h"

namespace Velk
{
namespace
{

void PaintOverArea(const Brush* brush, const Rectangle& area, const Color& color)
{
    if (brush)
        WindowPainter::Get().PaintBrushItem(
            {.brush = brush, .area = area, .color = color, .mode = BrushDrawMode::StretchBoth});
}

/// The picture of the player whom the event concerns; null for an event of no player, or a player without one.
const Brush* FindEventPlayerPicture(const PlayerSystem& players, const GameEvent& event, PlayerPictureType kind)
{
    const int playerIndex = event.focusAction.playerIndex;
    Entity* player = playerIndex != -1 ? players.FindPlayer(playerIndex) : nullptr;
    const IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? part->GetPictureRef().GetPicture(kind) : nullptr;
}

} // namespace

void BottomGameEventCategoryButton::Def::Describe(Fields& fields)
{
    fields.Keyed("categoryUnderlayBrush-%s", categoryUnderlayBrushes);
    fields("achievementIconArea", achievementIconArea);
}

BottomGameEventCategoryButton::BottomGameEventCategoryButton(const Def& def, GameEventSystem& events,
                                                             const PlayerSystem& players, GameEventCategory category)
    : ScreenWindow(u"BottomGameEventCategoryButton"), def(def), events(events), players(players), category(category)
{}

const GameEvent* BottomGameEventCategoryButton::GetCategoryEvent() const
{
    return events.GetSelectedOrNewestGameEvent(category);
}

bool BottomGameEventCategoryButton::ContainsStrictly(Point point) const
{
    return GetArea().ContainsStrictly(point);
}

void BottomGameEventCategoryButton::Render(Point cursor)
{
    // Under the cursor the button holds its event steady; elsewhere it shows a new or chosen one as it fades.
    const GameEvent* event = nullptr;
    float fade = 0.0f;
    if (ContainsStrictly(cursor))
    {
        event = GetCategoryEvent();
        fade = 1.0f;
    }
    else
        event = events.GetShownGameEvent(category, fade);

    const float alpha = GetAlpha();
    const Color white = Color(NamedColor::White);
    if (!event || fade < 1.0f)
        PaintOverArea(def.categoryUnderlayBrushes[category].GetBrush(), GetArea(), white.WithAlpha(alpha));
    if (event)
    {
        const Color faded = white.WithAlpha(alpha * fade);
        PaintOverArea(FindEventPlayerPicture(players, *event, PlayerPictureType::SmallScreenPicture), GetArea(), faded);
        PaintOverArea(GameEventData::Get().GetDef(event->id).hudButtonBrush.GetBrush(), GetArea(), faded);
    }
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Aquamarine);
}

bool BottomGameEventCategoryButton::OnCursorQuery(Point /*point*/)
{
    SoundSystem::Get().SetHoveredWindow(static_cast<const void*>(this));
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Show(InitGameEventCategoryInfoCardSubject(category));
    const GameEvent* event = GetCategoryEvent();
    UserInterface* ui = UserInterface::Find();
    if (event && event->focusEntity && ui)
        ui->SetHudHoveredEntity(event->focusEntity);
    return true;
}

bool BottomGameEventCategoryButton::OnCursorUp(Point /*point*/, CursorButton button)
{
    // The full-screen screens close, so that the map shows what the event is about; the escape menu stays. The first
    // button walks to older events, any other to newer ones; a waiting order takes the event's entity.
    if (UserInterface* ui = UserInterface::Find())
        ui->GetHud().CloseScreens(false);
    events.CycleCategoryGameEvent(category, button != CursorButton::Primary);
    return true;
}

} // namespace Velk
