/*
 * Moves one particle simulation along a straight line by acting as its controller. Start creates
 * the simulation, the first Step places it at the muzzle, and later ones advance it until it
 * arrives. The particle system reads the place through the controller, while the owner asks
 * IsFinished.
 */
#include "game/effects/LinearPathEffect.h"

#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/particles/ParticleSystem.h"

namespace Velk
{

LinearPathEffect::LinearPathEffect(const Parameters& parameters, float delay) : parameters(parameters)
{
    startDelay = delay;
}

void LinearPathEffect::Start()
{
    if (!controller.GetSimulation() && parameters.definition)
        ParticleSystem::Get().CreateSimulationFromDefinition(*parameters.definition, controller);
}

void LinearPathEffect::Step(float frameTime)
{
    // Without a definition, or before Start, there is no simulation; the flight then counts as
    // arrived, so IsFinished does not wait for it.
    if (!controller.GetSimulation())
    {
        controller.arrived = true;
        return;
    }
    if (!controller.initialised)
    {
        SetOff();
        return;
    }
    if (controller.arrived)
        return;

    const Vector3 toTarget = GalaxyPosition::GetVectorTo(controller.basis.position, parameters.targetPosition);
    const double remaining = toTarget.GetLength();
    const double step = double(parameters.speed) * frameTime;
    // Landing exactly on the target avoids overshooting, and a remaining distance of 0 is caught
    // here before the division below.
    if (step >= remaining)
    {
        controller.basis.position = parameters.targetPosition;
        controller.arrived = true;
        return;
    }
    // At speed 100 and a frame of 0.02 the step is 2; with 10 remaining the share is 0.2, so a
    // vector of (6, 8, 0) moves it by (1.2, 1.6, 0).
    const double share = step / remaining;
    controller.basis.position = controller.basis.position.Add(
        {float(toTarget.x * share), float(toTarget.y * share), float(toTarget.z * share)});
}

void LinearPathEffect::SetOff()
{
    // The muzzle and the heading are fixed at the first step; the projectile does not follow its shooter.
    controller.initialised = true;
    const ISpatial* spatial = parameters.source ? parameters.source->GetISpatial() : nullptr;
    if (!spatial)
    {
        controller.arrived = true;
        return;
    }
    const GalaxyBasis& source = spatial->GetBasis();
    const GalaxyPosition start = source.position.ApplyOffset(parameters.offset, source.rotation);
    const Vector3 forward = GalaxyPosition::GetVectorTo(start, parameters.targetPosition).GetNormalized();
    const Vector3 up = parameters.orientation.GetGalaxyRotation(source.rotation).up;
    controller.basis.rotation = Matrix33::FromForwardAndUp(forward, up);
    // The shooter's up axis need not be at right angles to the line of flight.
    controller.basis.rotation.Orthonormalize();
    controller.basis.position = start;
}

std::optional<GalaxyBasis> LinearPathEffect::Controller::GetBasis()
{
    // Before the muzzle is known and after arrival there is no place to give.
    if (!owner.isStarted || !initialised || arrived)
        return std::nullopt;
    return basis;
}

} // namespace Velk
