/*
 * Turns unit orders into world lines, both for orders already queued and for the one the player is
 * about to give. The queue is walked from the unit outward, each order's legs being predicted from
 * the point where the previous drawn leg ended. The preview picks its form from the targeting mode
 * and the target: a rally marker, a leg on the body's plane, a direct line, or a route from body
 * to body. Both share one borrowed list of legs, which is cleared before each prediction, so its
 * contents hold only until the next one.
 */
#include "game/view/overlays/OrderLines.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/OrbitBodyFindPathCache.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/overlays/WorldLines.h"
#include "game/view/scene/CameraInfo.h"

#include <cmath>

namespace Velk
{
namespace
{

/// A follower of a formation draws its lines at half strength, unless it is the one shown in detail.
constexpr float formationFollowerFactor = 0.5f;

/// A rally point on a plane is marked this large, one unit short of the point toward the body.
constexpr float rallyMarkerSize = 1000.0f;
constexpr float rallyMarkerInset = 1.0f;

// The alpha scales the base and the pulse colour alike, so a faded line keeps the balance between
// them.
WorldLineColors GetKindColors(TravelLineKind kind, float alpha)
{
    const HUDColor& colors = HUDColor::Get();
    return {HUDColor::Scaled(colors.travelLineBaseColors[kind], alpha),
            HUDColor::Scaled(colors.travelLinePulseColors[kind], alpha)};
}

TravelLineKind ToTravelLineKind(OrderLineKind kind)
{
    switch (kind)
    {
    case OrderLineKind::LeavesGravityWell:
        return TravelLineKind::Hyperspacing;
    case OrderLineKind::Attack:
        return TravelLineKind::Attacking;
    default:
        return TravelLineKind::Moving;
    }
}

// The entity must have a spatial part; it is used without a test.
Vector3 GetUpAxis(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().rotation.up;
}

/// The target that an order's line runs to: an exploration leads where its unit is moving.
Entity* GetLineTarget(Entity& entity, const IOrder::OrderSegment& segment)
{
    // While the unit has move segments, the last one's target replaces the order's. With none, the
    // order's own target is used.
    if (segment.order == OrderType::Explore)
        if (const IMove* move = entity.GetIMove(); move && !move->GetSegments().IsEmpty())
            return move->GetSegments().Back().target;
    return segment.target;
}

// True only for a targeted ability that is found on the entity and does not work at range. An
// ability that cannot be found makes the order count as an ordinary one.
bool IsAbilityUsedInPlace(Entity& entity, const IOrder::OrderSegment& segment)
{
    if (segment.order != OrderType::UseTargetAbility && segment.order != OrderType::UseTargetAbilityAuto)
        return false;
    const IAbilityContainer* abilities = entity.GetIAbilityContainer();
    const IAbility* ability = abilities ? abilities->FindAbilityPart(segment.abilityIndex) : nullptr;
    return ability && !ability->IsRangedTargetAction();
}

} // namespace

bool CanLocalPlayerSeeOrders(Entity& entity)
{
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!galaxy || !entity.GetIOrder())
        return false;
    const int ownerIndex = GetOwnerPlayerIndex(&entity);
    const int localIndex = LocalPlayer::Get().GetIndex();
    // An index of -1 means no player, so both are tested before the alliance is looked up by
    // index.
    return ownerIndex == localIndex || (ownerIndex != -1 && localIndex != -1 &&
                                        galaxy->GetPlayerSystem().HasMutualTradeAlliance(ownerIndex, localIndex));
}

OrderLines::OrderLines(Galaxy& galaxy, CameraInfo& camera, WorldLines& lines, const OverlayInterface& ui, LegList& legs)
    : galaxy(galaxy), camera(camera), lines(lines), ui(ui), legs(legs)
{}

