/*
 * Keeps, for each orbit body, a plane that the player can raise or lower, and finds the point on
 * it under the cursor. UpdatePlacementPlane drives this: normally it moves placementPoint along
 * the plane, and while a height key is held it keeps that point and changes the plane's offset
 * instead. The other methods decide whether the plane is active, drawn or allowed to have a
 * height, and read the stored offset through those rules.
 */
#include "engine/foundation/math/Scalar.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/UserInterface.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/player/IPlayer.h"
#include "game/session/Game.h"
#include "game/view/scene/CameraSystem.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// A raised plane is drawn once it lies this share of the camera's distance to its target off the body's plane.
constexpr double shownOffsetShareOfCameraDistance = 0.01;

/// The radius of a sphere's circle at a height above its centre: half the chord through it.
float GetRadiusAtHeight(float radius, float height)
{
    // For a radius of 5 at height 3 the chord is 8, so the circle's radius is 4.
    return float(double(GetChordLength(radius, height)) * 0.5);
}

} // namespace

// NoTargeting counts for both settings, as no order has narrowed the choice yet. With only module
// heights allowed, PlaceModule and NoTargeting pass while Move and SetRallyPoint do not; attacks,
// abilities and pings never do.
bool UserInterface::AreHeightsAllowed(TargetingMode mode) const
{
    if (!game)
        return false;
    const GalaxySetup& setup = game->GetGalaxy().GetSetup();
    const bool isMoveLike =
        mode == TargetingMode::NoTargeting || mode == TargetingMode::Move || mode == TargetingMode::SetRallyPoint;
    const bool isPlacement = mode == TargetingMode::NoTargeting || mode == TargetingMode::PlaceModule;
    return (setup.allowMoveHeight && isMoveLike) || (setup.allowModuleHeight && isPlacement);
}

// The pointer leads into raisedPlanes itself, so it should not be kept across an insertion.
UserInterface::RaisedPlane* UserInterface::FindRaisedPlane(const Entity& body)
{
    for (RaisedPlane& plane : raisedPlanes)
        if (plane.body == &body)
            return &plane;
    return nullptr;
}

const UserInterface::RaisedPlane* UserInterface::FindRaisedPlane(const Entity& body) const
{
    for (const RaisedPlane& plane : raisedPlanes)
        if (plane.body == &body)
            return &plane;
    return nullptr;
}

// A stored offset reads as zero while its plane is too close to the body to be shown, or while the
// galaxy allows no heights. Readers go through here and not to the field, so that what is drawn
// and what is aimed at agree.
float UserInterface::GetPlacementPlaneOffset(const Entity& body) const
{
    const RaisedPlane* plane = FindRaisedPlane(body);
    if (!plane || !plane->isShown || !game)
        return 0.0f;
    const GalaxySetup& setup = game->GetGalaxy().GetSetup();
    return setup.allowMoveHeight || setup.allowModuleHeight ? plane->offset : 0.0f;
}

std::optional<float> UserInterface::GetShownPlacementPlaneOffset(Entity& body) const
{
    return GetPlacementPlaneOffset(body);
}

// Pings do not count as aiming, since they need no point on the plane. A true result also
// guarantees that the body has an IOrbitBody, which UpdatePlacementPlane relies on when it
// dereferences it.
bool UserInterface::IsOrbitPlaneActive(Entity& body) const
{
    const TargetingMode mode = pendingAction.GetMode();
    const bool isAimingMode = mode != TargetingMode::NoTargeting && mode != TargetingMode::Ping &&
                              mode != TargetingMode::PingAllyAttack && mode != TargetingMode::PingAllyDefend;
    const bool isGridShown = UserInputSystem::Get().IsInputDown(UserInputID::ShowTacticalGrid) ||
                             Settings::Get().GetBool(SettingKey::ShowTacticalGrid);
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    return (isAimingMode || isGridShown) && IsCameraInsideOrbitBody(body) && orbitBody &&
           orbitBody->IsExploredByLocalPlayer();
}

