/*
 * Casts the cursor's ray at the meshes in the camera's scene lists, then tests the overlay icons,
 * to find what the cursor points at and what is drawn nearest to it. Pick makes two rounds over
 * both: the Screen round settles nearest, carrying nearestDistance from meshes to icons, and the
 * Camera round settles hovered. Mesh geometry is relative to the eye, so rays start at the zero
 * vector. The entity pointers are borrowed and outlast a frame, so an entity that goes away has to
 * be passed to ForgetEntity.
 */
#include "game/hud/interface/EntityPicker.h"

#include "engine/foundation/math/Plane.h"
#include "engine/foundation/math/Sphere.h"
#include "engine/foundation/math/Triangle.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/effects/EffectSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/IRender.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/pipclouds/IPipCloud.h"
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

// Plain pixels, as nearestDistance holds them: offsets of 3 and 4 give 5. The Screen metric's best
// value is in squared pixels, so callers square this before comparing with it.
float GetPixelDistance(Point from, Point to)
{
    return std::hypot(float(to.x - from.x), float(to.y - from.y));
}

// Pip clouds and fleets pass without being asked whether they are selectable; anything else needs
// a user interface part that says so.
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
    // The ray can meet the sphere twice, going in and coming out; the smaller distance is the side
    // that faces the eye.
    float nearestSphereHit = maxFloat;
    for (const float hit : sphereHits.GetDistances())
        nearestSphereHit = std::min(nearestSphereHit, hit);
    const Vector3& up = drawn.rotation.up;
    HitList planeHits;
    const Plane plane = Plane::FromNormalAndPoint(up, fromCamera + up * offset);
    if (!plane.IntersectsRay({}, direction, planeHits))
        return false;
    // With the plane met at 80 and the sphere at 100, the plane is in front and PickMeshes passes
    // over the body; at 100 or beyond, the body can still be picked.
    return planeHits.GetDistances()[0] < nearestSphereHit;
}

} // namespace

bool EntityPicker::HasMeshData(Entity& entity)
{
    const IMesh* mesh = entity.GetIMesh();
    return mesh && mesh->GetMesh();
}

void EntityPicker::Pick(const Surroundings& surroundings, bool showPicking)
{
    // Has to come first: both Screen passes only ever lower nearestDistance, so a value left from
    // the last frame would keep farther entities from becoming nearest.
    ClearPick();
    // The screen's pass finds what lies nearest the cursor; the eye's, what the cursor points at.
    Entity* screenHovered = nullptr;
    float screenBest = maxFloat;
    PickMeshes(surroundings, screenHovered, screenBest, PickMetric::Screen, false);
    float exactBest = maxFloat;
    PickMeshes(surroundings, hovered, exactBest, PickMetric::Camera, showPicking);
    if (hovered)
        screenHovered = hovered;
    PickIcons(surroundings.cursor, screenHovered, screenBest, PickMetric::Screen);
    // Runs after the meshes, so an icon under the cursor replaces a mesh already in hovered,
    // whatever their distances from the eye.
    PickIcons(surroundings.cursor, hovered, exactBest, PickMetric::Camera);
}

// The press is left alone, since Pick starts here and a press has to last until a pick meets that
// entity's mesh.
void EntityPicker::ClearPick()
{
    nearestDistance = maxFloat;
    hoverSource = -1;
    hovered = nullptr;
    nearest = nullptr;
}

void EntityPicker::ForgetAll()
{
    ClearPick();
    pressed = nullptr;
}

void EntityPicker::ForgetEntity(const Entity& entity)
{
    // Compares addresses only and clears each pointer on its own, as one entity may be hovered,
    // pressed and nearest at once. hoverSource and nearestDistance keep their values until the
    // next pick.
    for (Entity** kept : {&hovered, &pressed, &nearest})
    {
        if (*kept == &entity)
            *kept = nullptr;
    }
}

