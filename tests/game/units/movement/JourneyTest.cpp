#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/PlayerResearch.h"
#include "game/rules/GameClock.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestShips.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// Two stars 600000 apart, each with a Terran planet, and a phase lane between the planets. The galaxy steers the
/// ships; the order AI runs on every tick.
class JourneyTest : public ShipsTest
{
protected:
    JourneyTest()
    {
        GetGalaxy().BindPass(GalaxyTickStep::AI, orders);
        AddPlayers();
        Entity& home = CreateBody("StarYellow", nullptr, {});
        Entity& next = CreateBody("StarYellow", nullptr, {600000.0f, 0.0f, 0.0f});
        from = &CreateBody("PlanetTerran", &home, {100000.0f, 0.0f, 0.0f});
        to = &CreateBody("PlanetTerran", &next, {500000.0f, 0.0f, 0.0f});
        Entity& lane = Create("PlanetConnection");
        lane.GetIPlanetConnection()->Setup(*from, *to, 1.0f, PlanetConnectionType::PhaseLane);
        from->GetIOrbitBody()->AddConnection(lane);
        to->GetIOrbitBody()->AddConnection(lane);
    }

    Entity& CreateBody(std::string_view name, Entity* parent, const Vector3& position)
    {
        Entity& body = Create(name);
        body.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
        if (parent)
            parent->GetIParent()->AddChild(body);
        // Every player knows the bodies, and has explored them.
        AllPlayerOrbitBodyInfo& knowledge = body.GetIOrbitBody()->GetAllPlayerInfo();
        knowledge.Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        for (int index = 0; index < knowledge.GetCount(); ++index)
            knowledge.Find(index)->isExplored = true;
        return body;
    }

    Entity& CreateShipAt(std::string_view name, Entity& planet, const Vector3& offset)
    {
        const Vector3 at =
            GalaxyPosition::GetVectorToAbsolute(GalaxyPosition(), planet.GetISpatial()->GetBasis().position);
        Entity& ship = CreateShip(name, 0, at + offset);
        planet.GetIParent()->AddChild(ship);
        return ship;
    }

    static std::string FrontMethod(Entity& ship)
    {
        const IMove::MoveSegment* front = ship.GetIMove()->GetFrontSegment();
        return front ? front->GetMethodName() : "";
    }

    TestOrderPass orders{GetGalaxy()};
    Entity* from = nullptr;
    Entity* to = nullptr;
};

/// What a ship's journey looked like, tick by tick.
struct JourneyLog
{
    std::vector<std::string> methods; ///< The front legs, each once as it came.
    std::vector<HyperspaceState> states;
    int chargeStartTick = -1;
    int jumpTick = -1;
    float jumpOffset = 0.0f;
    Vector3 departure;         ///< From the planet left, when the jump began.
    float facingError = -1.0f; ///< Radians between the ship's heading and its destination, as it jumped.
};

