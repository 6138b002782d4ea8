/*
 * Steps one instance of a definition and finds where it is to be drawn. The constructor makes a
 * group for each emitter and ties the simulation to its controller, which supplies the basis, may
 * end the simulation and may expose affectors of its own. Update emits, applies the affectors,
 * animates and advances, then moves the clock on. PrepareToRender is separate and fixes the basis
 * that the drawing code reads for the frame.
 */
#include "game/particles/running/ParticleSimulation.h"

#include "engine/foundation/time/Timer.h"
#include "game/particles/ParticleSimulationController.h"
#include "game/particles/ParticleSimulationDefinition.h"

#include <algorithm>
#include <utility>

namespace Velk
{

ParticleSimulation::ParticleSimulation(ParticleSimulationDefinition& definition,
                                       ParticleSimulationController& controller, ParticlePool& pool)
    : definition(definition), controller(controller)
{
    // The groups follow the order of the emitters, because affectors name an emitter by its index.
    // Each group keeps a reference to this simulation, which therefore must not move.
    for (const auto& emitter : definition.GetEmitters())
        groups.EmplaceBack(*emitter, *this, pool);

    ++definition.usage.instanceCount;
    controller.simulation = this;
    // Clears the request as it reads it, so that a later simulation of the same controller does
    // not repeat the setup. The groups must exist by now, since their count is used.
    if (std::exchange(controller.needsAffectorSetup, false))
        AttachExposedAffectors();
}

ParticleSimulation::~ParticleSimulation()
{
    --definition.usage.instanceCount;
    controller.simulation = nullptr;
}

int ParticleSimulation::GetParticleCount() const
{
    int count = 0;
    for (const EmitterParticles& group : groups)
        count += int(group.GetParticles().size());
    return count;
}

bool ParticleSimulation::Update(float deltaTime)
{
    const Timer timer = Timer::Started();
    // Without a basis nothing is emitted, moved or aged, but the clock below still runs, so the
    // simulation can expire all the same.
    if (const std::optional<GalaxyBasis> basis = controller.GetBasis())
        Step(deltaTime, *basis);
    // Follows the step, which thus sees the time at its start: 0 in the first one.
    time += deltaTime;

    const bool hasEnded = controller.ShouldEnd() || HasExpired();
    updateTime = timer.GetElapsedTime();
    return !hasEnded;
}

// Compares the figures of this moment only; a peak that comes and goes between two calls is not
// recorded.
void ParticleSimulation::RecordUsage() const
{
    ParticleSimulationDefinition::Usage& usage = definition.usage;
    usage.maxInstances = std::max(usage.maxInstances, usage.instanceCount);
    usage.maxParticleCount = std::max(usage.maxParticleCount, GetParticleCount());
    usage.maxUpdateTime = std::max(usage.maxUpdateTime, updateTime);
}

void ParticleSimulation::PrepareToRender(const GalaxyPosition& cameraPosition)
{
    // Before the first update the controller is not even asked for a basis.
    const std::optional<GalaxyBasis> basis = time > 0.0f ? controller.GetBasis() : std::nullopt;
    isVisible = basis.has_value();
    // The basis and matrix of the last visible frame are kept, and DrawMeshParticles still uses
    // that basis.
    if (!isVisible)
        return;

    renderBasis = *basis;
    renderMatrix = renderBasis.GetRelativeMatrix(cameraPosition);
}

void ParticleSimulation::AttachExposedAffectors()
{
    for (int index = 0; index < controller.GetExposedAffectorCount(); ++index)
    {
        ParticleAffector& affector = *controller.GetExposedAffector(index);
        for (int emitterIndex = 0; emitterIndex < groups.GetCount(); ++emitterIndex)
            affector.SetAffectsEmitter(emitterIndex, true);
    }
}

void ParticleSimulation::Step(float deltaTime, const GalaxyBasis& basis)
{
    // All groups emit before any is affected. Growing one block can move others within the pool,
    // so no span of particles may be held across this loop.
    for (EmitterParticles& group : groups)
        group.Emit(deltaTime, basis);

    int emitterIndex = 0;
    for (EmitterParticles& group : groups)
    {
        // The particles that die in this step are still affected and animated, as Advance removes
        // them at the very end.
        Affect(group, emitterIndex++, deltaTime, basis);
        group.Animate(deltaTime);
        group.Advance(deltaTime);
    }
}

void ParticleSimulation::Affect(EmitterParticles& group, int emitterIndex, float deltaTime, const GalaxyBasis& basis)
{
    const ParticleAffector::Context context = {.controller = controller,
                                               .basis = basis,
                                               .deltaTime = deltaTime,
                                               .emitterAlpha = group.GetEmitter().settings.startColor.alpha};
    // Both kinds of affector pass the same two tests: they must affect this emitter and be active
    // at the time at which the step began.
    const auto offerTo = [&](const ParticleAffector& affector) {
        if (affector.AffectsEmitter(emitterIndex) && affector.IsActive(time))
            affector.Apply(group.GetParticles(), context);
    };

    // The definition's affectors come first, so the exposed ones work on particles that those have
    // already changed.
    for (const auto& affector : definition.GetAffectors())
        offerTo(*affector);
    for (int index = 0; index < controller.GetExposedAffectorCount(); ++index)
        offerTo(*controller.GetExposedAffector(index));
}

bool ParticleSimulation::HasExpired() const
{
    // The end itself still counts as alive: with a life of 2 seconds, a simulation at exactly 2.0
    // goes on and ends at the next update that takes it further.
    return !definition.hasInfiniteLifeTime && time > definition.totalLifeTime;
}

} // namespace Velk
