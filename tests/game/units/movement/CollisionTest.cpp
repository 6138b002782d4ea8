#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/galaxy/systems/DynamicsSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "tests/support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

/// What a hull stands for: the collision rules tell these apart.
enum class Kind
{
    Ship,        ///< Can move.
    CapitalShip, ///< Can move, and frigates do not push it.
    Frigate,     ///< Can move.
    Asteroid,    ///< Cannot move.
    Planet,      ///< Cannot move; spheres alone decide its collisions.
};

/// A collidable entity outside any galaxy, with a cube for a mesh. A mover counts as moving once a leg is queued.
class Hull final : public Entity,
                   public IChild,
                   public ICollidable,
                   public IHyperspace,
                   public IMesh,
                   public IMove,
                   public ISpatial,
                   public ISpatialModification
{
public:
    using Answers = EntityAnswers<IChild, ICollidable, IHyperspace, IMesh, IMove, ISpatial, ISpatialModification>;

    Hull(const CapitalShipDef& definition, Kind kind, float x, float radius, float halfSize,
         const Vector3& boxCentre = {})
        : Entity(definition), IChild(AsEntity()), ICollidable(AsEntity()), IHyperspace(AsEntity()), IMove(AsEntity()),
          kind(kind), radius(radius), mesh(StringView(u"hull"), CubeOf(halfSize, boxCentre))
    {
        basis.position.sectorPosition = {50000.0f + x, 50000.0f, 50000.0f};
    }

    float X() const { return basis.position.sectorPosition.x - 50000.0f; }

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    Mesh* GetMesh() const override { return halfSize() > 0.0f ? &mesh : nullptr; }
    Mesh* GetMeshForRender() override { return GetMesh(); }
    bool ShouldRenderMesh(const GalaxyViewCamera&) const override { return false; }

    /// A turn on the spot is enough for a mover to count as moving.
    void Queue() { AddSegment(MakeTurn(), false, false); }

    Kind kind;
    float radius;
    GalaxyBasis basis;
    mutable Mesh mesh;

protected:
    void* FindInterface(EntityInterface feature) override
    {
        // Only whether these are answered counts here.
        if ((feature == EntityInterface::ICapitalShip && kind == Kind::CapitalShip) ||
            (feature == EntityInterface::IFrigate && kind == Kind::Frigate) ||
            (feature == EntityInterface::IPlanet && kind == Kind::Planet))
            return this;
        if (feature == EntityInterface::IMove && (kind == Kind::Asteroid || kind == Kind::Planet))
            return nullptr;
        return Answers::FindVarying(*this, feature);
    }

private:
    MoveSegment MakeTurn()
    {
        MoveSegment turn;
        turn.owner = this;
        turn.faceDirection = true;
        return turn;
    }

    float halfSize() const { return mesh.GetData().boxHalfSize.x; }

    static MeshData CubeOf(float halfSize, const Vector3& centre)
    {
        MeshData data;
        data.boxCenter = centre;
        data.boxHalfSize = {halfSize, halfSize, halfSize};
        return data;
    }
};

/// A star that holds the hulls of its gravity well.
class Well final : public Entity, public IChild, public IOrbitBody, public IParent, public ISpatial
{
public:
    using Answers = EntityAnswers<IChild, IOrbitBody, IParent, ISpatial>;

    Well(const CapitalShipDef& definition, const IOrbitBodyDefinition& bodyDefinition)
        : Entity(definition), IChild(AsEntity()), IOrbitBody(AsEntity(), bodyDefinition), IParent(AsEntity())
    {}

    float GetMainViewIconChildrenRadius() const override { return 0.0f; }
    float GetVisibilityRadius() const override { return 0.0f; }
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return 0.0f; }

    GalaxyBasis basis;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// A capital ship with no mesh that drifts at a set velocity and turns at its physics' rate, for its bubble.
class Drifter final : public Entity,
                      public IChild,
                      public ICollidable,
                      public IHyperspace,
                      public IMove,
                      public IRigidBody,
                      public IShipPhysics,
                      public ISpatial
{
public:
    using Answers = EntityAnswers<IChild, ICollidable, IHyperspace, IMove, IRigidBody, IShipPhysics, ISpatial>;

    Drifter(const CapitalShipDef& definition, float x, float speed)
        : Entity(definition), IChild(AsEntity()), ICollidable(AsEntity()), IHyperspace(AsEntity()), IMove(AsEntity()),
          IRigidBody(AsEntity(), definition.rigidBody), IShipPhysics(AsEntity(), definition.shipPhysics)
    {
        basis.position.sectorPosition = {50000.0f + x, 50000.0f, 50000.0f};
        SetLinearVelocity({speed, 0.0f, 0.0f});
        Integrate(0.0f);
    }

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return 10.0f; }
    float GetArrivalDistance() const override { return 0.0f; }

    GalaxyBasis basis;

