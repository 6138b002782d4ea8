#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/time/Timer.h"
#include "game/effects/EffectBases.h"
#include "game/particles/ParticleSimulationController.h"

namespace Velk
{

class Entity;
class ParticleSimulationDefinition;

/// A missile: its particles fly straight for a while, turn slowly towards the moving target, then home in on it.
/// The hits that it carries as children start once it has struck.
class MissileEffect final : public EffectWithStartDelay,
                            public EffectChild,
                            public EffectParent,
                            public EffectWithReference
{
public:
    enum class State
    {
        NotLaunched,
        Straight,
        Turning,
        Homing,
        Finished,
    };

    struct Parameters
    {
        ParticleSimulationDefinition* definition = nullptr;
        Entity* source = nullptr;
        Entity* target = nullptr;
        GalaxyPositionOffset sourceOffset;
        GalaxyOrientation orientation; ///< Of the launch, turned with the shooter when local.
        GalaxyPositionOffset targetOffset;
        float startTurningDistance = -1.0f;
        float slowTurnRate = -1.0f;    ///< Radians per second.
        float maxSlowTurnTime = -1.0f; ///< Seconds of real time.
        float speed = -1.0f;           ///< Galaxy units per second.
    };

    MissileEffect(const Parameters& parameters, float delay);

    void Start() override;

    /// One frame of flight.
    void Step(float frameTime);

    bool IsFinished() const { return controller.state == State::Finished; }
    bool RefersTo(const Entity& entity) const { return parameters.source == &entity || parameters.target == &entity; }
    State GetState() const { return controller.state; }
    const GalaxyBasis& GetBasis() const { return controller.basis; }

private:
    class Controller final : public ParticleSimulationController
    {
    public:
        explicit Controller(MissileEffect& owner) : owner(owner) {}

        std::optional<GalaxyBasis> GetBasis() override;

        MissileEffect& owner;
        GalaxyBasis basis;
        GalaxyBasis launchBasis;
        State state = State::NotLaunched;
        Timer turnTimer;
    };

    GalaxyPosition GetTargetPoint() const;
    void Launch();
    void FlyStraight(double step);
    void Turn(double step, float frameTime);
    void Home(double step);
    void StartTurning();
    void MoveForward(double step);

    Parameters parameters;
    Controller controller{*this};
};

} // namespace Velk
