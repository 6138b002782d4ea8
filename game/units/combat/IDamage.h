#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/text/FixedString.h"
#include "game/effects/PersistentDamageEffects.h"
#include "game/entity/EntityInterface.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/rules/GameTimer.h"
#include "game/units/combat/records/ArmorType.h"
#include "game/units/combat/records/ChanceToHitTargetType.h"
#include "game/units/combat/records/DamageInfo.h"

#include <cstdint>
#include <span>

namespace Velk
{

struct Price;

class CombatPlayers;
class Entity;
class Fields;
class File;
struct DamageDefinition;

/// How a hit reaches its target: who dealt it, what it carries, when it lands and for how long it acts.
struct DamageHit
{
    Entity* dealer = nullptr;
    DamageInfo info;
    float timeToDamage = 0.0f;   ///< Seconds until the damage falls due.
    float damageDuration = 0.0f; ///< Seconds over which damage that acts over time is spread.
    bool skipChanceToHit = false;
    bool canDamagePropagate = true; ///< Handed to the target's buffs when the damage lands.
    bool canShareDamage = false;    ///< A buff of the target may pass a share on to the one who spawned it.
};

/// Where a hit shows: on the hull, and on shields that are up.
struct HitFlags
{
    bool hull = false;
    bool shield = false;
};

/// The hull and shields of an entity that can be hit and destroyed, the damage on its way to it and its death. Every
/// derived figure (maxima, restore rates, armor, mitigation, the damage that a hit finally deals) comes from the entity
/// kind's base values, its owner's research and its buffs.
class IDamage
{
public:
    /// Damage on its way to the entity: it falls due after a delay, and is then dealt at once or over a duration.
    class DamageApplier
    {
    public:
        /// Both timers start now.
        DamageApplier();
        DamageApplier(const DamageHit& hit, float amount, bool ignoresShields);

        /// True once the applier has dealt all it will and must go.
        bool Update(IDamage& target, float dt);

        void ForgetDealer(const Entity& entity);

        /// Saved as it stands; the timers are summed as the time since they started.
        void Describe(Fields& fields);

        Entity* damageDealer = nullptr;
        float damageDealt = 0.0f;
        bool ignoresShields = false;
        DamageInfo damageInfo;
        float timeToDamage = 0.0f; ///< Seconds.
        GameTimer timeToDamageTimer;
        float damageDuration = 0.0f; ///< Seconds.
        GameTimer damageDurationTimer;
        bool canDamagePropagate = true;
    };

    IDamage(Entity& owner, const DamageDefinition& definition);
    virtual ~IDamage() = default;

    // What each entity kind answers.

    virtual bool CanRegenerate() = 0;
    virtual float GetBaseMaxHullPoints() const = 0;
    virtual float GetBaseMaxShieldPoints() const = 0;
    virtual float GetBaseHullPointRestoreRate() const = 0;   ///< Per second.
    virtual float GetBaseShieldPointRestoreRate() const = 0; ///< Per second.
    virtual float GetBaseArmorPoints() const = 0;
    virtual float GetMaxMitigation() const = 0;
    virtual float GetExperiencePointsForDestroying() const = 0;

    /// The kind's death handling: its statistics, buff triggers, explosion and salvage. `killer` may be null.
    virtual void OnDeath(Entity* killer) = 0;

    /// Advances the death sequence; the kind removes the entity from its galaxy when the sequence ends.
    virtual void UpdateDying(float dt) = 0;

    virtual bool UsesPersistentDamageEffects() const = 0;

    /// The column of the chance-to-hit table that the entity falls under.
    virtual ChanceToHitTargetType GetTargetType() const { return ChanceToHitTargetType::CapitalShip; }

    const DamageDefinition& GetDamageDefinition() const { return definition; }

    // Derived values.

    float GetCurrentHullPoints() const { return currentHullPoints; }
    float GetCurrentShieldPoints() const { return currentShieldPoints; }
    float GetShieldBonus() const { return shieldBonus; }
    float GetTotalPendingDamage() const { return totalPendingDamage; }
    int GetDamageApplierCount() const { return damageAppliers.GetCount(); }
    std::span<const DamageApplier> GetDamageAppliers() const { return damageAppliers; }

    float GetMaxHullPoints() const;
    float GetMaxShieldPoints() const;
    float GetHullPointRestoreRate() const;
    float GetShieldPointRestoreRate() const;
    float GetArmorPoints() const;

    /// The share of a hit that the shields negate. Not clamped: at 1 or more nothing gets through them.
    float GetShieldMitigation() const;

    /// Each in [0, 1]; 0 when the maximum is not positive.
    float GetHullPercent() const;
    float GetShieldPercent() const;

    /// The damage that the entity can take before it dies; the largest float when the shields negate every hit.
    float GetEffectiveHitPoints() const;
    float GetMaxEffectiveHitPoints() const;

    /// The damage already on its way will destroy it.
    bool IsDoomed() const;

    bool WasRecentlyDamaged() const;
    bool IsDead() const { return isDead; }
    bool IsDetachPending() const { return galaxyDetachFromDeadEntity; }
    void ClearDetachPending() { galaxyDetachFromDeadEntity = false; }

    ArmorType GetArmorType() const;

    // Changes.

    /// The start values of the entity kind.
    void SetHullAndShieldPoints(float hullPoints, float shieldPoints);

