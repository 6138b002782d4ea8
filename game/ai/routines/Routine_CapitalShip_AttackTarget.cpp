/*
 * Steers a capital ship during an attack by judging the target afresh on each update and queueing
 * movement segments. The target comes from the owner's IAttacker; losing it, or no longer being
 * allowed to attack it, ends the run. UpdateApproach plans when no segment is left or when the
 * front one no longer suits the target's motion, and it turns the ship only after the first kind
 * of plan, if that reports the target in range.
 */
#include "game/ai/routines/Routine_CapitalShip_AttackTarget.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix33.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/weapons/IWeaponOwner.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"

#include <numbers>

namespace Velk
{
namespace
{

/// A target that can move is approached to this share of the weapon range, so that it stays in range a while.
constexpr double movingTargetApproachFactor = 0.9;

/// A pass through a fleeing target aims this share of the weapon range short of it.
constexpr double goThruRangeFactor = 0.5;

/// The turn from the bearing to the target to a broadside, radians.
constexpr float broadsideTurn = float(std::numbers::pi / 2.0);

} // namespace

Entity* Routine_CapitalShip_AttackTarget::FindAttackableTarget() const
{
    const IAttacker* attacker = GetOwner().GetIAttacker();
    Entity* target = attacker ? attacker->GetCurrentTarget() : nullptr;
    if (!target || attacker->CanAttackTarget(target) != CanAttackTargetStatus::Allowed)
        return nullptr;
    return target;
}

bool Routine_CapitalShip_AttackTarget::CanApproach() const
{
    return GetOwner().GetIWeaponOwner() && GetOwner().GetIMove();
}

void Routine_CapitalShip_AttackTarget::OnBegin()
{
    Entity* target = FindAttackableTarget();
    // The result of the plan is ignored, so the ship does not turn yet; Update sees to that once
    // no segment is left.
    if (target && CanApproach())
        PlanApproach(*target, IsTargetMovingAway(*target));
}

void Routine_CapitalShip_AttackTarget::Update(float)
{
    Entity* target = FindAttackableTarget();
    if (!target)
    {
        End();
        return;
    }
    UpdateApproach(*target);
}

void Routine_CapitalShip_AttackTarget::UpdateApproach(Entity& target)
{
    // A ship without weapons or movement does not end the run, which stays open while the target
    // may be attacked.
    if (!CanApproach())
        return;
    const bool goThru = IsTargetMovingAway(target);
    if (!GetOwner().GetIMove()->GetFrontSegment())
    {
        if (PlanApproach(target, goThru))
            FaceTarget(target, UsesBroadside(target));
    }
    else if (IsApproachModeStale(goThru))
        PlanApproach(target, goThru);
}

bool Routine_CapitalShip_AttackTarget::IsTargetMovingAway(Entity& target) const
{
    const ILinearVelocity* velocity = target.GetILinearVelocity();
    if (target.GetISquad() || !velocity)
        return false;
    const Vector3 toTarget = GetVectorBetweenEntities(GetOwner(), target).GetNormalized();
    const Vector3 heading = velocity->GetCurrentLinearVelocity().GetNormalized();
    // Positive when the target flies away along the line from the ship: for a target in direction
    // (1, 0, 0), heading (1, 0, 0) gives 1 and counts, while (0, 1, 0) gives 0 and does not.
    return Vector3::DotUnrounded(heading, toTarget) > 0.0;
}

bool Routine_CapitalShip_AttackTarget::PlanApproach(Entity& target, bool goThru)
{
    // An automatic order of a ship told to hold its ground fights from where it stands.
    Entity& owner = GetOwner();
    // Both callers have found the target through the attacker and passed CanApproach, so neither
    // the attacker nor the movement is null here.
    const IAttacker& attacker = *owner.GetIAttacker();
    const IOrder* order = owner.GetIOrder();
    // Returning true with nothing queued still lets UpdateApproach turn the ship.
    if (order && order->IsFrontOrderAutomatic() && attacker.GetAutoAttackRange() == AutoAttackRange::None)
        return true;

    const double range = attacker.GetWeaponRange();
    IMove& move = *owner.GetIMove();
    if (goThru)
    {
        const Vector3 toTarget = GetVectorBetweenEntities(owner, target).GetNormalized();
        // Negative, so that the offset from the target points back towards the ship: range 1000
        // and direction (1, 0, 0) give (-500, 0, 0).
        const double shortOf = -range * goThruRangeFactor;
        move.AddGoThruSegment(&target,
                              {float(toTarget.x * shortOf), float(toTarget.y * shortOf), float(toTarget.z * shortOf)});
        return false;
    }
    const double factor = target.GetIMove() ? movingTargetApproachFactor : 1.0;
    move.AddGoToTargetSegment(&target, {.tolerance = float(range * factor)});
    // The full range decides here, not the reduced tolerance: with range 1000, a movable target at
    // 950 counts as in range although the approach aims for 900.
    return range >= GetDistanceBetweenEntities(true, owner, target);
}

bool Routine_CapitalShip_AttackTarget::IsApproachModeStale(bool goThru) const
{
    const IMove::MoveSegment* front = GetOwner().GetIMove()->GetFrontSegment();
    if (!front)
        return false;
    return goThru ? front->goToPosition : front->goThruPosition;
}

bool Routine_CapitalShip_AttackTarget::UsesBroadside(Entity& target) const
{
    const IWeaponOwner* weapons = GetOwner().GetIWeaponOwner();
    return weapons && weapons->GetWeaponOwnerDefinition().mainBankIsNotFront && !target.GetIPlanet();
}

void Routine_CapitalShip_AttackTarget::FaceTarget(Entity& target, bool broadside)
{
    Entity& owner = GetOwner();
    Vector3 direction = GetVectorBetweenEntities(owner, target).GetNormalized();
    if (broadside)
    {
        const IChild* child = owner.GetIChild();
        Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
        const ISpatial* well = orbitBody ? orbitBody->GetISpatial() : nullptr;
        // A quarter turn about the orbit body's up axis brings the ship's side to the target; with
        // no orbit body the ship faces the target even when a broadside is wanted.
        if (well)
            direction = direction * Matrix33::FromAxisAngle(well->GetBasis().rotation.up, broadsideTurn);
    }
    owner.GetIMove()->AddFaceDirectionSegment(direction);
}

} // namespace Velk
