/*
 * Hands each brush of a pip cloud to the window painter with its colour scaled by the alpha given
 * at construction, and answers the cloud's questions from the HUD's colours, the players and the
 * current selection, none of which it owns.
 */
#include "game/hud/empire/EmpireWindowPips.h"

#include "engine/ui/painter/WindowPainter.h"
#include "game/hud/selection/Selection.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

void EmpireWindowPips::AddBrushItem(const Brush* brush, const Rectangle& rect, const Color& color, Item /*item*/)
{
    if (!brush)
        return;
    BrushItem paint{.brush = brush, .area = rect, .color = HUDColor::Scaled(color, alpha)};
    paint.mode = BrushDrawMode::StretchBoth;
    WindowPainter::Get().PaintBrushItem(paint);
}

const Entity* EmpireWindowPips::GetSubSelectedEntity() const
{
    return Selection::Get().GetSubSelectedEntity();
}

Color EmpireWindowPips::GetPipColor(PipColor color) const
{
    const HUDColor& colors = HUDColor::Get();
    // The table's keys need the qualified Velk::PipColor, so each case maps by name and not by
    // number; a value outside the three gives a default Color.
    switch (color)
    {
    case PipColor::SubSelected:
        return colors.pipColors[Velk::PipColor::SubSelected];
    case PipColor::Selected:
        return colors.pipColors[Velk::PipColor::Selected];
    case PipColor::BandBoxed:
        return colors.pipColors[Velk::PipColor::BandBoxed];
    }
    return {};
}

Color EmpireWindowPips::GetEntityDisplayColor(const Entity& entity, float entityAlpha) const
{
    return HUDColor::Get().GetEntityDisplayColor(players, &entity, entityAlpha);
}

} // namespace Velk
