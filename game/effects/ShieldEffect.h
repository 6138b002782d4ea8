#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/effects/EffectBases.h"

namespace Velk
{

class Entity;
class EffectView;
class SoundID;
struct ShieldImpact;

/// A shot that struck an entity's shield: the shield lights up where it was hit for a few seconds, and the hit is
/// heard when the effect starts.
class ShieldEffect final : public EffectWithStartDelay, public EffectChild, public EffectWithReference
{
public:
    static constexpr float duration = 3.0f; ///< Seconds after the start.

    struct Parameters
    {
        Entity* entity = nullptr;
        Vector3 impactOffset; ///< In the entity's own axes.
        const SoundID* sound = nullptr;
    };

    ShieldEffect(EffectView& view, const Parameters& parameters, float delay);

    void Start() override;

    bool IsFinished() const { return -startDelay > duration; }

    /// Only while the first camera sees the entity, and only on a shield mesh.
    void Draw();

    /// How far across the entity the impact spreads, and how far its light reaches: wider on a planet.
    static ShieldImpact GetImpact(Entity& entity, const Vector3& impactOffset);

    Entity* GetEntity() const { return parameters.entity; }

private:
    EffectView& view;
    Parameters parameters;
};

} // namespace Velk