// Prefers the position this camera renders, so that lines meet the unit as it is drawn. An entity
// without a render part falls back to its spatial position and must then have a spatial part.
GalaxyPosition OrderLines::GetRenderPosition(Entity& entity) const
{
    const IRender* render = entity.GetIRender();
    return render ? render->GetVisibility(camera.GetIndex()).GetBasis(camera).position
                  : entity.GetISpatial()->GetBasis().position;
}

void OrderLines::BuildOrderTravelLines(Entity& entity, float alpha)
{
    const IOrder* orders = entity.GetIOrder();
    if (!orders || !CanLocalPlayerSeeOrders(entity))
        return;

    GalaxyPosition start = GetRenderPosition(entity);
    Entity* orbitBody = GetEntityOrbitBody(&entity);
    // The plane is that of the body the unit orbits; a unit outside any orbit body uses its own up
    // axis.
    const Vector3 normal = GetUpAxis(orbitBody ? *orbitBody : entity);
    const bool isSubSelected = ui.GetSubSelectedEntity() == &entity;
    const IFormationMember* member = entity.GetIFormationMember();
    const Entity* leader = member ? member->GetFormationLeader() : nullptr;
    // Only a follower is dimmed. A leader, a unit without a formation and the sub-selected unit
    // keep full strength.
    const float factor = leader && leader != &entity && !isSubSelected ? formationFollowerFactor : 1.0f;
    const bool isEmphasised = isSubSelected || ui.GetEntityUnderCursor() == &entity;
    const float size = entity.GetIRender() ? entity.GetIRender()->GetRenderRadius() : 0.0f;

    // A copy: predicting the legs must not see the queue change under it.
    const IOrder::OrderSegmentList segments = orders->GetOrderSegments();
    Entity* previous = &entity;
    int index = 0;
    for (const IOrder::OrderSegment& segment : segments)
    {
        const bool isFirst = index == 0;
        const bool isLastSegment = ++index == segments.GetCount();
        Entity* target = GetLineTarget(entity, segment);
        // An ability used in place gets one direct line at full strength, whatever the alpha
        // passed in. It leaves the start and the previous target alone, so the next order
        // continues from the last predicted move.
        if (IsAbilityUsedInPlace(entity, segment))
        {
            if (target && target->GetIRender())
                lines.BuildWorldLine(WorldLineMode::OnScreen, 0.0f, 0.0f, true, GetRenderPosition(entity),
                                     GetRenderPosition(*target), GetKindColors(TravelLineKind::Moving, 1.0f));
            continue;
        }
        if (!previous || !target)
            continue;

        legs.Clear();
        IOrder::PredictOrderMoveSegments(target, segment, legs, previous, start, &camera);
        const OrderLineKind kind = segment.GetLineKind(target, previous);
        // Takes the order's own target, not the one an exploration was redirected to. It is set
        // before the kind is tested, so an order that draws nothing still becomes the predecessor
        // of the next.
        previous = segment.target;
        if (kind == OrderLineKind::None)
            continue;
        // For a follower at an alpha of 0.8 this gives 0.4.
        const WorldLineColors colors = GetKindColors(ToTravelLineKind(kind), float(double(factor) * alpha));
        const bool pulse = isFirst && isEmphasised;
        for (int leg = 0; leg < legs.GetCount(); ++leg)
        {
            // A leg that only turns the unit draws nothing and leaves the start where it was, so
            // the next leg joins the last drawn point.
            if (legs[leg].rotateToCharge)
                continue;
            const GalaxyPosition destination = legs[leg].GetDestinationPosition(&camera);
            // Only the final leg of the final order qualifies. With three orders, the third having
            // two legs, that is the second leg of the third order. An attack is excluded below and
            // ends in a plain line.
            const bool isVeryLast = isLastSegment && leg == legs.GetCount() - 1;
            if (isVeryLast && kind != OrderLineKind::Attack)
                lines.BuildPlaneLeg(start, destination, size, 0.0f, normal, pulse, colors);
            else
                lines.BuildLineByLength(0.0f, 0.0f, pulse, start, destination, colors);
            // Carried over from leg to leg and from order to order, which makes the lines one
            // continuous path.
            start = destination;
        }
    }
}

