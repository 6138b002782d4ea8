#pragma once

// A ship class for the tests of orders and the order AI, registered in place of the game's capital ships. Its movement
// is a plain queue of legs that takes a fixed number of updates per leg, so that tests can tell when a move is over.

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
                       public IOrder
{
public:
    using Definition = CapitalShipDef;
    using Answers =
        EntityAnswers<IArchive, ICheckSum, IChild, IDamage, IHyperspace, IMove, ISpatial, ISpatialModification, IOrder>;

    /// One of the game's capital ships, whose type the tests give this class.
    static constexpr std::string_view definitionName = "CapitalShipTechBattleship";

    /// A leg is over after this many updates of the movement.
    static constexpr int updatesPerLeg = 3;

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

    void Update() override;
    void Stop() override;
    const MoveSegment* GetFrontSegment() const override { return legs.IsEmpty() ? nullptr : &legs.Front(); }
    const MoveSegment* GetHyperspaceSegment() const override;
    Matrix33 GetFinalOrientation() const override { return finalOrientation; }
    int RequestPath(Entity* target, bool reportRefusal, bool allowHostile) override;
    float GetArrivalRadius(Entity* target) override;
    void AddGoToTargetSegment(Entity* target, bool acceptCloser, float tolerance, bool follow, bool clearFirst,
                              bool startNow) override;
    void AddGoToPositionSegment(Entity* target, const Vector3& offset) override;
    void AddExitGravityWellSegment(Entity* orbitBody, Entity* jumpTarget) override;
    void AddHyperspaceSegment(Entity* source, Entity* target, bool travelThroughWormhole, bool startNow) override;
    void AddFaceDirectionSegment(const Vector3& direction) override;
    void ConvertFrontToGoThru() override;
    void ClearAndLeaveHyperspace() override;
    void DropSegmentsInvolving(Entity& entity) override;

    GalaxyBasis basis;
    float radius = 10.0f;
    PooledList<MoveSegment, 1000> legs;
    int legUpdates = 0; ///< How often the front leg has been worked.
    Matrix33 finalOrientation;

    // Saved neither; what the tests set up and what they watch.
    Entity* unreachable = nullptr; ///< RequestPath refuses this target.
    int moveUpdates = 0;
    int stops = 0;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    void AddLeg(const MoveSegment& leg, bool clearFirst);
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

/// A galaxy of test ships and of test nodes that stand for planets.
class ShipTest : public GalaxyTest
{
protected:
    ShipTest();

    TestShip& MakeShip();

    /// A planet and an orbit body, as far as the tree and the orders can tell.
    TestNode& MakePlanet();
};

} // namespace Velk
