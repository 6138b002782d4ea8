/*
 * Passes each reload of a changed data file on to the object that holds its data, reached through
 * its own global accessor; only the effects are reached through the borrowed view. Nothing is kept
 * here between calls.
 */
#include "game/view/GalaxyViewReloads.h"

#include "engine/foundation/math/RandomStreams.h"
#include "game/view/GalaxyView.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/meshes/PlanetElevators.h"
#include "game/view/scene/CameraSystem.h"
#include "game/view/space/CoronaSystem.h"
#include "game/view/space/FarStarSystem.h"
#include "game/view/space/LensFlare.h"
#include "game/view/space/PostProcess.h"
#include "game/view/space/SkyboxRenderer.h"
#include "game/view/space/Starscape.h"

namespace Velk
{
namespace
{

/// What the view draws from the files is only seen.
RandomStream& GetRandom()
{
    // The elevators, the far stars and the starscape share this one stream, so what each gets
    // depends on the order of the reloads.
    return RandomStreams::Get().presentation;
}

} // namespace

void GalaxyViewReloads::ReloadHudColors()
{
    HUDColor::Get().Load();
}

void GalaxyViewReloads::ReloadLensFlare()
{
    LensFlare::Get().Reload();
}

void GalaxyViewReloads::ReloadPlanetElevators()
{
    PlanetElevators::Get().Reload(GetRandom());
}

void GalaxyViewReloads::ReloadFarStars()
{
    FarStarSystem::Get().Reload(GetRandom());
}

void GalaxyViewReloads::ReloadCorona()
{
    CoronaSystem::Get().Reload();
}

void GalaxyViewReloads::ReloadSkybox()
{
    // The galaxy comes from the camera's controller, since the reload itself is handed none.
    SkyboxRenderer::Get().OnSkyboxChanged(CameraSystem::Get().GetController().GetGalaxy());
}

void GalaxyViewReloads::ReloadStarscape()
{
    Starscape::Get().Reload(GetRandom());
}

void GalaxyViewReloads::ReloadPostProcess()
{
    PostProcess::Get().Load();
}

void GalaxyViewReloads::ReloadCameraConstants()
{
    CameraSystem::Get().GetController().LoadConstants();
}

void GalaxyViewReloads::ClearEffects()
{
    view.GetEffects().ClearAll();
}

} // namespace Velk