// Wider than IsOrbitPlaneActive: selecting or hovering over the body is enough to draw the plane,
// but not to aim on it.
bool UserInterface::IsOrbitPlaneShown(Entity& body) const
{
    const bool isPointedOut = IsOrbitPlaneActive(body) || Selection::Get().IsSelected(body) ||
                              GetEntityUnderCursor() == &body || Settings::Get().GetBool(SettingKey::ShowGravWell);
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    return isPointedOut && IsCameraInsideOrbitBody(body) && orbitBody && orbitBody->IsExploredByLocalPlayer();
}

bool UserInterface::IsAdjustingPlaneHeight() const
{
    const UserInputSystem& inputs = UserInputSystem::Get();
    const bool isHeld = inputs.IsInputDown(UserInputID::EnableZOffset) ||
                        (pendingAction.GetMode() == TargetingMode::Move && inputs.IsInputDown(UserInputID::Move));
    if (!isHeld || !game)
        return false;
    const GalaxySetup& setup = game->GetGalaxy().GetSetup();
    return setup.allowMoveHeight || setup.allowModuleHeight;
}

// The offset is shared by all modes, so it is filtered by mode here: a plane raised for modules is
// flat for a move where move heights are not allowed.
float UserInterface::GetPlaneHeightForMode(Entity& body, TargetingMode mode) const
{
    if (!body.GetIOrbitBody() || !IsOrbitPlaneActive(body) || !AreHeightsAllowed(mode))
        return 0.0f;
    return GetPlacementPlaneOffset(body);
}

void UserInterface::UpdatePlacementPlane()
{
    Entity* body = GetActionOrbitBody();
    if (!body || !IsOrbitPlaneActive(*body))
        return;
    const ISpatial* spatial = body->GetISpatial();
    const float moveArea = body->GetIOrbitBody()->GetDefinition().moveAreaRadius;
    const float offset = GetPlacementPlaneOffset(*body);
    CameraSystem& cameras = CameraSystem::Get();
    const CursorRay ray = cameras.GetController().GetCursorRay();

    if (!IsAdjustingPlaneHeight())
    {
        // The point stays between the body's surface and the edge of its gravity well, as they cut the raised plane.
        const float inner = GetRadiusAtHeight(spatial->GetRadius(), offset);
        // A higher plane cuts a smaller circle from the gravity well: with a move area of 10 and
        // an offset of 6, the point may go out to 8.
        const float outer = GetRadiusAtHeight(moveArea, offset);
        GetCursorPointOnEntityPlane(ray, spatial->GetBasis(), &placementPoint, nullptr, offset, inner, outer, true);
        return;
    }

    // The cursor raises the plane through the point where it last met it.
    const Vector3 viewingAxis = cameras.GetCameraInfo().GetCamera().GetRotation().forward;
    // placementPoint is not updated while the height changes, so the plane rises over a fixed spot
    // instead of sliding with the cursor.
    const Vector3 atPoint = GalaxyPosition::GetVectorTo(spatial->GetBasis().position, placementPoint);
    float height = 0.0f;
    if (!GetCursorHeightAboveEntity(ray, viewingAxis, spatial->GetBasis(), &height, atPoint, offset, moveArea))
        return;
    RaisedPlane* plane = FindRaisedPlane(*body);
    if (!plane)
    {
        raisedPlanes.PushBack({body});
        plane = &raisedPlanes.Back();
    }
    // The new height is added to the offset in use, then held within the move area both ways: with
    // an area of 100, an offset of 30 and a height of 90 give 100, not 120.
    plane->offset = std::clamp(float(double(height) + offset), -moveArea, moveArea);
    const double shownFrom = double(cameras.GetController().GetDistanceToTarget()) * shownOffsetShareOfCameraDistance;
    // The threshold grows with the camera's distance: at 2000 it is about 20, so an offset of 15
    // or -15 is stored but hidden, and 25 or -25 is shown.
    plane->isShown = std::abs(double(plane->offset)) > shownFrom;
}

} // namespace Velk
