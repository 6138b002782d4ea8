/*
 * Runs one particle simulation for its owner. Setup stores the placement and switches, and
 * StartIfDue creates the simulation, handing the particle system the inner controller. The
 * controller answers questions about place, scale, tint and end from the owner's current fields,
 * so a change of entity or colour reaches a simulation that already runs. Two clocks take part:
 * the run timer limits a kept-alive run, and the game time of the last stop spaces out restarts.
 */
#include "game/effects/EffectParticleSimulation.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/particles/Particle.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/particles/ParticleSystem.h"
#include "game/particles/running/ParticleSimulation.h"
#include "game/rules/GameClock.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/projectiles/IEntryVehicle.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// A kept-alive simulation that its owner no longer renews ends after its definition's lifetime, but never sooner.
constexpr float minimumKeptAliveTime = 1.0f; ///< Seconds.

/// A ship moving this fast plays its simulation at full strength.
constexpr double fullScaleSpeed = 1000.0;

} // namespace

EffectParticleSimulation::EffectParticleSimulation()
{
    entityOffset.space = CoordinateSpace::Local;
    orientation.space = CoordinateSpace::Galaxy;
    // Construction counts as a stop, so the first StartIfDue waits out its pause too: with a pause
    // of 2 seconds, an object made at game time 10 can start from 12.
    controller.stopTime = GetGameTime();
}

EffectParticleSimulation::~EffectParticleSimulation() = default;

void EffectParticleSimulation::Describe(Fields& fields)
{
    DescribeEntityRef(fields, "Entity", entity, EntityKinds::spatial);
    fields("EntityOffset", entityOffset);
    fields("Orientation", orientation);
    fields("NeedsToBeKeptAlive", keepAlive);
    fields("NeedsToOverrideParticleColor", overrideParticleColor);
    fields("NeedsToUseShipPhysics", useShipPhysics);
    fields("NeedsToUseDistanceToTarget", useDistanceToTarget);
}

void EffectParticleSimulation::Setup(Entity* newEntity, const GalaxyPositionOffset& newOffset,
                                     const GalaxyOrientation& newOrientation, int newKeepAlive, int overrideColor,
                                     int newUseShipPhysics, int newUseDistanceToTarget)
{
    entity = newEntity;
    entityOffset = newOffset;
    orientation = newOrientation;
    keepAlive = newKeepAlive == 1;
    overrideParticleColor = overrideColor == 1;
    useShipPhysics = newUseShipPhysics == 1;
    useDistanceToTarget = newUseDistanceToTarget == 1;
}

void EffectParticleSimulation::StartIfDue(const ParticleSimulationDefinitionRef& definition, float minimumPause)
{
    StartIfDue(definition.GetDefinition(), minimumPause);
}

void EffectParticleSimulation::StartIfDue(ParticleSimulationDefinition* definition, float minimumPause)
{
    ParticleSystem* particles = ParticleSystem::Find();
    if (!particles || !definition || IsRunning())
        return;
    // The clamp covers a game clock that now reads earlier than the last stop. The result is then
    // 0, which still satisfies the zero pause that StartNow passes.
    const double sinceStop = std::max(0.0, GetGameTime() - controller.stopTime);
    if (sinceStop >= minimumPause)
        particles->CreateSimulationFromDefinition(*definition, controller);
}

void EffectParticleSimulation::StartNow(const ParticleSimulationDefinitionRef& definition)
{
    StartNow(definition.GetDefinition());
}

void EffectParticleSimulation::StartNow(ParticleSimulationDefinition* definition)
{
    StartIfDue(definition, 0.0f);
    // Restarted even when a simulation was already running, so calling StartNow again prolongs a
    // kept-alive one.
    controller.runTimer.Start();
}

void EffectParticleSimulation::Stop()
{
    if (ParticleSystem* particles = ParticleSystem::Find(); particles && IsRunning())
        particles->DestroySimulationOf(controller);
    // Noted even when nothing was running, so each call pushes the next due start back by the
    // whole pause.
    controller.stopTime = GetGameTime();
}

void EffectParticleSimulation::StopWhenEmpty()
{
    if (const ParticleSimulation* simulation = controller.GetSimulation();
        simulation && simulation->GetParticleCount() == 0)
        Stop();
}

