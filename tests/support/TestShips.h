#pragma once

// A ship class for the tests of orders and the order AI, registered in place of the game's capital ships. It moves by
// the real movement feature, but nothing steers it: a test ends a leg by setting the ship physics' done flags.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/galaxy/GalaxyTick.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestNodes.h"

#include <string_view>

namespace Velk
{

class Galaxy;

/// Something that takes orders, moves, jumps and dies.
class TestShip final : public Entity,
                       public IArchive,
                       public ICheckSum,
                       public ISpatial,
                       public ISpatialModification,
                       public IChild,
                       public IDamage,
                       public IHyperspace,
                       public IMove,
                       public IShipPhysics,
                       public IOrder
{
public:
    using Definition = CapitalShipDef;
    using Answers = EntityAnswers<IArchive, ICheckSum, IChild, IDamage, IHyperspace, IMove, IShipPhysics, ISpatial,
                                  ISpatialModification, IOrder>;

    /// One of the game's capital ships, whose type the tests give this class.
    static constexpr std::string_view definitionName = "CapitalShipTechBattleship";

    explicit TestShip(const CapitalShipDef& definition);

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    bool CanRegenerate() override { return false; }
    float GetBaseMaxHullPoints() const override { return 0.0f; }
    float GetBaseMaxShieldPoints() const override { return 0.0f; }
    float GetBaseHullPointRestoreRate() const override { return 0.0f; }
    float GetBaseShieldPointRestoreRate() const override { return 0.0f; }
    float GetBaseArmorPoints() const override { return 0.0f; }
    float GetMaxMitigation() const override { return 0.0f; }
    float GetExperiencePointsForDestroying() const override { return 0.0f; }
    void OnDeath(Entity*) override {}
    void UpdateDying(float) override {}
    bool UsesPersistentDamageEffects() const override { return false; }

    float GetArrivalDistance() const override { return 0.25f * radius; }

    /// Ends the current leg as the steering would on arrival.
    void Arrive() { SetDone(true, true); }

    GalaxyBasis basis;
    float radius = 10.0f;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Runs the fast order update of every order holder on every tick, where the game's AI schedule spreads them.
class TestOrderPass final : public GalaxyPass
{
public:
    explicit TestOrderPass(Galaxy& galaxy) : galaxy(galaxy) {}

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    Galaxy& galaxy;
};

/// Registers TestShip for the capital-ship type. Call it before anything of that type is made.
void AddTestShipClasses();

/// A galaxy of test ships and of test nodes that stand for planets, all in the gravity well of one orbit body.
class ShipTest : public GalaxyTest
{
protected:
    ShipTest();

    /// At the orbit body.
    TestShip& MakeShip();

    /// A planet at the orbit body, as far as the tree and the orders can tell.
    TestNode& MakePlanet();

    /// The orbit body of the ships and planets.
    TestNode& GetWell();

private:
    TestNode* well = nullptr;
};

} // namespace Velk
