#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/meshes/MeshRef.h"
#include "engine/media/textures/TextureRef.h"
#include "game/galaxy/SkyboxOverride.h"
#include "game/units/stars/SkyboxCatalog.h"
#include "game/view/space/SkyboxProperties.h"

#include <functional>

namespace Velk
{

class CameraController;
class Entity;
class Galaxy;
class GalaxyCamera;

/// The distant backdrop of the galaxy view: a mesh of stars and the backdrop mesh of the star system the camera is
/// in, drawn around the camera, with the table of lighting that goes with each backdrop. An override, set by a
/// script, the developer or a saved galaxy, replaces the stars' own skies while it is set. The galaxy keeps its name
/// as the record "skyboxRenderer", and finds the stars' entries through the catalog.
class SkyboxRenderer : public GlobalSystem<SkyboxRenderer>, public SkyboxOverride, public SkyboxCatalog
{
public:
    static constexpr StringView starsFileName = u"SkyBoxProperties.skyboxstarsdata";
    static constexpr StringView backdropFileName = u"SkyBoxProperties.skyboxbackdropdata";

    /// A mesh file whose path holds this is a backdrop.
    static constexpr StringView backdropMark = u"SkyboxBackdrop";

    using Announce = std::function<void(StringView message)>;

    /// The stars' data and mesh, the list of backdrop meshes in the data paths, then the table.
    void Initialize();
    void Shutdown();

    /// The galaxy keeps its override sky in this renderer, and its stars take their entries from its table; they
    /// load their skies again at once. Uninstalling gives the galaxy its own record back.
    void InstallInto(Galaxy& galaxy);
    static void UninstallFrom(Galaxy& galaxy);

    /// Reads both files again and has every star of the galaxy take its entry anew; the stars mesh stays.
    void OnSkyboxChanged(Galaxy* galaxy);

    /// The override, for a script or the developer; an empty name leaves none.
    void SetSkybox(StringView name) { SetMeshName(name); }

    /// The screenshot tool's step to the next backdrop of the list, which it announces.
    void SelectNextSkybox(const CameraController& controller, const Announce& announce);
    FixedString<256> GetNextSkyboxName(const CameraController& controller) const;

    /// The stars mesh and the backdrop around the camera, turned with its star.
    void Render(const CameraController& controller, bool isBloomPass);

    /// The star whose sky the camera sees: the followed entity's star while the eye lies within its extents, else the
    /// star nearest the point looked at; null without stars.
    static Entity* FindStarForCamera(const CameraController& controller);

    /// The entry that lights what the camera sees: the override's, else that of the camera's star; null for none.
    const SkyboxProperties* GetCurrentProperties(const CameraController& controller) const;

    // Each from the current entry, or white, -1 and null without one.
    Color GetDiffuseLiteColor(const CameraController& controller) const;
    Color GetDiffuseDarkColor(const CameraController& controller) const;
    Color GetAmbientLiteColor(const CameraController& controller) const;
    Color GetAmbientDarkColor(const CameraController& controller) const;
    Color GetSpecularColor(const CameraController& controller) const;
    Color GetDustCloudColor(const CameraController& controller) const;
    int GetPropertiesIndex(const CameraController& controller) const;
    const CubeTextureRef* GetReflectionMap(const CameraController& controller) const;

    /// The first entry of the mesh's name, compared exactly; null for none.
    const SkyboxProperties* FindProperties(StringView meshName) const;

    // The catalog that the stars take their entries from.
    const SkyboxEntry* FindSkybox(StringView meshName) const override { return FindProperties(meshName); }
    int GetSkyboxCount() const override { return properties.GetCount(); }
    StringView GetSkyboxMeshName(int index) const override { return properties[index].meshName; }

    std::span<const FixedString<260>> GetBackdropMeshNames() const { return backdropMeshNames; }
    const MeshRef& GetStarsMesh() const { return starsMesh; }
    const MeshRef& GetOverrideMesh() const { return overrideMesh; }

private:
    void OnMeshNameChanged() override;

    void LoadStarsData();
    void LoadBackdropData();
    void EnumerateBackdropMeshes();
    void ReleaseProperties();
    void ReloadMesh();
    void DrawSkyboxMesh(Mesh* mesh, const Matrix44& viewProjection, bool isBloomPass) const;

    DynamicVector<FixedString<260>> backdropMeshNames;
    FixedString<256> starsMeshName;
    MeshRef starsMesh;
    MeshRef overrideMesh;
    DynamicVector<SkyboxProperties> properties;
    Matrix33 orientation;
    const SkyboxProperties* currentProperties = nullptr;
};

} // namespace Velk