void EntityPicker::PickMeshes(const Surroundings& surroundings, Entity*& out, float& bestValue, PickMetric metric,
                              bool showPicking)
{
    CameraSystem& cameras = CameraSystem::Get();
    const CameraInfo& camera = cameras.GetCameraInfo();
    const CursorRay ray = cameras.GetController().GetCursorRay();
    const GalaxyPosition& eye = camera.GetPosition();
    const Vector3 forward = camera.GetRotation().forward;

    for (Entity* entity : camera.GetSceneLists().meshes)
    {
        const IRender* render = entity->GetIRender();
        if (!render || (metric == PickMetric::Screen && !HasMeshData(*entity)))
            continue;
        const RenderVisibility& visibility = render->GetVisibility(CameraSystem::mainCameraIndex);
        const GalaxyBasis& drawn = visibility.GetBasis(camera);
        const Vector3 fromCamera = GalaxyPosition::GetVectorTo(eye, drawn.position);
        // Leaves out what lies behind the eye or level with it. Written as a negated comparison,
        // it leaves out a NaN product too.
        if (!(Vector3::DotProduct(fromCamera, forward) > 0.0f))
            continue;

        // An entity that does not project keeps this value and can't win below, because maxFloat
        // is not less than any best value.
        float value = maxFloat;
        if (metric == PickMetric::Camera)
            value = fromCamera.GetLengthSquared();
        else
        {
            Point screen;
            float depth = 0.0f;
            if (camera.ProjectToScreen(fromCamera, screen, depth))
            {
                const float pixels = GetPixelDistance(surroundings.cursor, screen);
                value = pixels * pixels;
                // Comes before the ray test, so an entity can be nearest without lying under the
                // cursor, and without being hoverable.
                if (pixels < nearestDistance)
                {
                    nearestDistance = pixels;
                    nearest = entity;
                }
            }
        }

        HitList sphereHits;
        const Sphere sphere(fromCamera, render->GetRenderRadius());
        if (!sphere.IntersectsRay({}, ray.direction, sphereHits))
            continue;
        // The cheap sphere test has already passed here; the triangles are tested for the Camera
        // metric alone.
        if (metric == PickMetric::Camera &&
            !IsExactMeshHit(*entity, visibility, fromCamera, ray.direction, surroundings.view, showPicking))
            continue;
        // planeOffset is called for every entity that gets this far, orbit body or not, so it must
        // hold a function and accept any entity.
        if (IsPlaneInFrontOfBody(*entity, drawn, fromCamera, surroundings.planeOffset(*entity), ray.direction,
                                 sphereHits))
            continue;
        // The best value drops only when the pick is accepted, so an entity that can't be hovered
        // does not block one behind it. If one at 100 is refused, the best stays at maxFloat and a
        // selectable one at 400 still wins.
        if (value < bestValue && AcceptPick(out, *entity, meshSource))
            bestValue = value;
    }
}

bool EntityPicker::IsExactMeshHit(Entity& entity, const RenderVisibility& visibility, const Vector3& fromCamera,
                                  const Vector3& direction, GalaxyView* view, bool showPicking)
{
    const CameraSystem& cameras = CameraSystem::Get();
    const IMesh* mesh = entity.GetIMesh();
    const Mesh* model = mesh ? mesh->GetMesh() : nullptr;
    const MeshData* data = model ? &model->GetData() : nullptr;
    // True here lets the caller's sphere hit stand. An icon rectangle 50 pixels wide still counts
    // as small; at 51 the triangles decide.
    if (!data || !cameras.IsRenderVisibleInActiveCamera(visibility) ||
        visibility.iconRect.GetWidth() <= minExactPickWidth)
        return true;
    // The rows of the orientation are the model's axes in the galaxy: its transpose takes the galaxy into the model.
    const Matrix33& toGalaxy = visibility.basis.rotation;
    const Matrix33 toModel = toGalaxy.GetTranspose();
    // The eye is the zero point of fromCamera, so seen from the model it lies at the negated
    // vector, turned into the model's axes.
    const Vector3 origin = -fromCamera * toModel;
    const Vector3 modelDirection = direction * toModel;
    const std::optional<MeshData::RayHit> hit = data->IntersectsRay(origin, modelDirection);
    if (hit && showPicking)
    {
        ShowPickedTriangle(*data, hit->triangleIndex, toGalaxy, fromCamera);
        if (&entity == pressed)
        {
            // Cleared before the view is checked, so one press shows at most one impact and is
            // used up even without a view.
            pressed = nullptr;
            if (view)
                ShowShieldImpact(entity, origin, modelDirection, *view);
        }
    }
    return hit.has_value();
}

