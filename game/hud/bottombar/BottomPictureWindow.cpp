/*
 * Paints up to two layers in the bottom bar's picture area and passes hover and clicks on to the
 * card window and the user interface. Nothing about the selection is stored: drawing, hover and
 * click each ask the current Selection again, so each acts on the entity sub-selected at that
 * moment. The strength of the event line is read at each draw and decides how far the base picture
 * yields to the portrait over it.
 */
#include "game/hud/bottombar/BottomPictureWindow.h"

#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardSubject.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/events/GameEvent.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

Entity* GetSubSelectedEntity()
{
    // A missing Selection reads the same as one with nothing sub-selected, so callers test a
    // single pointer.
    const Selection* selection = Selection::Find();
    return selection ? selection->GetSubSelectedEntity() : nullptr;
}

const IPlayer* FindPlayerPart(const PlayerSystem& players, int index)
{
    // The index for no player is sorted out before the lookup, so only a real index reaches
    // FindPlayer.
    Entity* player = index != LocalPlayer::none ? players.FindPlayer(index) : nullptr;
    return player ? player->GetIPlayer() : nullptr;
}

} // namespace

BottomPictureWindow::BottomPictureWindow(const PlayerSystem& players)
    : ScreenWindow(u"BottomPictureWindow"), players(players)
{}

void BottomPictureWindow::Render(Point /*cursor*/)
{
    const float alpha = GetAlpha();
    const int localIndex = LocalPlayer::Get().GetIndex();
    const IPlayer* localPlayer = FindPlayerPart(players, localIndex);

    const Brush* picture = nullptr;
    Color color = Color(NamedColor::White).WithAlpha(alpha);
    // An entity without a look or an icon leaves the picture null, and no base layer is drawn; the
    // emblem does not stand in for it, because that branch needs the absence of an entity.
    if (Entity* entity = GetSubSelectedEntity())
    {
        const IUserInterface* look = entity->GetIUserInterface();
        picture = look ? look->GetIconBrush() : nullptr;
    }
    else if (localPlayer)
    {
        picture = localPlayer->GetThemeRef().GetTheme(PlayerThemeType::Picture);
        color = HUDColor::Get().GetPlayerDisplayColor(players, localIndex, alpha);
    }

    // The line of the newest event takes the picture's place as strongly as it shows.
    const GameEventWindow::LineStrength line =
        gameEventWindow ? gameEventWindow->GetLineStrength() : GameEventWindow::LineStrength();
    // With a window alpha of 1 and a line alpha of 0.25, the picture is drawn at 0.75 and the
    // portrait at 0.25.
    if (line.event)
        color.alpha *= 1.0f - line.alpha;

    WindowPainter& painter = WindowPainter::Get();
    if (picture)
        painter.PaintBrushItem(
            {.brush = picture, .area = GetArea(), .color = color, .mode = BrushDrawMode::StretchBoth});
    if (line.event)
    {
        const IPlayer* concerned = FindPlayerPart(players, line.event->focusAction.playerIndex);
        const Brush* portrait =
            concerned ? concerned->GetPictureRef().GetPicture(PlayerPictureType::BottomBarPicture) : nullptr;
        // An event of no player, or of a player without a portrait, falls back to the local
        // player's portrait.
        if (!portrait && localPlayer)
            portrait = localPlayer->GetPictureRef().GetPicture(PlayerPictureType::BottomBarPicture);
        if (portrait)
            painter.PaintBrushItem({.brush = portrait,
                                    .area = GetArea(),
                                    .color = Color(NamedColor::White).WithAlpha(line.alpha),
                                    .mode = BrushDrawMode::StretchBoth});
    }
    painter.OutlineArea(GetArea(), NamedColor::Aqua);
}

bool BottomPictureWindow::OnCursorQuery(Point /*point*/)
{
    Entity* entity = GetSubSelectedEntity();
    // With nothing sub-selected there is no card to show, yet the answer stays true, as over an
    // entity.
    if (!entity)
        return true;
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Show(InitEntityInfoCardSubject(entity));
    if (UserInterface* ui = UserInterface::Find())
        ui->SetHudHoveredEntity(entity);
    return true;
}

bool BottomPictureWindow::OnCursorUp(Point /*point*/, CursorButton /*button*/)
{
    Entity* entity = GetSubSelectedEntity();
    UserInterface* ui = UserInterface::Find();
    if (entity && ui)
        ui->ZoomCameraToEntity(entity);
    return true;
}

} // namespace Velk
