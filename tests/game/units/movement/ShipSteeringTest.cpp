#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace Velk
{
namespace
{

/// A ship outside any galaxy that only steers: no owner, no buffs and no orbit body, so no research, buff or safe
/// area changes its limits, and the game runs at its normal speed.
class Steered final : public Entity,
                      public ISpatial,
                      public ISpatialModification,
                      public IRigidBody,
                      public IShipPhysics
{
public:
    using Answers = EntityAnswers<IRigidBody, IShipPhysics, ISpatial, ISpatialModification>;

    explicit Steered(const CapitalShipDef& definition)
        : Entity(definition), IRigidBody(AsEntity(), definition.rigidBody),
          IShipPhysics(AsEntity(), definition.shipPhysics)
    {}

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }
    float GetArrivalDistance() const override { return 0.25f * radius; }

    /// One pass of the dynamics at its period of ten ticks.
    void Pass() { IShipPhysics::Update(dt, basis); }

    static constexpr float dt = 0.1f;
    GalaxyBasis basis;
    float radius = 100.0f;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// The limits of the game's technology battleship: mass 20000; thrust 90 and braking 440 units per second squared, a
/// top speed of 440; turning thrust 8 and brake 24 degrees per second squared.
class ShipSteeringTest : public GalaxyTest
{
protected:
    ShipSteeringTest()
    {
        definition.rigidBody.mass = 20000.0f;
        definition.shipPhysics.maxAccelerationLinear = 90.0f;
        definition.shipPhysics.maxDecelerationLinear = 440.0f;
        definition.shipPhysics.maxSpeedLinear = 440.0f;
        definition.shipPhysics.maxAccelerationAngular = 8.0f * radiansPerDegree;
        definition.shipPhysics.maxDecelerationAngular = 24.0f * radiansPerDegree;
    }

    static GalaxyPosition Ahead(float z)
    {
        GalaxyPosition position;
        position.sectorPosition = Vector3(0.0f, 0.0f, z);
        return position;
    }

    /// Every bit of the ship's steering, body and basis.
    static std::string BitsOf(Steered& ship)
    {
        return WriteToBinary([&](Fields& fields) {
            ship.IShipPhysics::DescribeState(fields);
            ship.IRigidBody::DescribeState(fields);
            ship.basis.Describe(fields);
        });
    }

    /// As the ship's checksum sums its saved state.
    static std::uint32_t SumOf(IShipPhysics& physics)
    {
        CheckSumArchive sum;
        Fields fields = Fields::Summing(sum);
        physics.DescribeState(fields);
        return sum.GetSum();
    }

    CapitalShipDef definition;
};

TEST_F(ShipSteeringTest, AShipSentStraightAheadGainsItsThrustEachPassUpToItsTopSpeed)
{
    Steered ship(definition);
    ship.MoveToPosition(Ahead(100000.0f));

    // Each pass asks for the speed it has plus thrust × dt = 9, which the rigid body then reaches: after n passes
    // 9n units per second, and 0.9 (1 + 2 + ... + n) units travelled.
    ship.Pass();
    EXPECT_NEAR(ship.GetLinearVelocity().z, 9.0f, 1e-4f);
    EXPECT_NEAR(ship.basis.position.sectorPosition.z, 0.9f, 1e-5f);
    EXPECT_NEAR(ship.GetDesiredSpeed(), 9.0f, 1e-4f);
    for (int pass = 2; pass <= 10; ++pass)
        ship.Pass();
    EXPECT_NEAR(ship.GetLinearVelocity().z, 90.0f, 1e-3f);
    EXPECT_NEAR(ship.basis.position.sectorPosition.z, 49.5f, 1e-3f);
    EXPECT_NEAR(ship.GetLastStoppingDistance(), 1.5f * 81.0f * 81.0f / 90.0f, 1e-2f) << "from the speed at its start";
    EXPECT_FALSE(ship.IsBraking());

    // 9 × 49 = 441 is beyond the top speed: the 49th pass asks for 440.
    for (int pass = 11; pass <= 60; ++pass)
        ship.Pass();
    EXPECT_NEAR(ship.GetLinearVelocity().GetLength(), 440.0f, 1e-2f);
    EXPECT_EQ(ship.basis.position.sectorPosition.x, 0.0f);
    EXPECT_EQ(ship.GetRoll(), 0.0f) << "a straight course does not bank";
}

TEST_F(ShipSteeringTest, AShipBrakesOnceItsStoppingDistanceReachesTheRestOfTheWay)
{
    Steered ship(definition);
    // At 440 units per second the stopping distance is 1.5 × 440² / 90 = 3226.67.
    ship.MoveToPosition(Ahead(20000.0f));
    ship.SetLinearVelocity({0.0f, 0.0f, 440.0f});
    ship.Integrate(0.0f);
    ship.Pass();
    EXPECT_FALSE(ship.IsBraking());
    EXPECT_NEAR(ship.GetDesiredSpeed(), 440.0f, 1e-2f) << "at its top speed";

    ship.basis.position.sectorPosition.z = float(20000.0 - 3226.0);
    ship.Pass();
    EXPECT_TRUE(ship.IsBraking());
    EXPECT_NEAR(ship.GetDesiredSpeed(), 431.0f, 1e-2f) << "440 less a pass of thrust";
}

TEST_F(ShipSteeringTest, ARestrictedShipKeepsUnderTheLimit)
{
    Steered ship(definition);
    ship.MoveToPosition(Ahead(100000.0f));
    ship.RestrictMaxSpeedLinear(50.0f);
    float fastest = 0.0f;
    for (int pass = 0; pass < 30; ++pass)
    {
        ship.Pass();
        fastest = Max(fastest, ship.GetDesiredSpeed());
    }
    EXPECT_EQ(fastest, 50.0f);
}

TEST_F(ShipSteeringTest, ADestinationWithinAQuarterOfTheRadiusIsReachedAtOnce)
{
    Steered ship(definition);
    ship.MoveToPosition(Ahead(24.0f));
    ship.Pass();
    EXPECT_TRUE(ship.IsDoneLinear());
    EXPECT_TRUE(ship.IsDoneAngular()) << "its destination forward is its own";

    ship.MoveToPosition(Ahead(26.0f));
    ship.Pass();
    EXPECT_FALSE(ship.IsDoneLinear());
}

TEST_F(ShipSteeringTest, AShipTurningInPlaceGainsItsTurningThrustEachPass)
{
    Steered ship(definition);
    ship.FaceDirection({1.0f, 0.0f, 0.0f}, radiansPerDegree);
    EXPECT_TRUE(ship.IsDoneLinear());
    EXPECT_FALSE(ship.IsDoneAngular());

    // A quarter turn left: far more than a pass can turn, so the torque is the whole turning thrust, and the spin
    // grows by 8 degrees per second squared × dt = 0.0139626 radians per second per pass.
    ship.Pass();
    EXPECT_NEAR(ship.GetAngularVelocity().GetLength(), 0.0139626f, 1e-6f);
    EXPECT_NEAR(Abs(ship.GetAngularVelocity().y), 0.0139626f, 1e-6f) << "about the up axis";
    ship.Pass();
    EXPECT_NEAR(ship.GetAngularVelocity().GetLength(), 0.0279253f, 1e-6f);
    EXPECT_GT(ship.basis.rotation.forward.x, 0.0f) << "toward the direction to face";

    bool faced = false;
    for (int pass = 0; pass < 400 && !faced; ++pass)
    {
        ship.Pass();
        faced = ship.IsDoneAngular();
    }
    EXPECT_TRUE(faced);
    EXPECT_GT(ship.basis.rotation.forward.x, Cos(radiansPerDegree));
}

TEST_F(ShipSteeringTest, AShipHoldingStillKeepsEveryBitUntilItIsSentPushedOrBanked)
{
    // Banked by a third of a radian, a ship levels its wings by the roll step of a pass, 0.034906585 × 0.1.
    const auto bank = [](Steered& ship) {
        const std::string state = WriteToText([&](Fields& fields) { ship.IShipPhysics::DescribeState(fields); });
        ASSERT_TRUE(ReadFromText(Replace(state, "Roll 0.000000", "Roll 0.333333"),
                                 [&](Fields& fields) { ship.IShipPhysics::DescribeState(fields); }));
    };
    struct Case
    {
        const char* name;
        std::function<void(Steered&)> disturb;
        std::function<bool(const Steered&)> hasMoved;
    };
    const Case cases[] = {
        {"sent ahead", [](Steered& ship) { ship.MoveToPosition(Ahead(1000.0f)); },
         [](const Steered& ship) { return ship.basis.position.sectorPosition.z > 0.0f; }},
        {"pushed",
         [](Steered& ship) {
             ship.AddLinearVelocity({0.0f, 0.0f, 5.0f});
         },
         [](const Steered& ship) { return ship.basis.position.sectorPosition.z > 0.0f; }},
        {"banked", bank, [](const Steered& ship) { return ship.GetRoll() == float(0.333333 - 0.0034906585); }},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        Steered ship(definition);
        ship.Pass();
        const std::string still = BitsOf(ship);
        ship.Pass();
        EXPECT_EQ(BitsOf(ship), still);

        test.disturb(ship);
        ship.Pass();
        EXPECT_TRUE(test.hasMoved(ship));
    }
}

TEST_F(ShipSteeringTest, AShipThatCannotMoveKeepsItsVelocityButDrawsItsTumble)
{
    definition.shipPhysics.maxSpeedLinear = 0.0f;
    Steered ship(definition);
    ship.SetLinearVelocity({3.0f, 0.0f, 0.0f});
    RandomStream expected = RandomStreams::Get().simulation;
    for (int draw = 0; draw < 6; ++draw)
        expected.GetFloat();

    ship.StartDeathTumble();
    EXPECT_EQ(RandomStreams::Get().simulation.GetFloat(), expected.GetFloat()) << "six draws, as at any speed";
    EXPECT_EQ(ship.GetLinearMomentum(), Vector3(60000.0f, 0.0f, 0.0f)) << "the mass times its velocity, as it was";
}

TEST_F(ShipSteeringTest, TheStateSumsTheDestinationFlagsAndRestrictionButNotTheRoll)
{
    Steered ship(definition);
    // Goal 0, a zero place and forward, a speed of 0, a tolerance of one degree (0x3c8efa35), and both done flags.
    const std::uint32_t resting = 0x3c8efa35u + 2u;
    EXPECT_EQ(SumOf(ship), resting);

    ship.RestrictMaxSpeedLinear(1.0f);
    EXPECT_EQ(SumOf(ship), resting + 1u + 0x3f800000u);
    ship.RestrictMaxSpeedLinear(-1.0f);
    EXPECT_EQ(SumOf(ship), std::uint32_t(resting + 1u + 2u * 0xbf800000u)) << "a negative restriction counts twice";
    ship.ClearDestination();
    ship.SetGoal(DestinationGoal::Face);
    EXPECT_EQ(SumOf(ship), std::uint32_t(resting + 4u + 2u * 0xbf800000u)) << "the restriction is kept, unflagged";

    // Bound 45 degrees to the right, the ship banks in its first pass; nothing that is summed changes.
    GalaxyPosition aside;
    aside.sectorPosition = Vector3(1000.0f, 0.0f, 1000.0f);
    ship.MoveToPosition(aside);
    const std::uint32_t bound = SumOf(ship);
    ship.Pass();
    EXPECT_NE(ship.GetRoll(), 0.0f);
    EXPECT_EQ(SumOf(ship), bound);
}

TEST_F(ShipSteeringTest, TheOverlayShowsTheMoveOfTheLastPass)
{
    Steered ship(definition);
    ship.MoveToPosition(Ahead(100000.0f));
    ship.Pass();
    DebugTextRender text;
    ship.GetShipPhysicsDebugText(text);
    ASSERT_EQ(text.GetLines().size(), 4u);
    EXPECT_EQ(ToUtf8(text.GetLines()[0].text), "Net = 9.00 Dist = 99999.10 Stopping = 0.00 Desired = 9.00 Done:False");
    EXPECT_EQ(ToUtf8(text.GetLines()[3].text), "TimeForRotation:0.0 TimeInCycle:0.1 TurnRadius:1.00");
}

} // namespace
} // namespace Velk
