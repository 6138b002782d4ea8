/*
 * Draws a near planet's dust clouds, asteroid belt and elevators, in that order, each behind its
 * own setting. The belt and the elevators are state kept by the planet: this code first advances
 * them to the current game time, then hands them to the mesh renderer, so what is drawn is already
 * up to date. The clock's time is read once per call and serves both.
 */
#include "game/view/meshes/NearPlanetDecorations.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IRender.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/rules/GameClock.h"
#include "game/view/camera/CameraController.h"
#include "game/view/meshes/EntityMeshRenderer.h"
#include "game/view/meshes/PlanetElevators.h"
#include "game/view/space/DustCloudRenderer.h"
#include "game/view/space/SkyboxRenderer.h"

namespace Velk
{

void NearPlanetDecorations::RenderForCamera(Entity& planet, const GalaxyCamera& camera, bool isCameraInside)
{
    const IOrbitBody* body = planet.GetIOrbitBody();
    IPlanet* part = planet.GetIPlanet();
    const GalaxyViewCamera* view = controller.GetView();
    // An entity without an orbit body passes the exploration test; one that has a body must be
    // explored by the local player.
    if (!part || !view || (body && !body->IsExploredByLocalPlayer()))
        return;

    const Settings& settings = Settings::Get();
    const float now = float(GameClock::Get().GetGameTime());
    if (settings.GetBool(SettingKey::ShowDustClouds))
    {
        // The clouds take the position at which this view draws the planet, so that they stay with
        // its mesh.
        const GalaxyPosition& drawn = planet.GetIRender()->GetRenderBasis(*view).position;
        DrawDustClouds(planet, part->GetDustClouds(), camera, drawn,
                       SkyboxRenderer::Get().GetDustCloudColor(controller));
    }
    if (settings.GetBool(SettingKey::ShowAsteroids))
        RenderBelt(planet, now);

    // Only a planet that the collection stamped in this frame is drawn up close.
    const bool isCurrent = planet.GetIRender()->GetVisibility(view->GetIndex()).basisFrame == view->GetFrame();
    if (settings.GetBool(SettingKey::ShowElevators) && !isCameraInside && isCurrent)
        RenderElevators(planet, now);
}

void NearPlanetDecorations::RenderBelt(Entity& planet, float now)
{
    IPlanet& part = *planet.GetIPlanet();
    // The belt turns by the time since its last turn: last 10.0 and now 12.5 give a step of 2.5.
    // The new time must be stored after this, or the step would be 0. A second call at the same
    // game time thus turns nothing, and the first call after a pause in drawing covers the whole
    // gap.
    UpdateAsteroidBelt(part.GetAsteroidBelt(), float(double(now) - part.GetLastAsteroidUpdateTime()));
    part.SetLastAsteroidUpdateTime(now);
    meshes.DrawAsteroidBelt(planet, part.GetAsteroidBelt());
}

void NearPlanetDecorations::RenderElevators(Entity& planet, float now)
{
    IPlanet& part = *planet.GetIPlanet();
    PlanetElevatorState& elevators = part.GetElevators();
    // The wanted counts follow from the planet's population lights. The update runs on game time,
    // whereas the cars are placed by the tick passed to the draw below.
    elevators.Update(PlanetElevatorState::GetWantedCounts(part.GetPopulationLightCount()), now,
                     RandomStreams::Get().presentation, PlanetElevators::Get());
    meshes.DrawPlanetElevators(planet, elevators, GameClock::Get().GetTick());
}

} // namespace Velk
