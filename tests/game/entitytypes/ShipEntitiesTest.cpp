/*
 * Creates capital ships and frigates in a small galaxy and checks what their parts do together:
 * drawing and icons, scuttling, loss notices, effects, check sums, fleets and saving. The drawing
 * tests write a distance or screen position straight into a ship's visibility record and ask the
 * ship with a still camera, so no renderer is needed. The others change the simulation and run
 * ticks, 100 to a second of game time. Several tests hand local objects to the galaxy as listeners
 * and must take them back before they return.
 */
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/services/StringSystem.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/EffectSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IName.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/Ship.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSystem.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IModuleConstructor.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/StillCamera.h"
#include "tests/support/WatchingEffectView.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

/// What the local player hears of its ships, each event with its title and details.
class RecordingNotices final : public ShipNotices
{
public:
    // An event without details leaves that string empty. The focus is null where the event points
    // to no entity.
    struct Event
    {
        GameEventType type = GameEventType::Invalid;
        std::string title;
        std::string details;
        Entity* focus = nullptr;
    };

    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView text, Entity* focus) override
    {
        // The text is converted into a string of its own, so the record does not depend on the
        // caller's buffer. The player index is dropped.
        events.push_back({type, ToUtf8(text), {}, focus});
    }

    void RaiseDetailedGameEvent(int /*playerIndex*/, GameEventType type, StringView title, StringView details,
                                Entity* focus) override
    {
        events.push_back({type, ToUtf8(title), ToUtf8(details), focus});
    }

    std::vector<Event> events;
};

class ShipEntitiesTest : public ShipsTest
{
protected:
    /// The frigate's definition: 25 s to build, 320 credits and 50 metal, a hull of 620.
    Entity& CreateWholeFrigate(int ownerIndex)
    {
        Entity& frigate = CreateShip(frigateName, ownerIndex, {});
        // New ships are not relied on to have full points. The refund below is worked out for a
        // whole hull, so the full 620 is set here.
        frigate.GetIDamage()->SetHullAndShieldPoints(620.0f, 340.0f);
        return frigate;
    }

    // Returns the amounts by value, so that a stock taken before a change can be compared with one
    // taken after it.
    Price GetStock(int playerIndex)
    {
        const PlayerEconomy& economy = GetPlayer(playerIndex).GetEconomy();
        return Price(economy.GetResource(ResourceType::Credits), economy.GetResource(ResourceType::Metal),
                     economy.GetResource(ResourceType::Crystal));
    }
};

TEST_F(ShipEntitiesTest, AShipFadesOutTowardTheDistanceWhereItsIconTakesOver)
{
    AddPlayers();
    const StillCamera camera;
    Entity& ship = CreateShip(capitalShipName, 0, {});
    IRender& render = *ship.GetIRender();
    // A reference to the ship's own record for view 0: writing a distance here stands for moving
    // the camera.
    RenderVisibility& record = render.GetVisibility(0);
    const double radius = ship.GetISpatial()->GetRadius();
    ASSERT_GT(radius, 0.0);
    const double limit = radius * 90.0; // the data's capitalShipRadiusMultiplier

    // The order of the cases matters, as inside the margin the answer is that of the case before.
    // At limit + 5 the mesh is still drawn, because it was at half the limit. At limit - 5 it is
    // still hidden, because it was at limit + 20. Only limit - 20 brings it back.
    const struct
    {
        double distance;
        bool drawn;
    } cases[] = {
        {limit / 2.0, true},   {limit + 5.0, true}, // within the margin of 10 it stays as it was
        {limit + 20.0, false}, {limit - 5.0, false}, {limit - 20.0, true},
    };
    for (const auto& [distance, drawn] : cases)
    {
        record.distanceToCamera = float(distance);
        EXPECT_EQ(ship.GetIMesh()->ShouldRenderMesh(camera), drawn) << distance;
        // Opacity falls in a straight line, 0.5 at half the limit and 0 at the limit. It is not
        // clamped, so past the limit a value just below 0 is expected. The casts repeat the float
        // division, to round alike.
        EXPECT_FLOAT_EQ(render.GetOpacity(0), float(1.0 - float(distance) / float(limit))) << distance;
    }

    // In a jump the mesh is drawn further out, by a fifth of the jump's speed.
    ship.GetIHyperspace()->SetState(HyperspaceState::Hyperspace);
    const double speed = ship.GetIShipPhysics()->GetHyperspaceSpeed();
    // A speed above 100 makes a fifth of it more than 20, so the distance set next lies beyond the
    // ordinary limit and the mesh can only be drawn because of the jump.
    ASSERT_GT(speed, 100.0);
    record.distanceToCamera = float(limit + 0.2 * speed - 20.0);
    EXPECT_TRUE(ship.GetIMesh()->ShouldRenderMesh(camera));
    // The distance is 20 short of the widened limit, and 1 - (limit - 20) / limit is 20 / limit.
    EXPECT_NEAR(render.GetOpacity(0), 20.0 / (limit + 0.2 * speed), 1e-6);
}

