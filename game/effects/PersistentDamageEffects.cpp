/*
 * Keeps, for each kind of damage effect, a list of the effects now shown on one hull, and fits
 * their number to the hull share. Add and RemoveSurplus both measure against GetAllowedCount, the
 * one adding below the limit and the other removing above it. The lists hold plain pointers to
 * effects owned elsewhere: an effect in a list refers back here and reports its end through
 * OnEffectDestroyed, and code that takes one out first clears that reference.
 */
#include "game/effects/PersistentDamageEffects.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EntityEffects.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

std::span<const PersistentDamageEffectDefinition> GetKinds()
{
    // The position of a kind in the constants is also its index in the lists.
    const auto& kinds = GameplayConstantsSystem::Get().damageData.persistentHullDamageEffects;
    return {kinds.begin(), kinds.end()};
}

} // namespace

PersistentDamageEffects::~PersistentDamageEffects()
{
    // The effects may outlive their owner in the effect system's lists: they must not tell it of their end.
    for (auto& list : lists)
        for (AttachedEffect* effect : list)
            effect->reference = nullptr;
}

int PersistentDamageEffects::GetAllowedCount(const PersistentDamageEffectDefinition& kind, float hullShare)
{
    // Also keeps the division below from a threshold of 0.
    if (kind.minHullDamagePercentage <= 0.0f)
        return 0;
    // With a threshold of 0.5, a maximum of 4 and a hull share of 0.2, 0.6 is missing; 2.4 rounds
    // up to 3. Above the threshold the result is negative and becomes 0.
    const double missing = 1.0 - double(hullShare) / kind.minHullDamagePercentage;
    return std::max(0, ToInt(float(std::ceil(missing * kind.maxNumEffects))));
}

void PersistentDamageEffects::Add(EntityEffects& effects, Entity& owner, float hullShare, const Vector3& offset,
                                  const Matrix33& orientation, float startDelay)
{
    const std::span<const PersistentDamageEffectDefinition> kinds = GetKinds();
    FixedVector<int, maxKinds> candidates;
    for (int kind = 0; kind < int(kinds.size()) && kind < maxKinds; ++kind)
    {
        const int count = lists[kind].GetCount();
        // The second test keeps within the list's fixed capacity, even if the constants allow
        // more.
        if (count < GetAllowedCount(kinds[kind], hullShare) && count < maxEffectsPerKind)
            candidates.PushBack(kind);
    }
    if (candidates.IsEmpty())
        return;
    const int count = candidates.GetCount();
    const float draw = RandomStreams::Get().presentation.GetFloat();
    // With 3 candidates a draw of 0.6 gives 1.8 and so index 1; the minimum keeps a draw of 1
    // inside the list.
    const int kind = candidates[std::min(count - 1, int(std::floor(double(draw) * count)))];
    AttachedEffect* effect =
        effects.AddPersistentDamageEffect(owner, kinds[kind].effectName, offset, orientation, startDelay);
    if (!effect)
        return;
    effect->reference = this;
    lists[kind].PushBack(effect);
}

void PersistentDamageEffects::RemoveSurplus(float hullShare)
{
    const std::span<const PersistentDamageEffectDefinition> kinds = GetKinds();
    for (int kind = 0; kind < int(kinds.size()) && kind < maxKinds; ++kind)
    {
        auto& list = lists[kind];
        if (list.GetCount() <= GetAllowedCount(kinds[kind], hullShare))
            continue;
        // Taken from the front, while Add appends at the back. It is unlinked before it is
        // stopped, so its end is not reported to a list that no longer holds it.
        AttachedEffect* effect = list[0];
        list.RemoveAt(0);
        effect->reference = nullptr;
        effect->StopKeptAlive();
    }
}

void PersistentDamageEffects::Update()
{
    for (auto& list : lists)
        for (AttachedEffect* effect : list)
            if (effect->isStarted && !effect->GetSimulation().IsRunning())
                effect->RunKeptAlive();
}

void PersistentDamageEffects::StopAll()
{
    for (auto& list : lists)
        while (!list.IsEmpty())
        {
            AttachedEffect* effect = list[0];
            list.RemoveAt(0);
            effect->reference = nullptr;
            effect->StopKeptAlive();
        }
}

void PersistentDamageEffects::OnEffectDestroyed(EffectWithReference& effect)
{
    for (auto& list : lists)
        for (int i = 0; i < list.GetCount(); ++i)
            if (static_cast<EffectWithReference*>(list[i]) == &effect)
            {
                list.RemoveAt(i);
                return;
            }
}

} // namespace Velk