TEST_F(JourneyTest, AFrigateLeavesTurnsChargesJumpsAndArrivesAtAPlanetOfTheNextStar)
{
    Entity& frigate = CreateShipAt(frigateName, *from, {6000.0f, 0.0f, 0.0f});
    frigate.GetIOrder()->PushMoveToleranceOrder(to, 35000.0f, IOrder::replaceAndLeaveFormation);

    JourneyLog log;
    IHyperspace& drive = *frigate.GetIHyperspace();
    Vector3 lastCharging;
    float lastFacing = -1.0f;
    const bool arrived = RunUntil(
        [&] {
            const std::string method = FrontMethod(frigate);
            if (log.methods.empty() || log.methods.back() != method)
                log.methods.push_back(method);
            const HyperspaceState state = drive.GetState();
            if (log.states.empty() || log.states.back() != state)
            {
                log.states.push_back(state);
                if (state == HyperspaceState::Charging)
                {
                    log.chargeStartTick = GameClock::Get().GetTick();
                    log.jumpOffset = drive.GetRandomJumpTimeOffset();
                }
                if (state == HyperspaceState::Hyperspace)
                {
                    log.jumpTick = GameClock::Get().GetTick();
                    log.departure = lastCharging;
                    log.facingError = lastFacing;
                }
            }
            const GalaxyBasis& basis = frigate.GetISpatial()->GetBasis();
            if (state == HyperspaceState::Charging)
            {
                lastCharging =
                    GalaxyPosition::GetVectorToAbsolute(from->GetISpatial()->GetBasis().position, basis.position);
                const Vector3 toTarget =
                    GalaxyPosition::GetVectorTo(basis.position, to->GetISpatial()->GetBasis().position).GetNormalized();
                lastFacing = ACos(Vector3::DotClamped(basis.rotation.forward, toTarget));
            }
            return frigate.GetIChild()->GetParent() == to && frigate.GetIOrder()->GetOrderSegments().IsEmpty();
        },
        40000);
    ASSERT_TRUE(arrived) << testing::PrintToString(log.methods);
    EXPECT_THAT(log.methods, testing::ElementsAre("m_exitGravityWell", "m_hyperspaceToPosition", ""));
    EXPECT_THAT(log.states, testing::ElementsAre(HyperspaceState::None, HyperspaceState::Charging,
                                                 HyperspaceState::Hyperspace, HyperspaceState::None));
    EXPECT_LT(log.facingError, 0.01f) << "it turned toward its destination";
    EXPECT_EQ(frigate.GetIMove()->GetFrontSegment(), nullptr);

    // The race charges for 6 s plus the jump's offset, in passes of the ship physics every 10 ticks of 0.1 s: the
    // first pass at the first multiple of 10 from the charge's start, the jump at the pass that reaches the time.
    const int firstPass = (log.chargeStartTick + 9) / 10 * 10;
    const int passes = int(std::ceil((6.0 + log.jumpOffset) / 0.1));
    EXPECT_NEAR(log.jumpTick, firstPass + 10 * (passes - 1), 10) << log.jumpOffset;

    // It left where its edge reached the exit radius of 32000, in the plane of the planet and inside the jump cone.
    // Both planets have the same radii, and it left from no farther out than the exit radius, so it comes out at the
    // exit radius; as far round from the line back to the planet it left as it was from the line to its destination.
    const float radius = frigate.GetISpatial()->GetRadius();
    EXPECT_NEAR(log.departure.GetLength(), 32000.0f - radius, 50.0f);
    EXPECT_NEAR(log.departure.y, 0.0f, 1.0f);
    EXPECT_LT(std::abs(std::atan2(log.departure.z, log.departure.x)), 0.5235988f);
    const Vector3 arrival = GalaxyPosition::GetVectorToAbsolute(to->GetISpatial()->GetBasis().position,
                                                                frigate.GetISpatial()->GetBasis().position);
    const Vector3 mirrored = Vector3(-log.departure.x, 0.0f, log.departure.z).GetNormalized() * 32000.0f;
    EXPECT_THAT(arrival, IsNearVector(mirrored, 50.0f)) << log.departure.x << " " << log.departure.z;
}