TEST_F(ShipEntitiesTest, AShipsMeshIsWeighedAgainInTheNextFrameAtTheSameDistance)
{
    AddPlayers();
    StillCamera camera;
    Entity& ship = CreateShip(capitalShipName, 0, {});
    ship.GetIRender()->GetVisibility(0).distanceToCamera = float(ship.GetISpatial()->GetRadius() * 90.0 + 20.0);
    EXPECT_FALSE(ship.GetIMesh()->ShouldRenderMesh(camera)) << "beyond the limit and its margin";

    // A jump draws the mesh further out.
    ship.GetIHyperspace()->SetState(HyperspaceState::Hyperspace);
    // The distance stays the same, so only the new frame number tells the ship that its earlier
    // answer is out of date.
    ++camera.currentFrame;
    EXPECT_TRUE(ship.GetIMesh()->ShouldRenderMesh(camera));
}

TEST_F(ShipEntitiesTest, AShipsIconStandsInForAMeshTooFarToDrawAndACargoShipsOnlyWhenWanted)
{
    AddPlayers();
    StillCamera camera;
    Entity& ship = CreateShip(capitalShipName, 0, {});
    Entity& trader = CreateShip("FrigatePhaseTradeShip", 0, {});
    for (Entity* entity : {&ship, &trader})
    {
        // The cargo ship's mesh is drawn further out than the capital ship's, 140 radii against
        // 90, so each is tested against its own limit.
        const double limit = entity->GetISpatial()->GetRadius() * (entity == &ship ? 90.0 : 140.0);
        entity->GetIRender()->GetVisibility(0).distanceToCamera = float(limit / 2.0);
        EXPECT_FALSE(entity->GetIMainViewIcon()->ShouldShowIcon(camera)) << "its mesh is drawn";
        // Twice the limit is far beyond the margin, so the drawn mesh of the step before has no
        // influence.
        entity->GetIRender()->GetVisibility(0).distanceToCamera = float(limit * 2.0);
        EXPECT_TRUE(entity->GetIMainViewIcon()->ShouldShowIcon(camera));
        EXPECT_TRUE(entity->GetIMainViewIcon()->IsDrawnInFront());
    }

    // The camera's wish applies to cargo ships alone: the capital ship's icon must stay.
    camera.showsCargoShipIcons = false;
    EXPECT_FALSE(trader.GetIMainViewIcon()->ShouldShowIcon(camera));
    EXPECT_TRUE(ship.GetIMainViewIcon()->ShouldShowIcon(camera));
}

TEST_F(ShipEntitiesTest, AFleetsIconSitsBesideItsLeaderForTheLocalPlayer)
{
    AddPlayers();
    StillCamera camera;
    camera.iconSize = {20, 10};
    camera.fleetIconOffset = {5, -30};
    EntityList ships;
    ships.PushBack(&CreateShip(capitalShipName, 0, {}));
    Entity& fleet = *CreateFleet(ships);
    GetGalaxy().FlushAddedEntities();
    RenderVisibility& leader = ships.Front()->GetIRender()->GetVisibility(0);
    // The position counts only if it was made in the camera's current frame and is on screen, so
    // all of these are set.
    leader.screenFrame = StillCamera::frame;
    leader.onScreen = true;
    leader.screenX = 100;
    leader.screenY = 200;
    IMainViewIcon& icon = *fleet.GetIMainViewIcon();

    icon.PlaceIcon(camera, {}, 1.0f);
    EXPECT_TRUE(camera.overlay.empty()) << "no local player";

    // The fleet belongs to player 0, so this makes it the local player's own.
    camera.viewerIndex = 0;
    icon.PlaceIcon(camera, {}, 1.0f);
    ASSERT_EQ(camera.overlay.size(), 1u);
    EXPECT_EQ(camera.overlay[0].entity, &fleet);
    // The leader at (100, 200) plus the offset (5, -30) gives the centre. Half the icon size, 10
    // and 5, is taken off and added on each side.
    const Rectangle centredOnTheLeader{95, 165, 115, 175}; // (105, 170)
    EXPECT_EQ(camera.overlay[0].iconRect, centredOnTheLeader);

    // A position from the frame before is out of date and must not place an icon. The overlay
    // keeps its earlier entry, so a count that stays at 1 means nothing was added.
    leader.screenFrame = StillCamera::frame - 1;
    icon.PlaceIcon(camera, {}, 1.0f);
    EXPECT_EQ(camera.overlay.size(), 1u) << "the leader was not placed in this frame";

    leader.screenFrame = StillCamera::frame;
    camera.viewerIndex = 1;
    icon.PlaceIcon(camera, {}, 1.0f);
    EXPECT_EQ(camera.overlay.size(), 1u) << "another player's fleet";
    // With this switch on, the viewer also gets the icon of a fleet that is not its own.
    DebugSwitches::Get().allEntitiesVisible = true;
    icon.PlaceIcon(camera, {}, 1.0f);
    EXPECT_EQ(camera.overlay.size(), 2u);
}

