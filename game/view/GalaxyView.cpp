#include "game/view/GalaxyView.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/player/IPlayer.h"
#include "game/rules/GameClock.h"
#include "game/session/Game.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/meshes/PlanetElevators.h"
#include "game/view/overlays/MainViewOverlays.h"
#include "game/view/scene/CameraSystem.h"
#include "game/view/space/CoronaSystem.h"
#include "game/view/space/FarStarSystem.h"
#include "game/view/space/LensFlare.h"
#include "game/view/space/PostProcess.h"
#include "game/view/space/SkyboxRenderer.h"
#include "game/view/space/Starscape.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

CameraInfo& GetMainCamera()
{
    return CameraSystem::Get().GetCameraInfo();
}

/// An orbit body is seen from within its gravity well, from this share of the well's radius, so that the well is
/// drawn.
constexpr float wellViewShare = 0.95f;

/// Any other entity is seen from this many of its radii, near enough to see it and what it fights.
constexpr double nearbyViewRadii = 30.0;

/// Radians: a body seen across its plane has the sky behind it and its star behind the eye, to one side, so that the
/// star lights the face that is seen and its shape shows.
constexpr float acrossViewPitch = 15.0f * radiansPerDegree;
constexpr float acrossViewTurnFromStar = 140.0f * radiansPerDegree;

/// Radians: a unit in a planet's gravity well is seen with the planet behind it, turned aside so that the unit does not
/// hide the planet, toward the side away from the star, whose light then falls on the face that is seen.
constexpr float besideViewTurnFromPlanet = 24.0f * radiansPerDegree;

/// Radians: over a home the eye looks down a little more steeply, turned from the nearest planet that its player has
/// explored toward the star, so that the neighbours, the lanes to them and the star rise beside the home rather than
/// behind it.
constexpr float overHomePitch = 16.0f * radiansPerDegree;
constexpr float overHomeTurnFromNeighbour = 28.0f * radiansPerDegree;

/// The whole galaxy fills the picture's height with this much room around it.
constexpr double galaxyMargin = 1.15;

Entity* FindHomePlanet(Galaxy& galaxy, int slot)
{
    Entity* player = galaxy.GetPlayerSystem().GetNormalPlayer(slot);
    return player ? player->GetIPlayer()->GetHomePlanet() : nullptr;
}

