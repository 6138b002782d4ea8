#pragma once

// A ship of the tests of combat, made of the combat parts and little else, registered for the frigate type so that it
// reads the game's frigate definitions; and players whose relations, research and race the tests choose.

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRelease.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/player/records/Price.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IStats.h"
#include "game/units/ships/IExperience.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace Velk
{

class TestCombatant final : public Entity,
                            public IArchive,
                            public ICheckSum,
                            public ISpatial,
                            public ISpatialModification,
                            public IChild,
                            public IPlayerOwned,
                            public IDamage,
                            public IAttacker,
                            public IBuffContainer,
                            public IExperience,
                            public IStats,
                            public IWeaponOwner,
                            public IRelease
{
public:
    using Definition = FrigateDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IAttacker, IChild, IDamage, IExperience, IPlayerOwned, IRelease,
                                  ISpatial, ISpatialModification, IStats, IWeaponOwner>;

    explicit TestCombatant(const FrigateDef& definition);

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    bool CanRegenerate() override { return mayRegenerate; }
    float GetBaseMaxHullPoints() const override { return maxHullPoints; }
    float GetBaseMaxShieldPoints() const override { return maxShieldPoints; }
    float GetBaseHullPointRestoreRate() const override { return hullRestoreRate; }
    float GetBaseShieldPointRestoreRate() const override { return shieldRestoreRate; }
    float GetBaseArmorPoints() const override { return armorPoints; }
    float GetMaxMitigation() const override { return maxMitigation; }
    float GetExperiencePointsForDestroying() const override { return experienceForDestroying; }
    void OnDeath(Entity* killer) override { deaths.push_back(killer); }
    void UpdateDying(float dt) override;
    bool UsesPersistentDamageEffects() const override { return false; }

    void UpdateAITarget(EntityList* candidates) override { ChooseAITarget(candidates); }
    AttackType GetPrimaryAttackType() const override { return primaryAttackType; }
    bool CanUseSecondaryTargets() const override { return true; }

    void AddExperience(float amount) override { experience = float(double(experience) + amount); }

    float GetCooldownMultiplier() const override { return cooldownMultiplier; }
    float GetDamageMultiplier() const override { return damageMultiplier; }

    /// Its weapons leave with it.
    void Release() override { DestroyWeapons(); }

    /// At `x` along the x axis, and `z` along the z axis, facing along +z.
    void PlaceAt(float x, float z = 0.0f);

    GalaxyBasis basis;
    float radius = 0.0f;
    float maxHullPoints = 1000.0f;
    float maxShieldPoints = 200.0f;
    float hullRestoreRate = 2.0f;
    float shieldRestoreRate = 4.0f;
    float armorPoints = 5.0f;
    float maxMitigation = 0.3f;
    float experienceForDestroying = 30.0f;
    bool mayRegenerate = true;
    AttackType primaryAttackType = AttackType::Invalid;
    float cooldownMultiplier = 1.0f;
    float damageMultiplier = 1.0f;

    /// It answers for its buffs only when this is set before it joins; they are not saved.
    bool carriesBuffs = false;

    float experience = 0.0f;
    int dyingUpdates = 0;
    int dyingUpdatesToRemoval = 3; ///< The death sequence ends after that many updates.

    // What the hooks saw; not saved.
    std::vector<Entity*> deaths;

protected:
    void* FindInterface(EntityInterface feature) override
    {
        if (feature == EntityInterface::IBuffContainer)
            return carriesBuffs ? static_cast<IBuffContainer*>(this) : nullptr;
        return Answers::FindVarying(*this, feature);
    }
};

/// Players 0 to 9, enemies of one another unless made friends, who detect everything that they are told to.
class TestPlayers final : public CombatPlayers
{
public:
    bool IsEnemyEntity(int playerIndex, Entity& entity) const override;
    bool IsAtPeaceWith(int playerIndex, int otherPlayerIndex) const override;
    bool IsEntityDetected(int playerIndex, Entity& entity) const override;
    const EntityList* GetEnemyTargetsAt(int playerIndex, Entity& orbitBody) const override;
    float GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const override;
    const PlayerShieldData& GetShieldData(int playerIndex) const override { return shields[playerIndex]; }
    bool IsUnitAIControlActive(int playerIndex) const override { return computers.contains(playerIndex); }

    void RecordEntityDestroyed(Entity& victim, Entity* killer) override { destroyed.emplace_back(&victim, killer); }
    void CollectBounty(int playerIndex, Entity& victim) override { bounties.emplace_back(playerIndex, &victim); }
    void PaySalvage(int playerIndex, const Price& salvage) override { salvages.emplace_back(playerIndex, salvage); }
    void NotifyEntityDestroyed(Entity& victim, int killerPlayerIndex) override
    {
        notified.emplace_back(&victim, killerPlayerIndex);
    }
    void ApplyHappinessPenalty(int playerIndex, int towardsPlayerIndex, int angerKind) override
    {
        anger.push_back({playerIndex, towardsPlayerIndex, angerKind});
    }

    void MakeFriends(int a, int b);

    std::set<std::pair<int, int>> friends;
    std::set<int> computers; ///< Players whose units the computer commands.
    std::set<std::pair<int, Entity*>> undetected;
    std::map<std::pair<int, ResearchFloatModifierType>, float> research;
    std::array<PlayerShieldData, 10> shields;
    EntityList enemyTargets;

    std::vector<std::pair<Entity*, Entity*>> destroyed;
    std::vector<std::pair<int, Entity*>> bounties;
    std::vector<std::pair<int, Price>> salvages;
    std::vector<std::pair<Entity*, int>> notified;
    std::vector<std::array<int, 3>> anger;
};

/// Registers the combatant for the frigate type. Call it before the definitions are loaded.
void AddTestCombatantClass();

} // namespace Velk