TEST_F(ShipEntitiesTest, TheCameraComesAsNearToAShipAsItsDefinitionAllowsAndItMayBeSelected)
{
    AddPlayers();
    Entity& ship = CreateShip(capitalShipName, 0, {});
    Entity& frigate = CreateShip(frigateName, 0, {});
    // The battleship's definition allows three times its radius, the light frigate's twice.
    for (const auto& [entity, multiplier] : {std::pair{&ship, 3.0}, std::pair{&frigate, 2.0}})
    {
        const IUserInterface* face = entity->GetIUserInterface();
        ASSERT_NE(face, nullptr);
        // The product is formed in double and then cast, so the comparison can be exact.
        EXPECT_EQ(face->GetMinZoomDistance(), float(entity->GetISpatial()->GetRadius() * multiplier));
        EXPECT_TRUE(face->IsSelectable());
    }
}

TEST_F(ShipEntitiesTest, EachShipDrawsItsExplosionOnceFromTheSimulationStream)
{
    for (std::string_view name : {capitalShipName, frigateName})
    {
        // The stream is copied and one number drawn from the copy. If creating the ship drew none
        // or two, the streams would differ, and so would all later numbers of the simulation.
        RandomStream expected = RandomStreams::Get().simulation;
        expected.GetFloat();
        Create(name);
        EXPECT_EQ(RandomStreams::Get().simulation, expected) << name;
    }
}

TEST_F(ShipEntitiesTest, AScuttleEndsAtThePassAfterItsTimeAndRefundsTheSalvageShare)
{
    AddPlayers();
    Entity& frigate = CreateWholeFrigate(0);
    Entity& cancelled = CreateWholeFrigate(0);
    const Price before = GetStock(0);

    // 25 s of build time x 0.4 for the scuttle: 10 s, which the frigate pass of tick 1000 sees run out.
    frigate.GetIScuttle()->SetScuttleActive();
    cancelled.GetIScuttle()->SetScuttleActive();
    // A second call takes the scuttle back, so this frigate has to survive the whole test.
    cancelled.GetIScuttle()->SetScuttleActive();
    EXPECT_FLOAT_EQ(frigate.GetIScuttle()->GetScuttleTimeInfo().totalTime, 10.0f);

    // 500 ticks are 5 of the 10 seconds.
    RunTicks(500);
    EXPECT_FLOAT_EQ(frigate.GetIScuttle()->GetScuttleProgress(), 0.5f);
    RunTicks(500);
    // The ticks so far were 0 to 999, so the pass that sees the time run out is still to come.
    // Nothing is paid before the scuttle ends.
    EXPECT_FALSE(frigate.GetIDamage()->IsDead());
    EXPECT_EQ(GetStock(0), before);

    RunTicks(1);
    EXPECT_TRUE(frigate.GetIDamage()->IsDead());
    EXPECT_FALSE(frigate.GetIScuttle()->IsScuttleActive());
    EXPECT_FALSE(cancelled.GetIDamage()->IsDead());

    // The whole hull: 320 x 0.3 credits and 50 x 0.3 metal.
    const Price after = GetStock(0);
    EXPECT_FLOAT_EQ(after.credits - before.credits, 96.0f);
    EXPECT_FLOAT_EQ(after.metal - before.metal, 15.0f);
}

TEST_F(ShipEntitiesTest, AScuttleOfNoTimeIsCompleteAndEndsAtTheNextPass)
{
    AddPlayers();
    Entity& ship = CreateShip(capitalShipName, 0, {});
    // Switched on before the scuttle starts, so its total time is 0. Progress cannot then be a
    // plain quotient of times, and has to be reported as complete.
    DebugSwitches::Get().instantBuildTimes = true;
    ship.GetIScuttle()->SetScuttleActive();
    EXPECT_EQ(ship.GetIScuttle()->GetScuttleProgress(), 1.0f);
    EXPECT_EQ(ship.GetIScuttle()->GetScuttleTimeRemaining(), 0.0f);

    // Even a scuttle of no time does not kill within the call that starts it: a pass has to come
    // first.
    RunTicks(1);
    EXPECT_TRUE(ship.GetIDamage()->IsDead());
}