const GalaxyPosition& GetPosition(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

/// Along the plane and tipped down by the pitch.
Vector3 GetViewDirection(const Vector3& way, const Vector3& up, float pitch)
{
    const Vector3 along = (way - up * Vector3::DotProduct(way, up)).GetDirection();
    return along * std::cos(pitch) - up * std::sin(pitch);
}

/// Turned from the way to the star along the plane, and tipped down.
Vector3 GetAcrossViewDirection(Entity& body, Entity& star, const Vector3& up)
{
    const Vector3 toStar = GalaxyPosition::GetVectorTo(GetPosition(body), GetPosition(star));
    const Vector3 along = (toStar - up * Vector3::DotProduct(toStar, up)).GetDirection();
    return GetViewDirection(along * Matrix33::FromAxisAngle(up, acrossViewTurnFromStar), up, acrossViewPitch);
}

/// Toward the planet along the plane, turned aside away from its star, and tipped down.
Vector3 GetBesideViewDirection(Entity& unit, Entity& planet, const Vector3& up)
{
    const Vector3 toPlanet = GalaxyPosition::GetVectorTo(GetPosition(unit), GetPosition(planet));
    Vector3 way = toPlanet * Matrix33::FromAxisAngle(up, besideViewTurnFromPlanet);
    if (const IChild* child = planet.GetIChild(); child && child->GetStar())
    {
        const Vector3 toStar = GalaxyPosition::GetVectorTo(GetPosition(planet), GetPosition(*child->GetStar()));
        const Vector3 otherWay = toPlanet * Matrix33::FromAxisAngle(up, -besideViewTurnFromPlanet);
        if (Vector3::DotProduct(otherWay.GetDirection(), toStar) < Vector3::DotProduct(way.GetDirection(), toStar))
            way = otherWay;
    }
    return GetViewDirection(way, up, acrossViewPitch);
}

/// The nearest other planet of the home's system that the local player has explored; null for none.
Entity* FindNearestExploredNeighbour(Entity& home)
{
    const IChild* child = home.GetIChild();
    const IParent* system = child && child->GetStar() ? child->GetStar()->GetIParent() : nullptr;
    if (!system)
        return nullptr;
    Entity* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (Entity* planet : system->GetPlanets())
    {
        const IOrbitBody* body = planet->GetIOrbitBody();
        if (planet == &home || !body || !body->IsExploredByLocalPlayer())
            continue;
        const float distance = GalaxyPosition::GetVectorTo(GetPosition(home), GetPosition(*planet)).GetLength();
        if (!nearest || distance < nearestDistance)
        {
            nearest = planet;
            nearestDistance = distance;
        }
    }
    return nearest;
}

/// The star nearest the middle of all stars, and the distance from it to the farthest star.
struct GalaxyExtent
{
    Entity* centralStar = nullptr;
    float radius = 0.0f;
};

GalaxyExtent MeasureGalaxy(Galaxy& galaxy)
{
    const EntityList& stars = galaxy.GetEntities(EntityType::Star);
    if (stars.IsEmpty())
        return {};
    const GalaxyPosition& origin = GetPosition(*stars.Front());
    Vector3 sum;
    for (Entity* star : stars)
        sum = sum + GalaxyPosition::GetVectorTo(origin, GetPosition(*star));
    const GalaxyPosition middle = origin.Add(sum * float(1.0 / stars.GetCount()));

    GalaxyExtent extent;
    float nearest = 0.0f;
    for (Entity* star : stars)
    {
        const float distance = GalaxyPosition::GetVectorTo(middle, GetPosition(*star)).GetLength();
        if (!extent.centralStar || distance < nearest)
        {
            extent.centralStar = star;
            nearest = distance;
        }
    }
    for (Entity* star : stars)
        extent.radius =
            std::max(extent.radius,
                     GalaxyPosition::GetVectorTo(GetPosition(*extent.centralStar), GetPosition(*star)).GetLength());
    return extent;
}

} // namespace

GalaxyView::GalaxyView(const Game& game)
    : game(game), worldOverlays(GetMainCamera()), effects(GetMainCamera()), debugView(GetMainCamera(), &effects)
{}

void GalaxyView::Initialize(Galaxy& newGameGalaxy)
{
    galaxy = &newGameGalaxy;
    gameGalaxy = &newGameGalaxy;
    RandomStream& random = RandomStreams::Get().presentation;
    PostProcess::Get().Start();
    CameraSystem::Get().Initialize(newGameGalaxy);
    SkyboxRenderer::Get().Initialize();
    SkyboxRenderer::Get().InstallInto(newGameGalaxy);
    worldOverlays.LoadGravityWellTexture();
    Starscape::Get().Load(random);
    LensFlare::Get().Load();
    if (FarStarSystem* farStars = FarStarSystem::Find())
        farStars->Load(random);
    if (CoronaSystem* coronas = CoronaSystem::Find())
        coronas->Load();
    PlanetElevators::Get().Load(random);
    effects.Attach(&newGameGalaxy);
    HUDColor::Get().Load();
    GetMainCamera().GetController().LoadConstants();
}

void GalaxyView::Shutdown()
{
    if (CoronaSystem* coronas = CoronaSystem::Find())
        coronas->ReleaseTextures();
    LensFlare::Get().ReleaseHalos();
    Starscape::Get().ReleaseTextures();
    effects.ClearAll();
    effects.Attach(nullptr);
    if (gameGalaxy)
        SkyboxRenderer::UninstallFrom(*gameGalaxy);
    gameGalaxy = nullptr;
    SkyboxRenderer::Get().Shutdown();
    worldOverlays.ReleaseGravityWellTexture();
    CameraSystem::Get().Shutdown();
    galaxy = nullptr;
}

bool GalaxyView::LookAtHome(int slot)
{
    Entity* home = galaxy ? FindHomePlanet(*galaxy, slot) : nullptr;
    const std::optional<float> distance = home ? GetViewDistance(*home) : std::nullopt;
    return distance && LookFrom(*home, *distance);
}

