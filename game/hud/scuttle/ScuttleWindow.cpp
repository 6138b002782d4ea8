/*
 * Shows a countdown for the entity that would take a scuttle action, as long as its scuttle is
 * active. Nothing about the countdown is stored: drawing and the cursor handlers each ask
 * GetScuttlingEntity again, so they follow the selection and the entity's state without being told
 * of changes. Layout is separate and depends only on the parent's area and the definition.
 */
#include "game/hud/scuttle/ScuttleWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/fonts/FontId.h"
#include "engine/media/fonts/TextFormat.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/painter/PaintRecords.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/rename/ChangeNameWindow.h"
#include "game/hud/selection/Selection.h"
#include "game/units/combat/IScuttle.h"
#include "game/view/colors/HUDColor.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The backdrop's opacity before the window's own alpha.
constexpr float backdropAlpha = 0.6f;

constexpr TextFormat panelTextFormat{
    .horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Center, .noClip = true, .noShadow = true};

} // namespace

void ScuttleWindowDef::Describe(Fields& fields)
{
    fields("offsetFromBottomCenter", offsetFromBottomCenter);
    fields("size", size);
    fields("labelArea", labelArea);
    fields("timeArea", timeArea);
}

ScuttleWindow::ScuttleWindow(const ChangeNameWindow& renameWindow)
    : Window(u"ScuttleWindow"), renameWindow(renameWindow)
{
    // Visibility is set once and does not follow the countdown; Render itself decides whether
    // there is anything to draw.
    SetVisible(true);
    UseDefinition(def, u"ScuttleWindow");
}

Entity* ScuttleWindow::GetScuttlingEntity() const
{
    // Returning null here silences the drawing and the cursor handling together, since both depend
    // on this method.
    if (renameWindow.IsVisible())
        return nullptr;
    Entity* entity = GetEntityForAction(Selection::Get(), ActionKind::Scuttle);
    if (!entity)
        return nullptr;
    const IScuttle* scuttle = entity->GetIScuttle();
    // A result that is not null has a scuttle interface, which Render relies on when it reads the
    // remaining time without a check.
    return scuttle && scuttle->IsScuttleActive() ? entity : nullptr;
}

void ScuttleWindow::UpdateLayout()
{
    const Window* parent = GetParent();
    if (!parent)
        return;
    const Rectangle& bounds = parent->GetArea();
    // x is measured from the parent's centre to the panel's centre, while y is subtracted, so a
    // larger y lifts the panel. With a parent 1000 wide from 0 and its bottom at 800, an offset of
    // (0, 150) and a size of 200 by 60 give a left edge of 500 - 100 = 400 and a top of 650.
    const Point topLeft{bounds.GetCenter().x + def.offsetFromBottomCenter.x - def.size.width / 2,
                        bounds.bottom - def.offsetFromBottomCenter.y};
    SetArea(Rectangle::FromPositionAndSize(topLeft, def.size));
}

void ScuttleWindow::Render(Point /*cursor*/)
{
    Entity* entity = GetScuttlingEntity();
    if (!entity)
        return;
    WindowPainter& painter = WindowPainter::Get();
    const float alpha = GetAlpha();
    // The two opacities multiply, so a window faded to 0.5 has a backdrop of 0.3.
    painter.PaintRectangle(GetArea(), Color(NamedColor::Black).WithAlpha(backdropAlpha * alpha));

    const HUDColor& colors = HUDColor::Get();
    const StringView label = StringSystem::Get().GetString(
        entity->GetIPlanet() ? u"IDS_SCUTTLEWINDOW_LABELTEXTFORPLANET" : u"IDS_SCUTTLEWINDOW_LABELTEXT");
    AddTextPaintItem(label, ToScreen(def.labelArea), colors.GetNormalColor(alpha), FontId::ScuttleInfo,
                     panelTextFormat);

    // Halves go to the even neighbour, as the default rounding mode does.
    WindowText seconds;
    // A remainder of 2.5 shows as 2 and 3.5 as 4; from 0.5 downwards the panel shows 0 while the
    // scuttle may still be active.
    seconds.Format("%d", int(std::lrint(entity->GetIScuttle()->GetScuttleTimeRemaining())));
    AddTextPaintItem(seconds, ToScreen(def.timeArea), colors.GetHighlightColor(alpha), FontId::ScuttleInfo,
                     panelTextFormat);

    painter.OutlineArea(GetArea(), NamedColor::Yellow);
    painter.OutlineArea(ToScreen(def.labelArea), NamedColor::Blue);
    painter.OutlineArea(ToScreen(def.timeArea), NamedColor::White);
}

bool ScuttleWindow::OnCursorDown(Point /*point*/, CursorButton /*button*/)
{
    // Neither the point nor the button matters, because the panel answers for the cursor without
    // acting on it.
    return IsActive();
}

bool ScuttleWindow::OnCursorUp(Point /*point*/, CursorButton /*button*/)
{
    return IsActive();
}

bool ScuttleWindow::OnCursorQuery(Point /*point*/)
{
    return IsActive();
}

} // namespace Velk
