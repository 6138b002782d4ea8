#pragma once

#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/time/Timer.h"
#include "game/particles/ParticleSimulationController.h"
#include "game/particles/affectors/ParticleAffector.h"

namespace Velk
{

class Entity;
class ParticleSimulationDefinition;
class ParticleSimulationDefinitionRef;

/// One particle simulation that follows an entity: where on the entity it sits, which way it faces, a few switches
/// that change how it runs, and a colour that can tint its particles. It starts, restarts and stops the simulation
/// that it controls. The placement and switches are saved with the features that own one.
class EffectParticleSimulation : public Record
{
public:
    EffectParticleSimulation();
    EffectParticleSimulation(const EffectParticleSimulation&) = delete;
    EffectParticleSimulation& operator=(const EffectParticleSimulation&) = delete;
    ~EffectParticleSimulation() override;

    /// "Entity", "EntityOffset", "Orientation", then the four switches; the colour is not saved.
    void Describe(Fields& fields) override;

    /// Each switch is set exactly when its argument is 1.
    void Setup(Entity* newEntity, const GalaxyPositionOffset& newOffset, const GalaxyOrientation& newOrientation,
               int keepAlive, int overrideColor, int useShipPhysics, int useDistanceToTarget);

    /// Creates the simulation when none runs and at least the pause of game time has passed since the last stop.
    void StartIfDue(const ParticleSimulationDefinitionRef& definition, float minimumPause);
    void StartIfDue(ParticleSimulationDefinition* definition, float minimumPause);

    /// Starts it if none runs, and counts the kept-alive time afresh.
    void StartNow(const ParticleSimulationDefinitionRef& definition);
    void StartNow(ParticleSimulationDefinition* definition);

    void Stop();

    /// The owner still wants the simulation: its kept-alive time counts afresh.
    void KeepAlive() { controller.runTimer.Start(); }

    /// Stops the simulation once none of its particles lives.
    void StopWhenEmpty();

    bool IsRunning() const { return controller.GetSimulation() != nullptr; }

    Entity* GetEntity() const { return entity; }
    void ForgetEntity() { entity = nullptr; }

    const GalaxyPositionOffset& GetOffset() const { return entityOffset; }

    /// What the running simulation asks.
    ParticleSimulationController& GetController() { return controller; }

    Color particleColor{1.0f, 1.0f, 1.0f, 1.0f};

private:
    /// What the running simulation asks of its owner every frame.
    class Controller final : public ParticleSimulationController
    {
    public:
        explicit Controller(EffectParticleSimulation& owner) : owner(owner) {}
        ~Controller() override;

        std::optional<GalaxyBasis> GetBasis() override;
        int GetExposedAffectorCount() const override;
        ParticleAffector* GetExposedAffector(int index) override;
        bool ShouldEnd() override;
        float GetScale() const override;

        /// Of a craft on its way down to its planet: how near it has come, in depths of the planet's atmosphere.
        static float GetDescentScale(Entity& entity);

        EffectParticleSimulation& owner;
        Timer runTimer = Timer::Started(); ///< Real time since the owner last wanted the simulation.
        double stopTime = 0.0;             ///< Game time of the last stop.
    };

    /// Gives the particles the owner's colour and leaves their alpha.
    class Affector final : public ParticleAffector
    {
    public:
        explicit Affector(const EffectParticleSimulation& owner)
            : ParticleAffector(Kind::ExposedByController), owner(owner)
        {}

    private:
        void AffectParticles(std::span<Particle> particles, const Context& context) const override;

        const EffectParticleSimulation& owner;
    };

    static double GetGameTime();

    Entity* entity = nullptr;
    GalaxyPositionOffset entityOffset;
    GalaxyOrientation orientation;
    bool keepAlive = false;
    bool overrideParticleColor = false;
    bool useShipPhysics = false;
    bool useDistanceToTarget = false;
    Controller controller{*this};
    Affector affector{*this};
};

} // namespace Velk