TEST_F(ShipEntitiesTest, ScuttlingWithoutAnOwnerPaysNothingAndResearchDoesNotApply)
{
    Entity& frigate = CreateWholeFrigate(-1);
    // Without an owner there is no research to change the rate, so the factor stays at 1.
    EXPECT_FLOAT_EQ(frigate.GetIScuttle()->GetScuttleTimeInfo().rateFactor, 1.0f);
    EXPECT_EQ(frigate.GetIScuttle()->GetScuttleRefundPreview(), Price());
    // The request is refused, not started and left unpaid.
    frigate.GetIScuttle()->SetScuttleActive();
    EXPECT_FALSE(frigate.GetIScuttle()->IsScuttleActive()) << "no owner scuttles it";
}

TEST_F(ShipEntitiesTest, TheLossOfTheLocalPlayersCapitalShipIsOneEventWithItsDetailsAndAnIllusionsIsNone)
{
    // The expected titles and details are built from the string tables, so these have to be loaded
    // first.
    StringSystem::Get().Load();
    AddPlayers();
    RecordingNotices notices;
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, &notices);
    // Player 0 owns both ships, so their losses concern the local player.
    SetViewer(0);

    Entity& illusion = CreateShip(capitalShipName, 0, {});
    // Marked before the kill, as the loss is reported while the ship dies.
    illusion.GetICapitalShip()->SetHyperspaceIllusion(true);
    illusion.GetIDamage()->Kill();
    EXPECT_TRUE(notices.events.empty());

    Entity& ship = CreateShip(capitalShipName, 0, {});
    ship.GetIName()->SetName(u"Vanguard");
    ship.GetIDamage()->Kill();
    // The hook is removed before the assertion, which returns from the test when it fails and
    // would leave the galaxy pointing to a destroyed recorder.
    SetPresentationHook(GetGalaxy(), &GalaxyPresentation::shipNotices, nullptr);
    ASSERT_EQ(notices.events.size(), 1u);
    const RecordingNotices::Event& lost = notices.events[0];
    EXPECT_EQ(lost.type, GameEventType::PlayerCapitalShipLost);
    EXPECT_EQ(lost.title, "Capital ship Vanguard destroyed.");
    EXPECT_EQ(lost.details, "Level 1 Tech Battleship lost at .") << "level 0 counts from 1; at no orbit body";
    EXPECT_EQ(lost.focus, nullptr);
}

TEST_F(ShipEntitiesTest, AShipUnderWayGlowsInItsOwnersColourUntilItsExplosionHidesItAndCarriesItsMeshsFlair)
{
    ParticleSystem::Get().Initialize();
    WatchingEffectView view(0);
    EffectSystem effects(view);
    effects.Attach(&GetGalaxy());
    AddPlayers();
    for (std::string_view name : {capitalShipName, frigateName})
    {
        // The effect holders and the mesh for drawing are reached through the concrete class, not
        // through an interface of the entity.
        auto& ship = static_cast<Ship&>(CreateShip(name, 0, {}));
        EXPECT_EQ(ship.GetFlairEffects().GetCount(), 1) << "the running light of the mesh";
        // The exhaust belongs to a ship that is moving, so it gets a speed before its engines are
        // looked at.
        ship.GetIRigidBody()->SetLinearVelocity({0.0f, 0.0f, 300.0f});
        ship.GetIRigidBody()->Integrate(0.0f);
        EXPECT_EQ(ship.GetMeshForRender(), ship.GetMesh());
        ASSERT_EQ(ship.GetExhaustEffects().GetEngineCount(), 2) << name;
        AttachedEffect* glow = ship.GetExhaustEffects().GetEffect(0);
        ASSERT_TRUE(glow) << name;
        // Red is the colour of player 0, who owns the ship, at full opacity.
        EXPECT_EQ(glow->GetSimulation().particleColor, Color(1.0f, 0.0f, 0.0f, 1.0f)) << name;
        EXPECT_FALSE(glow->IsFinished());

        ship.GetIDamage()->Kill();
        // One step of 100 s goes past the moment at which the explosion hides the ship.
        ship.UpdateDying(100.0f);
        EXPECT_EQ(ship.GetMeshForRender(), nullptr);
        // The effect is fetched again because the earlier pointer may no longer be good. Either no
        // effect or a finished one is accepted.
        glow = ship.GetExhaustEffects().GetEffect(0);
        EXPECT_TRUE(!glow || glow->IsFinished()) << name;
    }
    effects.Attach(nullptr);
}

