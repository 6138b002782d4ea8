#pragma once

#include "engine/media/textures/TextureRef.h"

#include <optional>

namespace Velk
{

class CameraInfo;
class Entity;
class Galaxy;
class IPlanetConnection;
class WorldLines;
class OverlayInterface;
struct Color;
struct GalaxyBasis;
struct GalaxyPosition;

/// A stretch of a lane, as shares of its length from its end A.
struct LaneSpan
{
    float from = 0.0f;
    float to = 0.0f;
};

/// The stretches of a lane that its ends' culture covers, A's from the start and B's up to the end, and the gap
/// between them drawn plain; each none where it would be empty. The gap is drawn from a hundredth of the lane on.
struct CultureLaneSpans
{
    std::optional<LaneSpan> fromA;
    std::optional<LaneSpan> fromB;
    std::optional<LaneSpan> gap;
};

CultureLaneSpans GetCultureLaneSpans(float shareA, float shareB);

/// The world overlays that belong to places rather than to moving units: an orbit body's gravity well with its
/// target rings and tactical grid, the phase lanes with the culture that spreads along them, the ranges of weapons
/// and abilities, and the rings shown while a module is placed. Each is drawn at once through the world lines, but
/// the gravity well's disc, a textured square.
class PlaceOverlays
{
public:
    /// The gravity well's disc is this share larger than the body's hyperspace exit circle.
    static constexpr float gravityWellMargin = 1.007f;

    /// Each borrowed.
    PlaceOverlays(Galaxy& galaxy, CameraInfo& camera, WorldLines& lines, const OverlayInterface& ui);

    /// The texture of every gravity well; null draws the well untextured.
    void SetGravityWellTexture(const TextureRef* texture) { gravityWellTexture = texture; }

    /// The gravity well, and while its plane is active its target rings and grid; only in the second pass, and only
    /// while its star is drawn.
    void DrawOrbitBodyOverlay(Entity& body, int pass, float alpha);

    /// A square of the side centred on the basis in its plane, turned to face the camera from either side.
    void DrawGravityWellDisc(const GalaxyBasis& basis, float side, float alpha) const;

    /// The edges of the grid of the overlay layout's spacing in the basis plane, between the two radii about the
    /// basis position.
    void BuildTacticalGrid(const GalaxyBasis& basis, float outerRadius, float innerRadius, const Color& color,
                           float alpha);

    /// In the first pass, while the lanes are asked for.
    void BuildPhaseLanes(int pass);
    void BuildPhaseLane(Entity& connection, float alpha);

    void BuildWeaponRangeRing(Entity* orbitBody, Entity& entity, const GalaxyBasis& basis, float alpha);

    /// For a module of that role, the range of its ability at its level.
    void BuildModuleAbilityRangeRing(Entity& module, Entity* orbitBody, const GalaxyBasis& basis, int roleType,
                                     float alpha);

    /// Those of the four roles whose abilities reach around them: repair, jump blocking, jamming and recharging.
    void BuildModuleAbilityRangeRings(Entity& module, Entity* orbitBody, const GalaxyBasis& basis, float alpha);

    /// The rings of the ability that the HUD's card describes, and of its next level when the card previews it.
    void BuildAbilityRangeRings(Entity& ability, Entity& owner, bool isUpgradePreview);

    /// In the second pass, while a module is placed at a planet.
    void BuildModulePlacementPreview(int pass, Entity& planet, Entity& prototype);

private:
    /// A lane as drawn: its ends, at the edges of the gravity wells drawn there, and the shares of the length between
    /// them that each end's culture covers.
    struct DrawnLane;

    DrawnLane TrimLaneToWells(const IPlanetConnection& lane) const;
    void BuildWormholeLane(Entity& connection, const DrawnLane& drawn, float alpha);
    void BuildCultureLane(const IPlanetConnection& lane, const DrawnLane& drawn, float alpha);

    /// The position that the camera draws the entity at, with the rotation of its orbit body's orientation.
    GalaxyBasis GetRenderBasisInPlane(Entity& entity, Entity* orbitBody) const;
    void BuildModuleRangeRings(Entity& module, Entity* orbitBody, const GalaxyBasis& basis, float alpha);

    Galaxy& galaxy;
    CameraInfo& camera;
    WorldLines& lines;
    const OverlayInterface& ui;
    const TextureRef* gravityWellTexture = nullptr;
};

} // namespace Velk
