/*
 * Flies a missile as a state machine that Step advances by one state's work per frame:
 * NotLaunched, Straight, Turning, Homing, Finished. Straight is skipped when the turning distance
 * is near 0, and Turning may strike the target without passing through Homing. The controller
 * holds the state and the basis, which the particle system reads through its GetBasis.
 */
#include "game/effects/MissileEffect.h"

#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/particles/ParticleSystem.h"

namespace Velk
{
namespace
{

/// A start-turning distance this near 0 turns at once.
constexpr float turnAtOnceTolerance = 0.1f;

GalaxyPosition GetPointOn(Entity* entity, const GalaxyPositionOffset& offset)
{
    const ISpatial* spatial = entity ? entity->GetISpatial() : nullptr;
    // A missing entity yields a default position instead of an error, which is why Launch checks
    // the source itself.
    if (!spatial)
        return {};
    const GalaxyBasis& basis = spatial->GetBasis();
    return basis.position.ApplyOffset(offset, basis.rotation);
}

} // namespace

MissileEffect::MissileEffect(const Parameters& parameters, float delay) : parameters(parameters)
{
    startDelay = delay;
}

void MissileEffect::Start()
{
    if (!controller.GetSimulation() && parameters.definition)
        ParticleSystem::Get().CreateSimulationFromDefinition(*parameters.definition, controller);
}

void MissileEffect::Step(float frameTime)
{
    // With no simulation to steer, the missile counts as finished from any state.
    if (!controller.GetSimulation())
    {
        controller.state = State::Finished;
        return;
    }
    const double step = double(parameters.speed) * frameTime;
    switch (controller.state)
    {
    case State::NotLaunched:
        Launch();
        break;
    case State::Straight:
        FlyStraight(step);
        break;
    case State::Turning:
        Turn(step, frameTime);
        break;
    case State::Homing:
        Home(step);
        break;
    case State::Finished:
        break;
    }
}

GalaxyPosition MissileEffect::GetTargetPoint() const
{
    // Worked out anew on each call, so a moving target is followed.
    return GetPointOn(parameters.target, parameters.targetOffset);
}

void MissileEffect::Launch()
{
    const ISpatial* source = parameters.source ? parameters.source->GetISpatial() : nullptr;
    if (!source)
    {
        controller.state = State::Finished;
        return;
    }
    controller.basis.position = GetPointOn(parameters.source, parameters.sourceOffset);
    controller.basis.rotation = parameters.orientation.GetGalaxyRotation(source->GetBasis().rotation);
    // Kept apart because the shooter may move on; FlyStraight measures from here.
    controller.launchBasis = controller.basis;
    if (IsNearlyEqual(parameters.startTurningDistance, 0.0f, turnAtOnceTolerance))
        StartTurning();
    else
        controller.state = State::Straight;
}

void MissileEffect::FlyStraight(double step)
{
    MoveForward(step);
    // With a turning distance of 100 and steps of 30, the missile is at 30, 60, 90 and 120; the
    // fourth step switches to Turning, which begins to steer on the next frame. A negative
    // distance gives way after one straight step.
    const double flown =
        GalaxyPosition::GetVectorTo(controller.launchBasis.position, controller.basis.position).GetLength();
    if (flown > parameters.startTurningDistance)
        StartTurning();
}

void MissileEffect::Turn(double step, float frameTime)
{
    const GalaxyPosition targetPoint = GetTargetPoint();
    const Vector3 toTarget = GalaxyPosition::GetVectorTo(controller.basis.position, targetPoint).GetNormalized();
    // Passing the current up axis keeps the missile from rolling needlessly as it turns.
    const Matrix33 wanted = Matrix33::FromForwardAndUp(toTarget, controller.basis.rotation.up);
    Matrix33 turned = controller.basis.rotation;
    // The rate caps the turn per frame: 0.5 radians per second over 0.04 seconds allows 0.02
    // radians.
    Matrix33::RotateTowards(controller.basis.rotation, wanted, float(double(parameters.slowTurnRate) * frameTime),
                            turned);
    controller.basis.rotation = turned;
    MoveForward(step);

    const double remaining = GalaxyPosition::GetVectorTo(controller.basis.position, targetPoint).GetLength();
    // Steps along a line through the target come within half a step of it at some frame. With a
    // step of 10, a missile 14 away lands 4 away and strikes; from 16 it lands 6 away and strikes
    // on the next step.
    if (remaining <= step / 2.0)
    {
        controller.basis.position = targetPoint;
        controller.state = State::Finished;
    }
    else if (controller.turnTimer.GetElapsedTime() > parameters.maxSlowTurnTime)
        controller.state = State::Homing;
}

void MissileEffect::Home(double step)
{
    const GalaxyPosition targetPoint = GetTargetPoint();
    const Vector3 toTarget = GalaxyPosition::GetVectorTo(controller.basis.position, targetPoint);
    const double remaining = toTarget.GetLength();
    // Also catches a distance of 0 before the direction is normalised below.
    if (step >= remaining)
    {
        controller.basis.position = targetPoint;
        controller.state = State::Finished;
        return;
    }
    // Homing has no turn limit: the missile faces the target at once, so each step closes the
    // distance to the point just read.
    controller.basis.rotation = Matrix33::FromForwardAndUp(toTarget.GetNormalized(), controller.basis.rotation.up);
    MoveForward(step);
}

void MissileEffect::StartTurning()
{
    controller.state = State::Turning;
    controller.turnTimer.Start();
}

void MissileEffect::MoveForward(double step)
{
    const Vector3& forward = controller.basis.rotation.forward;
    controller.basis.position =
        controller.basis.position.Add({float(forward.x * step), float(forward.y * step), float(forward.z * step)});
}

std::optional<GalaxyBasis> MissileEffect::Controller::GetBasis()
{
    // The basis is meaningless before the launch and no longer offered after the strike.
    if (!owner.isStarted || state == State::NotLaunched || state == State::Finished)
        return std::nullopt;
    return basis;
}

} // namespace Velk