TEST_F(JourneyTest, AFleetTravelsInFormationAndArrivesTogether)
{
    EntityList ships;
    ships.PushBack(&CreateShipAt(capitalShipName, *from, {6000.0f, 0.0f, 0.0f}));
    ships.PushBack(&CreateShipAt(frigateName, *from, {5000.0f, 0.0f, 1500.0f}));
    ships.PushBack(&CreateShipAt(frigateName, *from, {5000.0f, 0.0f, -1500.0f}));
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    Entity& leader = *fleet->GetIFleet()->GetLeader();
    EXPECT_EQ(&leader, ships.Front());
    for (Entity* ship : ships)
    {
        ship->GetIFormationMember()->SetMoveWithFormation(true);
        ship->GetIOrder()->PushMoveToleranceOrder(to, 35000.0f, IOrder::replace);
    }

    std::vector<int> jumps(std::size_t(ships.GetCount()), -1);

    std::vector<int> arrivals(std::size_t(ships.GetCount()), -1);
    const bool arrived = RunUntil(
        [&] {
            std::size_t index = 0;
            bool all = true;
            for (Entity* ship : ships)
            {
                if (jumps[index] == -1 && ship->GetIHyperspace()->GetState() == HyperspaceState::Hyperspace)
                    jumps[index] = GameClock::Get().GetTick();
                if (arrivals[index] == -1 && ship->GetIChild()->GetParent() == to)
                    arrivals[index] = GameClock::Get().GetTick();
                all = all && arrivals[index] != -1 && ship->GetIOrder()->GetOrderSegments().IsEmpty();
                ++index;
            }
            return all;
        },
        40000);
    ASSERT_TRUE(arrived) << testing::PrintToString(arrivals);

    // Each waits for nine tenths of the fleet to face the jump; the charges differ by their offsets of less than a
    // second either way, so the jumps, and the arrivals, lie within 2 s of each other.
    EXPECT_LE(*std::ranges::max_element(jumps) - *std::ranges::min_element(jumps), 200)
        << testing::PrintToString(jumps);
    EXPECT_LE(*std::ranges::max_element(arrivals) - *std::ranges::min_element(arrivals), 250)
        << testing::PrintToString(arrivals);

    // They come out of hyperspace at their slots about the leader.
    EXPECT_EQ(fleet->GetIFleet()->GetShips().GetCount(), 3);
    const GalaxyPosition& leaderPosition = leader.GetISpatial()->GetBasis().position;
    for (Entity* ship : ships)
    {
        EXPECT_EQ(ship->GetIFormationMember()->GetFormationLeader(), &leader);
        const Vector3 fromLeader =
            GalaxyPosition::GetVectorToAbsolute(leaderPosition, ship->GetISpatial()->GetBasis().position);
        EXPECT_THAT(fromLeader, IsNearVector(ship->GetIFormationMember()->GetFormationOffset(), 400.0f));
    }
}

TEST_F(JourneyTest, AMemberWhoseLeaderIsAtAnotherPlanetLeavesItsOwnGravityWellAndJoinsIt)
{
    EntityList ships;
    ships.PushBack(&CreateShipAt(capitalShipName, *to, {6000.0f, 0.0f, 0.0f}));
    ships.PushBack(&CreateShipAt(frigateName, *from, {6000.0f, 0.0f, 0.0f}));
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    ASSERT_EQ(fleet->GetIFleet()->GetLeader(), ships.Front());
    Entity& member = *ships.Back();
    member.GetIFormationMember()->SetMoveWithFormation(true);
    member.GetIOrder()->PushMoveToleranceOrder(to, 35000.0f, IOrder::replace);

    // The leader sits 406000 from the planet that the member leaves: a departure beside it would lie out there, in
    // normal space, rather than at the edge of the member's own gravity well, 32000 out.
    ASSERT_TRUE(RunUntil([&] { return member.GetIMove()->GetExitGravityWellSegment() != nullptr; }, 100));
    const Vector3 exit =
        GalaxyPosition::GetVectorToAbsolute(from->GetISpatial()->GetBasis().position,
                                            member.GetIMove()->GetExitGravityWellSegment()->GetDestinationPosition());
    EXPECT_LT(exit.GetLength(), 33000.0f);

    const bool arrived = RunUntil(
        [&] { return member.GetIChild()->GetParent() == to && member.GetIOrder()->GetOrderSegments().IsEmpty(); },
        40000);
    ASSERT_TRUE(arrived) << FrontMethod(member);
}

