/*
 * Sets up, drives and shuts down the galaxy view's single camera. Initialize has to come before
 * the first scene update, since it gives the controller its galaxy, builds the projection and
 * marks the camera active. In each frame UpdateScene advances the frame number, and visibility
 * records are later compared with that number.
 */
#include "game/view/scene/CameraSystem.h"

#include "engine/foundation/records/Fields.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/entity/RenderVisibility.h"

namespace Velk
{

CameraSystem::CameraSystem() = default;

void CameraSystem::Describe(Fields& fields)
{
    fields.Nested("cameraInfo", [&] { cameraInfo.Describe(fields); });
}

void CameraSystem::Initialize(Galaxy& galaxy)
{
    WindowDefs::Get().AddWindowDef(mainViewOverlays, nullptr, MainViewOverlaySystemDef::windowDefName);
    cameraInfo.GetController().SetGalaxy(&galaxy);

    GalaxyCamera& camera = cameraInfo.GetCamera();
    camera.SetPerspective(fieldOfView, nearPlane, farPlane);
    camera.UpdateProjection();
    camera.GetFrustum().Build();
    cameraInfo.GetController().StopTransition();

    cameraInfo.GetMeshRenderer().SetRingTexture(
        TextureSystem::Get().FindOrLoadTexture(planetRingsTextureName, {.useMipMaps = true}));

    // The vector has room for one index, so a repeated initialisation must empty it before
    // pushing; Shutdown leaves the index in place.
    activeCameraIndices.Clear();
    activeCameraIndices.PushBack(mainCameraIndex);
    cameraInfo.SetActive(true);
}

void CameraSystem::Shutdown()
{
    mainViewOverlays.UnregisterDef();
    cameraInfo.GetController().SetGalaxy(nullptr);
    cameraInfo.GetMeshRenderer().SetRingTexture(nullptr);
    ClearSceneLists();
}

void CameraSystem::UpdateScene(Galaxy* galaxy, float secondsIntoTick)
{
    // Without a galaxy the frame number stands still and nothing is collected.
    if (galaxy)
        cameraInfo.UpdateScene(*galaxy, secondsIntoTick);
}

void CameraSystem::ClearSceneLists()
{
    cameraInfo.ClearSceneLists();
}

void CameraSystem::Render(NearPlanetRenderer& renderer)
{
    cameraInfo.RenderNearPlanets(renderer);
}

bool CameraSystem::IsCameraIndexActive(int index) const
{
    return activeCameraIndices.Contains(index);
}

bool CameraSystem::IsRenderVisibleInActiveCamera(const RenderVisibility& record) const
{
    // GetFrame below belongs to the main camera, so a record of another index is refused before
    // stamps are compared. With the camera at frame 42, a record stamped 41 fails even if its
    // onScreen is still true.
    if (record.cameraIndex != mainCameraIndex || !IsCameraIndexActive(record.cameraIndex))
        return false;
    return record.screenFrame == cameraInfo.GetFrame() && record.onScreen;
}

void CameraSystem::RotateCameraVertical(float amount)
{
    cameraInfo.GetController().RotateCameraVertical(amount);
}

void CameraSystem::RotateCameraRoll(float amount)
{
    cameraInfo.GetController().RotateCameraRoll(amount);
}

} // namespace Velk
