/*
 * Draws the empire window's column from the records that the layout has filled, and places no row
 * itself. Render brings the records up to date, paints the backdrop and then walks the visible
 * rows once per kind of thing: names or pip clouds, icons, toggles and, at times, pinned marks.
 * ForEachVisibleItem supplies the rows to each of these passes. IsPipCloudShown decides between a
 * name and a pip cloud, and the hit test asks it as well, so that clicks agree with what is drawn.
 */
#include "engine/media/fonts/Font.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/primitives/ClampedViewport.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/empire/EmpireWindowPips.h"
#include "game/hud/empire/EmpireWindowRecords.h"
#include "game/hud/icons/EntityIconDrawing.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/planets/pipclouds/PipCloudContainer.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{
namespace
{

/// The painter's layer of the icons' records.
constexpr int iconLayerKey = 8;

/// Modules and ships show their owner's colour; the rest the entity's own answer to the HUD's normal colour.
Color GetIconColor(Entity& entity, const PlayerSystem& players, float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    const bool isOwnersColor =
        entity.GetIPlanetModule() || entity.GetICapitalShip() || entity.GetIFrigate() || entity.GetISquad();
    if (isOwnersColor)
    {
        // An entity without the ownership interface passes -1, which is no player's index.
        const IPlayerOwned* owned = entity.GetIPlayerOwned();
        return colors.GetPlayerDisplayColor(players, owned ? owned->GetPlayerIndex() : -1, alpha);
    }
    return entity.GetIEmpireWindow()->GetNodeColor(colors.normal, alpha);
}

/// A planet's name shows how it stands to the local player.
Color GetNameColor(Entity& entity, const PlayerSystem& players, float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    if (entity.GetIPlanet())
        return colors.GetEntityDisplayColor(players, &entity, alpha);
    return entity.GetIEmpireWindow()->GetNodeTextColor(colors.normal, alpha);
}

} // namespace

void EmpireWindow::Render(Point cursor)
{
    frame += 1;
    // The passes below take rows and areas from the records as they stand, so this has to come
    // before them.
    UpdateIfNeeded();
    RenderBackdrop();
    WindowPainter& painter = WindowPainter::Get();
    // Sends the backdrop out before a row is queued, so that it stays beneath them all.
    painter.Flush();
    // Only the rows depend on a visible width and an active player; the backdrop above has been
    // painted by then.
    if (MakeClampedViewport(GetArea()).area.GetWidth() <= 0 || !galaxy.GetPlayerSystem().GetActivePlayer())
        return;

    // Child rows have an icon but no name, so this pass is for roots alone.
    ForEachVisibleItem([&](Entity& entity, EmpireWindowInfo& /*record*/, bool isRoot) {
        if (isRoot)
            RenderNames(entity, cursor);
    });
    ForEachVisibleItem([&](Entity& entity, EmpireWindowInfo& record, bool /*isRoot*/) { RenderIcon(entity, record); });
    ForEachVisibleItem([&](Entity& /*entity*/, EmpireWindowInfo& record, bool isRoot) {
        if (isRoot)
            RenderToggle(record);
    });
    // The marks appear only while the cursor lies within the pin button's area, as a preview of
    // what that button concerns.
    if (GetOptionsWindow().GetPinButton().GetArea().Contains(cursor))
        ForEachVisibleItem(
            [&](Entity& entity, EmpireWindowInfo& record, bool /*isRoot*/) { RenderPinnedOverlay(entity, record); });
    painter.Flush();
}

// Visits a root and then its children, testing each row by itself: a root scrolled out of view is
// skipped while its children that are still in view are drawn. The fold state isn't consulted
// here, so a folded root's children stay out only through childRows or IsRowVisible. The last
// argument tells the callback whether the row is a root's.
void EmpireWindow::ForEachVisibleItem(auto&& draw) const
{
    for (Entity* root : roots)
    {
        EmpireWindowInfo& record = GetRecord(*root, 0);
        if (IsRowVisible(record))
            draw(*root, record, true);
        // An entity can hold several records. Its row as a root uses index 0, and its row as a
        // child uses the index that the root above it names.
        const int recordIndex = root->GetIEmpireWindow()->GetChildRecordIndex();
        for (Entity* child : record.childRows)
            if (EmpireWindowInfo& childRecord = GetRecord(*child, recordIndex); IsRowVisible(childRecord))
                draw(*child, childRecord, false);
    }
}

void EmpireWindow::RenderBackdrop() const
{
    if (!Settings::Get().GetBool(SettingKey::ShowEmpireWindowBackdrop))
        return;
    const Rectangle& area = GetArea();
    // Runs down to the parent's bottom edge, or the window's own if it has no parent. The width
    // comes from the definition: with a left edge at 10 and a width of 200 it ends at 210,
    // whatever the window's own right edge.
    const int bottom = GetParent() ? GetParent()->GetArea().bottom : area.bottom;
    WindowPainter::Get().PaintRectangle({area.left, area.top, area.left + def.width, bottom},
                                        HUDColor::Get().empireWindowBackdropColor);
}

