#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedArray.h"
#include "game/abilities/buffs/records/BuffEffectAttachInfo.h"
#include "game/abilities/buffs/records/BuffEntityBoolModifierType.h"
#include "game/abilities/buffs/records/BuffEntityModifierType.h"
#include "game/abilities/buffs/records/BuffOverTimeAction.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/units/combat/records/DamageInfo.h"
#include "game/units/weapons/records/WeaponClassType.h"

#include <cstdint>
#include <span>

namespace Velk
{

class DebugTextRender;
class Entity;
class EntityDefName;
class Fields;
class IBuff;
class Mesh;

/// The buffs that an entity carries: it applies them by their reapply rule, passes the entity's events to them, sums
/// the modifiers of those that have started and answers whether they disable one of the entity's functions. Every
/// quantity that a buff changes is read through it.
class IBuffContainer
{
public:
    /// Groups of mesh points where buff effects attach: "Above", "Aura", "Center", then "Ability-0" to "Ability-9".
    static constexpr int attachGroupCount = 13;
    static constexpr int maxAttachPointsPerGroup = 25;

    /// Entry 0 sums the contributions that are not negative, entry 1 the negative ones.
    struct BuffFloatPerConstraint : FixedArray<float, 2>
    {
    };

    explicit IBuffContainer(Entity& owner);
    IBuffContainer(const IBuffContainer&) = delete;
    IBuffContainer& operator=(const IBuffContainer&) = delete;
    virtual ~IBuffContainer();

    Entity& GetEntity() const { return owner; }

    /// The groups of the mesh in place of any that were set up before.
    void SetupAttachPoints(const Mesh& mesh);
    void ClearAttachPoints();

    // Buffs.

    /// Creates a Buff entity of the definition on this entity, unless the reapply rule keeps an older one.
    void ApplyBuff(const EntityDefName& buffDefName, Entity* firstSpawner, Entity* firstSpawnerPlayerOwner,
                   Entity* lastSpawner, Entity* target, int level, float range, float startDelay);

    /// Takes the buff out of the list, once; `RemoveBuffFromLists` out of the carried and then the new buffs.
    void RemoveBuff(Entity& buff, EntityList& list);
    void RemoveBuffFromLists(Entity& buff);

    void RemoveBuffOfType(const EntityDefName& buffDefName);
    void RemoveAllBuffs(bool detach);

    /// The carrier leaves the game: its buffs, carried or new, go with it silently while it is still whole, and none
    /// keeps it as its owner.
    void DetachAllBuffs();
    void InterruptBuffs(bool isUltimate);
    void EndChannellingBuffs();

    /// The buff pass.
    void UpdateBuffs(float elapsedSeconds);

    /// The galaxy's end of the tick: the buffs applied during it join the carried ones.
    void ActivateNewBuffs();

    void RecalcModifiers();

    /// The entity leaves the game: no buff keeps it as a spawner or target.
    void ClearEntityReferences(Entity& entity);
    /// When the galaxy ends: the buffs refer to no spawner and no target.
    void ClearAllEntityReferences();

    // Queries.

    Entity* FindBuffOfType(const EntityDefName& buffDefName) const;
    Entity* FindBuffOfTypeFromPlayer(const EntityDefName& buffDefName, Entity* player) const;
    Entity* FindBuffWithEntityModifier(BuffEntityModifierType modifierType) const;
    Entity* FindModuleConstructionBuff() const;
    bool HasChannellingBuff() const;
    bool HasInterruptableBuff() const;
    bool IsPhaseGateEndPointForPlayer(Entity* player) const;
    float GetEntityModifierSumFromPlayer(BuffEntityModifierType modifierType, Entity* player, bool capAtOne) const;
    float GetOverTimeValueOfKind(BuffOverTimeAction::ValueKind kind) const;

    /// The factor of the summed modifier s: 1 + s, or 1 / (1 - s) when s is negative.
    float GetModifierScalar(BuffEntityModifierType modifierType) const;
    bool GetBoolModifier(BuffEntityBoolModifierType boolModifierType) const;
    const BuffFloatPerConstraint& GetFloatModifier(BuffEntityModifierType modifierType) const;

    bool AreAbilitiesDisabled();
    bool AreWeaponsDisabled();
    bool IsConstructionDisabled();
    bool IsModuleFunctionalityDisabled();
    bool IsPhaseJumpDisabled();
    bool AreLinearEnginesDisabled();
    bool AreAngularEnginesDisabled();
    bool IsRegenerationDisabled();