TEST_F(JourneyTest, AFrigateBoundThroughAWormholeEntersItAtItsEdgeAndComesOutAtTheOtherEnd)
{
    // Player 0 has a lab and has researched the navigation that lets its ships through wormholes.
    Entity& player = *GetGalaxy().GetPlayerSystem().GetNormalPlayer(0);
    CreateModule("PlanetModuleTechNonCombatLab", *from, 0).GetIPlanetModule()->CompleteConstruction(&player);
    PlayerResearch& research = player.GetIPlayer()->GetResearch();
    research.CreateSubjects();
    for (Entity* subject : research.GetSubjects())
        if (subject->GetDefinition().GetName().GetName().ends_with(u"NonCombatNavigation"))
            subject->GetIResearchSubject()->CompleteAllLevels();
    research.RefreshFieldInfos();
    ASSERT_TRUE(research.GetBoolModifier(ResearchBoolModifierType::AllowWormHoleTravel));

    Entity& mouth = CreateBody("PlanetWormhole", nullptr, {0.0f, 0.0f, 300000.0f});
    Entity& exit = CreateBody("PlanetWormhole", nullptr, {600000.0f, 0.0f, 300000.0f});
    Entity& connection = Create("PlanetConnection");
    connection.GetIPlanetConnection()->Setup(mouth, exit, 1.0f, PlanetConnectionType::Wormhole);
    mouth.GetIOrbitBody()->AddConnection(connection);
    exit.GetIOrbitBody()->AddConnection(connection);
    Entity& frigate = CreateShipAt(frigateName, mouth, {8000.0f, 0.0f, 0.0f});
    frigate.GetIOrder()->PushMoveToleranceOrder(&exit, 35000.0f, IOrder::replaceAndLeaveFormation);

    // The wormhole pushes away what touches it, so its centre is never reached: the frigate goes through once it is
    // near enough to travel.
    EXPECT_TRUE(RunUntil([&] { return frigate.GetIChild()->GetParent() == &exit; }, 20000));
}

TEST_F(JourneyTest, AStopInMidJumpKeepsOneOrderAimedAtTheJumpsDestination)
{
    Entity& frigate = CreateShipAt(frigateName, *from, {6000.0f, 0.0f, 0.0f});
    IOrder& orders = *frigate.GetIOrder();
    orders.PushMoveToleranceOrder(to, 35000.0f, IOrder::replaceAndLeaveFormation);
    orders.PushMoveArbitraryOrder(from, {}, IOrder::keepQueue);
    ASSERT_TRUE(RunUntil([&] { return frigate.GetIHyperspace()->GetState() == HyperspaceState::Hyperspace; }, 20000));
    ASSERT_EQ(orders.GetOrderSegments().GetCount(), 2);

    orders.ClearOrders(true);
    ASSERT_EQ(orders.GetOrderSegments().GetCount(), 1);
    EXPECT_EQ(orders.GetOrderSegments().Front().target, to);
    EXPECT_EQ(orders.GetOrderSegments().Front().order, OrderType::MoveTolerance);
    EXPECT_EQ(frigate.GetIHyperspace()->GetState(), HyperspaceState::Hyperspace) << "the jump goes on";

    EXPECT_TRUE(RunUntil([&] { return frigate.GetIChild()->GetParent() == to; }, 20000));
}

TEST_F(JourneyTest, SaveRuleHoldsInMidJumpWithOrdersQueued)
{
    Entity& frigate = CreateShipAt(frigateName, *from, {6000.0f, 0.0f, 0.0f});
    Entity& capital = CreateShipAt(capitalShipName, *from, {0.0f, 0.0f, 8000.0f});
    for (Entity* ship : {&frigate, &capital})
    {
        ship->GetIOrder()->PushMoveToleranceOrder(to, 35000.0f, IOrder::replaceAndLeaveFormation);
        ship->GetIOrder()->PushMoveArbitraryOrder(from, {0.0f, 0.0f, 5000.0f}, IOrder::keepQueue);
    }
    ASSERT_TRUE(RunUntil([&] { return frigate.GetIHyperspace()->GetState() == HyperspaceState::Hyperspace; }, 20000));
    RunTicks(15);

    ExpectSaveRuleHolds(ArchiveType::Text, 300);
    ExpectSaveRuleHolds(ArchiveType::Binary, 30);
}

} // namespace
} // namespace Velk