TEST_F(ShipEntitiesTest, AFrigateSavesItsCargoBeforeItsConstructorsPlanetAndSumsThePlanetButNotWhereItsBombsStart)
{
    Entity& frigate = CreateWholeFrigate(-1);
    Entity& planet = Create("PlanetTerran");
    // An ID of 0 would leave the check sum as it was, and the comparison below would prove
    // nothing.
    ASSERT_GT(planet.GetID(), 0);
    const std::uint32_t before = frigate.GetICheckSum()->GetCheckSum();
    frigate.GetIModuleConstructor()->SetPlanet(&planet);
    // The sum is a plain addition in 32 bits, so setting the planet raises it by exactly the
    // planet's ID.
    EXPECT_EQ(frigate.GetICheckSum()->GetCheckSum(), before + std::uint32_t(planet.GetID()));

    const std::string state = WriteToText([&](Fields& fields) { frigate.GetIArchive()->DescribeState(fields); });
    // The leading newline makes the search match only a field at the start of a line, not a longer
    // name that ends alike.
    const std::size_t cargo = state.find("\nlastFindPickupModuleTime ");
    const std::size_t constructor = state.find("\nplanet ");
    ASSERT_NE(cargo, std::string::npos);
    ASSERT_NE(constructor, std::string::npos);
    EXPECT_LT(cargo, constructor);

    // Of the bombing part, peers compare the target and the time of the last salvo.
    Entity& ship = CreateShip(capitalShipName, -1, {});
    IBombPlanet& bombs = *ship.GetIBombPlanet();
    bombs.SetupBombEffectPoints();
    // There must be starting points at all, or their absence from the sum would say nothing.
    ASSERT_GT(bombs.GetBombEffectPointCount(), 0);
    CheckSumArchive sums;
    Fields summing = Fields::Summing(sums);
    bombs.DescribeState(summing);
    // No target has been set, so the time of the last salvo is all that is left in the sum. If the
    // starting points were added too, it would differ.
    EXPECT_EQ(sums.GetSum(), CalculateCheckSumOfFloat(bombs.GetLastTimeBombed()));
}

TEST_F(ShipEntitiesTest, ADeadShipLeavesItsFleetAndFormationAndTheGalaxyOnceItsExplosionEnds)
{
    Entity& first = CreateShip(frigateName, -1, {});
    Entity& second = CreateShip(frigateName, -1, {500.0f, 0.0f, 0.0f});
    EntityList ships;
    ships.PushBack(&first);
    ships.PushBack(&second);
    Entity* fleet = CreateFleet(ships);
    ASSERT_TRUE(fleet);
    GetGalaxy().FlushAddedEntities();

    ASSERT_TRUE(first.GetIFormationMember()->GetFormation());
    first.GetIDamage()->Kill();
    // Fleet and formation are left within the kill itself, with no tick in between, while the
    // entity stays until its explosion ends.
    EXPECT_EQ(first.GetIFleetMember()->GetFleet(), nullptr);
    EXPECT_EQ(first.GetIFormationMember()->GetFormation(), nullptr);
    EXPECT_EQ(fleet->GetIFleet()->GetShips().GetCount(), 1);
    EXPECT_EQ(fleet->GetIFleet()->GetLeader(), &second);

    // Kept as a number, since the reference is no longer good once the galaxy has removed the
    // ship.
    const int id = first.GetID();
    EXPECT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(id); }, 2000));
}

TEST_F(ShipEntitiesTest, SaveRuleHoldsOverShipsInFleetsWithAScuttleUnderWay)
{
    AddPlayers();
    EntityList ships;
    ships.PushBack(&CreateShip(capitalShipName, 1, {}));
    ships.PushBack(&CreateShip(frigateName, 1, {800.0f, 0.0f, 0.0f}));
    ships.PushBack(&CreateShip(frigateName, 1, {-800.0f, 0.0f, 300.0f}));
    ASSERT_TRUE(CreateFleet(ships));
    ships.Back()->GetIScuttle()->SetScuttleActive();
    // The scuttle takes 1000 ticks, so after 150 it is still under way when the saving is tested.
    RunTicks(150);

    ExpectSaveRuleHolds(ArchiveType::Text, 1200);
    ExpectSaveRuleHolds(ArchiveType::Binary, 50);
}

} // namespace
} // namespace Velk