    /// The mesh point index of the selected group's first point, or its n-th; -1 for none.
    int GetAttachPoint(const BuffEffectAttachInfo& attachInfo) const;
    int GetAttachPointAt(const BuffEffectAttachInfo& attachInfo, int n) const;
    /// 0 for a group outside the 13.
    int GetAttachPointCount(const BuffEffectAttachInfo& attachInfo) const;
    /// The mesh point indexes of a group, in the mesh's order; none for a group outside the 13.
    std::span<const int> GetAttachGroup(int group) const;

    const EntityList& GetBuffs() const { return buffs; }
    const EntityList& GetNewBuffs() const { return newBuffs; }
    const EntityList& GetWeaponPassiveBuffs() const { return weaponPassiveBuffs; }
    const EntityList& GetProxySensorPlayers() const { return proxySensorPlayers; }
    EntityList& GetProxyHyperspaceDetectorPlayers() { return proxyHyperspaceDetectorPlayers; }
    bool GetCachedPlayerOrbitBodyInfoState() const { return cachedPlayerOrbitBodyInfoState; }

    // Events, passed to the buffs in list order.

    void OnAbilityUsed();
    void OnDamageTaken(Entity* damageSource, float hullDamage, float shieldDamage, float incomingDamage, bool flag,
                       const DamageInfo& damageInfo);
    void OnWeaponFired(WeaponClassType weaponClass, float timeToImpact, Entity* target);
    void OnOwnerDeath(Entity* killer);
    void OnEnteredHyperspace();
    void OnExitedHyperspace();

    // Presentation.

    /// Once a frame while the entity is drawn: the buffs' lasting effects run on.
    void UpdateBuffEffects();
    void StopBuffEffects();

    /// "numBuffs:%d", then the buffs by definition and level, three to a line.
    void GetDebugText(DebugTextRender& debugText) const;

    /// "buffs", the three player and buff lists, then "cachedPlayerOrbitBodyInfoState". The sums are not saved; they
    /// sum as their bit patterns.
    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    /// The sums of the started buffs' modifiers and the lists that follow from them, made afresh.
    void SumModifiers();

    /// Ends a buff by an action or a rule: its finish actions run, its effects stop and it leaves at the flush.
    void EndBuff(Entity& buff);
    void QueueRemoval(Entity& buff);
    void OnBuffStarted(IBuff& buff);
    void OnBuffEnded(IBuff& buff);

    /// The player of a buff that stops a module working sees its research fields anew as the buff starts and ends.
    void RefreshDisablerResearch(const IBuff& buff);

    /// A body that carries a proxy sensor's buff is seen by that buff's player as it is now.
    void RefreshProxySensorView(Entity& player);

    /// After the sums are made: the players' views at the orbit body reclassify the entity when it has become, or
    /// ceased to be, both capturable and undamageable.
    void UpdateCachedPlayerOrbitBodyInfoState();
    bool IsImmune() const;

    /// A copy of the carried buffs for a walk, which an action may change under it.
    EntityList SnapshotBuffs(const EntityList& list) const { return list; }
    bool IsStillCarried(Entity& buff) const;

    Entity& owner;
    /// The points of every group, one group after another: a group begins where the one before it ends. A mesh
    /// carries a handful, and thousands of entities carry buffs.
    DynamicVector<int> attachPoints;
    FixedArray<std::uint16_t, attachGroupCount> attachGroupEnds = {};
    EntityList buffs;
    EntityList newBuffs;
    EntityList weaponPassiveBuffs;
    EntityList proxySensorPlayers;
    EntityList proxyHyperspaceDetectorPlayers;
    EnumArray<BuffEntityModifierType, BuffFloatPerConstraint> floatModifiers = {};
    EnumArray<BuffEntityBoolModifierType, bool> boolModifiers = {};
    bool cachedPlayerOrbitBodyInfoState = false;
};

// The modifiers of an entity's buffs, for code that holds the entity rather than its container: each answers the
// neutral value for no entity or one without buffs.

/// The two sums of a modifier of the entity's buffs together; 0 without buffs.
float GetBuffModifierSum(Entity* entity, BuffEntityModifierType modifierType);

/// The factor of a modifier of the entity's buffs; 1 without buffs.
float GetBuffModifierScalar(Entity* entity, BuffEntityModifierType modifierType);

/// Whether a buff of the entity sets the flag; false without buffs.
bool HasBuffBoolModifier(Entity* entity, BuffEntityBoolModifierType modifierType);

/// Whether the entity matches the definition name: by definition index when both are known, else by name.
bool DoesBuffMatch(const IBuff& buff, const EntityDefName& buffDefName);

} // namespace Velk
