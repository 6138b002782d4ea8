#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/time/Fader.h"
#include "game/entity/EntityInterface.h"

#include <array>

namespace Velk
{

class Brush;
class Entity;
class GalaxyViewCamera;
enum class MainViewIconKind;
struct Color;
struct GalaxyBasis;
struct PipCloudShare;

/// What the drawing of the main view's icons needs of the interface: the icon record that paint items are added to,
/// and the switches that hide icons. The HUD implements it.
class MainViewIconPainter
{
public:
    /// Which icons are drawn at all.
    struct Switches
    {
        bool hideStarIcons = false;
        bool hidePlanetIcons = false;
        bool hideOtherIcons = false;
        bool outlineIcons = false;
        bool showMainViewIcons = true; ///< The user's setting.
        bool isAnyScreenOpen = false;
    };

    virtual ~MainViewIconPainter() = default;

    virtual Switches GetSwitches() const = 0;

    /// An empty icon record.
    virtual void BeginIcon() = 0;

    /// The frame brushes of the entity's icon, for its hover and selection state.
    virtual void AddIconFrame(Entity& entity, const Rectangle& iconRect) = 0;

    /// The record goes to the window painter's layers.
    virtual void LayerIcon() = 0;

    virtual void AddBorder(const Rectangle& iconRect, int thickness) = 0;

    /// A brush over the rectangle in the colour, added to the light beneath it when `additive`.
    virtual void AddBrushItem(const Brush* /*brush*/, const Rectangle& /*rect*/, const Color& /*color*/,
                              bool /*additive*/)
    {}

    /// The brush that the HUD lays under the icons of every ship of a kind; null for none.
    virtual const Brush* GetSharedIconBrush(MainViewIconKind /*kind*/) const { return nullptr; }

    /// A place in the icon record that paints nothing, as an unlit segment of a pip cloud's icon.
    virtual void AddEmptyItem() {}

    /// The entity is the one under the cursor.
    virtual bool IsUnderCursor(const Entity& /*entity*/) const { return false; }

    /// The colour of a share of a pip cloud's members, faded by `alpha`: the HUD's normal colour for the selected
    /// ones, the non-player factions' colour for those of no player, a player's display colour for its own. White
    /// without a HUD.
    virtual Color GetPipCloudShareColor(const PipCloudShare& share, float alpha) const;
};

/// The entity's side of the icons that the galaxy view draws over the scene: whether its icon shows in a view, where it
/// goes (pushed off the icon of its planet), how it turns and what it draws. The view drives it every frame.
class IMainViewIcon
{
public:
    /// The pass of the overlay in which icon frames are drawn, and the pass drawn over them.
    static constexpr int framePass = 0;
    static constexpr int overFramePass = 1;

    /// Icons around one planet fan out from this angle, in degrees, by steps of `fanStepDegrees`.
    static constexpr int fanSlots = 20;
    static constexpr double fanFirstDegrees = 40.0;
    static constexpr double fanSpanDegrees = 280.0;

    /// The per-camera icon record.
    struct Visibility
    {
        int cameraIndex = -1;
        int overlayFrame = -1;
        Rectangle iconRect;
        int overlayFlag = 0;
        Fader fader;
        float fadeRate = 2.0f; ///< Per second.
    };

    IMainViewIcon();
    virtual ~IMainViewIcon() = default;

    /// Calls IsIconVisible with the class's own conditions.
    virtual bool ShouldShowIcon(const GalaxyViewCamera& camera) = 0;

    /// Calls UpdateIcon with the class's icon size and whether it turns.
    virtual void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) = 0;

    /// Once per overlay frame.
    virtual void OnOverlayFrame(const GalaxyViewCamera& /*camera*/) {}

    /// The overlay draws icons that answer false first, and those that answer true over them.
    virtual bool IsDrawnInFront() const { return false; }

    virtual bool DrawsInPass(int /*pass*/) const { return true; }

    /// The icon's own paint items.
    virtual void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                                   float fade, int pass) = 0;

    /// A front-end screen hides every icon; so does a mesh hidden or culled above the entity. An entity with a mesh
    /// shows its icon where the mesh is not drawn; one without, where it has an orbit body.
    static bool IsIconVisible(const GalaxyViewCamera& camera, Entity& entity, bool mayShow, bool ignoreOrbitBody);

    /// Places the icon and hands it to the camera's overlay with its current fade.
    void UpdateIcon(GalaxyViewCamera& camera, Entity& entity, Point screenPoint, float value, Size iconSize,
                    bool rotate);

    /// Centred on the point, and pushed off the orbit body's icon when it covers the body's screen point.
    static Rectangle ComputeIconRect(Entity* orbitBody, const GalaxyViewCamera& camera, Point center, Size size,
                                     const Entity& entity);

    /// The angle in radians of the entity's forward axis on the screen.
    static float GetIconRotation(const GalaxyBasis& basis, const GalaxyViewCamera& camera);

    /// Draws the icon of one overlay item.
    void DrawIcon(MainViewIconPainter& painter, Entity& entity, int pass, const Rectangle& iconRect, float value,
                  float rotation, float fade);

    /// Game time in seconds of the last request to highlight the icon.
    float GetHighlightTime() const { return highlightTime; }
    void SetHighlightTime(float seconds) { highlightTime = seconds; }

    Visibility& GetIconVisibility(int cameraIndex) { return visibility[cameraIndex]; }

private:
    float highlightTime = -100.0f;
    std::array<Visibility, 1> visibility;
};

/// Integer halves that truncate toward zero.
Rectangle GetCenteredRect(Size size, Point center);

} // namespace Velk
