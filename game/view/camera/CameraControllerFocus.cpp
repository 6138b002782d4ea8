// The camera controller's zoom focus: choosing it at the cursor, following it, moving to an entity and forgetting one.

#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/player/EntityPredicates.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/records/GalaxyTutorialEventKind.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/squads/ISquad.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/camera/NearestStarOrPlanet.h"

namespace Velk
{
namespace
{

/// A followed entity that moved less than this since the last frame leaves the target where it is.
constexpr float minFollowDistance = 0.1f;

/// A focus farther than this from the orbital plane of the body nearest the target is moved onto that plane.
constexpr float maxDistanceFromOrbitalPlane = 1.0f;

/// With the zoom aimed at the centre of the view, the focus on an orbital plane may lie this many move-area radii out.
constexpr float centerFocusRadiusMultiplier = 10.0f;

/// Inside a star system only bodies this near the cursor, in pixels, can become the focus.
constexpr float insideSystemPickPixels = 30.0f;

/// A plane focus replaces another candidate only when it is this many pixels nearer the cursor.
constexpr float planeFocusPreferencePixels = 2.0f;

/// The distance of the first look at a home, in minimum zoom distances of what is looked at.
constexpr float startGameDistanceMultiple = 25.0f;

// Radians, 60 degrees. StartGameFocus writes it straight into the pitch, together with a yaw of
// zero.
constexpr float startGamePitch = pi / 3.0f;

// Null for a null body as well as for an entity that is no orbit body, so the result of a search
// can be passed in unchecked. The cast only serves to reach the interface getter; the body is
// read, not changed.
const IOrbitBodyDefinition* GetOrbitBodyDefinition(const Entity* body)
{
    const IOrbitBody* orbitBody = body ? const_cast<Entity*>(body)->GetIOrbitBody() : nullptr;
    return orbitBody ? &orbitBody->GetDefinition() : nullptr;
}

// Null means that the entity belongs to no body; FindBodyCandidate accepts such an entity
// whichever body the focus is on.
Entity* GetOrbitBodyOf(Entity& entity)
{
    const IChild* child = entity.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

// This guards the candidates picked at the cursor: a focus record takes its position from the
// render side and its orbit body from the child side. SetZoomFocusEntity has its own check, which
// asks for a spatial part instead of a child part.
bool IsFocusable(Entity& entity)
{
    return entity.GetIRender() && entity.GetIChild();
}

} // namespace

// A squad whose fighters are all docked stands for itself, and null passes through, so callers
// still have to check the result.
Entity* CameraController::ReplaceSquadByFighter(Entity* entity)
{
    const ISquad* squad = entity ? entity->GetISquad() : nullptr;
    Entity* fighter = squad ? squad->GetFirstUndockedFighter() : nullptr;
    return fighter ? fighter : entity;
}

const GalaxyBasis& CameraController::GetFocusBasis(Entity& entity) const
{
    // Prefers the basis recorded for this camera's view, so that the focus agrees with what is
    // drawn. Without a render part or a view the spatial part is used unchecked: the entity must
    // then have one.
    if (IRender* render = entity.GetIRender(); render && view)
        return render->GetVisibility(cameraIndex).GetRecentBasis(*view);
    return entity.GetISpatial()->GetBasis();
}

CursorRay CameraController::GetCursorRay() const
{
    const Point at = cursor->GetCursorPosition();
    return {camera.GetPosition(), camera.GetScreenRayDirection(float(at.x), float(at.y))};
}

Entity* CameraController::FindNearestStarOrPlanet(const GalaxyPosition& position) const
{
    return galaxy ? Velk::FindNearestStarOrPlanet(*galaxy, position) : nullptr;
}

// Measured from the eye, not from the target the camera looks at. A null body or one without a
// definition counts as outside, and so does a distance exactly equal to the radius.
bool CameraController::IsCameraWithinArea(const Entity* body) const
{
    const IOrbitBodyDefinition* definition = GetOrbitBodyDefinition(body);
    if (!definition)
        return false;
    const GalaxyPosition& center = const_cast<Entity*>(body)->GetISpatial()->GetBasis().position;
    return GalaxyPosition::GetVectorTo(camera.GetPosition(), center).GetLength() < definition->moveAreaRadius;
}

// Pixels between the projected position and the point. Each caller decides what a failed
// projection means: it makes a plane focus invalid, while an entity candidate falls back to zero
// or to the distance it had.
std::optional<float> CameraController::GetScreenDistance(const GalaxyPosition& position, Point screenPoint) const
{
    Point projected;
    if (!camera.ProjectPositionToScreen(position, projected))
        return std::nullopt;
    return Point::GetDistance(projected, screenPoint);
}

bool CameraController::IsProjectedInFrame(Entity& entity, int frame) const
{
    const IRender* render = entity.GetIRender();
    if (!render || !view || !view->IsActive())
        return false;
    const RenderVisibility& visibility = render->GetVisibility(cameraIndex);
    // The on-screen flag counts only together with its frame stamp; one left over from an earlier
    // frame is ignored.
    return visibility.screenFrame == frame && visibility.onScreen;
}

// Focus records.

void CameraController::SetZoomFocusToEntityRecord(ZoomFocusPos& focus, Entity* entity) const
{
    // The entity must not be null. The replacement comes first so that position, orbit body and
    // target all describe the same fighter rather than its squad.
    entity = ReplaceSquadByFighter(entity);
    focus.isValid = true;
    focus.pos = GetFocusBasis(*entity).position;
    focus.orbitBody = GetOrbitBodyOf(*entity);
    focus.zoomTarget = entity;
    // Zero reads as "right under the cursor". Callers that picked the entity from farther away
    // overwrite it afterwards.
    focus.screenDistance = 0.0f;
    focus.type = ZoomFocus::Entity;
}

void CameraController::SetZoomFocusToPosition(const GalaxyPosition& position)
{
    // The position may be the focus' own, as when a strafe keeps the point but lets go of what it followed: the new
    // focus is built apart and replaces the old one whole.
    ZoomFocusPos focus;
    focus.pos = position;
    // Without a star or planet to belong to, the focus keeps the position but is not marked valid.
    if (Entity* body = FindNearestStarOrPlanet(position))
    {
        focus.orbitBody = body;
        focus.isValid = true;
        focus.type = IsCameraWithinArea(body) ? ZoomFocus::Close : ZoomFocus::Far;
    }
    zoomFocusPosition = focus;
}

// A point on the body's orbital plane, found by casting the cursor ray onto it. There is none
// unless a player exists, the camera is inside the body's move area and the local player has
// explored the body.
ZoomFocusPos CameraController::GetPlaneFocus(Entity& body, Point screenPoint, float radiusMultiplier) const
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    if (!galaxy || !orbitBody || !LocalPlayer::Get().HasPlayer() || !IsCameraWithinArea(&body) ||
        !orbitBody->IsExploredByLocalPlayer())
        return {};