double EffectParticleSimulation::GetGameTime()
{
    const GameClock* clock = GameClock::Find();
    return clock ? clock->GetGameTime() : 0.0;
}

EffectParticleSimulation::Controller::~Controller()
{
    // The simulation asks this controller for its placement, so it must not outlive it. The
    // particle system may already be gone at shutdown, hence the test.
    if (ParticleSystem* particles = ParticleSystem::Find(); particles && GetSimulation())
        particles->DestroySimulationOf(*this);
}

std::optional<GalaxyBasis> EffectParticleSimulation::Controller::GetBasis()
{
    // An entity that a load could not find leaves the particles where they are.
    ISpatial* spatial = owner.entity ? owner.entity->GetISpatial() : nullptr;
    if (!GetSimulation() || !spatial)
        return std::nullopt;
    const GalaxyBasis& entityBasis = spatial->GetBasis();
    Matrix33 rotation = owner.orientation.orientation;
    if (owner.orientation.space == CoordinateSpace::Local)
    {
        // A local orientation is relative to the entity and turns with it. Orthonormalizing
        // removes the scale and skew that rounding leaves in the product. An orientation in any
        // other space is used as it stands, while the offset below is applied with the entity's
        // rotation in either case.
        rotation.MultiplyInPlace(entityBasis.rotation);
        rotation.Orthonormalize();
    }
    GalaxyBasis basis;
    basis.position = entityBasis.position.ApplyOffset(owner.entityOffset, entityBasis.rotation);
    basis.rotation = rotation;
    return basis;
}

int EffectParticleSimulation::Controller::GetExposedAffectorCount() const
{
    return owner.overrideParticleColor ? 1 : 0;
}

ParticleAffector* EffectParticleSimulation::Controller::GetExposedAffector(int /*index*/)
{
    return &owner.affector;
}

bool EffectParticleSimulation::Controller::ShouldEnd()
{
    const ParticleSimulation* simulation = GetSimulation();
    if (!owner.keepAlive || !simulation)
        return false;
    // A definition lifetime of 0.3 seconds is raised to 1, and one of 5 stays 5, counted from the
    // last KeepAlive or StartNow. An owner must therefore renew more often than that.
    const float lifetime = std::max(simulation->GetDefinition().totalLifeTime, minimumKeptAliveTime);
    return runTimer.GetElapsedTime() > lifetime;
}

float EffectParticleSimulation::Controller::GetScale() const
{
    Entity* entity = owner.entity;
    if (!entity)
        return 1.0f;
    // Ship physics wins when both switches are set. A speed of 250 gives 0.25 and one of 2000
    // gives 2, as there is no upper limit here.
    if (owner.useShipPhysics)
    {
        const ILinearVelocity* velocity = entity->GetILinearVelocity();
        return velocity ? float(double(velocity->GetCurrentLinearVelocity().GetLength()) / fullScaleSpeed) : 1.0f;
    }
    if (owner.useDistanceToTarget)
        return GetDescentScale(*entity);
    return 1.0f;
}

float EffectParticleSimulation::Controller::GetDescentScale(Entity& entity)
{
    // 1 where the craft meets the planet's space, less a whole one for each atmosphere depth that it is farther out.
    // A planet without an atmosphere leaves the scale full.
    const IEntryVehicle* vehicle = entity.GetIEntryVehicle();
    Entity* planet = vehicle ? vehicle->GetTargetPlanet() : nullptr;
    const float depth = planet ? vehicle->GetAtmosphereEntryDistance() : 0.0f;
    // Written as a negation so that a depth that is not a number also gives full scale.
    if (!(depth > 0.0f))
        return 1.0f;
    // With a depth of 50, a distance of 0 gives 1, 25 gives 0.5 and 50 gives 0; farther out the
    // result is negative.
    return float(1.0 - double(GetDistanceBetweenEntities(true, entity, *planet)) / depth);
}

void EffectParticleSimulation::Affector::AffectParticles(std::span<Particle> particles,
                                                         const Context& /*context*/) const
{
    for (Particle& particle : particles)
    {
        particle.color.red = owner.particleColor.red;
        particle.color.green = owner.particleColor.green;
        particle.color.blue = owner.particleColor.blue;
    }
}

} // namespace Velk