    /// A temporary entity dies once it has lived `seconds` from now.
    void SetExpiry(float seconds);

    /// Seconds of life of a temporary entity; below 0 for one that lasts.
    float GetExpiryTime() const { return expiryTime; }

    /// The entry of every hit: it may miss, and otherwise queues its damage, which lands when it falls due.
    HitFlags ApplyDamage(const DamageHit& hit);

    /// The damage falls due: through the shields and the armor onto the hull. Nothing for an entity that cannot take
    /// damage now.
    void ApplyDamageNow(Entity* dealer, float amount, bool ignoresShields, const DamageInfo& info,
                        bool canDamagePropagate = true);

    /// Each capped at its maximum.
    void AddHullPoints(float amount);
    void AddShieldPoints(float amount);

    /// Expiry and the damage on its way.
    void FastUpdate();

    /// Regeneration over the game time since the previous slow update.
    void SlowUpdate();

    /// Destruction without a killer, and by one. Only the first of either does anything.
    void Kill() { KillBy(nullptr); }
    void KillBy(Entity* killer);

    /// What the wreck is worth to the other players with a living warship at its orbit body: each of them, once,
    /// gets the price times the factor times its research into salvage.
    void AwardSalvage(float factor, const Price& price);

    // The wounds that the hull shows; only seen, and not saved.

    /// A hit that landed at the offset and facing the orientation, in the owner's own axes.
    void AddPersistentDamageEffect(const Vector3& offset, const Matrix33& orientation, float startDelay);
    void RemoveSurplusPersistentDamageEffects() { persistentDamageEffects.RemoveSurplus(GetHullPercent()); }
    void UpdatePersistentDamageEffects() { persistentDamageEffects.Update(); }
    void StopPersistentDamageEffects() { persistentDamageEffects.StopAll(); }
    const PersistentDamageEffects& GetPersistentDamageEffects() const { return persistentDamageEffects; }

    /// For an entity that leaves the galaxy: no applier names it as its dealer any more.
    void ForgetDealer(const Entity& entity);
    /// When the galaxy ends: no applier names a dealer.
    void ForgetDealers();

    /// Saved in this order; the expiry timer is summed as the time since it started.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

    /// The hull's term and each applier's sum, for the sync logs of the kinds that write them.
    void WriteSyncText(File& file);

    /// Two lines: hull, shields, mitigation and pending damage; then the highest mitigation seen.
    FixedString<256> GetDamageDebugText() const;

private:
    /// The share of a hit that a buff takes away: the one who spawned the buff takes it instead.
    void PassSharedDamage(const DamageHit& hit, float share);

    struct ShieldSplit
    {
        float shieldDamage = 0.0f;
        float rest = 0.0f;
    };

    bool CanTakeDamageNow() const;
    int GetOwnerPlayerIndex() const;
    CombatPlayers* GetPlayers() const;
    float GetResearchFactor(ResearchFloatModifierType type) const;
    float GetResearchValue(ResearchFloatModifierType type) const;

    float GetChanceToHit(const DamageHit& hit) const;
    void QueueDamage(const DamageHit& hit, HitFlags& flags);
    float ComputeDamage(const DamageHit& hit, bool& ignoresShields) const;
    ShieldSplit ShieldAbsorb(const DamageInfo& info, float amount) const;
    float ArmorReduce(float rest) const;
    float GetEffectiveHitPointsOf(float hullPoints, float shieldPoints) const;
    void GrowShieldBonus(float amount);
    void UpdateAppliers(float dt);
    void ShareExperienceForKill(int killerPlayerIndex);
    void OnDestroyedBy(Entity& dealer);
    void NotifyUnderAttack(Entity* dealer);

    /// Each hit raises a candidate notice; the game's event log keeps a running attack from flooding the player.
    void TellOfAttack(int playerIndex);

    Entity& owner;
    const DamageDefinition& definition;
    PersistentDamageEffects persistentDamageEffects;
    float currentHullPoints = 0.0f;
    float currentShieldPoints = 0.0f;
    DynamicVector<DamageApplier> damageAppliers;
    bool isDead = false;
    bool galaxyDetachFromDeadEntity = false; ///< Death has been handled; the galaxy detaches the entity.
    float shieldBonus = 0.0f;
    GameTimer expiryTimer;
    float expiryTime = -1.0f;      ///< Seconds of life of a temporary entity; below 0 for none.
    float lastTimeDamaged = -1.0f; ///< Game time; below 0 for never.
    float totalPendingDamage = 0.0f;
    float highestMitigation = 0.0f;          ///< Only shown.
    float shieldsAtHighestMitigation = 0.0f; ///< Only shown.
    bool updatingAppliers = false;
    float lastFastUpdateTime = 0.0f; ///< Game time.
    float lastSlowUpdateTime = 0.0f; ///< Game time.
};

/// The entity can be hit and has died. An entity that cannot be hit never dies.
bool IsEntityDead(Entity& entity);

/// The entity can be hit, and the damage on its way will destroy it.
bool IsEntityDoomed(Entity& entity);

/// The column of the chance-to-hit table for a target: modules and ships are hit as capital ships, strike craft by
/// their attack type; Invalid for anything else.
ChanceToHitTargetType GetChanceToHitTargetType(Entity& entity);

/// The armor of an entity that can be hit, or of the craft of a squad; Invalid for anything else.
ArmorType GetEntityArmorType(Entity& entity);

} // namespace Velk
