#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "game/entity/EntityInterface.h"
#include "game/units/weapons/records/WeaponBank.h"

#include <cstdint>
#include <optional>

namespace Velk
{

class Entity;
class Fields;
struct DamageInfo;
struct IWeaponDefinition;
struct Matrix33;
struct Vector3;
enum class ResearchFloatModifierType;

/// One weapon of a ship, a fighter or a defence: an entity of its own that holds when each of its four banks last
/// fired. Each bank fires a salvo at its target on its cooldown, one hit per gun of the bank, and shows the shots.
class IWeapon
{
public:
    /// Seconds of one slot of the muzzle sound: of the guns of a salvo, one in each slot is heard.
    static constexpr float muzzleSoundSlot = 0.17f;

    struct BankInfo
    {
        void Describe(Fields& fields);

        float lastFireTime = -1.0f; ///< Game time.
    };

    using BankTargets = FixedArray<Entity*, weaponBankCount>;

    virtual ~IWeapon() = default;

    /// Binds the weapon to its definition in the owner's definition, so that it may fire at once.
    void Init(const IWeaponDefinition& newDefinition, Entity& newOwner);

    /// Binds the weapon as Init does, leaving when its banks last fired as they were: enough to measure it.
    void Bind(const IWeaponDefinition& newDefinition, Entity& newOwner)
    {
        definition = &newDefinition;
        owner = &newOwner;
    }

    /// After a load, and whenever the owner's weapon definitions change.
    void SetDefinition(const IWeaponDefinition& newDefinition) { definition = &newDefinition; }

    const IWeaponDefinition* GetDefinition() const { return definition; }
    Entity* GetOwner() const { return owner; }
    float GetLastFireTime(WeaponBank bank) const { return banks[bank].lastFireTime; }
    float GetRandomTimeOffset() const { return randomTimeOffset; }

    // The guns of a definition, which every weapon of that definition shares.

    /// Files a gun of the owner's mesh in each bank whose arc holds its facing; a gun that faces none is reported.
    static void AssignMeshPointsToBanks(const Matrix33& rotation, const Vector3& position,
                                        const IWeaponDefinition& definition);

    /// Once every gun is filed: each bank's guns nearest the owner's bow first, and a gun at the centre for a bank that
    /// deals damage but has none.
    static void CheckBankPoints(const IWeaponDefinition& definition, Entity& owner, int weaponIndex);

    // Firing.

    /// Fires each bank that has a target, its cooldown behind it, and the target in range and in its arc. True when
    /// one of them fired at the owner's current target while it has a user target. `dealt` and `firstHit` gather the
    /// damage and the time of the first hit for the owner's debug text.
    bool Update(const BankTargets& targets, float& dealt, float& firstHit);

    /// One salvo of the bank: a hit of `info` for each of its guns, one after the other.
    void Fire(WeaponBank bank, Entity& target, float distance, const DamageInfo& info, float startDelay, float& dealt,
              float& firstHit);

    /// The target could be hit now by a bank that has guns.
    bool IsTargetInBankArc(Entity& target) const;

    // What the weapon amounts to, with research, buffs and the owner's multipliers.

    float GetRange() const;
    float GetCooldownTime() const; ///< Seconds.
    float GetBankDamage(WeaponBank bank) const;
    float GetTotalBankDamage() const;
    float GetDamagePerSecond() const;

    /// Seconds that a shot of a missile or a projectile takes to fly that far; 0 for a beam.
    float GetTravelTime(float distance) const;

    /// Seconds that a beam lasts; 0 for another type.
    float GetBeamDuration() const;

    /// Whether gun `pointIndex` (from 1) of a salvo whose guns fire `staggerDelay` seconds apart is heard.
    static bool ShouldPlayMuzzleSound(int pointIndex, float staggerDelay);

    /// "owner", the banks' last fire times and "RandomTimeOffset"; all summed.
    void DescribeState(Fields& fields);

private:
    /// What each bank's damage is multiplied by, in this order, where it counts.
    struct BankDamageFactors
    {
        std::optional<float> ownerMultiplier;
        std::optional<float> culture;
    };

    BankDamageFactors GetBankDamageFactors() const;
    float GetBankDamage(WeaponBank bank, const BankDamageFactors& factors) const;
    float GetClassResearchFactor(ResearchFloatModifierType type) const;
    bool IsInBankArc(WeaponBank bank, Entity& target) const;

    const IWeaponDefinition* definition = nullptr;
    EnumArray<WeaponBank, BankInfo> banks;
    float randomTimeOffset = -1.0f; ///< Seconds before the first gun of every salvo.
    Entity* owner = nullptr;
};

/// The distance between the nearest sides of two entities, at least 0.
float GetGapBetweenEntities(Entity& a, Entity& b);

} // namespace Velk
