#pragma once

#include "engine/foundation/containers/List.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Color.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "engine/media/textures/TextureRef.h"
#include "game/entity/EntityList.h"

#include <span>

namespace Velk
{

class AsteroidBelt;
class CameraController;
class Entity;
class GalaxyCamera;
class GalaxyViewCamera;
class Mesh;
class PlanetElevatorState;
struct PlanetElevatorBuilding;
class PipelineEffect;
struct QuadTexCoords;
class Texture;
struct IPlanetDefinition;

/// The colour of an entity's shield: its owner's race's, else white.
Color GetShieldColor(Entity& entity);

/// Whether the entity is drawn phased out: travelling in hyperspace, phased out by a buff, or an illusion that the
/// local player is at peace with. An enemy sees an illusion as a ship.
bool IsDrawnPhasedOut(Entity& entity);

/// Draws, once per frame and camera, the meshes of the entities that the camera sees, with what belongs to them:
/// coronas and glows, ships and modules under construction, phased-out ships, shields, planet rings and the icon over
/// a newly colonised planet. It also draws the asteroid belts and elevators of the planets near the camera, when the
/// planets ask. It files the frame's meshes in ten lists, which it draws in a fixed order and the camera system
/// empties after the frame.
class EntityMeshRenderer
{
public:
    /// The renderers' lists share one pool of nodes.
    using DrawList = PooledList<Entity*, 9999, EntityMeshRenderer>;

    /// The lists in the order in which they are filled; drawing follows its own order.
    enum class ListId
    {
        AsteroidMeshes,
        UnitMeshes,
        ConstructionMeshes,
        BuildingFactories,
        PhasedOutMeshes,
        PlanetMeshes,
        StarMeshes,
        ShieldMeshes,
        PlanetEntities,
        NearPlanets,
        Count
    };

    /// The controller's camera and view are those drawn for.
    EntityMeshRenderer(int cameraIndex, const CameraController& controller);
    EntityMeshRenderer(const EntityMeshRenderer&) = delete;
    EntityMeshRenderer& operator=(const EntityMeshRenderer&) = delete;
    virtual ~EntityMeshRenderer();

    int GetCameraIndex() const { return cameraIndex; }

    /// Files the frame's meshes, after the camera system collected them, as the view shows them. The lists are not
    /// emptied first.
    void UpdateRenderLists(const GalaxyViewCamera& view, const EntityList& meshes, const EntityList& nearPlanets);
    void ClearLists();

    const DrawList& GetList(ListId id) const { return lists[int(id)]; }

    /// The scene, or its bloom source, which draws with the bloom effects.
    void Render(bool isBloomPass);

    /// The asteroids of a near planet's belt, lit like the planet.
    void DrawAsteroidBelt(Entity& planet, const AsteroidBelt& belt);

    /// The icons over newly colonised planets show only while a game is in progress.
    void SetGameInProgress(bool inProgress) { isGameInProgress = inProgress; }

    /// The buildings of a near planet's elevators, lit like the planet, and the cars between them at the tick.
    void DrawPlanetElevators(Entity& planet, const PlanetElevatorState& state, int tick);

    /// "PlanetRings", which the camera system loads and releases.
    void SetRingTexture(TextureRef texture) { ringTexture = std::move(texture); }

    /// The light of the entity's star and of the sky that the camera sees.
    void SetLightingParameters(Entity& entity, PipelineEffect& effect) const;

    /// While "ShowMeshTeamColor" is on, the owner's colour; else transparent black.
    Color GetMeshTeamColor(Entity& entity) const;

    /// 0 while "IsShipBrighteningEnabled" is off; else the distance beyond the radius, mapped from the radius to 20000
    /// onto the render definition's shadows.
    float GetMeshShadowValue(Entity& entity) const;

    /// The icon's opacity `seconds` after the colonisation: it fades in, stays, fades out.
    static float GetColonizeIconAlpha(float seconds);

private:
    DrawList& GetList(ListId id) { return lists[int(id)]; }
    void FileMesh(const GalaxyViewCamera& view, Entity& entity);

    PipelineEffect& BeginEffect(PipelineEffectId id) const;
    void SetTransform(PipelineEffect& effect, const GalaxyBasis& basis) const;
    void DrawMeshAllPasses(PipelineEffect& effect, Entity& entity) const;
    void DrawMeshList(ListId id, PipelineEffectId effectId, bool withTeamColor, bool withNoise) const;
    void DrawConstructionMesh(PipelineEffect& effect, const GalaxyBasis& basis, Mesh& mesh, float percentage,
                              Entity& entity) const;
    void DrawBillboard(float size, const Vector3& offset, PipelineEffectId effect, const Texture* texture,
                       const QuadTexCoords& texCoords, const Color& color, Entity& entity) const;

    void DrawStars(bool isBloomPass) const;
    void DrawPlanets(bool isBloomPass) const;
    void DrawConstructionMeshes(PipelineEffectId effectId) const;
    void DrawBuildingFactories(PipelineEffectId effectId) const;
    void DrawShieldMeshes() const;
    void DrawPlanetRings() const;
    void DrawColonizeIcons() const;
    void DrawElevatorCars(const GalaxyBasis& planetBasis, const Vector3& center,
                          std::span<const PlanetElevatorBuilding> buildings, int tick) const;
    void DrawElevatorConnections(const GalaxyBasis& planetBasis, const Vector3& center,
                                 std::span<const PlanetElevatorBuilding> buildings) const;

    const GalaxyBasis& GetRenderBasis(Entity& entity) const;
    Vector3 GetOffsetFromCamera(const GalaxyPosition& position) const;

    int cameraIndex = 0;
    const CameraController& controller;
    const GalaxyCamera& camera;
    DrawList lists[int(ListId::Count)];
    GalaxyPosition defaultLightPosition;
    Color color = NamedColor::White;
    TextureRef ringTexture;
    bool isGameInProgress = false;
};

} // namespace Velk