bool GalaxyView::LookAcrossHome(int slot)
{
    Entity* home = galaxy ? FindHomePlanet(*galaxy, slot) : nullptr;
    Entity* neighbour = home ? FindNearestExploredNeighbour(*home) : nullptr;
    if (!neighbour)
        return home && LookAcross(*home);
    if (!LookFrom(*home, *GetViewDistance(*home)))
        return false;
    CameraController& controller = GetMainCamera().GetController();
    const Vector3& up = controller.GetTargetBasis().rotation.up;
    const Vector3 toNeighbour = GalaxyPosition::GetVectorTo(GetPosition(*home), GetPosition(*neighbour));
    // Turned toward the side of the star, which then shows too.
    Vector3 way = toNeighbour * Matrix33::FromAxisAngle(up, overHomeTurnFromNeighbour);
    if (const IChild* child = home->GetIChild(); child && child->GetStar())
    {
        const Vector3 toStar = GalaxyPosition::GetVectorTo(GetPosition(*home), GetPosition(*child->GetStar()));
        const Vector3 otherWay = toNeighbour * Matrix33::FromAxisAngle(up, -overHomeTurnFromNeighbour);
        if (Vector3::DotProduct(otherWay.GetDirection(), toStar) > Vector3::DotProduct(way.GetDirection(), toStar))
            way = otherWay;
    }
    controller.LookAlong(GetViewDirection(way, up, overHomePitch));
    return true;
}

bool GalaxyView::LookAcross(Entity& entity, std::optional<float> distance)
{
    if (!distance)
        distance = GetViewDistance(entity);
    if (!distance || !LookFrom(entity, *distance))
        return false;
    CameraController& controller = GetMainCamera().GetController();
    const Vector3& up = controller.GetTargetBasis().rotation.up;
    const IChild* child = entity.GetIChild();
    if (Entity* planet = child && !entity.GetIOrbitBody() ? child->GetPlanet() : nullptr)
        controller.LookAlong(GetBesideViewDirection(entity, *planet, up));
    else if (child && child->GetStar())
        controller.LookAlong(GetAcrossViewDirection(entity, *child->GetStar(), up));
    return true;
}

std::optional<float> GalaxyView::GetViewDistance(Entity& entity)
{
    if (const IOrbitBody* body = entity.GetIOrbitBody())
        return body->GetDefinition().moveAreaRadius * wellViewShare;
    if (const ISpatial* spatial = entity.GetISpatial())
        return float(double(spatial->GetRadius()) * nearbyViewRadii);
    return std::nullopt;
}

bool GalaxyView::LookFrom(Entity& entity, float distance)
{
    if (!entity.GetISpatial() || !entity.GetIRender())
        return false;
    GetMainCamera().GetController().SetZoomFocusEntity(&entity, false, true, distance);
    GetMainCamera().GetOverlayItems().fadeInNewIcons = true;
    return true;
}

bool GalaxyView::LookAtWholeGalaxy()
{
    const GalaxyExtent extent = galaxy ? MeasureGalaxy(*galaxy) : GalaxyExtent{};
    if (!extent.centralStar)
        return false;
    const double halfView = CameraSystem::fieldOfView / 2.0;
    const float distance = float(extent.radius * galaxyMargin / std::tan(halfView));
    GetMainCamera().GetController().SetZoomFocusEntity(extent.centralStar, false, true, distance);
    GetMainCamera().GetOverlayItems().fadeInNewIcons = true;
    return true;
}

void GalaxyView::SetCursor(const CameraCursor* cursor)
{
    GetMainCamera().SetCursor(cursor);
    iconDrawing.SetCursor(cursor);
}

void GalaxyView::SetScreens(const CameraScreens* screens)
{
    GetMainCamera().SetScreens(screens);
    iconDrawing.SetScreens(screens);
}

void GalaxyView::SetOverlayInterface(const OverlayInterface* newInterface)
{
    overlayInterface = newInterface ? newInterface : &inertInterface;
    worldOverlays.SetInterface(newInterface);
}

void GalaxyView::SetIconPieces(const EntityIconPieces* pieces)
{
    iconPieces = pieces ? pieces : &inertPieces;
    iconDrawing.SetPieces(pieces);
}

