#pragma once

#include "engine/foundation/containers/List.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Matrix44.h"
#include "game/particles/running/EmitterParticles.h"

#include <optional>

namespace Velk
{

class ParticleSimulationController;
class ParticleSimulationDefinition;

/// One running instance of a definition. ParticleSystem makes and destroys these; an owner reaches its own through its
/// controller.
class ParticleSimulation
{
public:
    /// The pool's nodes suffice for 2000 simulations of ten emitters, each with the sentinel of its list.
    using GroupList = PooledList<EmitterParticles, 22000>;

    ParticleSimulation(ParticleSimulationDefinition& definition, ParticleSimulationController& controller,
                       ParticlePool& pool);
    ParticleSimulation(const ParticleSimulation&) = delete;
    ParticleSimulation& operator=(const ParticleSimulation&) = delete;
    ~ParticleSimulation();

    const ParticleSimulationDefinition& GetDefinition() const { return definition; }
    ParticleSimulationController& GetController() const { return controller; }

    /// One for each emitter of the definition, in its order.
    const GroupList& GetGroups() const { return groups; }
    int GetParticleCount() const;

    /// Seconds that have been simulated.
    float GetTime() const { return time; }

    /// Seconds of real time that the latest update took.
    float GetUpdateTime() const { return updateTime; }

    /// The most particles that each emitter may create in the simulation's whole life.
    std::optional<int> GetEmitLimit() const { return emitLimit; }
    void SetEmitLimit(std::optional<int> limit) { emitLimit = limit; }

    /// False when the simulation has come to its end.
    [[nodiscard]] bool Update(float deltaTime);

    /// Raises the highest figures that its definition has seen.
    void RecordUsage() const;

    /// Finds out where it stands in this frame. It is not visible before its first update, or without a basis.
    void PrepareToRender(const GalaxyPosition& cameraPosition);
    bool IsVisible() const { return isVisible; }
    const GalaxyBasis& GetRenderBasis() const { return renderBasis; }

    /// From the simulation's frame to the space around the camera.
    const Matrix44& GetRenderMatrix() const { return renderMatrix; }

private:
    void AttachExposedAffectors();
    void Step(float deltaTime, const GalaxyBasis& basis);
    void Affect(EmitterParticles& group, int emitterIndex, float deltaTime, const GalaxyBasis& basis);
    bool HasExpired() const;

    ParticleSimulationDefinition& definition;
    ParticleSimulationController& controller;
    GroupList groups;
    float time = 0.0f;
    float updateTime = 0.0f;
    std::optional<int> emitLimit;

    bool isVisible = false;
    GalaxyBasis renderBasis;
    Matrix44 renderMatrix;
};

} // namespace Velk
