#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/units/movement/IOrbiter.h"
#include "game/units/movement/IRigidBody.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace Velk
{
namespace
{

// A body outside any galaxy, so that its mass is the definition's: it moves, turns, orbits and can hold others.
class Body final : public Entity,
                   public IChild,
                   public IOrbiter,
                   public IParent,
                   public IRigidBody,
                   public ISpatial,
                   public ISpatialModification
{
public:
    using Answers = EntityAnswers<IChild, IOrbiter, IParent, IRigidBody, ISpatial, ISpatialModification>;

    explicit Body(const CapitalShipDef& definition)
        : Entity(definition), IChild(AsEntity()), IParent(AsEntity()), IRigidBody(AsEntity(), definition.rigidBody)
    {}

    bool IsOrbiting() const override { return true; }
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return 10.0f; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    GalaxyBasis basis;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

CapitalShipDef DefinitionOfMass(float mass)
{
    CapitalShipDef definition;
    definition.rigidBody.mass = mass;
    return definition;
}

GalaxyPosition At(int sectorX, const Vector3& inSector)
{
    GalaxyPosition position;
    position.sectorIndexX = sectorX;
    position.sectorPosition = inSector;
    return position;
}

void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance)
{
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

/// Every bit of the body's state and of its basis.
std::string BitsOf(Body& body)
{
    return WriteToBinary([&](Fields& fields) {
        body.IRigidBody::DescribeState(fields);
        body.basis.Describe(fields);
    });
}

using IRigidBodyTest = EngineTest;

TEST_F(IRigidBodyTest, AnAddedVelocityIsMomentumUntilTheNextIntegration)
{
    const CapitalShipDef definition = DefinitionOfMass(50.0f);
    Body body(definition);
    body.basis.position = At(0, {500.0f, 500.0f, 500.0f});

    body.AddLinearVelocity({100.0f, 0.0f, 0.0f});
    EXPECT_EQ(body.GetLinearMomentum(), Vector3(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(body.GetLinearVelocity(), Vector3());

    // Momentum 100 + force 10 for half a second = 105 over a mass of 50: 2.1 units a second, 1.05 units moved.
    body.AddForce({10.0f, 0.0f, 0.0f});
    body.Integrate(0.5f);
    EXPECT_FLOAT_EQ(body.GetLinearVelocity().x, 2.1f);
    EXPECT_FLOAT_EQ(body.basis.position.sectorPosition.x, 501.05f);

    // The force was spent: the next step only coasts.
    body.Integrate(1.0f);
    EXPECT_FLOAT_EQ(body.GetLinearMomentum().x, 105.0f);
    EXPECT_FLOAT_EQ(body.basis.position.sectorPosition.x, 503.15f);
}

TEST_F(IRigidBodyTest, AMoveAcrossASectorBorderIsNormalised)
{
    const CapitalShipDef definition = DefinitionOfMass(1.0f);
    Body body(definition);
    body.basis.position = At(0, {99999.0f, 10.0f, 10.0f});
    body.SetLinearVelocity({4.0f, 0.0f, 0.0f});
    body.Integrate(1.0f);
    EXPECT_EQ(body.basis.position.sectorIndexX, 1);
    EXPECT_FLOAT_EQ(body.basis.position.sectorPosition.x, 3.0f);
}

TEST_F(IRigidBodyTest, TorqueTurnsTheBodyThroughItsInverseInertia)
{
    // Mass 2: the inverse inertia is 0.5 on the diagonal. Torque 4 about up for half a second gives momentum 2,
    // an angular velocity of 1 and half a radian turned.
    const CapitalShipDef definition = DefinitionOfMass(2.0f);
    Body body(definition);
    EXPECT_EQ(body.GetInertiaTensorInverse(), (Matrix33{{0.5f, 0.0f, 0.0f}, {0.0f, 0.5f, 0.0f}, {0.0f, 0.0f, 0.5f}}));

    body.AddTorque({0.0f, 4.0f, 0.0f});
    body.Integrate(0.5f);
    ExpectNear(body.GetAngularVelocity(), {0.0f, 1.0f, 0.0f}, 1e-6f);
    ExpectNear(body.basis.rotation.forward, {std::sin(0.5f), 0.0f, std::cos(0.5f)}, 1e-6f);
    ExpectNear(body.basis.rotation.up, Vector3::UnitY(), 1e-6f);
}

TEST_F(IRigidBodyTest, ABodyAtRestStaysExactlyWhereItIs)
{
    const CapitalShipDef definition = DefinitionOfMass(30.0f);
    Body body(definition);
    body.basis.position = At(2, {1.5f, 2.5f, 3.5f});
    body.basis.rotation = Matrix33::FromAxisAngle({1.0f, 2.0f, 3.0f}, 0.7f);
    const GalaxyBasis before = body.basis;

    body.Integrate(0.1f);
    EXPECT_EQ(body.basis, before);
}

TEST_F(IRigidBodyTest, ABodyIsAtRestOnlyWhileAnIntegrationWouldKeepEveryBitOfIt)
{
    const auto none = [](Body&) {};
    const auto push = [](Body& body) { body.AddLinearVelocity({1.0f, 0.0f, 0.0f}); };
    const auto spin = [](Body& body) { body.SetAngularVelocity({0.0f, 1.0f, 0.0f}); };
    const auto stop = [](Body& body) { body.SetLinearVelocity({}); };
    // Back to the orientation that the last integration began from, and so to its world inertia.
    const auto stopTurningBack = [](Body& body) {
        body.SetAngularVelocity({});
        body.basis.rotation = Matrix33();
    };
    // An inverse inertia of -1 throughout gives a still body a turn of three -0 in its first axes, and of some +0
    // once turned by two radians about up: even without momentum, its turn follows its orientation.
    const auto makeInertiaNegative = [](Body& body) {
        std::string state = WriteToText([&](Fields& fields) { body.IRigidBody::DescribeState(fields); });
        for (const char* row :
             {"[ 0.033333 0.000000 0.000000 ]", "[ 0.000000 0.033333 0.000000 ]", "[ 0.000000 0.000000 0.033333 ]"})
            state = Replace(state, row, "[ -1 -1 -1 ]");
        ASSERT_TRUE(ReadFromText(state, [&](Fields& fields) { body.IRigidBody::DescribeState(fields); }));
    };
    const auto turn = [](Body& body) { body.basis.rotation = Matrix33::FromAxisAngle({0.0f, 1.0f, 0.0f}, 2.0f); };
    const auto setNegativeZero = [](Body& body) { body.basis.position.sectorPosition.y = -0.0f; };
    const auto leaveSector = [](Body& body) { body.basis.position.sectorPosition.x = 100001.0f; };
    const auto pull = [](Body& body) { body.AddForce({0.0f, 0.0f, 1.0f}); };
    const auto twist = [](Body& body) { body.AddTorque({0.0f, 1.0f, 0.0f}); };

    struct Case
    {
        const char* name;
        std::function<void(Body&)> setUp;   ///< Before the integration that stills the body.
        std::function<void(Body&)> disturb; ///< After it.
        float mass;                         ///< 0 for its own.
        bool isAtRest;
    };
    const Case cases[] = {
        {"still", none, none, 0.0f, true},
        {"under a force", none, pull, 0.0f, false},
        {"under a torque", none, twist, 0.0f, false},
        {"pushed", none, push, 0.0f, false},
        {"spun", none, spin, 0.0f, false},
        {"stopped after a push, whose velocity lasts until the next integration", push, stop, 0.0f, false},
        {"stopped after a spin, whose turn lasts until the next integration", spin, stopTurningBack, 0.0f, false},
        {"at a coordinate of -0, which adding +0 makes +0", none, setNegativeZero, 0.0f, false},
        {"beyond its sector, where the integration normalises it", none, leaveSector, 0.0f, false},
        {"turned since its last integration", makeInertiaNegative, turn, 0.0f, false},
        {"of a mass whose inverse is infinite, which makes its zero momentum a velocity of NaN", none, none, 1e-39f,
         false},
    };
    const CapitalShipDef definition = DefinitionOfMass(30.0f);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Body body(definition);
        body.basis.position = At(2, {1.5f, 2.5f, 3.5f});
        test.setUp(body);
        body.Integrate(0.1f);
        test.disturb(body);

        const float mass = test.mass != 0.0f ? test.mass : body.GetMass();
        EXPECT_EQ(body.IsAtRest(body.basis, mass), test.isAtRest);
        const std::string before = BitsOf(body);
        body.Integrate(0.1f, mass);
        EXPECT_EQ(BitsOf(body) == before, test.isAtRest);
    }
}

TEST_F(IRigidBodyTest, TheWorldInertiaFollowsEveryTurnAndEveryStateRead)
{
    const CapitalShipDef unit = DefinitionOfMass(1.0f);
    Body kept(unit);
    kept.basis.rotation = Matrix33::FromAxisAngle({1.0f, 2.0f, 3.0f}, 0.7f);
    kept.Integrate(0.1f);

    // Steering turns a body between integrations: the next one turns it through the new axes to the bit, as a body
    // that never integrated before does.
    kept.basis.rotation = Matrix33::FromAxisAngle({-2.0f, 1.0f, 0.5f}, 1.3f);
    Body fresh(unit);
    fresh.basis = kept.basis;
    for (Body* body : {&kept, &fresh})
    {
        body->AddTorque({0.3f, -1.1f, 0.7f});
        body->Integrate(0.1f);
    }
    EXPECT_EQ(CalculateCheckSumOfVector3(kept.GetAngularVelocity()),
              CalculateCheckSumOfVector3(fresh.GetAngularVelocity()));
    EXPECT_EQ(kept.basis, fresh.basis);

    // A state read over the body brings its inertia, here that of a quarter of the mass, in the same axes: torque 4
    // for half a second is momentum 2, and four times that a turn of 8 radians a second.
    const CapitalShipDef quarter = DefinitionOfMass(0.25f);
    Body source(quarter);
    kept.SetAngularVelocity({});
    kept.Integrate(0.1f);
    CopyThrough(
        ArchiveType::Text, [&](Fields& fields) { source.IRigidBody::DescribeState(fields); },
        [&](Fields& fields) { kept.IRigidBody::DescribeState(fields); });
    kept.AddTorque(kept.basis.rotation.up * 4.0f);
    kept.Integrate(0.5f);
    EXPECT_NEAR(kept.GetAngularVelocity().GetLength(), 8.0f, 1e-4f);
}

TEST_F(IRigidBodyTest, AMasslessBodyNeitherMovesNorBreaks)
{
    const CapitalShipDef definition = DefinitionOfMass(0.0f);
    Body body(definition);
    body.SetLinearVelocity({5.0f, 0.0f, 0.0f});
    body.AddLinearVelocity({5.0f, 0.0f, 0.0f});
    body.AddForce({1.0f, 1.0f, 1.0f});
    body.AddTorque({1.0f, 1.0f, 1.0f});
    body.Integrate(1.0f);

    EXPECT_EQ(body.GetLinearVelocity(), Vector3());
    EXPECT_EQ(body.GetAngularVelocity(), Vector3());
    EXPECT_EQ(body.basis.position, GalaxyPosition());
    EXPECT_EQ(body.basis.rotation, Matrix33());
}

using IOrbiterTest = EngineTest;

TEST_F(IOrbiterTest, AnOrbiterCirclesItsParentByADegreeASecond)
{
    const CapitalShipDef definition = DefinitionOfMass(1.0f);
    Body ship(definition);
    Body star(definition); // Lets its children go before they end.
    star.basis.position = At(0, {50000.0f, 50000.0f, 50000.0f});
    ship.basis.position = At(0, {51000.0f, 50000.0f, 50000.0f});
    star.AddChild(ship);

    // The unit offset (1, 0, 0) turned about up by a degree is (cos, 0, -sin) of it.
    IOrbiter::Update(ship, ship, 1.0f);
    ExpectNear(ship.basis.position.sectorPosition, {50999.8477f, 50000.0f, 49982.5475f}, 0.01f);
    EXPECT_NEAR(ship.GetOrbitVelocity().GetLength(), 17.4533f, 0.001f);
    EXPECT_NEAR(GalaxyPosition::GetVectorTo(star.basis.position, ship.basis.position).GetLength(), 1000.0f, 0.01f);
    ExpectNear(ship.basis.rotation.forward, {Sin(IOrbiter::orbitSpeed), 0.0f, Cos(IOrbiter::orbitSpeed)}, 1e-6f);
}

TEST_F(IOrbiterTest, AnOrbiterBesideASectorBorderTakesItsParentsSector)
{
    const CapitalShipDef definition = DefinitionOfMass(1.0f);
    Body ship(definition);
    Body star(definition); // Lets its children go before they end.
    star.basis.position = At(1, {10.0f, 500.0f, 500.0f});
    ship.basis.position = At(0, {99010.0f, 500.0f, 500.0f});
    star.AddChild(ship);

    IOrbiter::Update(ship, ship, 1.0f);
    EXPECT_EQ(ship.basis.position.sectorIndexX, 1);
    ExpectNear(ship.basis.position.sectorPosition, {-989.8477f, 500.0f, 517.4524f}, 0.01f);
    EXPECT_NEAR(ship.GetOrbitVelocity().GetLength(), 17.4533f, 0.001f);
}

TEST_F(IOrbiterTest, AnOrbiterWithoutAParentStays)
{
    const CapitalShipDef definition = DefinitionOfMass(1.0f);
    Body ship(definition);
    ship.basis.position = At(0, {51000.0f, 50000.0f, 50000.0f});
    const GalaxyBasis before = ship.basis;

    IOrbiter::Update(ship, ship, 1.0f);
    EXPECT_EQ(ship.basis, before);
    EXPECT_EQ(ship.GetOrbitVelocity(), Vector3());
}

} // namespace
} // namespace Velk