void OrderLines::BuildOrderPreview(const ModeTarget& target)
{
    Entity* acting = target.actingEntity;
    Entity* targetEntity = target.target.entity;
    if (!acting || !targetEntity)
        return;
    const IPlayerOwned* owned = acting->GetIPlayerOwned();
    const int owner = owned ? owned->GetPlayerIndex() : -1;

    // The rally point is handled first and always returns, so the tests further down do not apply
    // to it. In particular, the acting entity needs no orders of its own to preview one.
    if (ui.GetMode() == TargetingMode::SetRallyPoint)
    {
        if (!target.target.useOffset)
        {
            BuildRoutePreview(*acting, *targetEntity, GetRenderPosition(*acting), owner,
                              GetKindColors(TravelLineKind::RallyPoint, 1.0f));
            return;
        }
        Entity* body = GetEntityOrbitBody(acting);
        const GalaxyPosition center = body ? body->GetISpatial()->GetBasis().position : GetRenderPosition(*acting);
        const Vector3 normal = GetUpAxis(body ? *body : *acting);
        const GalaxyPosition point = center.Add(target.target.offset);
        const Vector3 outward = GalaxyPosition::GetVectorTo(center, point);
        // Removing the part along the normal lays the direction flat on the plane. With a normal
        // of (0, 1, 0), an outward vector of (300, 50, 400) becomes (300, 0, 400) and then (0.6,
        // 0, 0.8). The marker is moved back one unit along it.
        const Vector3 inPlane = (outward - outward.ProjectOnto(normal)).GetNormalized();
        const Color color = HUDColor::Get().travelLineBaseColors[TravelLineKind::RallyPoint];
        lines.BuildTriangleMarker(rallyMarkerSize, point.Add(inPlane * -rallyMarkerInset), inPlane, normal, color);
        return;
    }
    if (ui.GetMode() == TargetingMode::PlaceModule || ui.IsHudEntityUnderCursor() || !acting->GetIOrder())
        return;

    GalaxyPosition start = GetRenderPosition(*acting);
    // With the modifier key down, the preview starts where the last targeted order ends instead of
    // at the unit.
    const IOrder::OrderSegment* last = ui.IsModifierKeyDown() ? acting->GetIOrder()->GetLastTargetedOrder() : nullptr;
    if (last && last->target)
    {
        // An orbit body or an offset needs the predicted path to find where the unit stops. If no
        // leg is predicted, the start stays at the unit. Other targets need only a single move
        // segment.
        if (last->target->GetIOrbitBody() || last->offset != Vector3())
        {
            legs.Clear();
            IOrder::PredictOrderMoveSegments(last->target, *last, legs, acting, start, &camera);
            if (!legs.IsEmpty())
                start = legs.Back().GetDestinationPosition(&camera);
        }
        else
            start = last->MakeMoveSegment(last->target).GetDestinationPosition(&camera);
    }

    if (target.target.useOffset)
    {
        BuildPositionPreview(target, start);
        return;
    }
    const WorldLineColors colors = GetKindColors(TravelLineKind::TargetPosition, 1.0f);
    // A ranged ability or a plain order follows the route through the galaxy. An ability used at
    // the target itself gets a direct line, and only if the target can be rendered.
    if (!target.nonRangedAbility)
        BuildRoutePreview(*acting, *targetEntity, start, owner, colors);
    else if (targetEntity->GetIRender())
        lines.BuildWorldLine(WorldLineMode::OnScreen, 0.0f, 0.0f, true, start, GetRenderPosition(*targetEntity),
                             colors);
}