// Pips and the name share the root's row, and this picks one. With ShowNames on, a folded root
// shows pips and an unfolded one its name; with it off, both show pips. Holding the ShowAllNames
// input brings the names up in either case.
bool EmpireWindow::IsPipCloudShown(Entity& root) const
{
    IPipCloudContainer* clouds = root.GetIPipCloudContainer();
    // Only the cloud of type 0 is asked for, so a root without it shows its name even if it has
    // clouds of other types.
    if (!clouds || !clouds->GetPipCloudContainer().GetPipCloud(PipCloudType(0)))
        return false;
    const bool isNameWanted = Settings::Get().GetBool(SettingKey::ShowNames) && GetRecord(root, 0).areChildrenVisible;
    const UserInputSystem* inputs = UserInputSystem::Find();
    // With no input system the key counts as not held.
    const bool isAllNamesHeld = inputs && inputs->IsInputDown(UserInputID::ShowAllNames);
    return !isNameWanted && !isAllNamesHeld;
}

void EmpireWindow::RenderNames(Entity& root, Point cursor)
{
    if (IsPipCloudShown(root))
    {
        EmpireWindowPips pips(galaxy.GetPlayerSystem(), GetAlpha());
        root.GetIPipCloudContainer()->GetPipCloudContainer().DrawEmpireWindow(pips, def.pipCloudEmpireWindowRenderDef,
                                                                              cursor);
        return;
    }
    // A root with neither pips to show nor a name leaves this part of its row blank.
    if (!root.GetIName())
        return;
    AddTextPaintItem(GetEntityDisplayName(&root), GetTextArea(GetRecord(root, 0)),
                     GetNameColor(root, galaxy.GetPlayerSystem(), GetAlpha()), def.nameFontId,
                     {.horizontal = HorizontalAlignment::Left, .vertical = VerticalAlignment::Top, .noClip = true});
}

// Stacks the parts of one icon from back to front: frame, icon, bars and theme icon, stack count,
// overlays. The order of the calls is the order of the layers, so moving one changes what covers
// what.
void EmpireWindow::RenderIcon(Entity& entity, const EmpireWindowInfo& record) const
{
    const Rectangle& area = GetIconArea(record);
    const float alpha = GetAlpha();
    LayeredItem layers(iconLayerKey);
    DrawEntityIconFrame(&entity, layers, area, alpha, true, false);
    // A missing icon still takes up an empty layer, as a missing stack count does, so that the
    // layers after it keep their positions from one item to the next.
    if (const Brush* icon = entity.GetIEmpireWindow()->GetNodeIcon())
    {
        BrushItem item = MakeBrushItem(icon, area, BrushDrawMode::StretchBoth);
        item.color = GetIconColor(entity, galaxy.GetPlayerSystem(), alpha);
        layers.AddBrush(item);
    }
    else
        layers.AddEmpty();
    DrawEntityIconBarsAndThemeIcon(layers, area, &entity, alpha, entity.GetIEmpireWindow()->HasIconOverlay());
    RenderStackCount(layers, record);
    const bool isVisible = galaxy.GetSensorSystem().IsVisibleToActivePlayer(entity);
    DrawEntityIconOverlays(layers, area, alpha, &entity, isVisible, 0, def.iconOverlayDef);

    WindowPainter& painter = WindowPainter::Get();
    painter.AddLayeredItem(layers);
    painter.OutlineArea(area, NamedColor::Purple);
}

void EmpireWindow::RenderStackCount(LayeredItem& layers, const EmpireWindowInfo& record) const
{
    // A stack counts its head too.
    const int stacked = record.stackedEntities.GetCount();
    if (stacked == 0)
        return layers.AddEmpty();

    WindowText count;
    // Four stacked entities print as 5, while an entity with none has left above without a number.
    count.Format("%d", stacked + 1);
    const Rectangle& icon = GetIconArea(record);
    const Font& font = FontSystem::Get().GetFont(FontId::HudIconNumberOverlay);
    const Point offset = HUDIconDef::Get().GetNumberOffset(icon.GetWidth());
    const Point corner = icon.GetBottomRight() - offset;
    // The box grows left and up from the icon's bottom right corner, moved in by the offset. With
    // that corner at (100, 60), an offset of (3, 2), a text width of 12 and a line height of 10,
    // it spans 85 to 97 across and 47 to 58 down.
    const Rectangle box = {corner.x - font.GetTextWidth(count), corner.y - (font.GetLineHeight() + 1), corner.x,
                           corner.y};
    layers.AddText({count,
                    box,
                    GetAlphaColor(NamedColor::White),
                    FontId::HudIconNumberOverlay,
                    {.horizontal = HorizontalAlignment::Right, .vertical = VerticalAlignment::Bottom, .noClip = true}});
    WindowPainter::Get().OutlineArea(box, NamedColor::Red);
}

void EmpireWindow::RenderToggle(const EmpireWindowInfo& record) const
{
    // HandleToggle makes the same choice for its info card, so the two have to change together.
    const BrushRef& toggle = record.areChildrenVisible ? def.toggleButtonIconOn : def.toggleButtonIconOff;
    const Rectangle& area = GetToggleArea(record);
    WindowPainter::Get().PaintBrushItem(MakeBrushItem(toggle.GetBrush(), area, BrushDrawMode::StretchBoth));
    WindowPainter::Get().OutlineArea(area, NamedColor::Aquamarine);
}

void EmpireWindow::RenderPinnedOverlay(Entity& entity, const EmpireWindowInfo& record) const
{
    // Stacked entities are represented by their head's icon, so one pinned member is enough to
    // mark it, even if the head itself isn't pinned.
    bool isPinned = entity.GetIEmpireWindow()->IsPinned();
    for (Entity* stacked : record.stackedEntities)
        isPinned = isPinned || stacked->GetIEmpireWindow()->IsPinned();
    if (isPinned)
        RenderBrushInArea(def.isPinnedIconOverlay, GetIconArea(record));
}

} // namespace Velk
