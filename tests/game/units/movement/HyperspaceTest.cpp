/*
 * Tests a ship's hyperspace drive from charge to arrival, and the rules that depend on a jump:
 * where it leaves and comes out, and what it does to orders, safe areas, formation speed, notices
 * and sensors. A full jump goes through BeginJump, then Update until the charge is full, then
 * CompleteJump, though several tests force a state with SetState or call CompleteJump alone. The
 * fixture lets them write positions as plain vectors and foretell the random part of the charge
 * time. Research, notices, viewer and debug switches are set in shared objects that outlast a
 * test's locals, so tests put them back at their end.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "game/units/orders/IOrder.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

/// Research that the tests set, for the players of the galaxy.
class TestResearch final : public CombatPlayers
{
public:
    // The player index is ignored, so all players share one research. Types other than the two
    // handled give 0, which leaves their values unscaled.
    float GetResearchFloatModifier(int, ResearchFloatModifierType type) const override
    {
        switch (type)
        {
        case ResearchFloatModifierType::HyperspaceChargeUpRateAdjustment:
            return chargeUpRate;
        case ResearchFloatModifierType::HyperspaceAntimatterCostAdjustment:
            return antimatterCost;
        default:
            return 0.0f;
        }
    }

    // Both start at 0, the unscaled case: a 6 s base charge and a cost of 60 antimatter.
    float chargeUpRate = 0.0f;
    float antimatterCost = 0.0f;
};

/// The notices that the local player would see.
class RecordingNotices final : public ShipNotices
{
public:
    // Both lists grow together, so texts[i] belongs to events[i]. The text is copied into its own
    // string because a view does not keep its characters alive. The player index and the entity
    // are dropped, so tests can check neither.
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text, Entity*) override
    {
        events.push_back(type);
        texts.emplace_back(text);
    }

    std::vector<GameEventType> events;
    std::vector<std::u16string> texts;
};

// Positions are measured from a default GalaxyPosition, which serves as the origin: At turns a
// vector into a position and Place turns it back, so expected results can be written as plain
// coordinates.
class HyperspaceTest : public ShipsTest
{
protected:
    /// Planets of the Terran kind: an exit radius of 32000 and a move area of 36000. Up is +y.
    Entity& CreatePlanet(const Vector3& position)
    {
        Entity& planet = Create("PlanetTerran");
        GalaxyBasis& basis = planet.GetISpatialModification()->GetModifiableBasis();
        // The position is written straight into the planet's modifiable basis, replacing whatever
        // Create gave it. Planets made with the same vector stand in the same place, which some
        // tests below rely on.
        basis.position = GalaxyPosition().Add(position);
        return planet;
    }

    static GalaxyPosition At(const Vector3& position) { return GalaxyPosition().Add(position); }

    /// The player's record of the body names a new owner, as a sighting would, which forgets the safe areas kept.
    void SeeOwner(PlayerOrbitBodyInfo& seen, int ownerIndex)
    {
        // The record is what the player believes, not who really owns the body; SetOwner sets the
        // latter, and the two may differ. The kept areas are dropped after the write so that the
        // next question is answered from the new owner.
        seen.lastDetectedPlayerOwnerIndex = ownerIndex;
        GetGalaxy().GetPlayerSystem().ForgetKeptSafeAreas();
    }

    static Vector3 Place(const GalaxyPosition& position)
    {
        return GalaxyPosition::GetVectorToAbsolute(GalaxyPosition(), position);
    }

    /// The offset that the next jump will draw, in (-1, 1).
    static float PeekJumpOffset()
    {
        // Draws from a copy, so the real stream does not advance and BeginJump gets the same
        // number next. Call it directly before BeginJump: a draw in between would make the
        // foretold offset wrong. A draw of 0.25 gives 2 * 0.25 - 1 = -0.5.
        RandomStream next = RandomStreams::Get().simulation;
        return float(2.0 * next.GetFloat() - 1.0);
    }
};

TEST_F(HyperspaceTest, TheChargeTakesTheRacesTimeScaledByResearchPlusTheJumpsOffset)
{
    AddPlayers();
    TestResearch research;
    GetGalaxy().SetCombatPlayers(&research);
    IHyperspace& drive = *CreateShip(frigateName, 0, {}).GetIHyperspace();

    // The race charges for 6 s; a rate modifier of 0.25 divides that by 1.25.
    struct Case
    {
        float rateModifier;
        float baseTime;
    };
    // A positive modifier m divides the time by 1 + m, so 6 / 1.25 = 4.8. A negative one
    // multiplies it by 1 - m, so -1 gives 6 * 2 = 12, where 1 + m would have meant dividing by
    // zero.
    for (const Case& c : {Case{0.0f, 6.0f}, Case{0.25f, 4.8f}, Case{-1.0f, 12.0f}})
    {
        research.chargeUpRate = c.rateModifier;
        const float offset = PeekJumpOffset();
        // The previous case left this same drive charging, so each case begins again from None.
        drive.SetState(HyperspaceState::None);
        drive.BeginJump(JumpType::Hyperspace, nullptr);
        EXPECT_EQ(drive.GetState(), HyperspaceState::Charging);
        EXPECT_FLOAT_EQ(drive.GetRandomJumpTimeOffset(), offset);
        // The offset is added after the research scaling and is not scaled itself: with 0.25 and
        // an offset of -0.5 the charge takes 4.8 - 0.5 = 4.3 s.
        EXPECT_FLOAT_EQ(drive.GetChargeUpTime(), c.baseTime + offset) << c.rateModifier;
        EXPECT_FALSE(drive.IsCharged());
    }
    // The galaxy holds a pointer to the local research object, which dies with this test.
    GetGalaxy().SetCombatPlayers(nullptr);
}

TEST_F(HyperspaceTest, AShipWithoutAnOwnerChargesForNoMoreThanItsOffset)
{
    IHyperspace& drive = *CreateShip(frigateName, -1, {}).GetIHyperspace();
    const float offset = PeekJumpOffset();
    drive.BeginJump(JumpType::Hyperspace, nullptr);
    // Owner -1 has no race to give a base time, so the offset stands alone and is held at 0 from
    // below: 0.7 stays 0.7, while -0.4 becomes 0.
    EXPECT_FLOAT_EQ(drive.GetChargeUpTime(), std::max(offset, 0.0f));
}

TEST_F(HyperspaceTest, ABlockedJumpWaitsAndAWormholeJumpNeverCharges)
{
    IHyperspace& drive = *CreateShip(frigateName, -1, {}).GetIHyperspace();
    // A copy of the stream's state, compared at the end: any draw in between would make the two
    // differ.
    const RandomStream before = RandomStreams::Get().simulation;

    DebugSwitches::Get().hyperspaceDisabled = true;
    EXPECT_TRUE(drive.IsBlocked());
    drive.BeginJump(JumpType::Hyperspace, nullptr);
    EXPECT_EQ(drive.GetState(), HyperspaceState::None);

    // The switch is still on here, so this also shows that the block holds back a hyperspace jump
    // but not a wormhole jump, which goes straight to pending.
    drive.BeginJump(JumpType::Wormhole, nullptr);
    EXPECT_EQ(drive.GetState(), HyperspaceState::WormholePending);
    EXPECT_EQ(RandomStreams::Get().simulation, before) << "neither draws an offset";
    // The switches are reached through a shared object, so leaving this one on would block jumps
    // in later tests.
    DebugSwitches::Get().hyperspaceDisabled = false;
}

TEST_F(HyperspaceTest, TheTravelEffectLeadsTheJumpWhichPaysTheRacesAntimatterScaledButNeverBelowNothing)
{
    AddPlayers();
    TestResearch research;
    GetGalaxy().SetCombatPlayers(&research);
    Entity& source = CreatePlanet({});
    Entity& target = CreatePlanet({200000.0f, 0.0f, 0.0f});

    // The race's jump costs 60 of a capital ship's 400: m scales it by 1 + m, and a factor below 0 counts as 0, so
    // m = -1.5 makes the jump free where the charge rate's form would have divided it by 2.5.
    struct Case
    {
        float modifier;
        float antimatterLeft;
    };
    // What is left is 400 - 60 * max(0, 1 + m): 0.5 costs 90 and leaves 310, -0.5 costs 30 and
    // leaves 370, and -1.5 gives a factor of -0.5, held at 0, so all 400 remain.
    for (const Case& c : {Case{0.0f, 340.0f}, Case{0.5f, 310.0f}, Case{-0.5f, 370.0f}, Case{-1.5f, 400.0f}})
    {
        research.antimatterCost = c.modifier;
        Entity& ship = CreateShip(capitalShipName, 0, {1000.0f, 0.0f, 0.0f});
        source.GetIParent()->AddChild(ship);
        ship.GetIAntiMatterPool()->AddAntiMatter(400.0f);
        ASSERT_FLOAT_EQ(ship.GetIAntiMatterPool()->GetAntiMatter(), 400.0f);
        IHyperspace& drive = *ship.GetIHyperspace();
        ship.GetIMove()->AddHyperspaceSegment(&source, &target, false, false);
        drive.BeginJump(JumpType::Hyperspace, &target);
        // Read after BeginJump, because the offset makes it differ from ship to ship; the steps
        // below are counted back from it.
        const float chargeTime = drive.GetChargeUpTime();

        // The travel effect is asked for from 0.8 s before the charge is full.
        drive.Update(chargeTime - 0.9f);
        EXPECT_FALSE(drive.IsTravelEffectRequested());
        // The first step left 0.9 s to go, just outside the effect's lead of 0.8 s. This one
        // leaves 0.7 s, inside the lead but with the charge not yet full.
        drive.Update(0.2f);
        EXPECT_TRUE(drive.IsTravelEffectRequested());
        EXPECT_EQ(drive.GetState(), HyperspaceState::Charging);
        EXPECT_FLOAT_EQ(ship.GetIAntiMatterPool()->GetAntiMatter(), 400.0f) << "paid as it leaves";

        // Goes 0.1 s past the full charge, so rounding in the summed steps cannot leave the drive
        // just short of it.
        drive.Update(0.8f);
        ASSERT_EQ(drive.GetState(), HyperspaceState::Hyperspace);
        EXPECT_FLOAT_EQ(ship.GetIAntiMatterPool()->GetAntiMatter(), c.antimatterLeft) << c.modifier;
    }
    GetGalaxy().SetCombatPlayers(nullptr);
}

TEST_F(HyperspaceTest, AJumpIsToldToTheTutorialAndOneBetweenStarsIsRecordedForItsPlayer)
{
    AddPlayers();
    struct Case
    {
        std::string_view source;
        std::string_view target;
        bool betweenStars;
    };
    // Each mixed case has a star at one end, so checking just the source or just the target would
    // wrongly record one of them.
    const Case cases[] = {
        {"StarYellow", "StarYellow", true},
        {"PlanetTerran", "StarYellow", false},
        {"StarYellow", "PlanetTerran", false},
    };
    for (const Case& c : cases)
    {
        IPlayer& player = GetPlayer(0);
        // The first case sets this on the same player, so it must be cleared or the planet cases
        // would start with it already true.
        player.hasTravelledStarLane = false;
        GetGalaxy().GetTutorial().ClearEvents();
        Entity& source = Create(c.source);
        Entity& target = Create(c.target);
        Entity& ship = CreateShip(frigateName, 0, {});
        source.GetIParent()->AddChild(ship);
        IHyperspace& drive = *ship.GetIHyperspace();
        // A reference taken before the jump, so the checks below see flags as they are raised.
        const GalaxyTutorialEventRecord& told = GetGalaxy().GetTutorial().GetEvents();

        ship.GetIMove()->AddHyperspaceSegment(&source, &target, false, false);
        drive.BeginJump(JumpType::Hyperspace, &target);
        ASSERT_EQ(drive.GetState(), HyperspaceState::Charging);
        EXPECT_TRUE(told.eventFlags[GalaxyTutorialEventKind::JumpStarted]);
        EXPECT_EQ(told.eventParameter, 0) << "the jumping player";
        EXPECT_FALSE(player.hasTravelledStarLane) << "not before it leaves";

        // The charge takes 6 s plus an offset below 1 s, so 20 s fills it in a single update.
        drive.Update(20.0f);
        ASSERT_EQ(drive.GetState(), HyperspaceState::Hyperspace);
        EXPECT_EQ(player.hasTravelledStarLane, c.betweenStars) << c.source << " to " << c.target;
        EXPECT_FALSE(told.eventFlags[GalaxyTutorialEventKind::JumpArrived]);
        // The wormhole arrival is tried first because it must leave the flag down; after the
        // hyperspace arrival has raised it, the check would prove nothing.
        drive.CompleteJump(&target, JumpType::Wormhole);
        EXPECT_FALSE(told.eventFlags[GalaxyTutorialEventKind::JumpArrived]) << "only a jump through hyperspace";
        drive.CompleteJump(&target, JumpType::Hyperspace);
        EXPECT_TRUE(told.eventFlags[GalaxyTutorialEventKind::JumpArrived]);
    }
}

TEST_F(HyperspaceTest, OnlyAShipThatCanMoveCanJump)
{
    Entity& frigate = CreateShip(frigateName, -1, {});
    // Null is a valid argument and means no, as does an entity that is not a ship.
    EXPECT_FALSE(CanEntityHyperspace(nullptr));
    EXPECT_FALSE(CanEntityHyperspace(&Create("PlanetTerran")));
    EXPECT_FALSE(CanEntityHyperspace(&CreateShip("FrigateTechConstructor", -1, {})));
    EXPECT_TRUE(CanEntityHyperspace(&frigate));

    // A drive without thrust: the definition is this test's own copy of the data.
    auto& physics = const_cast<IShipPhysicsDefinition&>(frigate.GetIShipPhysics()->GetShipPhysicsDefinition());
    // The changes below go into the definition that the frigate itself reads, so the whole of it
    // is kept by value and put back at the end.
    const IShipPhysicsDefinition kept = physics;
    physics.maxAccelerationLinear = 0.0f;
    EXPECT_TRUE(CanEntityHyperspace(&frigate)) << "it can still strafe";
    // Linear acceleration is already 0, so taking the strafe as well leaves the ship with neither.
    physics.maxAccelerationStrafe = 0.0f;
    EXPECT_FALSE(CanEntityHyperspace(&frigate));
    physics = kept;
}

TEST_F(HyperspaceTest, AComputerPlayersShipTakesNoOrdersWhileItJumps)
{
    AddPlayers();
    constexpr int human = 0;
    constexpr int computer = 1;
    // This is what makes player 1 a computer player for the rule; player 0 is left as created.
    GetPlayer(computer).GetAI().SetUnitAIControlActive(true);
    struct Case
    {
        int owner;
        HyperspaceState state;
        bool accepts;
    };
    const Case cases[] = {
        {human, HyperspaceState::Hyperspace, true},   {computer, HyperspaceState::Hyperspace, false},
        {computer, HyperspaceState::Charging, false}, {computer, HyperspaceState::None, true},
        {-1, HyperspaceState::Hyperspace, true},
    };
    for (const Case& c : cases)
    {
        Entity& ship = CreateShip(frigateName, c.owner, {});
        // The state is forced without BeginJump, so charging and travelling are tested with no
        // charge time or target. For the computer player both refuse orders, while None accepts
        // them.
        ship.GetIHyperspace()->SetState(c.state);
        EXPECT_EQ(ship.GetIOrder()->CanAcceptOrders(), c.accepts) << c.owner << " in state " << int(c.state);
        // Pushed whether or not the ship accepts orders: a refused order must not become the
        // current one, so the push has to obey the same rule as CanAcceptOrders.
        ship.GetIOrder()->PushExploreOrder();
        EXPECT_EQ(GetEntityCurrentOrderType(&ship) == int(OrderType::Explore), c.accepts) << c.owner;
    }
}

TEST_F(HyperspaceTest, DeparturesLeaveAtTheExitRadiusWithinTheJumpCone)
{
    Entity& planet = CreatePlanet({});
    Entity& target = CreatePlanet({200000.0f, 0.0f, 0.0f});
    Entity& ship = CreateShip(frigateName, -1, {});
    const float margin = 2.0f * ship.GetISpatial()->GetRadius();

    struct Case
    {
        Vector3 from;
        bool direct;
        // The radius is measured in the plane and the height is added unchanged, so a ship at y =
        // 500 leaves at x = 32000 and y = 500. On the cone's edge, x is 32000 * cos 30 = 27712.8
        // and z is 32000 * sin 30 = 16000.
        Vector3 expected;
    };
    const Case cases[] = {
        // In the cone, the height kept; a margin of twice the ship's radius unless the departure is direct.
        {{1000.0f, 500.0f, 0.0f}, true, {32000.0f, 500.0f, 0.0f}},
        {{1000.0f, 0.0f, 0.0f}, false, {32000.0f + margin, 0.0f, 0.0f}},
        // Beside the cone: its edge on the ship's side, 30 degrees from the line to the target.
        {{0.0f, 0.0f, 1000.0f}, true, {27712.812f, 0.0f, 16000.0f}},
        {{0.0f, 0.0f, -1000.0f}, true, {27712.812f, 0.0f, -16000.0f}},
        // Already outside the well: its own distance, and no margin.
        {{40000.0f, 0.0f, 0.0f}, false, {40000.0f, 0.0f, 0.0f}},
    };
    for (const Case& c : cases)
        EXPECT_THAT(Place(GetHyperspaceDeparturePosition(ship, planet, target, At(c.from), c.direct)),
                    IsNearVector(c.expected, 0.01f))
            << c.from.x << " " << c.from.z;
}

TEST_F(HyperspaceTest, ArrivalsComeOutOnTheSidesThatTheShipLeftFrom)
{
    AddPlayers();
    Entity& source = CreatePlanet({});
    Entity& target = CreatePlanet({200000.0f, 0.0f, 0.0f});
    Entity& ship = CreateShip(frigateName, 0, {1000.0f, 0.0f, 0.0f});
    IHyperspace& drive = *ship.GetIHyperspace();
    // An offset from the source along z, at right angles to the line to the target, and 34000
    // long, midway between the exit radius of 32000 and the move area of 36000.
    const Vector3 sideways = {0.0f, 0.0f, 34000.0f};

    // Direct: 0.4 of the exit radius, toward the source.
    EXPECT_THAT(Place(GetHyperspaceArrivalPosition(&source, drive, target, true, {})),
                IsNearVector({187200.0f, 0.0f, 0.0f}, 0.01f));
    // Where the owner has not explored both: at the exit radius, on the line from the source.
    EXPECT_THAT(Place(GetHyperspaceArrivalPosition(&source, drive, target, false, sideways)),
                IsNearVector({168000.0f, 0.0f, 0.0f}, 0.01f));

    // Explored: halfway out of the source's move area gives halfway into the target's, 34000 out; a quarter turn
    // to the side is more than the jump angle, so the arrival turns the whole 30 degrees that way.
    for (Entity* body : {&source, &target})
    {
        Entity* const unknownPlayer = nullptr;
        // The body needs a record for player 0, the ship's owner, before it can be marked
        // explored. One entry is enough, and its player may be null here.
        body->GetIOrbitBody()->GetAllPlayerInfo().Init({&unknownPlayer, 1});
        body->GetIOrbitBody()->GetPlayerInfo(0)->isExplored = true;
    }
    // Turned 30 degrees, 34000 gives 34000 * cos 30 = 29444.86 back from 200000, and 34000 * sin
    // 30 = 17000 toward the side the ship left from. The tolerance is wider because floats of this
    // size lie 1/64 apart.
    EXPECT_THAT(Place(GetHyperspaceArrivalPosition(&source, drive, target, false, sideways)),
                IsNearVector({170555.14f, 0.0f, 17000.0f}, 0.05f));
}

TEST_F(HyperspaceTest, OnlyTheDestinationsPeopleAndTradePartnersKnowWhereAJumpGoes)
{
    AddPlayers();
    Entity& ship = CreateShip(frigateName, 1, {});
    Entity& observer = CreateShip(frigateName, 2, {});
    EXPECT_EQ(GetEntityOrbitBodySeenBy(&ship, observer, false), nullptr) << "at no orbit body";
    EXPECT_EQ(GetEntityOrbitBodySeenBy(nullptr, observer, false), nullptr);
    Entity& planet = CreatePlanet({});
    // An orbit body is its own answer, unlike the ship above, which has no body to name.
    EXPECT_EQ(GetEntityOrbitBodySeenBy(&planet, observer, false), &planet);
}

TEST_F(HyperspaceTest, ArrivalsAreAnnouncedToTheLocalPlayerAndTheBeaconOnlyOnce)
{
    AddPlayers();
    RecordingNotices notices;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
    Entity& planet = CreatePlanet({});
    IHyperspace& warship = *CreateShip(frigateName, 0, {}).GetIHyperspace();
    IHyperspace& scout = *CreateShip("FrigateTechScout", 0, {}).GetIHyperspace();
    IHyperspace& cargo = *CreateShip("FrigateTechTradeShip", 0, {}).GetIHyperspace();

    // No viewer is set yet, so this arrival raises no notice, but the spawn type must still be
    // used up: it belongs to the ship's state, not to what one player sees.
    warship.SetSpawnType(HyperspaceSpawnType::FleetBeacon);
    warship.CompleteJump(&planet, JumpType::Hyperspace);
    EXPECT_EQ(warship.GetSpawnType(), HyperspaceSpawnType::Invalid) << "spent on every peer";

    SetViewer(0);
    warship.SetSpawnType(HyperspaceSpawnType::FleetBeacon);
    warship.CompleteJump(&planet, JumpType::Hyperspace);
    warship.CompleteJump(&planet, JumpType::Hyperspace);
    warship.CompleteJump(&planet, JumpType::Wormhole);
    scout.CompleteJump(&planet, JumpType::Hyperspace);
    cargo.CompleteJump(&planet, JumpType::Hyperspace);
    // Five arrivals give two notices. The first uses up the beacon, so the second is an ordinary
    // arrival; the wormhole jump, the scout and the trade ship raise none.
    EXPECT_THAT(notices.events, testing::ElementsAre(GameEventType::PlayerFleetArrivedToFleetBeacon,
                                                     GameEventType::PlayerFleetArrived));

    SetViewer(GalaxyViewer::none);
    // The recorder is a local object, so the galaxy must let go of it before the test ends.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
}

TEST_F(HyperspaceTest, AShipIsSafeAtABodyThatNobodyOwnsOrWhoseOwnerItsPlayerLastSawAsAFriend)
{
    AddPlayers();
    Entity& planet = CreatePlanet({});
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    Entity& ship = CreateShip(frigateName, 0, {3000.0f, 0.0f, 0.0f});
    planet.GetIParent()->AddChild(ship);
    const IShipPhysics& physics = *ship.GetIShipPhysics();
    EXPECT_TRUE(physics.IsWithinSafeArea()) << "nobody owns the planet";

    // The enemy took the planet, which the ship's player has not seen yet.
    SetOwner(planet, 1);
    PlayerOrbitBodyInfo& seen = *planet.GetIOrbitBody()->GetPlayerInfo(0);
    // Player 0 is the ship's own player, so its record calls the planet friendly although player 1
    // now owns it. The answer follows the record, and changes once the record names player 1.
    SeeOwner(seen, 0);
    EXPECT_TRUE(physics.IsWithinSafeArea());
    SeeOwner(seen, 1);
    EXPECT_FALSE(physics.IsWithinSafeArea());
}

TEST_F(HyperspaceTest, AWalksSafeAreasKeepTheirAnswerUntilAJumpStartsOrEndsInIt)
{
    AddPlayers();
    Entity& planet = CreatePlanet({});
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    SetOwner(planet, 1);
    PlayerOrbitBodyInfo& seen = *planet.GetIOrbitBody()->GetPlayerInfo(0);
    SeeOwner(seen, 0);
    const auto makeShip = [&]() -> Entity& {
        Entity& ship = CreateShip(frigateName, 0, {3000.0f, 0.0f, 0.0f});
        planet.GetIParent()->AddChild(ship);
        return ship;
    };
    const IShipPhysics& waiting = *makeShip().GetIShipPhysics();
    // Same owner and same planet as the waiting ship, so one kept answer covers both, and a jump
    // by this ship can affect what the other is told.
    Entity& jumper = makeShip();
    GalaxyBasis& basis = jumper.GetISpatialModification()->GetModifiableBasis();
    constexpr float dt = 0.1f;
    IShipPhysics::SafeAreas safeAreas;
    // The first question makes the walk work out its answer and keep it; the rest of the test is
    // about how long it holds.
    ASSERT_TRUE(safeAreas.IsWithinSafeArea(waiting));

    // The player now knows the planet as the enemy's; the walk holds to what it found.
    SeeOwner(seen, 1);
    // Asked without the walk's object, the ship gets the fresh answer, which proves that the true
    // from the walk below is the kept one.
    ASSERT_FALSE(waiting.IsWithinSafeArea());
    jumper.GetIShipPhysics()->Update(dt, basis, safeAreas);
    EXPECT_TRUE(safeAreas.IsWithinSafeArea(waiting)) << "a pass without a jump";

    // A jump without a move to make ends in the pass.
    jumper.GetIHyperspace()->SetState(HyperspaceState::Hyperspace);
    jumper.GetIShipPhysics()->Update(dt, basis, safeAreas);
    ASSERT_EQ(jumper.GetIHyperspace()->GetState(), HyperspaceState::None);
    // The jump that ended in the pass made the walk drop its answer, so it is worked out again
    // from the record, which now names the enemy.
    EXPECT_FALSE(safeAreas.IsWithinSafeArea(waiting));
}

TEST_F(HyperspaceTest, AFormationsSlowestSpeedTakesEachMembersOwnSafeArea)
{
    AddPlayers();
    const auto makePlanet = [&](int owner) -> Entity& {
        // All of these planets stand at the origin, and the ships share one position too, so it is
        // the parent that decides which body a ship is at.
        Entity& planet = CreatePlanet({});
        planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
        SetOwner(planet, owner);
        for (int seer : {0, 1})
            planet.GetIOrbitBody()->GetPlayerInfo(seer)->lastDetectedPlayerOwnerIndex = owner;
        return planet;
    };
    Entity& unowned = makePlanet(-1);
    Entity& enemys = makePlanet(1);
    Entity& own = makePlanet(0);
    const auto makeShip = [&](int owner, Entity& planet) -> Entity& {
        Entity& ship = CreateShip(frigateName, owner, {3000.0f, 0.0f, 0.0f});
        planet.GetIParent()->AddChild(ship);
        return ship;
    };
    // Safe, then unsafe at another body, then safe again; then two owners at one body, the second unsafe there.
    Entity& safe = makeShip(0, unowned);
    Entity& exposed = makeShip(0, enemys);
    Entity& intruder = makeShip(1, own);
    // In the first group, reusing the first member's answer, or keeping the last one's, would miss
    // the exposed ship. In the second, an answer kept by body alone would pass the owner's safety
    // on to the intruder.
    const std::vector<std::vector<Entity*>> formations = {
        {&safe, &exposed, &makeShip(0, unowned)},
        {&makeShip(0, own), &intruder},
    };
    const float safeSpeed = safe.GetIShipPhysics()->GetMaxSpeedLinear();
    const float unsafeSpeed = exposed.GetIShipPhysics()->GetMaxSpeedLinear();
    ASSERT_TRUE(safe.GetIShipPhysics()->IsWithinSafeArea());
    ASSERT_FALSE(exposed.GetIShipPhysics()->IsWithinSafeArea());
    ASSERT_FALSE(intruder.GetIShipPhysics()->IsWithinSafeArea());
    // The speeds must differ, or the check below would hold even if the unsafe member were
    // overlooked.
    ASSERT_GT(safeSpeed, unsafeSpeed);
    for (const std::vector<Entity*>& members : formations)
    {
        EntityList ships;
        for (Entity* ship : members)
            ships.PushBack(ship);
        Entity* formation = CreateFormation(ships, ships.Front());
        ASSERT_TRUE(formation);
        EXPECT_EQ(formation->GetIFormation()->GetSlowestMaxSpeed(), unsafeSpeed);
    }
}

TEST_F(HyperspaceTest, HostileArrivalsAtTheLocalPlayersPlanetNameTheirKindAndMeetThoseWhoLiveThere)
{
    AddPlayers();
    constexpr int pirate = 10;
    constexpr int rebel = 2;
    GetPlayer(pirate).GetAI().SetPirateRaider(true);
    GetPlayer(rebel).GetAI().SetRebel(true);
    const int playerCount = GetGalaxy().GetEntities(EntityType::Player).GetCount();
    // These are the players whose records are read at the end. Each needs room for all the
    // players, since the pirate has index 10.
    for (int index : {0, 3, 4})
        GetPlayer(index).GetAI().GetSensorInfo().SetPlayerCount(playerCount);
    RecordingNotices notices;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
    Entity& planet = CreatePlanet({});
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(GetGalaxy().GetPlayerSystem().GetAllPlayers());
    SetOwner(planet, 0);
    Entity& neighbour = CreateShip(frigateName, 3, {});
    planet.GetIParent()->AddChild(neighbour);
    std::vector<IHyperspace*> arrivals;
    for (int owner : {1, pirate, rebel})
    {
        Entity& ship = CreateShip(frigateName, owner, {3000.0f, 0.0f, 0.0f});
        planet.GetIParent()->AddChild(ship);
        arrivals.push_back(ship.GetIHyperspace());
    }
    // Runs after the neighbour and the arriving ships are all in place, and before the first
    // arrival is completed.
    GetGalaxy().GetSensorSystem().Update();

    SetViewer(0);
    for (IHyperspace* ship : arrivals)
        ship->CompleteJump(&planet, JumpType::Hyperspace);
    // Notices come in the order of the arrivals: player 1, pirate, rebel. The pirate has an event
    // type of its own, but the rebel shares the hostile one and differs just in its text.
    EXPECT_THAT(notices.events,
                testing::ElementsAre(GameEventType::HostileFleetArrived, GameEventType::PirateFleetArrived,
                                     GameEventType::HostileFleetArrived));
    // Stops the test here if a notice is missing, because the loop below indexes three texts.
    ASSERT_EQ(notices.texts.size(), 3u);
    const std::u16string_view heads[] = {u"Hostile fleet arrived at ", u"Pirate fleet arrived at ",
                                         u"Rebel fleet arrived at "};
    for (int index = 0; index < 3; ++index)
        EXPECT_TRUE(notices.texts[index].starts_with(heads[index])) << index;

    // The planet's owner and the player with a ship there have met the three; nobody else has.
    for (int index : {0, 3})
        for (int owner : {1, pirate, rebel})
            EXPECT_TRUE(GetPlayer(index).GetAI().GetSensorInfo().Find(owner)->isDiscovered) << index << " of " << owner;
    // Player 4 has its sensor records prepared like the others but has neither the planet nor a
    // ship there, so it has not met player 1.
    EXPECT_FALSE(GetPlayer(4).GetAI().GetSensorInfo().Find(1)->isDiscovered);

    SetViewer(GalaxyViewer::none);
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
}

} // namespace
} // namespace Velk
