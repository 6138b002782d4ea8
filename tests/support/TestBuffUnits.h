#pragma once

// A unit of the tests of buffs, made of the features that buff actions change, registered for the frigate type so that
// it reads the game's frigate definitions.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/IFrigate.h"

namespace Velk
{

/// It carries buffs, has a hull of 1000 points, shields of 200, no armor, antimatter of 500 that does not restore of
/// itself, a mass of the definition's, a place and an owner, a queue of moves that it does not follow of itself,
/// attacks and takes orders. As a frigate, it remembers the level at which it was set up new.
class TestBuffUnit final : public Entity,
                           public IArchive,
                           public ICheckSum,
                           public IAntiMatterPool,
                           public IAttacker,
                           public IBuffContainer,
                           public IChild,
                           public IDamage,
                           public IFrigate,
                           public IMove,
                           public IOrder,
                           public IPlayerOwned,
                           public IRigidBody,
                           public ISpatial,
                           public ISpatialModification
{
public:
    using Definition = FrigateDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IAntiMatterPool, IAttacker, IBuffContainer, IChild, IDamage,
                                  IMove, IOrder, IPlayerOwned, IRigidBody, ISpatial, ISpatialModification>;

    static constexpr float maxHullPoints = 1000.0f;
    static constexpr float maxShieldPoints = 200.0f;
    static constexpr float maxAntiMatter = 500.0f;

    explicit TestBuffUnit(const FrigateDef& definition);

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    float GetBaseMaxAntiMatter() const override { return maxAntiMatter; }
    float GetBaseAntiMatterRestoreRate() const override { return 0.0f; }
    bool CanRestoreAntiMatter() override { return false; }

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

    void UpdateAITarget(EntityList* candidates) override { ChooseAITarget(candidates); }
    AttackType GetPrimaryAttackType() const override { return AttackType::AntiMedium; }
    bool CanUseSecondaryTargets() const override { return true; }

    /// Of the player, filled up, and of the level.
    void SetupNewFrigate(int weaponLevel, int playerIndex) override;

    /// At `x` along the x axis.
    void PlaceAt(float x);

    GalaxyBasis basis;
    float radius = 10.0f;
    int setupLevel = -1; ///< The weapon level of `SetupNewFrigate`; -1 before it.

    /// The kind of ship that it stands for, a frigate or a fighter. As a frigate it answers with its frigate part; any
    /// other kind it answers with itself, and nothing reaches that kind's features through it.
    EntityInterface kind = EntityInterface::IFrigate;

protected:
    void* FindInterface(EntityInterface feature) override
    {
        if (feature == EntityInterface::IFrigate)
            return kind == feature ? static_cast<IFrigate*>(this) : nullptr;
        return feature == kind ? this : Answers::FindVarying(*this, feature);
    }
};

/// Registers the unit for the frigate type. Call it before the definitions are loaded.
void AddTestBuffUnitClass();

} // namespace Velk
