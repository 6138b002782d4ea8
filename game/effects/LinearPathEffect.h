#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "game/effects/EffectBases.h"
#include "game/particles/ParticleSimulationController.h"

namespace Velk
{

class Entity;
class ParticleSimulationDefinition;

/// A projectile: its particles fly straight from the shooter's muzzle to a fixed point at a constant speed. The hits
/// that it carries as children start once it has arrived.
class LinearPathEffect final : public EffectWithStartDelay,
                               public EffectChild,
                               public EffectParent,
                               public EffectWithReference
{
public:
    struct Parameters
    {
        ParticleSimulationDefinition* definition = nullptr;
        Entity* source = nullptr;
        Entity* target = nullptr;
        GalaxyPositionOffset offset; ///< The muzzle, from the shooter.
        GalaxyPosition targetPosition;
        GalaxyOrientation orientation; ///< Only its up axis counts.
        float speed = -1.0f;           ///< Galaxy units per second; at 0 or less it never arrives by itself.
    };

    LinearPathEffect(const Parameters& parameters, float delay);

    void Start() override;

    /// One frame of flight.
    void Step(float frameTime);

    bool IsFinished() const { return controller.arrived; }
    bool RefersTo(const Entity& entity) const { return parameters.source == &entity || parameters.target == &entity; }
    const GalaxyBasis& GetBasis() const { return controller.basis; }

private:
    class Controller final : public ParticleSimulationController
    {
    public:
        explicit Controller(LinearPathEffect& owner) : owner(owner) {}

        std::optional<GalaxyBasis> GetBasis() override;

        LinearPathEffect& owner;
        GalaxyBasis basis;
        bool initialised = false;
        bool arrived = false;
    };

    void SetOff();

    Parameters parameters;
    Controller controller{*this};
};

} // namespace Velk
