/*
 * Passes the icon painter's calls straight to the window painter, taking colours from the HUD's.
 * The cursor, the screens and the players may each be null, and every use here tests for that and
 * falls back to a plain answer.
 */
#include "game/view/overlays/MainViewIconDrawing.h"

#include "engine/services/Settings.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/view/camera/CameraCursor.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

MainViewIconPainter::Switches MainViewIconDrawing::GetSwitches() const
{
    Switches switches;
    switches.showMainViewIcons = Settings::Get().GetBool(SettingKey::ShowMainViewIcons);
    // Without screens to ask, none counts as open.
    switches.isAnyScreenOpen = screens && screens->IsAnyScreenOpen();
    return switches;
}

void MainViewIconDrawing::AddIconFrame(Entity& entity, const Rectangle& iconRect)
{
    LayeredItem frame(frameKey);
    // The icon's rectangle serves as both frame and fill area, at full opacity. The pieces need no
    // null test, because the setter replaces null with the inert ones.
    pieces->AddIconFrame(frame, &entity, iconRect, iconRect, 1.0f);
    WindowPainter::Get().AddLayeredItem(frame);
}

void MainViewIconDrawing::AddBorder(const Rectangle& iconRect, int thickness)
{
    WindowPainter::Get().AddRectangleBorder(iconRect, HUDColor::Get().GetNormalColor(1.0f), thickness);
}

void MainViewIconDrawing::AddBrushItem(const Brush* brush, const Rectangle& rect, const Color& color, bool additive)
{
    // An icon may hand over a null brush; that item is skipped.
    if (!brush)
        return;
    const BrushItem item{.brush = brush, .area = rect, .color = color, .mode = BrushDrawMode::StretchBoth};
    WindowPainter& painter = WindowPainter::Get();
    if (additive)
        painter.PaintBrushAdditiveItem(item);
    else
        painter.PaintBrushItem(item);
}

Color MainViewIconDrawing::GetPipCloudShareColor(const PipCloudShare& share, float alpha) const
{
    const HUDColor& colors = HUDColor::Get();
    switch (share.owner)
    {
    case PipCloudShare::Owner::Selected:
        return colors.GetNormalColor(alpha);
    case PipCloudShare::Owner::Other:
        return HUDColor::Scaled(colors.npcColor, alpha);
    // A player's share leaves the switch for the lookup below, which needs the players.
    case PipCloudShare::Owner::Player:
        break;
    }
    // Without players, the base class picks the share's colour.
    return players ? colors.GetPlayerDisplayColor(*players, share.playerIndex, alpha)
                   : MainViewIconPainter::GetPipCloudShareColor(share, alpha);
}

bool MainViewIconDrawing::IsUnderCursor(const Entity& entity) const
{
    // Compares addresses, so only the very entity under the cursor matches, and none does without
    // a cursor.
    return cursor && cursor->GetHoveredEntity() == &entity;
}

} // namespace Velk