protected:
    void* FindInterface(EntityInterface feature) override
    {
        if (feature == EntityInterface::ICapitalShip)
            return this; // only whether it is answered counts here
        return Answers::FindVarying(*this, feature);
    }
};

class CollisionTest : public EngineTest
{
protected:
    Hull& Make(Kind kind, float x, float radius = 10.0f, float halfSize = 10.0f)
    {
        hulls.EmplaceBack(std::make_unique<Hull>(definition, kind, x, radius, halfSize));
        Hull& hull = *hulls[hulls.GetCount() - 1];
        hull.UpdateBounds();
        return hull;
    }

    CapitalShipDef definition;
    DynamicVector<std::unique_ptr<Hull>> hulls;
};

TEST_F(CollisionTest, AMoverAndWhatItRunsIntoShareThePushUnlessTheOtherHoldsStill)
{
    // Radii of 10 and cubes of 20 whose centres lie 10 apart overlap by 10, along x.
    struct Case
    {
        const char* name;
        Kind moverKind;
        Kind otherKind;
        bool otherJumping;
        float moverX;
        float otherX;
    };
    const Case cases[] = {
        {"two ships", Kind::Ship, Kind::Ship, false, -5.0f, 15.0f},
        {"a frigate against a capital ship", Kind::Frigate, Kind::CapitalShip, false, -10.0f, 10.0f},
        // The frigate does not hold still against the capital ship, which so takes half; the capital ship does
        // against the frigate, which so takes the whole.
        {"a capital ship against a frigate", Kind::CapitalShip, Kind::Frigate, false, -5.0f, 20.0f},
        {"a ship against one in a jump", Kind::Ship, Kind::Ship, true, -10.0f, 10.0f},
        {"a ship against an asteroid", Kind::Ship, Kind::Asteroid, false, -10.0f, 10.0f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Hull& mover = Make(test.moverKind, 0.0f);
        Hull& other = Make(test.otherKind, 10.0f);
        if (test.otherJumping)
            other.SetState(HyperspaceState::Hyperspace);

        DynamicsSystem::CollidePair(mover, other);
        EXPECT_FLOAT_EQ(mover.X(), test.moverX);
        EXPECT_FLOAT_EQ(other.X(), test.otherX);
    }
}

TEST_F(CollisionTest, AShipsBoxTurnsWithTheShipEachTimeItIsMadeAgain)
{
    // The mesh's box lies 5 ahead of the ship; a quarter turn about the up axis takes ahead from +z to +x.
    Hull hull(definition, Kind::Ship, 0.0f, 10.0f, 10.0f, {0.0f, 0.0f, 5.0f});
    const Matrix33 quarterTurn = Matrix33::FromAxisAngle(Vector3::UnitY(), 0.0f, 1.0f);
    struct Case
    {
        const char* name;
        Matrix33 orientation;
        Vector3 centre;
    };
    const Case cases[] = {
        {"unturned", Matrix33(), {0.0f, 0.0f, 5.0f}},
        {"turned", quarterTurn, {5.0f, 0.0f, 0.0f}},
        {"turned again, unchanged", quarterTurn, {5.0f, 0.0f, 0.0f}},
        {"turned back", Matrix33(), {0.0f, 0.0f, 5.0f}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        hull.basis.rotation = test.orientation;
        hull.UpdateBox();
        EXPECT_EQ(hull.GetBox().axes, test.orientation);
        EXPECT_EQ(hull.GetBox().center, test.centre);
        EXPECT_EQ(hull.GetBox().halfExtents, Vector3(10.0f, 10.0f, 10.0f));
    }
}

TEST_F(CollisionTest, APlanetPushesOutAlongTheLineOfCentresWithoutItsBox)
{
    // A radius of 10 at 100 from a planet of radius 100 overlaps it by 10; the planet has no box at all.
    Hull& ship = Make(Kind::Ship, 0.0f);
    Hull& planet = Make(Kind::Planet, 100.0f, 100.0f, 0.0f);

    Vector3 normal;
    Vector3 push;
    ASSERT_TRUE(ICollidable::TestCollision(ship, planet, normal, push));
    EXPECT_EQ(normal, Vector3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(push, Vector3(10.0f, 0.0f, 0.0f));

    DynamicsSystem::CollidePair(ship, planet);
    EXPECT_FLOAT_EQ(ship.X(), -10.0f);
    EXPECT_FLOAT_EQ(planet.X(), 100.0f);
}

TEST_F(CollisionTest, OverlappingSpheresCollideOnlyWhereTheBoxesOverlapToo)
{
    // Radii of 20 overlap at 30 apart, but cubes of half size 5 lie 20 apart.
    Hull& thin = Make(Kind::Ship, 0.0f, 20.0f, 5.0f);
    Hull& other = Make(Kind::Ship, 30.0f, 20.0f, 5.0f);
    Vector3 normal;
    Vector3 push;
    EXPECT_FALSE(ICollidable::TestCollision(thin, other, normal, push));

    // Spheres that are apart never collide, whatever the boxes say.
    Hull& wide = Make(Kind::Ship, 100.0f, 5.0f, 30.0f);
    Hull& near = Make(Kind::Ship, 120.0f, 5.0f, 30.0f);
    EXPECT_FALSE(ICollidable::TestCollision(wide, near, normal, push));
}

TEST_F(CollisionTest, CoincidentCentresPartAlongTheOthersForwardAxis)
{
    Hull& ship = Make(Kind::Ship, 0.0f);
    Hull& planet = Make(Kind::Planet, 0.0f, 50.0f, 0.0f);
    Vector3 normal;
    Vector3 push;
    ASSERT_TRUE(ICollidable::TestCollision(ship, planet, normal, push));
    EXPECT_EQ(normal, Vector3(0.0f, 0.0f, -1.0f));
    EXPECT_EQ(push, Vector3(0.0f, 0.0f, 60.0f));
}

TEST_F(CollisionTest, AMoverWithoutAMeshStillLooksAheadAlongItsPath)
{
    // A leg 500 ahead along x: the path's sphere has its centre 250 ahead and a radius of 260, the capsule a radius
    // of 10. A planet of radius 50 on the path meets the capsule; one 200 off it lies within the sphere but 140 clear
    // of the capsule.
    Hull& mover = Make(Kind::Ship, 0.0f, 10.0f, 0.0f);
    IMove::MoveSegment leg;
    leg.owner = &mover;
    leg.goToPosition = true;
    leg.offset = {500.0f, 0.0f, 0.0f};
    mover.AddSegment(leg, false, false);
    mover.UpdateBounds();

    Hull& ahead = Make(Kind::Planet, 250.0f, 50.0f, 0.0f);
    Hull& aside = Make(Kind::Planet, 250.0f, 50.0f, 0.0f);
    aside.basis.position.sectorPosition.z += 200.0f;
    EXPECT_TRUE(ICollidable::TestPath(mover, ahead));
    EXPECT_FALSE(ICollidable::TestPath(mover, aside));
}

TEST_F(CollisionTest, OnlyPairsWithAMoverOfOneBubbleArePushedApart)
{
    IOrbitBodyDefinition bodyDefinition;
    Well well(definition, bodyDefinition);

    Hull& mover = Make(Kind::CapitalShip, 0.0f);
    Hull& rammed = Make(Kind::CapitalShip, 10.0f);
    Hull& restingA = Make(Kind::CapitalShip, 1000.0f);
    Hull& restingB = Make(Kind::CapitalShip, 1010.0f);
    Hull& loner = Make(Kind::CapitalShip, 5000.0f);
    mover.Queue();
    for (Hull* hull : {&restingA, &rammed, &loner, &restingB, &mover})
        well.AddChild(*hull);

    // Only the mover opens a bubble, of the least radius 200: the resting pair beyond it touch but are not tested.
    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    well.CollectCollisionBubbles(bubbles);
    ASSERT_EQ(bubbles.GetCount(), 1);
    EXPECT_EQ(bubbles[0].radius, 200.0f);
    ASSERT_EQ(bubbles[0].entities.GetCount(), 2);
    EXPECT_EQ(bubbles[0].entities.Front(), &mover);
    EXPECT_EQ(bubbles[0].entities.Back(), &rammed);

    DynamicsSystem::ResolveBubbleCollisions(bubbles);
    EXPECT_FLOAT_EQ(mover.X(), -5.0f);
    EXPECT_FLOAT_EQ(rammed.X(), 15.0f);
    EXPECT_FLOAT_EQ(restingA.X(), 1000.0f);
    EXPECT_FLOAT_EQ(restingB.X(), 1010.0f);
    well.RemoveAllChildren();
}

TEST_F(CollisionTest, AMoversBubbleReachesAsFarAsItDriftsWhileTurningOrToTheEndOfItsLeg)
{
    // Mass 1 and a turning thrust of 15 degrees per second squared: 2 s to turn through 30 degrees from rest. The
    // bubble's centre lies ahead along the velocity by its radius less the mover's, 10.
    CapitalShipDef drifting;
    drifting.rigidBody.mass = 1.0f;
    drifting.shipPhysics.maxAccelerationAngular = 15.0f * radiansPerDegree;
    struct Case
    {
        const char* name;
        float speed;
        float radius;
    };
    const Case cases[] = {
        {"a drift of 2 x 50 is below the least reach", 50.0f, 200.0f},
        {"10 + 2 x 100", 100.0f, 210.0f},
        {"10 + 2 x 1245 = 2500 is cut to the most", 1245.0f, 2000.0f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        IOrbitBodyDefinition bodyDefinition;
        Well well(definition, bodyDefinition);
        Drifter drifter(drifting, 0.0f, test.speed);
        well.AddChild(drifter);
        DynamicVector<IOrbitBody::CollisionBubble> bubbles;
        well.CollectCollisionBubbles(bubbles);
        ASSERT_EQ(bubbles.GetCount(), 1);
        EXPECT_NEAR(bubbles[0].radius, test.radius, 0.01f);
        EXPECT_NEAR(bubbles[0].centre.sectorPosition.x - 50000.0f, test.radius - 10.0f, 0.01f);
        EXPECT_EQ(bubbles[0].centre.sectorPosition.y, 50000.0f);
        well.RemoveAllChildren();
    }

    // Without speed a mover has no heading: its bubble stays on it and reaches to the end of its leg, at least 200
    // and at most 2000 away.
    for (const auto& [leg, radius] :
         {std::pair(150.0f, 200.0f), std::pair(700.0f, 700.0f), std::pair(2500.0f, 2000.0f)})
    {
        SCOPED_TRACE(leg);
        IOrbitBodyDefinition bodyDefinition;
        Well well(definition, bodyDefinition);
        Hull& mover = Make(Kind::CapitalShip, 0.0f);
        IMove::MoveSegment segment;
        segment.owner = &mover;
        segment.goToPosition = true;
        segment.offset = {0.0f, 0.0f, leg};
        mover.AddSegment(segment, false, false);
        well.AddChild(mover);
        DynamicVector<IOrbitBody::CollisionBubble> bubbles;
        well.CollectCollisionBubbles(bubbles);
        ASSERT_EQ(bubbles.GetCount(), 1);
        EXPECT_EQ(bubbles[0].radius, radius);
        EXPECT_EQ(bubbles[0].centre, mover.GetBasis().position);
        well.RemoveAllChildren();
    }
}

TEST_F(CollisionTest, AMoverLeavingAGravityWellReachesToItsExitWhereverTheExitLies)
{
    // An exit radius of 5000, and a mover of radius 10 that keeps twice that beyond it: with no jump cone the way
    // out runs along the direction to the destination's body, flattened into the well's plane, at the mover's height.
    struct Case
    {
        const char* name;
        Vector3 towardDestination;
        float x;
        float radius;
    };
    const Case cases[] = {
        {"deep inside, 5020 - 1000 is cut to the most", {1.0f, 0.0f, 0.0f}, 1000.0f, 2000.0f},
        {"near the exit, 5020 - 4000", {1.0f, 0.0f, 0.0f}, 4000.0f, 1020.0f},
        {"away from the exit, 5020 + 1000 is cut to the most", {-1.0f, 0.0f, 0.0f}, 1000.0f, 2000.0f},
        {"a destination straight above flattens the way out to the centre", {0.0f, 1.0f, 0.0f}, 1000.0f, 1000.0f},
    };
    IOrbitBodyDefinition bodyDefinition;
    bodyDefinition.hyperspaceExitRadius = 5000.0f;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Well well(definition, bodyDefinition);
        Well destination(definition, bodyDefinition);
        well.basis.position.sectorPosition = {50000.0f, 50000.0f, 50000.0f};
        destination.basis.position = well.basis.position.Add(test.towardDestination * 100000.0f);
        Hull& mover = Make(Kind::CapitalShip, test.x);
        mover.AddExitGravityWellSegment(&well, &destination);
        well.AddChild(mover);
        DynamicVector<IOrbitBody::CollisionBubble> bubbles;
        well.CollectCollisionBubbles(bubbles);
        ASSERT_EQ(bubbles.GetCount(), 1);
        EXPECT_NEAR(bubbles[0].radius, test.radius, 0.01f);
        well.RemoveAllChildren();
    }
}

TEST_F(CollisionTest, AMoverInsideABubbleOpensNoneAndJoinsEveryBubbleThatItOverlaps)
{
    // Two movers 410 apart open bubbles of 200. A third, 190 from the first and 220 from the second, lies inside the
    // first's and joins it alone; a resting ship 205 from both reaches into both with its radius of 10.
    IOrbitBodyDefinition bodyDefinition;
    Well well(definition, bodyDefinition);
    Hull& first = Make(Kind::CapitalShip, 0.0f);
    Hull& second = Make(Kind::CapitalShip, 410.0f);
    Hull& inside = Make(Kind::CapitalShip, 190.0f);
    Hull& resting = Make(Kind::CapitalShip, 205.0f);
    for (Hull* hull : {&first, &second, &inside})
        hull->Queue();
    for (Hull* hull : {&first, &second, &inside, &resting})
        well.AddChild(*hull);

    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    well.CollectCollisionBubbles(bubbles);
    ASSERT_EQ(bubbles.GetCount(), 2);
    const auto members = [](const EntityList& entities) {
        return std::vector<Entity*>(entities.begin(), entities.end());
    };
    EXPECT_THAT(members(bubbles[0].entities), testing::ElementsAre(&first, &inside, &resting));
    EXPECT_THAT(members(bubbles[1].entities), testing::ElementsAre(&second, &resting));
    well.RemoveAllChildren();
}

TEST_F(CollisionTest, TheWalkOfABubbleEndsAtItsFirstEntityThatCannotMove)
{
    // The asteroid overlaps both frigates by 15, its cube theirs by 10; the frigates, 20 apart, only touch.
    Hull& right = Make(Kind::Frigate, 10.0f);
    Hull& asteroid = Make(Kind::Asteroid, 0.0f, 15.0f, 10.0f);
    Hull& left = Make(Kind::Frigate, -10.0f);
    right.Queue();
    left.Queue();
    IOrbitBody::CollisionBubble bubble;
    for (Hull* hull : {&right, &asteroid, &left})
        bubble.entities.PushBack(hull);
    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    bubbles.PushBack(std::move(bubble));

    // The first frigate takes the whole push of the asteroid, which holds still; the walk ends at the asteroid, so
    // the frigate behind it is not tested.
    DynamicsSystem::ResolveBubbleCollisions(bubbles);
    EXPECT_FLOAT_EQ(right.X(), 20.0f);
    EXPECT_FLOAT_EQ(asteroid.X(), 0.0f);
    EXPECT_FLOAT_EQ(left.X(), -10.0f);
}

TEST_F(CollisionTest, AMoverIsTestedAgainstWhatItsPushBringsWithinReach)
{
    // The asteroid's cube overlaps the mover's by 20 and pushes it the whole way, as the asteroid holds still; the
    // resting frigate, 38 behind the mover and out of reach of it, is then 18 from it and shares a push of 2.
    Hull& mover = Make(Kind::Frigate, 0.0f);
    Hull& asteroid = Make(Kind::Asteroid, 30.0f, 60.0f, 40.0f);
    Hull& behind = Make(Kind::Frigate, -38.0f);
    mover.Queue();
    IOrbitBody::CollisionBubble bubble;
    for (Hull* hull : {&mover, &asteroid, &behind})
        bubble.entities.PushBack(hull);
    DynamicVector<IOrbitBody::CollisionBubble> bubbles;
    bubbles.PushBack(std::move(bubble));

    EXPECT_EQ(DynamicsSystem::ResolveBubbleCollisions(bubbles), 2);
    EXPECT_FLOAT_EQ(mover.X(), -19.0f);
    EXPECT_FLOAT_EQ(asteroid.X(), 30.0f);
    EXPECT_FLOAT_EQ(behind.X(), -39.0f);
}

TEST_F(CollisionTest, ThePairsTestedInACrowdedBubbleGrowWithTheShipsWithinReachOfEachOther)
{
    // Moving ships of radius 10 in a row, 30 apart: each is within reach of the next one alone, which it tests, as
    // every one before it has been tested already.
    const auto pairsTested = [&](int shipCount) {
        IOrbitBody::CollisionBubble bubble;
        for (int index = 0; index < shipCount; ++index)
        {
            Hull& ship = Make(Kind::Frigate, 30.0f * float(index));
            ship.Queue();
            bubble.entities.PushBack(&ship);
        }
        DynamicVector<IOrbitBody::CollisionBubble> bubbles;
        bubbles.PushBack(std::move(bubble));
        return DynamicsSystem::ResolveBubbleCollisions(bubbles);
    };
    EXPECT_EQ(pairsTested(100), 99);
    EXPECT_EQ(pairsTested(200), 199);
    for (const std::unique_ptr<Hull>& hull : hulls)
        EXPECT_EQ(std::fmod(hull->X(), 30.0f), 0.0f) << "no ship was pushed";
}

TEST_F(CollisionTest, ACrowdedBubbleIsPushedApartAsATestOfEveryPairInItsOrderWouldPushIt)
{
    // Sixty overlapping hulls in a staggered row, two in three of them moving and every seventh a capital ship that
    // frigates do not push, then an asteroid: many pushes, each bringing others within reach. Apart from them, a mover
    // that an asteroid pushes onto a resting frigate that lay out of its reach. The same crowd is resolved by testing
    // every waiting member in turn and by the bubble's search, from the same random draws for the boxes that come to
    // share a centre, and must be pushed the same to the bit.
    constexpr int crowd = 60;
    const auto makeCrowd = [&] {
        IOrbitBody::CollisionBubble bubble;
        Hull& pushedOnto = Make(Kind::Frigate, 1000.0f);
        pushedOnto.Queue();
        bubble.entities.PushBack(&pushedOnto);
        for (int index = 0; index < crowd; ++index)
        {
            const Kind kind = index % 7 == 3 ? Kind::CapitalShip : Kind::Frigate;
            Hull& hull = Make(kind, 7.0f * float(index), 10.0f, 6.0f + float(index % 4));
            hull.basis.position.sectorPosition.y += float(index % 5) * 4.0f;
            if (index % 3 != 1)
                hull.Queue();
            bubble.entities.PushBack(&hull);
        }
        bubble.entities.PushBack(&Make(Kind::Asteroid, 7.0f * crowd, 20.0f, 15.0f));
        bubble.entities.PushBack(&Make(Kind::Asteroid, 1030.0f, 60.0f, 40.0f));
        bubble.entities.PushBack(&Make(Kind::Frigate, 962.0f));
        return bubble;
    };
    DynamicVector<IOrbitBody::CollisionBubble> searched;
    searched.PushBack(makeCrowd());
    const IOrbitBody::CollisionBubble walked = makeCrowd();
    const int members = walked.entities.GetCount();
    std::vector<float> startX;
    for (int index = 0; index < members; ++index)
        startX.push_back(hulls[index]->X());

    RandomStream& random = RandomStreams::Get().simulation;
    const RandomStream start = random;
    std::vector<Entity*> waiting(walked.entities.begin(), walked.entities.end());
    int pairsWalked = 0;
    for (Entity* entity : walked.entities)
    {
        if (!entity->GetIMove())
            break;
        if (!entity->GetICollidable()->IsMoving())
            continue;
        std::erase(waiting, entity);
        for (Entity* other : waiting)
            DynamicsSystem::CollidePair(*entity, *other);
        pairsWalked += int(waiting.size());
    }
    const RandomStream walkedEnd = random;

    random = start;
    const int pairsSearched = DynamicsSystem::ResolveBubbleCollisions(searched);
    EXPECT_TRUE(random == walkedEnd) << "the same boxes came to share a centre";
    EXPECT_LT(pairsSearched, pairsWalked / 2);
    int pushed = 0;
    for (int index = 0; index < members; ++index)
    {
        const Vector3& found = hulls[index]->basis.position.sectorPosition;
        const Vector3& expected = hulls[members + index]->basis.position.sectorPosition;
        EXPECT_EQ(found.x, expected.x) << index;
        EXPECT_EQ(found.y, expected.y) << index;
        EXPECT_EQ(found.z, expected.z) << index;
        pushed += hulls[index]->X() != startX[index] ? 1 : 0;
    }
    EXPECT_GT(pushed, crowd / 2) << "the crowd is pushed apart";
    EXPECT_FLOAT_EQ(hulls[members - 1]->X(), 961.0f) << "the resting frigate shares a push";
}

} // namespace
} // namespace Velk
