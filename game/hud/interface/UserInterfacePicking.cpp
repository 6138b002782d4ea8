#include "engine/foundation/math/Plane.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/Triangle.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/effects/EffectSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IMesh.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/interface/UserInterface.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/units/combat/IShield.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/interface/IUserInterface.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Velk
{
namespace
{

/// Only meshes drawn wider than this are tested triangle by triangle; smaller ones by their bounding sphere.
constexpr int minExactPickWidth = 50;

/// Galaxy units that a module keeps inside the outer edge of its planet's ring.
constexpr double moduleRingEdgeMargin = 100.0;

float GetPixelDistance(Point from, Point to)
{
    return std::hypot(float(to.x - from.x), float(to.y - from.y));
}

bool IsHoverable(Entity& entity)
{
    if (entity.GetIPipCloud() || entity.GetIFleet())
        return true;
    const IUserInterface* ui = entity.GetIUserInterface();
    return ui && ui->IsSelectable();
}

/// The cursor points at the body's orbital plane, raised by the offset along the body's drawn up axis, in front of
/// the body rather than at the body.
bool IsPlaneInFrontOfBody(Entity& body, const GalaxyBasis& drawn, const Vector3& fromCamera, float offset,
                          const Vector3& direction, HitList sphereHits)
{
    if (!body.GetIOrbitBody() || !sphereHits.HasHits())
        return false;
    float nearestSphereHit = maxFloat;
    for (const float hit : sphereHits.GetDistances())
        nearestSphereHit = std::min(nearestSphereHit, hit);
    const Vector3& up = drawn.rotation.up;
    HitList planeHits;
    const Plane plane = Plane::FromNormalAndPoint(up, fromCamera + up * offset);
    if (!plane.IntersectsRay({}, direction, planeHits))
        return false;
    return planeHits.GetDistances()[0] < nearestSphereHit;
}

/// The screen's pick takes only what has a mesh to be drawn by.
bool HasMeshData(Entity& entity)
{
    const IMesh* mesh = entity.GetIMesh();
    return mesh && mesh->GetMesh();
}

} // namespace

void UserInterface::OnCursorQuery(Point /*cursor*/)
{
    PickEntitiesUnderCursor();
    ShowHoverInfoCard();
}

void UserInterface::ShowHoverInfoCard() const
{
    DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find();
    const bool isWanted = Settings::Get().GetBool(SettingKey::ShowInfoCards) || IsModifierKeyDown();
    if (!card || !hoveredEntity || IsAnyScreenOpen() || !isWanted)
        return;
    // A cloud of pips and a fleet stand for their members.
    if (const IPipCloud* cloud = hoveredEntity->GetIPipCloud())
        card->Show(InitEntityListInfoCardSubject(cloud->GetEntities()));
    else if (const IFleet* fleet = hoveredEntity->GetIFleet())
        card->Show(InitEntityListInfoCardSubject(fleet->GetShips()));
    else
        card->Show(InitEntityInfoCardSubject(GetEntityUnderCursor()));
}

void UserInterface::PickEntitiesUnderCursor(bool showPicking)
{
    Entity* const previouslyHovered = hoveredEntity;
    nearestEntityDistance = maxFloat;
    hoverSource = -1;
    hoveredEntity = nullptr;
    screenHoveredEntity = nullptr;
    nearestEntity = nullptr;
    if (IsBoxDragActive() || hud->IsInsideOpenScreen(GetCursorPosition()))
        return;

    float screenBest = maxFloat;
    PickMeshes(screenHoveredEntity, screenBest, PickMetric::Screen, false);
    float exactBest = maxFloat;
    PickMeshes(hoveredEntity, exactBest, PickMetric::Camera, showPicking);
    if (hoveredEntity)
        screenHoveredEntity = hoveredEntity;
    PickIcons(screenHoveredEntity, screenBest, PickMetric::Screen);
    PickIcons(hoveredEntity, exactBest, PickMetric::Camera);
    // A tutorial waits for the player to point at something.
    if (hoveredEntity && hoveredEntity != previouslyHovered && game)
        game->GetGalaxy().GetTutorial().NotifyEvent(GalaxyTutorialEventKind::EntityUnderCursor,
                                                    hoveredEntity->GetDefinition().GetName(),
                                                    GetOwnerPlayerIndex(hoveredEntity));
}

void UserInterface::PickMeshes(Entity*& out, float& bestValue, PickMetric metric, bool showPicking)
{
    CameraSystem& cameras = CameraSystem::Get();
    const CameraInfo& camera = cameras.GetCameraInfo();
    const CursorRay ray = cameras.GetController().GetCursorRay();
    const GalaxyPosition& eye = camera.GetPosition();
    const Vector3 forward = camera.GetRotation().forward;
    const Point cursor = GetCursorPosition();

    for (Entity* entity : camera.GetSceneLists().meshes)
    {
        const IRender* render = entity->GetIRender();
        if (!render || (metric == PickMetric::Screen && !HasMeshData(*entity)))
            continue;
        const RenderVisibility& visibility = render->GetVisibility(CameraSystem::mainCameraIndex);
        const GalaxyBasis& drawn = visibility.GetBasis(camera);
        const Vector3 fromCamera = GalaxyPosition::GetVectorTo(eye, drawn.position);
        if (!(Vector3::DotProduct(fromCamera, forward) > 0.0f))
            continue;

        float value = maxFloat;
        if (metric == PickMetric::Camera)
            value = fromCamera.GetLengthSquared();
        else
        {
            Point screen;
            float depth = 0.0f;
            if (camera.ProjectToScreen(fromCamera, screen, depth))
            {
                const float pixels = GetPixelDistance(cursor, screen);
                value = pixels * pixels;
                if (pixels < nearestEntityDistance)
                {
                    nearestEntityDistance = pixels;
                    nearestEntity = entity;
                }
            }
        }

        HitList sphereHits;
        const Sphere sphere(fromCamera, render->GetRenderRadius());
        if (!sphere.IntersectsRay({}, ray.direction, sphereHits))
            continue;
        if (metric == PickMetric::Camera &&
            !IsExactMeshHit(*entity, visibility, fromCamera, ray.direction, showPicking))
            continue;
        if (IsPlaneInFrontOfBody(*entity, drawn, fromCamera, GetPlacementPlaneOffset(*entity), ray.direction,
                                 sphereHits))
            continue;
        if (value < bestValue && AcceptPick(out, *entity, 0))
            bestValue = value;
    }
}

bool UserInterface::IsExactMeshHit(Entity& entity, const RenderVisibility& visibility, const Vector3& fromCamera,
                                   const Vector3& direction, bool showPicking)
{
    const CameraSystem& cameras = CameraSystem::Get();
    const IMesh* mesh = entity.GetIMesh();
    const Mesh* model = mesh ? mesh->GetMesh() : nullptr;
    const MeshData* data = model ? &model->GetData() : nullptr;
    if (!data || !cameras.IsRenderVisibleInActiveCamera(visibility) ||
        visibility.iconRect.GetWidth() <= minExactPickWidth)
        return true;
    // The rows of the orientation are the model's axes in the galaxy: its transpose takes the galaxy into the model.
    const Matrix33& toGalaxy = visibility.basis.rotation;
    const Matrix33 toModel = toGalaxy.GetTranspose();
    const Vector3 origin = -fromCamera * toModel;
    const Vector3 modelDirection = direction * toModel;
    const std::optional<MeshData::RayHit> hit = data->IntersectsRay(origin, modelDirection);
    if (hit && showPicking)
    {
        ShowPickedTriangle(*data, hit->triangleIndex, toGalaxy, fromCamera);
        if (&entity == pressedEntity)
        {
            pressedEntity = nullptr;
            ShowShieldImpact(entity, origin, modelDirection);
        }
    }
    return hit.has_value();
}

void UserInterface::ShowPickedTriangle(const MeshData& mesh, int triangleIndex, const Matrix33& toGalaxy,
                                       const Vector3& fromCamera) const
{
    const std::optional<Triangle> triangle = mesh.GetTriangle(triangleIndex);
    if (!triangle)
        return;
    const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    std::array<Point, 4> outline;
    for (int corner = 0; corner < 3; ++corner)
    {
        const Vector3& vertex = corner == 0 ? triangle->a : corner == 1 ? triangle->b : triangle->c;
        float depth = 0.0f;
        if (!camera.ProjectToScreen(fromCamera + vertex * toGalaxy, outline[corner], depth))
            return;
    }
    outline[3] = outline[0];
    WindowPainter::Get().AddLineItem(outline, NamedColor::Red);
}

void UserInterface::ShowShieldImpact(Entity& entity, const Vector3& origin, const Vector3& direction)
{
    const IShield* shield = entity.GetIShield();
    const Mesh* shieldMesh = shield ? shield->GetShieldMesh() : nullptr;
    const std::optional<MeshData::RayHit> hit =
        shieldMesh ? shieldMesh->GetData().IntersectsRay(origin, direction) : std::nullopt;
    if (!hit || !view)
        return;
    ShieldEffect::Parameters impact;
    impact.entity = &entity;
    impact.impactOffset = origin + direction * hit->distance;
    impact.sound = &pickingImpactSound;
    view->GetEffects().GetEffectSystem().AddShieldEffect(0.0f, nullptr, impact);
}

void UserInterface::PickIcons(Entity*& out, float bestValue, PickMetric metric)
{
    const MainViewOverlayItemList& icons = CameraSystem::Get().GetCameraInfo().GetOverlayItems();
    const Point cursor = GetCursorPosition();
    for (int index = 0; index < icons.GetItemCount(); ++index)
    {
        const MainViewOverlayItem& item = icons.GetItem(index);
        if (!item.entity)
            continue;
        Entity& entity = *item.entity;
        const float pixels = GetPixelDistance(cursor, item.screenArea.GetCenter());
        if (metric == PickMetric::Screen)
        {
            if (IsHoverable(entity) && pixels < nearestEntityDistance)
            {
                nearestEntityDistance = pixels;
                Entity* nearest = &entity;
                if (const IPipCloud* cloud = entity.GetIPipCloud())
                    nearest = cloud->GetOrbitBody();
                else if (const IFleet* fleet = entity.GetIFleet())
                    nearest = fleet->GetLeader();
                nearestEntity = nearest;
            }
            if (!(pixels * pixels < bestValue))
                continue;
        }
        if (item.screenArea.Contains(cursor))
            AcceptPick(out, entity, 1);
    }
}

bool UserInterface::AcceptPick(Entity*& out, Entity& entity, int source)
{
    if (!IsHoverable(entity))
        return false;
    out = &entity;
    hoverSource = source;
    return true;
}

float UserInterface::GetPickDistance(Entity& entity) const
{
    const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    const IRender* render = entity.GetIRender();
    if (!render)
        return maxFloat;
    const RenderVisibility& visibility = render->GetVisibility(CameraSystem::mainCameraIndex);
    const Vector3 fromCamera = GalaxyPosition::GetVectorTo(camera.GetPosition(), visibility.GetBasis(camera).position);
    Point screen;
    float depth = 0.0f;
    if (!camera.ProjectToScreen(fromCamera, screen, depth))
        return maxFloat;
    return GetPixelDistance(GetCursorPosition(), screen);
}

Entity* UserInterface::GetEntityUnderCursor() const
{
    if (!hoveredEntity)
        return hudHoveredEntity;
    if (const IResourceAsteroid* asteroid = hoveredEntity->GetIResourceAsteroid())
    {
        Entity* extractor = asteroid->GetExtractor();
        const IPlanetModule* module = extractor ? extractor->GetIPlanetModule() : nullptr;
        if (module && (!module->IsPlaceHolder() || module->IsFriendlyPlaceHolder()))
            return extractor;
    }
    return hoveredEntity;
}

Entity* UserInterface::GetActionOrbitBody() const
{
    if (!LocalPlayer::Get().HasPlayer())
        return nullptr;
    CameraController& controller = CameraSystem::Get().GetController();
    const ZoomFocusPos focus = controller.FindZoomFocusAtCursor(1.0f, false, false);
    if (focus.isValid && focus.orbitBody)
        return focus.orbitBody;
    return controller.FindNearestStarOrPlanet(CameraSystem::Get().GetCameraInfo().GetPosition());
}

ModeTarget UserInterface::ComputeModeTarget(TargetingMode mode, Entity* body)
{
    if (Cursor::Get().IsButtonDown(CursorButton::Secondary))
        return modeTarget;

    const Selection& selection = Selection::Get();
    ModeTarget result;
    switch (mode)
    {
    case TargetingMode::Move:
        result.actingEntity = GetAnyEntityForAction(selection, ActionKind::Move);
        break;
    case TargetingMode::Attack:
        result.actingEntity = GetAnyEntityForAction(selection, ActionKind::Attack);
        break;
    case TargetingMode::UseAbility:
        result.actingEntity = GetAnyEntityForAction(selection, ActionKind::UseAbility);
        break;
    case TargetingMode::SetRallyPoint:
        result.actingEntity = GetEntityForAction(selection, ActionKind::SetRallyPoint);
        break;
    case TargetingMode::PlaceModule:
        result.actingEntity = GetEntityForAction(selection, ActionKind::BuildModule);
        break;
    default:
        break;
    }

    if (result.actingEntity)
    {
        if (Entity* under = GetEntityUnderCursor())
            result.target.entity = orders->ResolveOrderTarget(under);
        else if (body && IsCameraInsideOrbitBody(*body))
        {
            // The band of the body's plane, as it cuts the plane raised to the mode's height.
            const auto [inner, outer] = GetOrbitBodyTargetBand(*body, mode);
            const float height = GetPlaneHeightForMode(*body, mode);
            result.target.entity = body;
            result.target.useOffset = true;
            result.target.offset = modeTarget.target.offset;
            result.target.height = height;
            const float innerAtHeight = float(double(GetChordLength(inner, height)) * 0.5);
            const float outerAtHeight = float(double(GetChordLength(outer, height)) * 0.5);
            const CursorRay ray = CameraSystem::Get().GetController().GetCursorRay();
            GalaxyPosition point;
            GetCursorPointOnEntityPlane(ray, body->GetISpatial()->GetBasis(), &point, &result.target.offset, height,
                                        innerAtHeight, outerAtHeight, true);
        }
    }
    modeTarget = result;
    return modeTarget;
}

std::optional<ModeTarget> UserInterface::ComputeModeTarget(Entity* /*orbitBody*/) const
{
    // The overlays draw what a click would do now: the target that the interface last computed for its mode.
    if (pendingAction.mode == TargetingMode::NoTargeting)
        return std::nullopt;
    return modeTarget;
}

void UserInterface::PerformModeActionAtCursor()
{
    Entity* body = GetActionOrbitBody();
    if (!body)
        return;
    PerformModeActionAtPosition(pendingAction.mode, ComputeModeTarget(pendingAction.mode, body));
}

void UserInterface::PerformModeActionAtPosition(TargetingMode mode, const ModeTarget& target)
{
    if (!target.target.useOffset || !target.target.entity)
        return;
    if (mode == TargetingMode::PlaceModule)
        PlaceModuleAt(target);
    else if (mode == TargetingMode::Move)
        orders->OrderMoveToPosition(*target.target.entity, GetTargetOffsetPoint(target.target));
    else if (mode == TargetingMode::SetRallyPoint)
        orders->SetRallyPointToPosition(*target.target.entity, GetTargetOffsetPoint(target.target));
}

void UserInterface::OnRightClickSpace()
{
    const TargetingMode mode = pendingAction.mode;
    if (mode != TargetingMode::NoTargeting && mode != TargetingMode::Move)
        return;
    Entity* body = GetActionOrbitBody();
    if (!body || !IsCameraInsideOrbitBody(*body))
        return;

    const Selection& selection = Selection::Get();
    TargetingMode action = TargetingMode::NoTargeting;
    if (GetAnyEntityForAction(selection, ActionKind::Move))
        action = TargetingMode::Move;
    else if (CanDefaultToRallyPoint())
        action = TargetingMode::SetRallyPoint;
    else
    {
        SetMode(TargetingMode::NoTargeting);
        return;
    }
    PerformModeActionAtPosition(action, ComputeModeTarget(action, body));
}

bool IsCameraInsideOrbitBody(Entity& entity)
{
    const IOrbitBody* body = entity.GetIOrbitBody();
    const ISpatial* spatial = entity.GetISpatial();
    if (!body || !spatial)
        return false;
    const GalaxyPosition& eye = CameraSystem::Get().GetCameraInfo().GetPosition();
    const float distance = GalaxyPosition::GetVectorTo(eye, spatial->GetBasis().position).GetLength();
    return distance < body->GetDefinition().moveAreaRadius;
}

std::pair<float, float> GetOrbitBodyTargetBand(Entity& body, TargetingMode mode)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    const ISpatial* spatial = body.GetISpatial();
    if (!orbitBody || !spatial)
        return {0.0f, 0.0f};
    const bool isSolid = HasMeshData(body) || orbitBody->GetDefinition().isWormhole;
    if (mode != TargetingMode::PlaceModule)
        return {isSolid ? spatial->GetRadius() : 0.0f, orbitBody->GetDefinition().moveAreaRadius};
    // Modules stand on the planet's ring, clear of its surface and of the ring's outer edge.
    const IPlanet* planet = body.GetIPlanet();
    if (!planet)
        return {0.0f, 0.0f};
    const PlanetModules& modules = planet->GetModules();
    return {isSolid ? modules.GetPlacementGuideRadius() : 0.0f,
            float(double(modules.GetModuleRingRadius()) - moduleRingEdgeMargin)};
}

} // namespace Velk
