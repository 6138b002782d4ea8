/*
 * Flies a fighter's attack as a small state machine that is stepped once per update. Update picks
 * the pair of states that fits the target, strafing or dogfighting, and Step then either changes
 * state or adds one movement segment. The switching distances come from the weapon range and from
 * the run distance, which grows with the square of the fighter's speed. A missing target ends the
 * routine, and a fighter told to hold its place only turns toward the target.
 */
#include "game/ai/routines/FighterAttackRoutine.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"

namespace Velk
{
namespace
{

// A fighter without a squad, or whose squad takes no orders, reports None.
OrderType GetSquadOrderType(Entity& fighter)
{
    Entity* squad = fighter.GetIFighter()->GetSquad();
    const IOrder* order = squad ? squad->GetIOrder() : nullptr;
    return order ? order->GetCurrentOrderType() : OrderType::None;
}

/// With its squad on an automatic order and no automatic range, a fighter keeps its place.
bool HoldsPosition(Entity& fighter)
{
    Entity* squad = fighter.GetIFighter()->GetSquad();
    const IAttacker* squadAttacker = squad ? squad->GetIAttacker() : nullptr;
    return IsAutoOrderType(GetSquadOrderType(fighter)) && squadAttacker &&
           squadAttacker->GetAutoAttackRange() == AutoAttackRange::None;
}

const GalaxyBasis& BasisOf(Entity& entity)
{
    return entity.GetISpatial()->GetBasis();
}

} // namespace

// The speed test comes first, so a fighter at rest gets 0 even if it has no braking. A moving one
// without braking gets maxFloat, which makes Step break off or overshoot at once.
float GetAttackRunDistance(Entity& fighter)
{
    const IRigidBody* body = fighter.GetIRigidBody();
    const IShipPhysics* physics = fighter.GetIShipPhysics();
    const double speed = body ? body->GetLinearVelocity().GetLength() : 0.0;
    const double braking = physics ? physics->GetMaxDecelerationLinear() : 0.0;
    if (speed <= 0.0)
        return 0.0f;
    if (braking <= 0.0)
        return maxFloat;
    const double time = speed / braking;
    // At speed 100 and braking 50 the time is 2, which gives 200 + 100 = 300.
    return float(speed * time + 0.5 * braking * time * time);
}

// The state is set before the first Update, which turns runIn into chase if the target is a
// fighter. With no target, that same Update already ends the routine.
void FighterAttackRoutine::OnBegin()
{
    state = runIn;
    Update(0.0f);
}

void FighterAttackRoutine::OnEnd()
{
    state = idle;
    StopMovement();
}

void FighterAttackRoutine::Update(float)
{
    Entity& fighter = GetOwner();
    IAttacker& attacker = *fighter.GetIAttacker();
    Entity* target = attacker.GetCurrentTarget();
    if (!target)
    {
        End();
        return;
    }

    if (HoldsPosition(fighter))
        fighter.GetIMove()->AddFacePositionSegment(BasisOf(*target).position);
    else
    {
        const bool againstFighter = target->GetIFighter() != nullptr;
        // A new target of the other kind keeps the phase: closing in stays closing in and flying
        // out stays flying out. Without this a fighter would carry on with the state meant for the
        // former target.
        if (againstFighter && (state == runIn || state == breakAway))
            state = state == runIn ? chase : overshoot;
        else if (!againstFighter && (state == chase || state == overshoot))
            state = state == chase ? runIn : breakAway;
        Step(*target);
    }
    // Targets are refreshed last, so the step above works with one target throughout and a new
    // choice takes effect in the next update.
    attacker.UpdateTargets();
}

// A call that changes state adds no segment; the new state first steers in the next update.
void FighterAttackRoutine::Step(Entity& target)
{
    Entity& fighter = GetOwner();
    IMove& move = *fighter.GetIMove();
    const float distance = GetDistanceBetweenEntities(fighter, target);
    const float range = fighter.GetIAttacker()->GetWeaponRange();
    const float run = GetAttackRunDistance(fighter);
    const GalaxyBasis& targetBasis = BasisOf(target);
    const Vector3 toTarget =
        GalaxyPosition::GetVectorToAbsolute(BasisOf(fighter).position, targetBasis.position).GetNormalized();

    switch (state)
    {
    case runIn:
        if (distance > run)
            move.AddGoThruSegment(&target, Vector3());
        else
            state = breakAway;
        return;
    // The aim point lies on the fighter's own side of the target: with radius 20 and range 100 it
    // is 120 from the target's position.
    case breakAway:
        if (distance > range)
            state = runIn;
        else
            move.AddGoThruSegment(&target, toTarget * float(-(double(target.GetISpatial()->GetRadius()) + range)));
        return;
    // At range 100 the point is 25 behind the target, shifted by a sideways offset that is drawn
    // anew in each step.
    case chase:
        if (distance <= run)
            state = overshoot;
        else
            move.AddGoToMovingPositionSegment(&target,
                                              targetBasis.rotation.forward * float(-(range * chaseShareOfRange)) +
                                                  GetRandomOffsetAroundTarget(target));
        return;
    // At range 100 the fighter flies on until it is more than 50 away. Its direction is drawn
    // around its present heading each time, so the course can wander from step to step.
    case overshoot:
        if (distance > float(range * overshootShareOfRange))
            state = chase;
        else
        {
            const Vector3 direction = RandomStreams::Get().simulation.GetDirectionInCone(
                BasisOf(fighter).rotation.forward, overshootConeAngle);
            move.AddGoThruSegment(&target, direction * float(range * overshootShareOfRange));
        }
        return;
    default:
        return;
    }
}

// Turning the target's right axis about its line of flight keeps the offset square to that line,
// so it does not change how far behind the target the fighter aims. A target of radius 5 gives a
// length of 20.
Vector3 FighterAttackRoutine::GetRandomOffsetAroundTarget(Entity& target) const
{
    const GalaxyBasis& basis = BasisOf(target);
    const Vector3 sideways = RandomStreams::Get().simulation.RotateAboutAxisRandomly(
        basis.rotation.right, -basis.rotation.forward, chaseOffsetMaxAngle);
    return sideways * float(double(chaseOffsetRadii) * target.GetISpatial()->GetRadius());
}

void FighterAttackRoutine::DescribeState(Fields& fields)
{
    Routine::DescribeState(fields);
    // The last argument is the highest state, so a state added after overshoot must replace it
    // here.
    DescribeIntegerState(fields, "state", state, overshoot);
}

} // namespace Velk
