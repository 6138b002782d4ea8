#pragma once

// A galaxy in which small units own abilities and antimatter, carry buffs, fight and take orders, at an orbit body of
// the test nodes, with players whose relations the tests choose and ability files written beside the game's data.

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/bodies/PlanetConnectionDef.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IAttackerDefinition.h"
#include "game/units/combat/IDamage.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestCombatants.h"
#include "tests/support/TestNodes.h"

#include <initializer_list>
#include <string>

namespace Velk
{

/// Owns the abilities that `slots` names when it is made and a pool of 100 antimatter that restores 4 a second; has a
/// hull of 1000 and shields of 200 that never restore, fights and takes orders. What else it is (a capital ship, a
/// frigate, a star) is chosen with `MakeKind`, which only the query answers; as a planet module it answers with a
/// module part of its own, a cannon that is not yet built.
class TestCaster final : public Entity,
                         public IAbilityContainer,
                         public IAntiMatterPool,
                         public IArchive,
                         public IAttacker,
                         public IBuffContainer,
                         public ICheckSum,
                         public IChild,
                         public IDamage,
                         public IOrder,
                         public IPlayerOwned,
                         public ISpatial,
                         public ISpatialModification
{
public:
    using Definition = PlanetConnectionDef;
    using Answers = EntityAnswers<IAbilityContainer, IAntiMatterPool, IArchive, IAttacker, IBuffContainer, IChild,
                                  ICheckSum, IDamage, IPlayerOwned, ISpatial, ISpatialModification, IOrder>;

    static constexpr float maxHullPoints = 1000.0f;
    static constexpr float maxShieldPoints = 200.0f;

    /// What the next caster's definition names, slot by slot.
    static inline IAbilityContainerDefinition slots;

    explicit TestCaster(const PlanetConnectionDef& definition);

    void MakeKind(EntityInterface kind) { kinds[kind] = true; }
    IPlanetModule& GetModulePart() { return modulePart; }

    float GetBaseMaxAntiMatter() const override { return maxAntiMatter; }
    float GetBaseAntiMatterRestoreRate() const override { return 4.0f; }
    bool CanRestoreAntiMatter() override { return canRestore; }

    void UpdateAITarget(EntityList* candidates) override { ChooseAITarget(candidates); }
    AttackType GetPrimaryAttackType() const override { return AttackType::AntiMedium; }
    bool CanUseSecondaryTargets() const override { return true; }

    bool CanRegenerate() override { return false; }
    float GetBaseMaxHullPoints() const override { return maxHullPoints; }
    float GetBaseMaxShieldPoints() const override { return maxShieldPoints; }
    float GetBaseHullPointRestoreRate() const override { return 0.0f; }
    float GetBaseShieldPointRestoreRate() const override { return 0.0f; }
    float GetBaseArmorPoints() const override { return 0.0f; }
    float GetMaxMitigation() const override { return 0.0f; }
    float GetExperiencePointsForDestroying() const override { return 0.0f; }
    void OnDeath(Entity*) override {}
    void UpdateDying(float) override {}
    bool UsesPersistentDamageEffects() const override { return false; }

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    /// At `x` along the x axis.
    void PlaceAt(float x);

    /// The ability of the slot; fails the test for an empty one.
    IAbility& AbilityAt(int slot);

    GalaxyBasis basis;
    float radius = 10.0f;
    float maxAntiMatter = 100.0f;
    bool canRestore = true;

protected:
    void* FindInterface(EntityInterface feature) override;

private:
    static inline const IAttackerDefinition attackerDefinition;
    static inline const DamageDefinition damageDefinition;
    static const IPlanetModuleDefinition& GetCannonDefinition();

    IAbilityContainerDefinition ownSlots;
    EnumArray<EntityInterface, bool> kinds = {};
    IPlanetModule modulePart;
};

/// The text of an ability file: the action's lines, then the ability's from "levelSourceType" on.
std::string AbilityFile(const std::string& action, const std::string& terms);

/// A table of one value at each level.
std::string AbilityLevelTable(const std::string& label, float level0, float level1, float level2);

class AbilityFixture : public GalaxyTest
{
protected:
    AbilityFixture();
    ~AbilityFixture() override;

    /// A caster at the orbit body whose slots hold the abilities named, in order, owned by the player (-1 for none),
    /// at `x` along the x axis.
    TestCaster& CreateCaster(std::initializer_list<const char16_t*> abilities, int player = -1, float x = 0.0f);

    /// Applies the test buff that carries the bool modifier of the name; it takes effect on the first buff pass after
    /// the tick in which it was applied.
    static void GiveFlag(TestCaster& carrier, const char* flag);

    /// Players 0 to 2, whose relations `players` holds: enemies of one another unless made friends.
    static constexpr int playerCount = 3;
    Entity& GetPlayer(int index);

    TestPlayers players;
    TestNode* orbitBody = nullptr;
};

} // namespace Velk