void EntityPicker::ShowPickedTriangle(const MeshData& mesh, int triangleIndex, const Matrix33& toGalaxy,
                                      const Vector3& fromCamera) const
{
    const std::optional<Triangle> triangle = mesh.GetTriangle(triangleIndex);
    if (!triangle)
        return;
    const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    // Three corners and the first again, to close the line. If one corner does not project,
    // nothing is drawn.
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

void EntityPicker::ShowShieldImpact(Entity& entity, const Vector3& origin, const Vector3& direction,
                                    GalaxyView& view) const
{
    const IShield* shield = entity.GetIShield();
    const Mesh* shieldMesh = shield ? shield->GetShieldMesh() : nullptr;
    const std::optional<MeshData::RayHit> hit =
        shieldMesh ? shieldMesh->GetData().IntersectsRay(origin, direction) : std::nullopt;
    if (!hit)
        return;
    ShieldEffect::Parameters impact;
    impact.entity = &entity;
    // In the model's axes, like the origin and direction passed in, and not in the galaxy's. The
    // direction was only rotated, so the hit's distance still measures along it.
    impact.impactOffset = origin + direction * hit->distance;
    impact.sound = &impactSound;
    view.GetEffects().GetEffectSystem().AddShieldEffect(0.0f, nullptr, impact);
}

// bestValue is a copy that accepted icons do not lower, so among several icons under the cursor
// the last in the list wins. The Camera metric does not read it.
void EntityPicker::PickIcons(Point cursor, Entity*& out, float bestValue, PickMetric metric)
{
    const MainViewOverlayItemList& icons = CameraSystem::Get().GetCameraInfo().GetOverlayItems();
    for (int index = 0; index < icons.GetItemCount(); ++index)
    {
        const MainViewOverlayItem& item = icons.GetItem(index);
        if (!item.entity)
            continue;
        Entity& entity = *item.entity;
        const float pixels = GetPixelDistance(cursor, item.screenArea.GetCenter());
        if (metric == PickMetric::Screen)
        {
            if (IsHoverable(entity) && pixels < nearestDistance)
            {
                nearestDistance = pixels;
                Entity* found = &entity;
                // A cloud stands for its orbit body and a fleet for its leader in nearest alone;
                // hovered receives the cloud or fleet itself.
                if (const IPipCloud* cloud = entity.GetIPipCloud())
                    found = cloud->GetOrbitBody();
                else if (const IFleet* fleet = entity.GetIFleet())
                    found = fleet->GetLeader();
                nearest = found;
            }
            // Both sides are squared pixels. After a mesh 10 pixels away (100), an icon centred 12
            // away (144) is passed over in this round, though the Camera round may still take it.
            if (!(pixels * pixels < bestValue))
                continue;
        }
        if (item.screenArea.Contains(cursor))
            AcceptPick(out, entity, iconSource);
    }
}

bool EntityPicker::AcceptPick(Entity*& out, Entity& entity, int source)
{
    // Refusing leaves both out and hoverSource untouched, so an earlier pick survives.
    if (!IsHoverable(entity))
        return false;
    out = &entity;
    hoverSource = source;
    return true;
}

float EntityPicker::GetPickDistance(Entity& entity, Point cursor)
{
    const CameraInfo& camera = CameraSystem::Get().GetCameraInfo();
    const IRender* render = entity.GetIRender();
    // Without a render part there is no drawn place to measure, so the answer is the same as for a
    // failed projection.
    if (!render)
        return maxFloat;
    const RenderVisibility& visibility = render->GetVisibility(CameraSystem::mainCameraIndex);
    const Vector3 fromCamera = GalaxyPosition::GetVectorTo(camera.GetPosition(), visibility.GetBasis(camera).position);
    Point screen;
    float depth = 0.0f;
    if (!camera.ProjectToScreen(fromCamera, screen, depth))
        return maxFloat;
    return GetPixelDistance(cursor, screen);
}

} // namespace Velk