    // While a placement plane is shown above or below the orbital plane, the focus lies at its
    // height; otherwise the raise is zero.
    const float raise = cursor->GetShownPlacementPlaneOffset(body).value_or(0.0f);
    const GalaxyBasis& frame = GetFocusBasis(body);
    GalaxyPosition hit;
    if (!GetCursorPointOnEntityPlane(GetCursorRay(), frame, &hit, nullptr, raise, 0.0f, 0.0f, false))
        return {};

    const Vector3 fromBody = GalaxyPosition::GetVectorTo(frame.position, hit);
    // A hit beyond the reach is pulled back along its own direction. With a move area of 1000 and
    // a multiplier of 10 the reach is 10000, so a hit 15000 out becomes a focus 10000 out.
    const float reach = float(double(orbitBody->GetDefinition().moveAreaRadius) * radiusMultiplier);
    const float distance = Min(fromBody.GetLength(), reach);

    ZoomFocusPos focus;
    focus.pos = frame.position.Add(fromBody.GetNormalized() * distance + frame.rotation.up * raise);
    focus.orbitBody = &body;
    focus.type = ZoomFocus::Close;
    // Taken from the point after it was pulled back, so a cursor far outside the reach gives a
    // large distance and the plane loses to nearer candidates in ChooseFocus.
    const std::optional<float> screenDistance = GetScreenDistance(focus.pos, screenPoint);
    focus.isValid = screenDistance.has_value();
    focus.screenDistance = screenDistance.value_or(maxFloat);
    return focus;
}

// Following and updating the focus.

void CameraController::FollowZoomTarget()
{
    // With the zoom aimed at the cursor, following a moving entity is a separate choice of the
    // constants.
    if (IsZoomToCursorOn() && !constants.zoomToCursorLocksOnMovingEntities)
        return;
    if (!zoomFocusPosition.IsEntityFocus())
        return;

    const GalaxyPosition& now = GetFocusBasis(*zoomFocusPosition.zoomTarget).position;
    // The stored position advances only when the target moves, so slow motion adds up instead of
    // being lost. At 0.04 a frame, 0.04 and 0.08 are left alone, and at 0.12 the whole 0.12 is
    // applied.
    const Vector3 moved = GalaxyPosition::GetVectorTo(zoomFocusPosition.pos, now);
    if (moved.GetLength() <= minFollowDistance)
        return;
    zoomFocusPosition.pos = now;
    // The target is shifted by the same vector rather than set to the entity, which keeps any
    // offset between the two.
    targetBasis.position = targetBasis.position.Add(moved);
}

void CameraController::UpdateZoomFocus()
{
    if (IsZoomToCursorOn())
    {
        const float slow = cursor->IsModifierKeyDown() ? constants.slowZoomMult : 1.0f;
        // The modifier key scales the threshold too: with a multiplier of 0.25, a threshold of 2
        // becomes 0.5 while the key is held.
        const float threshold = float(double(constants.zoomSpeedTargettingThreshold) * slow);
        if (zoomToCursor && zoomSpeed > threshold && !cursor->IsSecondButtonDown())
        {
            // A search that finds nothing valid leaves the former focus in place, so the zoom does
            // not lose its aim over empty space.
            const ZoomFocusPos found = FindZoomFocusAtCursor(constants.gravWellZoomMultiplier, true, true);
            if (found.isValid)
                zoomFocusPosition = found;
        }
    }
    else if (Entity* body = FindNearestStarOrPlanet(targetBasis.position);
             body && zoomFocusPosition.type != ZoomFocus::Entity)
    {
        const GalaxyBasis& frame = body->GetISpatial()->GetBasis();
        const Vector3 fromBody = GalaxyPosition::GetVectorTo(frame.position, zoomFocusPosition.pos);
        // The dot product with the plane's up vector is the height above the plane; its absolute
        // value treats both sides alike.
        if (Abs(Vector3::DotProduct(fromBody, frame.rotation.up)) > maxDistanceFromOrbitalPlane)
        {
            const ZoomFocusPos onPlane = GetPlaneFocus(*body, camera.GetScreenCenter(), centerFocusRadiusMultiplier);
            if (onPlane.isValid)
                zoomFocusPosition = onPlane;
        }
    }

    // Once an entity is the focus, the cursor no longer steers the zoom. With the flag cleared the
    // search above is skipped, and FindEntityCandidate keeps the entity wherever the cursor goes,
    // until the flag is set again.
    if (zoomFocusPosition.isValid && zoomFocusPosition.type == ZoomFocus::Entity)
        zoomToCursor = false;
}

// Candidates at the cursor.

ZoomFocusPos CameraController::FindEntityCandidate(Entity* hovered, Entity* nearest) const
{
    const Point at = cursor->GetCursorPosition();
    Entity* target = zoomFocusPosition.zoomTarget;
    // A focus whose target has left keeps its kind, but no longer stands for an entity.
    if (zoomFocusPosition.type == ZoomFocus::Entity && target &&
        (!zoomToCursor || hovered == target || nearest == target))
    {
        // The current entity is kept instead of picked afresh. Its orbit body is looked up again,
        // since the entity may have moved to another one since it became the focus.
        ZoomFocusPos kept = zoomFocusPosition;
        kept.orbitBody = GetOrbitBodyOf(*target);
        // Only a target that is merely nearest to the cursor gets its true pixel distance. One
        // that is hovered, or kept because the zoom does not follow the cursor, gets zero, which
        // makes it hard for a plane focus to displace it in ChooseFocus.
        if (nearest == target && nearest != hovered)
        {
            if (const std::optional<float> distance = GetScreenDistance(kept.pos, at))
                kept.screenDistance = *distance;
        }
        else
            kept.screenDistance = 0.0f;
        return kept;
    }

    ZoomFocusPos focus;
    // A hovered entity wins over the nearest one and keeps the zero distance of its record; the
    // nearest one gets its measured distance.
    if (hovered && IsFocusable(*hovered))
        SetZoomFocusToEntityRecord(focus, hovered);
    else if (nearest && IsFocusable(*nearest))
    {
        SetZoomFocusToEntityRecord(focus, nearest);
        focus.screenDistance = GetScreenDistance(focus.pos, at).value_or(0.0f);
    }
    return focus;
}

ZoomFocusPos CameraController::FindBodyCandidate(Entity* nearestToCamera, Entity* nearest, bool insideSystemLimit,
                                                 bool allowNearestEntity) const
{
    const Point at = cursor->GetCursorPosition();
    // The pixel limit applies only while the camera is inside the move area of the body nearest to
    // it; from outside, a body at any distance from the cursor can win.
    const bool isLimited = insideSystemLimit && IsCameraWithinArea(nearestToCamera);
    const bool isAllVisible = galaxy && galaxy->GetSensorSystem().IsFullVisibilityActive();
    // Stars and planets are judged by the screen positions of the frame before the current one,
    // whereas the nearest entity further down must have been projected in the current frame.
    const int lastFrame = view ? view->GetFrame() - 1 : -1;

    Entity* best = nullptr;
    float bestDistance = maxFloat;
    const auto consider = [&](Entity* body) {
        const IOrbitBody* orbitBody = body->GetIOrbitBody();
        const PlayerOrbitBodyInfo* info = orbitBody ? orbitBody->GetLocalPlayerInfo() : nullptr;
        // Besides being on screen, a body must be known to the local player, unless full
        // visibility is active. The projection test also ensures that there is a render part for
        // the lines below.
        if (!IsProjectedInFrame(*body, lastFrame) || !(isAllVisible || (info && info->IsKnown())))
            return;
        const RenderVisibility& visibility = body->GetIRender()->GetVisibility(cameraIndex);
        const float distance = Point::GetDistance({visibility.screenX, visibility.screenY}, at);
        // With the limit on, a body 40 pixels away is passed over and one 12 pixels away is taken.
        // The strict comparison keeps the earlier body on a tie, so a star wins over a planet at
        // the same distance.
        if ((!isLimited || distance < insideSystemPickPixels) && distance < bestDistance)
        {
            best = body;
            bestDistance = distance;
        }
    };
    if (galaxy)
        for (const EntityType type : {EntityType::Star, EntityType::Planet})
            for (Entity* body : galaxy->GetEntities(type))
                consider(body);

    ZoomFocusPos focus;
    if (best)
    {
        focus.isValid = true;
        focus.pos = best->GetISpatial()->GetBasis().position;
        focus.orbitBody = best;
        focus.screenDistance = bestDistance;
        focus.type = ZoomFocus::Far;
    }

    if (allowNearestEntity && nearest && IsFocusable(*nearest) && view &&
        IsProjectedInFrame(*nearest, view->GetFrame()))
    {
        const Entity* body = GetOrbitBodyOf(*nearest);
        // An entity that orbits some other body than the current focus is left out, so it cannot
        // pull the zoom into another system's area. Taking the entity replaces the whole record,
        // and its distance becomes zero.
        if ((!body || body == zoomFocusPosition.orbitBody) && cursor->GetPickDistance(*nearest) < focus.screenDistance)
            SetZoomFocusToEntityRecord(focus, nearest);
    }
    return focus;
}

// Decides in the order entity, plane, body. The result may still be invalid, when none of the
// three is valid, so callers have to check it.
ZoomFocusPos CameraController::ChooseFocus(const ZoomFocusPos& entityFocus, const ZoomFocusPos& planeFocus,
                                           const ZoomFocusPos& bodyFocus, float gravWellMultiplier) const
{
    if (entityFocus.isValid)
    {
        const bool planeIsNearer = planeFocus.isValid && planeFocus.screenDistance <= entityFocus.screenDistance;
        // The entity gives way only when the plane point is at least as near and the entity is
        // either beyond the snap distance or at another body. With a snap distance of 20, an
        // entity 12 pixels off holds against a plane point at 0 of the same body; one 25 pixels
        // off does not.
        const bool entityIsAside = entityFocus.screenDistance >= constants.distanceToEntitySnap ||
                                   entityFocus.orbitBody != planeFocus.orbitBody;
        if (!(planeIsNearer && entityIsAside))
            return entityFocus;
    }
    if (!planeFocus.isValid)
        return bodyFocus;
    // When both belong to the same body, the plane point is the more exact aim than the body's
    // centre.
    if (!bodyFocus.isValid || bodyFocus.orbitBody == planeFocus.orbitBody)
        return planeFocus;
    // This happens when FindBodyCandidate settled on an entity that orbits nothing: there is no
    // second plane to weigh, so the pixel distance decides.
    if (!bodyFocus.orbitBody)
        return bodyFocus.screenDistance < planeFocus.screenDistance ? bodyFocus : planeFocus;

    // The candidate body has a plane of its own, which may offer a better point than its centre or
    // than the first plane.
    const ZoomFocusPos bodyPlane = GetPlaneFocus(*bodyFocus.orbitBody, cursor->GetCursorPosition(), gravWellMultiplier);
    const auto preferPlaneOf = [&](const ZoomFocusPos& other) {
        // The margin stops near ties from switching the focus: against a candidate at 10 pixels, a
        // plane point at 7.5 wins and one at 8.5 does not.
        const bool isNearer = bodyPlane.isValid && double(bodyPlane.screenDistance) <
                                                       double(other.screenDistance) - planeFocusPreferencePixels;
        return isNearer ? bodyPlane : other;
    };
    if (bodyFocus.screenDistance > planeFocus.screenDistance)
        return preferPlaneOf(planeFocus);

    // A body nearer than the plane point is still taken only when the cursor is practically on its
    // icon or when the focus already belongs to it; otherwise the plane point stands.
    const bool keepsBody = bodyFocus.screenDistance <= constants.iconZoomTolerance ||
                           (zoomFocusPosition.isValid && zoomFocusPosition.orbitBody == bodyFocus.orbitBody);
    return preferPlaneOf(keepsBody ? bodyFocus : planeFocus);
}

ZoomFocusPos CameraController::FindZoomFocusAtCursor(float gravWellMultiplier, bool insideSystemLimit,
                                                     bool allowNearestEntity) const
{
    Entity* hovered = cursor->GetHoveredEntity();
    Entity* nearest = cursor->GetEntityNearestCursor();
    const ZoomFocusPos entityFocus =
        constants.zoomToCursorSnapsToEntities ? FindEntityCandidate(hovered, nearest) : ZoomFocusPos{};

    // The plane stays that of the focused body, even when another body is nearer, until the camera
    // is inside the other's move area and outside that of the focused one. This keeps the focus
    // from flickering between neighbours.
    Entity* current = zoomFocusPosition.orbitBody;
    Entity* nearestToCamera = FindNearestStarOrPlanet(camera.GetPosition());
    Entity* body = current;
    if (!current)
        body = nearestToCamera;
    else if (nearestToCamera && IsCameraWithinArea(nearestToCamera) && !IsCameraWithinArea(current))
        body = nearestToCamera;
    const ZoomFocusPos planeFocus =
        body ? GetPlaneFocus(*body, cursor->GetCursorPosition(), gravWellMultiplier) : ZoomFocusPos{};

    const ZoomFocusPos bodyFocus = FindBodyCandidate(nearestToCamera, nearest, insideSystemLimit, allowNearestEntity);
    return ChooseFocus(entityFocus, planeFocus, bodyFocus, gravWellMultiplier);
}

// Moving to an entity.

void CameraController::SetZoomFocusEntity(Entity* entity, bool animate, bool useDistance, float distance)
{
    entity = ReplaceSquadByFighter(entity);
    // Checked after the replacement, because the fighter and not the squad is what the camera will
    // follow.
    if (!entity || !entity->GetIRender() || !entity->GetISpatial())
        return;

    const GalaxyBasis& entityBasis = GetFocusBasis(*entity);
    if (frontEndMode && animate)
    {
        // Only the two ends of the move are recorded here; the target itself stays where it is for
        // now. Yaw and pitch are taken from the camera's present rotation.
        transitionActive = true;
        transitionStartTime = GetNow();
        transitionStartRotation = camera.GetRotation();
        transitionStartBasis = targetBasis;
        transitionStartDistance = distanceToTarget;
        transitionEndBasis = entityBasis;
        transitionEndDistance = useDistance ? distance : distanceToTarget;
        SetYawAndPitchFromRotation(transitionStartRotation, true);
    }
    else
    {
        targetBasis = entityBasis;
        const Entity* star =
            galaxy ? FindNearestEntityInList(galaxy->GetEntities(EntityType::Star), entityBasis.position) : nullptr;
        // The target takes the entity's position but the nearest star's orientation, so yaw and
        // pitch turn about the star's axes and not about those of a turning ship. With free
        // rotation enabled, the entity's own axes remain.
        if (star && !Settings::Get().GetBool(SettingKey::IsCameraFreeRotateEnabled))
            targetBasis.SetRotation(const_cast<Entity*>(star)->GetISpatial()->GetBasis().rotation);
        // Without a given distance the camera may come closer but does not back away: from 500
        // with the entity at 300 it goes to 300, from 200 it stays at 200.
        distanceToTarget = useDistance ? distance : Min(distanceToTarget, GetDistanceToEntity(*entity));
    }

    distanceToTarget = Max(distanceToTarget, GetMinZoomDistance(entity));
    // A wheel zoom still running would carry the camera off the distance just set.
    zoomSpeed = 0.0f;
    SetZoomFocusToEntityRecord(zoomFocusPosition, entity);
    if (galaxy)
    {
        const IPlayerOwned* owned = entity->GetIPlayerOwned();
        galaxy->GetTutorial().NotifyEvent(GalaxyTutorialEventKind::CameraFocused, entity->GetDefinition().GetName(),
                                          owned ? owned->GetPlayerIndex() : -1);
    }
}

bool CameraController::StartGameFocus(Entity* homePlanet)
{
    // Set before the check for a planet, so the opening angle applies even without a home.
    yaw = 0.0f;
    pitch = startGamePitch;
    if (!homePlanet)
        return false;

    Entity* lookedAt = homePlanet;
    const IPlanet* planet = homePlanet->GetIPlanet();
    if (const IParent* parent = homePlanet->GetIParent())
    {
        Entity* constructor = nullptr;
        // The first module constructor among the children is preferred, then the planet's first
        // module, then the planet itself.
        for (Entity* child : parent->GetChildren())
            if (!constructor && IsModuleConstructor(*child))
                constructor = child;
        if (constructor)
            lookedAt = constructor;
        else if (planet && !planet->GetModules().GetAllModules().IsEmpty())
            lookedAt = planet->GetModules().GetAllModules().Front();
    }
    // Worked out before the jump, which changes the distance. A minimum of 40 gives 1000.
    const float distance = float(double(GetMinZoomDistance(lookedAt)) * startGameDistanceMultiple);

    bool jumped = false;
    const IPlayerOwned* owned = lookedAt->GetIPlayerOwned();
    const bool isOwn = owned && galaxy && owned->GetPlayerIndex() == galaxy->GetPlayerSystem().GetActivePlayerIndex();
    const bool isSeen = galaxy && galaxy->GetSensorSystem().IsEntityVisible(*lookedAt);
    if ((lookedAt->GetIUserInterface() || lookedAt->GetIDebris()) && (isSeen || isOwn))
    {
        // This path is for something the player can see or owns. The update applies the jump at
        // once, before the opening distance is set below.
        SetZoomFocusEntity(lookedAt, false, false, 0.0f);
        Update();
        jumped = true;
    }
    distanceToTarget = distance;
    zoomSpeed = 0.0f;
    // The entity focus gives way to a plain position, so the camera does not go on following what
    // it looked at. The second update brings the final distance into the pose.
    SetZoomFocusToPosition(lookedAt->GetISpatial()->GetBasis().position);
    Update();
    return jumped;
}

// Entities that go.

void CameraController::ForgetEntity(Entity& entity)
{
    if (shake.sourceEntity == &entity)
        shake.sourceEntity = nullptr;
    // Only the pointer goes: the position stays, so the camera keeps looking at the place where
    // the entity was.
    if (zoomFocusPosition.zoomTarget == &entity)
        zoomFocusPosition.zoomTarget = nullptr;
    // Without its body the focus has nothing to be measured against, so the whole record is reset,
    // even when it follows another entity there.
    if (zoomFocusPosition.orbitBody == &entity)
        zoomFocusPosition = ZoomFocusPos{};
}

void CameraController::HandOverFromFighter(Entity& fighter, Entity* successor)
{
    // The record jumps to the successor but the target basis is not moved, so the view does not
    // leap; FollowZoomTarget then adds only the successor's motion from here on.
    if (zoomFocusPosition.zoomTarget == &fighter && successor && successor->GetISpatial())
        SetZoomFocusToEntityRecord(zoomFocusPosition, successor);
}

} // namespace Velk
