/*
 * Draws the flat decorations of one camera in two passes, first over the scene's meshes and then
 * over its icons. Each pass drops records that were not refreshed in the camera's current frame,
 * then builds a short-lived Decorations object that fills one layered record and gives it to the
 * window painter. The calls within a pass run in a fixed order, because a piece that is not drawn
 * must still fill its place. The bars come before the level badge, since the badge is positioned
 * from the corner that the bars return.
 */
#include "game/view/overlays/MainViewOverlays.h"

#include "engine/services/Settings.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/painter/LayeredItem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/records/PlayerThemeType.h"
#include "game/player/race/IPlayerDef.h"
#include "game/units/combat/IDamage.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/EntityIconPieces.h"
#include "game/view/overlays/MainViewOverlaySystemDef.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/scene/CameraInfo.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr int maxCapitalShipLevel = 9;

/// How one entity's decorations are laid out and in which colours.
class Decorations
{
public:
    Decorations(CameraInfo& camera, Galaxy& galaxy, const OverlayInterface& ui, const EntityIconPieces& pieces,
                Entity& entity, int key)
        : camera(camera), galaxy(galaxy), ui(ui), pieces(pieces), entity(entity), layers(key)
    {}

    // Fills two places, the icon frame and the emblem. The emblem is looked up even for an entity
    // that may not show it, and a missing theme icon, a missing brush or a refusal by
    // IsEmblemShown all end the same way, with both places empty.
    void AddOwnerEmblem(const Rectangle& meshArea, Point center)
    {
        const std::optional<EntityThemeIcon> emblem = pieces.GetThemeIcon(entity, PlayerThemeType::PlanetIcon, 1.0f);
        if (!emblem || !emblem->brush || !IsEmblemShown())
        {
            // The frame is added with no entity and an empty area instead of being skipped, so
            // that the pieces after it keep their positions in the record.
            pieces.AddIconFrame(layers, nullptr, {}, {}, 0.0f);
            layers.AddEmpty();
            return;
        }
        const int height = emblem->brush->GetSize().height;
        // The strip ends a quarter of the emblem's height above the mesh's centre. With the centre
        // at y 300 and an emblem 40 high, the bottom is 290 and the top 250.
        const int bottom = center.y - height / 4;
        const Rectangle area = {meshArea.left, bottom - height, meshArea.right, bottom};
        // The frame of hover and selection brackets the mesh; the busy underlay and the selection fill stay behind the
        // emblem, in its strip across the mesh.
        pieces.AddIconFrame(layers, &entity, meshArea, area, emblem->color.alpha);
        // At its own size, in the middle of the strip above the mesh.
        layers.AddBrush(
            {.brush = emblem->brush, .area = area, .color = emblem->color, .mode = BrushDrawMode::Centered});
    }

    /// Centred on the point across the width; the top left of the bars, where the badge is placed from.
    Point AddBars(Point point, int width, float alpha)
    {
        pieces.AddBars(layers, AreBarsShown() ? &entity : nullptr, point, width, alpha);
        // The corner is returned even when no bars are drawn, so the caller can pass it on without
        // a test. A point at x 400 with a width of 80 gives 360.
        return {point.x - width / 2, point.y};
    }

    void AddLevelBadge(Point barsTopLeft, float alpha)
    {
        const ICapitalShip* ship = entity.GetICapitalShip();
        // An entity that is no capital ship gets -1, which fails the range test below just as an
        // unusable level would.
        const int level = ship ? ship->GetExperienceLevel() : -1;
        // The level is added to the identifier of level 0, so the ten identifiers must stay
        // consecutive: level 3 takes the brush three after the first. The range test keeps the sum
        // within them.
        const Brush* badge =
            ship && AreBarsShown() && level >= 0 && level <= maxCapitalShipLevel
                ? GetHUDBrush(HUDBrushId(int(HUDBrushId::MainViewIconOverlayCapitalShipLevel0) + level))
                : nullptr;
        // The brush is also null when there is no active player, because it is read from that
        // player's race.
        if (!badge)
        {
            layers.AddEmpty();
            return;
        }
        const Size offset = camera.GetOverlayDef().capitalShipLevelOffset;
        const Point at = {barsTopLeft.x + offset.width, barsTopLeft.y + offset.height};
        layers.AddBrush({.brush = badge,
                         .area = Rectangle::FromPositionAndSize(at, badge->GetSize()),
                         .color = HUDColor::Get().GetNormalColor(alpha),
                         .mode = BrushDrawMode::StretchBoth});
    }

    void AddPlanetName(const Rectangle& iconArea, float alpha)
    {
        // One reason is enough: the held key, the setting, or a hovered game event that concerns
        // this entity. Hovering over the planet itself is not among them.
        const bool isNamed = ui.IsInputHeld(OverlayInput::ShowAllNames) ||
                             Settings::Get().GetBool(SettingKey::ShowNames) ||
                             ui.GetHoveredGameEventEntity() == &entity;
        if (!entity.GetIPlanet() || !isNamed)
        {
            layers.AddEmpty();
            return;
        }
        const MainViewOverlaySystemDef& layout = camera.GetOverlayDef();
        // The offset counts down from the icon's top edge. An icon from x 100 to 140 with its top
        // at 80 and an offset of 50 puts the name's middle at (120, 130).
        const Point center = {iconArea.GetCenter().x, iconArea.top + layout.planetNameOffsetFromTop};
        // The text's area is a single point without width or height. Centring in both directions
        // spreads the text around that point, and noClip keeps the empty area from cutting it off.
        TextItem text{.text = WindowText(GetEntityName(entity)),
                      .area = {center.x, center.y, center.x, center.y},
                      .color = HUDColor::Get().GetEntityDisplayColor(galaxy.GetPlayerSystem(), &entity, alpha),
                      .font = layout.planetNameFontId,
                      .format = {.horizontal = HorizontalAlignment::Center,
                                 .vertical = VerticalAlignment::Center,
                                 .noClip = true}};
        layers.AddText(text);
    }

