#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/media/meshes/MeshRef.h"
#include "engine/media/textures/TextureRef.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/MeshVisibilityHelper.h"

namespace Velk
{

class Entity;
class Fields;
class GalaxyViewCamera;
class SkyboxCatalog;
class SkyboxEntry;
class StringBuffer;
struct IStarDefinition;
struct Vector3;

/// The star of a star system as the galaxy view shows it: the sky that surrounds its system, the colours of its corona
/// and when its mesh, its far icon and its sky fade in and out. It is all presentation: nothing of it is summed, and of
/// the choice of sky only the names and the system's reach are saved.
class IStar
{
public:
    /// The least reach of a system for culling and icon fading, in galaxy units.
    static constexpr float minExtentsRadius = 1500000.0f;

    /// Until the galaxy's generation measures the system.
    static constexpr float unsetExtentsRadius = -1.0f;

    /// Chooses a sky from the presentation stream, loads it and the icon texture.
    IStar(Entity& owner, const IStarDefinition& definition);
    virtual ~IStar() = default;

    const IStarDefinition& GetStarDefinition() const { return definition; }

    /// Among the skies of the kinds that the user's settings allow. `synced` draws from the simulation stream, and
    /// then exactly once whatever the settings, so that peers whose settings differ stay in step.
    void ChooseSkybox(bool synced);

    /// Lets the current sky go and takes the one named, with its entry of the catalog; null for the inert one.
    void LoadSkyboxMesh(const SkyboxCatalog* catalog);

    StringView GetSkyboxMeshName() const { return skyboxMeshName; }
    StringView GetSkyboxMeshNameForProperties() const { return skyboxMeshNameForProperties; }
    const MeshRef& GetSkyboxMesh() const { return skyboxMesh; }
    const SkyboxEntry* GetSkyboxProperties() const { return skyboxProperties; }
    const TextureRef& GetIconTexture() const { return iconTexture; }

    /// How far the star's system reaches: its orbit bodies' distances plus their move areas.
    float GetPlanetExtentsRadius() const { return planetExtentsRadius; }
    void SetPlanetExtentsRadius(float radius) { planetExtentsRadius = radius; }

    /// The reach, but at least `minExtentsRadius`.
    float GetExtentsRadius() const;

    // For the galaxy view, from the star's render record of the camera's current frame.

    /// Beyond ten times the reach, the star's mesh is not drawn; false while the record is not current.
    bool IsMeshCulled(const GalaxyViewCamera& camera);

    /// The far icon fades in between the two ratios of the distance to ten times the reach.
    float GetIconAlpha(const GalaxyViewCamera& camera, float iconFadeStart, float iconFadeEnd) const;

    /// 1 up to 0.9 of the reach, falling to 0 at twice the reach.
    float GetSkyboxFade(const GalaxyViewCamera& camera) const;

    /// The point on the line from the star to the camera at the extent times `scale`, relative to the camera.
    Vector3 GetIconPosition(const GalaxyViewCamera& camera, float scale) const;

    void WriteSkyboxDebugText(StringBuffer& text) const;

    /// "skyboxMeshName", "skyboxMeshNameForProperties" and "planetExtentsRadius", none of them summed; a read loads the
    /// named sky.
    void DescribeState(Fields& fields);

private:
    /// The distance to the camera of the star's render record, when it is of the camera's current frame.
    bool GetCurrentDistance(const GalaxyViewCamera& camera, float& distance) const;
    const SkyboxCatalog* FindCatalog() const;

    Entity& owner;
    const IStarDefinition& definition;
    MeshVisibilityHelper meshVisibility;
    MeshRef skyboxMesh;
    const SkyboxEntry* skyboxProperties = nullptr;
    TextureRef iconTexture;
    FixedString<256> skyboxMeshName;
    FixedString<256> skyboxMeshNameForProperties;
    float planetExtentsRadius = unsetExtentsRadius;
};

} // namespace Velk
