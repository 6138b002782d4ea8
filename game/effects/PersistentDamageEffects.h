#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "game/effects/EffectBases.h"

namespace Velk
{

class AttachedEffect;
class Entity;
class EntityEffects;
struct PersistentDamageEffectDefinition;

/// The wounds that a damaged hull shows where it was hit: fires and sparks of the kinds that the gameplay constants
/// define, more of them the lower its hull, fewer again as it is repaired. Only seen; nothing of it is saved.
class PersistentDamageEffects final : public ReferenceToEffect
{
public:
    static constexpr int maxKinds = 6;
    static constexpr int maxEffectsPerKind = 9;

    PersistentDamageEffects() = default;
    PersistentDamageEffects(const PersistentDamageEffects&) = delete;
    PersistentDamageEffects& operator=(const PersistentDamageEffects&) = delete;
    ~PersistentDamageEffects() override;

    /// How many of the kind a hull at that share of its points may show: none at or above the kind's threshold,
    /// all of them at none.
    static int GetAllowedCount(const PersistentDamageEffectDefinition& kind, float hullShare);

    /// A hit at the offset, in the owner's own axes, leaves a wound of a kind that still has room, drawn from the
    /// presentation stream.
    void Add(EntityEffects& effects, Entity& owner, float hullShare, const Vector3& offset, const Matrix33& orientation,
             float startDelay);

    /// At most one wound of each kind heals per call while a kind shows more than the hull allows.
    void RemoveSurplus(float hullShare);

    /// Lights the wounds whose particles are not running.
    void Update();

    /// Every wound ends, at death.
    void StopAll();

    int GetCount(int kind) const { return lists[kind].GetCount(); }

    void OnEffectDestroyed(EffectWithReference& effect) override;

private:
    FixedArray<FixedVector<AttachedEffect*, maxEffectsPerKind>, maxKinds> lists = {};
};

} // namespace Velk