    // Comes last for each entity, once all its places are filled.
    void Hand() { WindowPainter::Get().AddLayeredItem(layers); }

private:
    bool IsHoveredOrMarked() const
    {
        const IUserInterface* marks = entity.GetIUserInterface();
        return ui.GetEntityUnderCursor() == &entity || (marks && (marks->IsSelected() || marks->IsBandBoxed()));
    }

    bool IsEmblemShown() const
    {
        const IDamage* damage = entity.GetIDamage();
        const IFleetMember* member = entity.GetIFleetMember();
        // These refusals come first, so neither hovering, selection nor the setting brings an
        // emblem back for debris, a fleet leader or a dead entity.
        if (entity.GetIDebris() || (member && member->IsFleetLeader()) || (damage && damage->IsDead()))
            return false;
        // Asteroids and fighters return here, so the setting that always shows emblems does not
        // reach them, and no mesh is asked for.
        if (entity.GetIResourceAsteroid() || entity.GetIFighter())
            return IsHoveredOrMarked();
        const IMesh* mesh = entity.GetIMesh();
        return (IsHoveredOrMarked() || Settings::Get().GetBool(SettingKey::ShowMeshPlayerOwnerIconAlways)) && mesh &&
               mesh->GetMesh();
    }

    bool AreBarsShown() const
    {
        const IPlanetModule* module = entity.GetIPlanetModule();
        // A module under construction shows its bars unasked: at 0.4 they are wanted, at 1.0 only
        // the key or the cursor brings them up.
        const bool isWanted = ui.IsInputHeld(OverlayInput::ShowAllBars) || ui.GetEntityUnderCursor() == &entity ||
                              (module && module->GetConstructionPerc() < 1.0f);
        if (!isWanted)
            return false;
        const IPlanet* planet = entity.GetIPlanet();
        if (planet && !planet->GetDefinition().isColonizable)
            return false;
        IMesh* mesh = entity.GetIMesh();
        // An entity without a mesh passes. One that has a mesh passes only while it also has a
        // mesh for rendering.
        return !mesh || !mesh->GetMesh() || mesh->GetMeshForRender();
    }

    /// The race brushes of the local player; null without one.
    const Brush* GetHUDBrush(HUDBrushId id) const
    {
        Entity* player = galaxy.GetPlayerSystem().GetActivePlayer();
        return player ? player->GetIPlayer()->GetRace().data.hudSkinData.brushes[id].GetBrush() : nullptr;
    }

    CameraInfo& camera;
    Galaxy& galaxy;
    const OverlayInterface& ui;
    const EntityIconPieces& pieces;
    Entity& entity;
    LayeredItem layers;
};

} // namespace

void MainViewOverlays::RenderMainViewOverlays(CameraInfo& camera, Galaxy& galaxy, const OverlayInterface& ui,
                                              const EntityIconPieces& pieces)
{
    if (!ui.IsHudShown() || !camera.IsActive())
        return;
    const MainViewOverlaySystemDef& layout = camera.GetOverlayDef();
    const int frame = camera.GetFrame();
    for (Entity* entity : camera.GetSceneLists().meshes)
    {
        const RenderVisibility& record = entity->GetIRender()->GetVisibility(camera.GetIndex());
        // The record outlives the frame, so both stamps must match the current one. Otherwise the
        // rectangle of an entity that has left the view would still be used.
        if (record.meshListFrame != frame || record.screenFrame != frame || !record.onScreen)
            continue;
        const Point center = record.iconRect.GetCenter();
        const int width = record.iconRect.GetWidth();
        Decorations decorations(camera, galaxy, ui, pieces, *entity, meshKey);
        decorations.AddOwnerEmblem(record.iconRect, center);
        // The upper bound is raised to the lower one if the layout has them reversed, because
        // std::clamp is undefined when its bounds cross. With bounds of 40 and 120, a mesh 200
        // wide gets bars 120 wide.
        const int barsWidth =
            std::clamp(width, layout.meshBarsMinWidth, std::max(layout.meshBarsMinWidth, layout.meshBarsMaxWidth));
        // The drop below the centre follows the mesh's own width, not the clamped one: 200 pixels
        // across gives 50 pixels down.
        const Point barsTopLeft = decorations.AddBars({center.x, center.y + width / 4}, barsWidth, 1.0f);
        decorations.AddLevelBadge(barsTopLeft, 1.0f);
        decorations.Hand();
    }

    for (Entity* entity : camera.GetSceneLists().icons)
    {
        IMainViewIcon::Visibility& icon = entity->GetIMainViewIcon()->GetIconVisibility(camera.GetIndex());
        if (icon.overlayFrame != frame || icon.overlayFlag != 0)
            continue;
        const Rectangle& area = icon.iconRect;
        const float alpha = icon.fader.GetValue();
        Decorations decorations(camera, galaxy, ui, pieces, *entity, iconKey);
        // Unlike a mesh's bars, these hang from the icon's bottom edge and take its full width
        // unclamped. They share the icon's fade, as do the badge and the name.
        const Point barsTopLeft = decorations.AddBars({area.GetCenter().x, area.bottom}, area.GetWidth(), alpha);
        decorations.AddLevelBadge(barsTopLeft, alpha);
        decorations.AddPlanetName(area, alpha);
        decorations.Hand();
    }
}

} // namespace Velk