void GalaxyView::UpdateScene(Galaxy& newGalaxy)
{
    galaxy = &newGalaxy;
    CameraSystem::Get().UpdateScene(galaxy, game.GetDrawing().GetTickInterpolationTime());
    // Everything drawn in space is relative to the eye, whose view holds its rotation alone.
    Prim3D::Get().SetViewProjection(GetMainCamera().GetCamera().GetViewProjection());
}

void GalaxyView::UpdateEffects(float simulatedSeconds)
{
    effects.Update(simulatedSeconds);
    // The starscape blinks by the simulation's ticks, each of which moved the frame's game time on by one step.
    const int ticks = int(std::lround(double(simulatedSeconds) / GameClock::secondsPerTick));
    for (int tick = 0; tick < ticks; ++tick)
        Starscape::Get().Update(RandomStreams::Get().presentation, float(GameClock::secondsPerTick));
}

void GalaxyView::SetViewport(Size backBufferSize)
{
    GalaxyCamera& camera = GetMainCamera().GetCamera();
    camera.SetViewport({Rectangle::FromPositionAndSize({}, backBufferSize), 0.0f, 1.0f});
    camera.UpdateProjection();
    camera.GetFrustum().Build();
}

void GalaxyView::DrawSkybox(bool isBloomPass)
{
    SkyboxRenderer::Get().Render(GetMainCamera().GetController(), isBloomPass);
}

void GalaxyView::DrawStarscape()
{
    Starscape::Get().Render(GetMainCamera().GetCamera());
}

void GalaxyView::DrawGravityWells(ScenePass pass)
{
    if (galaxy)
        worldOverlays.RenderWorldOverlays(*galaxy, pass == ScenePass::First ? 0 : 1, game.IsGameRunning());
}

void GalaxyView::DrawScenePass(ScenePass pass)
{
    CameraInfo& camera = GetMainCamera();
    iconDrawing.SetPlayers(galaxy ? &galaxy->GetPlayerSystem() : nullptr);
    if (pass == ScenePass::First)
    {
        camera.UpdateOverlayIcons();
        camera.DrawOverlayItems(iconDrawing);
    }
    else
        camera.DrawLateOverlayItems(iconDrawing);
}

void GalaxyView::DrawCameraScene(bool isBloomPass)
{
    GetMainCamera().RenderScene(isBloomPass, game.IsGameRunning());
}

void GalaxyView::DrawExhaustTrails()
{
    effects.DrawExhaustTrails();
}

void GalaxyView::DrawEffects()
{
    effects.Render();
}

void GalaxyView::DrawLensFlare()
{
    if (!galaxy)
        return;
    CameraInfo& camera = GetMainCamera();
    LensFlare::Get().Render({.camera = camera,
                             .stars = galaxy->GetEntities(EntityType::Star),
                             .zoomTarget = camera.GetController().GetZoomFocus().zoomTarget,
                             .meshes = camera.GetSceneLists().meshes,
                             .backBuffer = camera.GetCamera().GetViewportSize()});
}

std::optional<GalaxyBasis> GalaxyView::GetCameraBasis() const
{
    return CameraSystem::Get().GetCameraInfo().GetCamera().GetBasis();
}

void GalaxyView::DrawMainViewOverlays()
{
    if (galaxy)
        MainViewOverlays::RenderMainViewOverlays(GetMainCamera(), *galaxy, *overlayInterface, *iconPieces);
}

void GalaxyView::ClearSceneLists()
{
    CameraSystem::Get().ClearSceneLists();
    effects.ClearFrame();
}

void GalaxyView::StartWheelZoom(bool zoomIn)
{
    GetMainCamera().GetController().StartWheelZoom(zoomIn);
}

void GalaxyView::OnGameStarted(Galaxy& startedGalaxy)
{
    CameraInfo& camera = GetMainCamera();
    CameraController& controller = camera.GetController();
    Entity* player = startedGalaxy.GetPlayerSystem().GetActivePlayer();
    if (!player || controller.GetZoomFocus().zoomTarget)
        return;
    const EntityList& planets = player->GetIPlayer()->GetOwnedPlanets();
    if (controller.StartGameFocus(planets.IsEmpty() ? nullptr : planets.Front()))
        camera.GetOverlayItems().fadeInNewIcons = true;
}

} // namespace Velk