void OrderLines::BuildPositionPreview(const ModeTarget& target, const GalaxyPosition& start)
{
    Entity& acting = *target.actingEntity;
    Entity& targetEntity = *target.target.entity;
    const GalaxyPosition point = GetRenderPosition(targetEntity).Add(GetTargetOffsetPoint(target.target));
    Entity* body = GetEntityOrbitBody(&acting);
    if (!body)
        return;
    const float size = acting.GetIRender() ? acting.GetIRender()->GetRenderRadius() : 0.0f;
    const Vector3 normal = GetUpAxis(*body);
    const Vector3 fromBody = GalaxyPosition::GetVectorTo(GetRenderPosition(*body), GetRenderPosition(acting));
    // The target shares the unit's gravity well if it is the body itself or orbits that body.
    if (&targetEntity != body && GetEntityOrbitBody(&targetEntity) != body)
    {
        // A point in another gravity well gets only its marker.
        lines.BuildTriangleMarker(size, point, fromBody, normal,
                                  HUDColor::Get().travelLineBaseColors[TravelLineKind::ArbitraryPositionPlaneOffset]);
        return;
    }

    lines.BuildPlaneLeg(start, point, size, 0.0f, normal, false,
                        GetKindColors(TravelLineKind::ArbitraryPosition, 1.0f));
    // This switch leaves only the leg on the plane and drops both height lines.
    if (DebugSwitches::Get().alternateZInterface)
        return;
    const WorldLineColors offsetColors = GetKindColors(TravelLineKind::ArbitraryPositionPlaneOffset, 1.0f);
    // The part of the unit's position that lies along the normal, which is its height over the
    // plane. With a normal of (0, 1, 0), a position of (300, 80, 400) from the body gives (0, 80,
    // 0), so the line rises from the foot at (300, 0, 400).
    const Vector3 across = fromBody.ProjectOnto(normal);
    // A height within half the unit's size gets no line. At a size of 100, a height of 80 is drawn
    // and one of 50 is not.
    if (across.GetLength() > size / 2.0f)
        lines.BuildWorldLine(WorldLineMode::InSpace, 0.0f, 0.0f, false,
                             GetRenderPosition(targetEntity).Add(fromBody - across), GetRenderPosition(acting),
                             offsetColors);
    // The absolute value lets a point below the plane get its line too: at a size of 100, a height
    // of -60 is drawn.
    if (std::abs(target.target.height) > size / 2.0f)
        lines.BuildWorldLine(WorldLineMode::InSpace, 0.0f, 0.0f, false,
                             GetRenderPosition(targetEntity).Add(target.target.offset), point, offsetColors);
}

void OrderLines::BuildRoutePreview(Entity& actingEntity, Entity& target, const GalaxyPosition& start, int playerIndex,
                                   const WorldLineColors& colors)
{
    const IChild* actingChild = actingEntity.GetIChild();
    const IChild* targetChild = target.GetIChild();
    PathQuery query;
    query.start = actingChild ? actingChild->GetEffectiveOrbitBody() : nullptr;
    query.goal = targetChild ? targetChild->GetEffectiveOrbitBody() : nullptr;
    query.ship = &actingEntity;
    query.player = galaxy.GetPlayerSystem().FindPlayer(playerIndex);
    query.SetRestrictedByPlayer();
    EntityList route;
    // The search needs an orbit body at both ends. If either is absent, the route stays empty and
    // the direct line below is used.
    if (query.start && query.goal)
        galaxy.GetPathCache().FindPath(&route, query);

    // Also reached when the search finds no path, so the preview still links the start to the
    // target.
    if (route.IsEmpty())
    {
        lines.BuildWorldLine(WorldLineMode::InSpace, 0.0f, 0.0f, true, start, GetRenderPosition(target), colors);
        return;
    }
    GalaxyPosition from = start;
    int hop = 0;
    for (Entity* body : route)
    {
        const GalaxyPosition to = GetRenderPosition(*body);
        // A route of bodies A, B and C gives the lines start to A, A to B and B to C, and only the
        // last of them passes true. The route ends at the target's orbit body, not at the target
        // itself.
        const bool isLast = ++hop == route.GetCount();
        lines.BuildWorldLine(WorldLineMode::OnScreen, 0.0f, 0.0f, isLast, from, to, colors);
        from = to;
    }
}

} // namespace Velk
