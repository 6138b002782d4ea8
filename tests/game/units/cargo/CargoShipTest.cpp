/*
 * Places trade ports, refineries and extractors at one planet, runs the galaxy tick by tick and
 * checks how their cargo ships are spawned, fly, earn, die and are saved. Time is counted at 100
 * ticks a second, and the tick counts are chosen to end just before or just after the pass that
 * matters. Modules come from PlaceModule ready to work, and ShipsOf reads the ships from the
 * controller of either kind of module. Entities that may leave the galaxy during a run are
 * followed by their ID, because a reference would not outlive them.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IRefinery.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/units/cargo/CargoShipController.h"
#include "game/units/cargo/CargoShipControllerDef.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/cargo/ITradePort.h"
#include "game/units/combat/IDamage.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ErrorCapture.h"
#include "tests/support/ShipsTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velk
{
namespace
{

constexpr std::string_view tradePortName = "PlanetModuleTechTradePort";
constexpr std::string_view refineryName = "PlanetModuleTechRefinery";

/// Player 1's planet at the origin. The tech trade port earns 1.5 credits a second with both of its two ships, and
/// its refinery keeps two ships too; either spawns a ship at most once in 30 s.
class CargoShipTest : public ShipsTest
{
protected:
    CargoShipTest()
    {
        // The players come first, since the planet is made for player 1. Only its ID is kept, and
        // Planet looks it up at each use.
        AddPlayers();
        planetID = CreateShip("PlanetTerran", 1, {}).GetID();
    }

    // The result is dereferenced unchecked, so the ID has to belong to an entity that is still in
    // the galaxy. Tests that wait for an entity to go ask FindEntityById themselves and compare
    // with null.
    Entity& Find(int id) { return *GetGalaxy().FindEntityById(id); }
    Entity& Planet() { return Find(planetID); }

    /// Built and working at the planet.
    Entity& PlaceModule(std::string_view name, int ownerIndex, const Vector3& position, Entity* asteroid = nullptr)
    {
        Entity& module = CreateModule(name, Planet(), -1);
        module.GetIPlanetModule()->SetPlanet(&Planet(), asteroid);
        // The position counts from the galaxy's origin, which is also where the planet stands.
        module.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add(position);
        module.GetIPlanetModule()->FinishConstructionInstantly(&GetPlayer(ownerIndex).GetEntity());
        // The link between extractor and asteroid has two ends: SetPlanet gave the module its
        // asteroid, and this gives the asteroid its extractor.
        if (asteroid)
            asteroid->GetIResourceAsteroid()->SetExtractor(module);
        SetOwner(module, ownerIndex);
        // Flushed here because some tests look at what the modules list straight after placing
        // them, without running a tick.
        GetGalaxy().FlushAddedEntities();
        return module;
    }

    /// A metal asteroid of the planet, refined at 0.07 a second by up to three refineries, mined by an extractor of
    /// the owner.
    Entity& PlaceMinedAsteroid(int ownerIndex)
    {
        // The asteroid is entered twice with the planet, as a child and among its resources,
        // before the extractor is placed on it.
        Entity& asteroid = Create("ResourceAsteroidMetal");
        Planet().GetIParent()->AddChild(asteroid);
        asteroid.GetIResourceAsteroid()->SetRates(0.45f, 0.07f, 3);
        Planet().GetIPlanet()->GetResources().AddResourceAsteroid(asteroid);
        // The extractor is returned, not the asteroid. Tests reach the asteroid through
        // GetResourceAsteroid of the extractor.
        return PlaceModule("PLANETMODULE_TECHORBITALMETALEXTRACTOR", ownerIndex, {8000.0f, 0.0f, 0.0f}, &asteroid);
    }

    // The module has to be a trade port or a refinery: whatever is not a port is taken for a
    // refinery without a check.
    const EntityList& ShipsOf(Entity& module)
    {
        if (ITradePort* port = module.GetITradePort())
            return port->GetCargoShipController().GetCargoShips();
        return module.GetIRefinery()->GetCargoShipController().GetCargoShips();
    }

    int planetID = -1;
};

TEST_F(CargoShipTest, ATradePortSpawnsAShipEachIntervalUpToItsMostAndEarnsForTheShipsThatFly)
{
    Entity& port = PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    const int portID = port.GetID();
    EXPECT_EQ(port.GetITradePort()->GetIncomeRate(), 0.0f) << "no ship yet";

    // The module pass of tick 50 spawns the first: 1.5 x 1/2 a second.
    RunTicks(51);
    // An ASSERT, because Front on the next line needs a ship in the list.
    ASSERT_EQ(ShipsOf(port).GetCount(), 1);
    Entity& ship = *ShipsOf(port).Front();
    EXPECT_TRUE(IsEntityCargoShip(&ship));
    EXPECT_EQ(ship.GetICargoShip()->GetDropoffModule(), &port);
    EXPECT_EQ(ship.GetICargoShip()->GetHomeCargoShipController(), &port.GetITradePort()->GetCargoShipController());
    EXPECT_EQ(GetGalaxy().GetCargoShips().GetCount(), 1);
    EXPECT_FLOAT_EQ(port.GetITradePort()->GetIncomeRate(), 0.75f);
    RunTicks(50);
    // The port's own rate is right as soon as the ship is there. The player's total is read only
    // after 50 more ticks, 101 in all, so that tick 100 is among them.
    EXPECT_FLOAT_EQ(GetPlayer(1).GetEconomyRates().GetTradeIncomeRate(false), 0.75f);

    // The next at the first pass after 30.5 s, the one of 31 s; then no more.
    RunTicks(2998);
    // So far 51 + 50 + 2998 = 3099 ticks have run, the last being tick 3098. Two more include tick
    // 3100, which is the pass of 31 s. The port is looked up afresh by its ID after the long run.
    EXPECT_EQ(ShipsOf(Find(portID)).GetCount(), 1);
    RunTicks(2);
    EXPECT_EQ(ShipsOf(Find(portID)).GetCount(), 2);
    EXPECT_FLOAT_EQ(Find(portID).GetITradePort()->GetIncomeRate(), 1.5f);
    RunTicks(6000);
    // Another 6000 ticks are 60 s, twice the interval, so only the limit of two can have held a
    // third ship back.
    EXPECT_EQ(ShipsOf(Find(portID)).GetCount(), 2);
}

TEST_F(CargoShipTest, AKindOfNoCargoShipIsReportedAndNothingIsSpawned)
{
    // The port serves only as the home of the controllers made below. No tick is run in this test,
    // so its own controller spawns nothing and the frigate list shows just what the local ones
    // did.
    Entity& port = PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    struct Case
    {
        const char16_t* kind;
        const char* report;
    };
    // One name belongs to no ship at all. The other is a ship but not a cargo ship, so it is
    // refused for its kind, with a report that also names the module.
    const Case cases[] = {
        {u"NoSuchShip", "Ship not spawned: 'NoSuchShip' is no ship.\n"},
        {u"FrigateTechLight", "The cargo ship type 'FrigateTechLight' of 'PlanetModuleTechTradePort' names no cargo "
                              "ship.\n"},
    };
    for (const Case& test : cases)
    {
        CargoShipControllerDef definition;
        definition.cargoShipType = EntityDefName(test.kind);
        // There is room for two ships and none is flying, so the limit is not what stops the
        // spawn.
        definition.maxCargoShipCount = 2;
        definition.respawnInterval = 30.0f;
        CargoShipController controller(port, definition);
        // Made anew for each case and before the spawn, so that it catches this case's reports and
        // none from the case before.
        ErrorCapture errors;
        controller.SpawnCargoShip();
        // Additions and removals are both applied before looking, so that a ship made and then
        // thrown away would not be counted, while one left behind would.
        GetGalaxy().FlushAddedEntities();
        GetGalaxy().FlushRemovedEntities();
        EXPECT_THAT(errors.Take(), testing::Contains(test.report));
        EXPECT_TRUE(controller.GetCargoShips().IsEmpty());
        EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Frigate).IsEmpty()) << "nothing stays in the galaxy";
    }
}

TEST_F(CargoShipTest, ATradeShipSeeksAPortOfItsOwnerAfterFifteenSecondsAndShuttlesBetweenThem)
{
    Entity& home = PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    // The second port gives the ship somewhere to go; it is found only by a later search.
    PlaceModule(tradePortName, 1, {-3000.0f, 0.0f, 0.0f});
    RunTicks(51);
    Entity& ship = *ShipsOf(home).Front();
    ICargoShip& cargo = *ship.GetICargoShip();
    EXPECT_EQ(cargo.GetTripState(), ICargoShip::seekingPickup);

    // Searches need more than 15 s since the last one, which was at 0: the pass of 16 s finds a port.
    RunTicks(1500);
    // 1551 ticks have run, which ends at 15.5 s, short of the pass that searches. The next 100
    // take it past 16 s.
    EXPECT_EQ(cargo.GetTripState(), ICargoShip::seekingPickup);
    RunTicks(100);
    EXPECT_EQ(cargo.GetTripState(), ICargoShip::travellingToPickup);
    ASSERT_TRUE(cargo.GetPickupModule());
    EXPECT_TRUE(cargo.GetPickupModule()->GetITradePort());

    // RunUntil tells whether the state came within 6000 ticks, 60 s for each leg. Back at
    // seekingPickup the round is closed: seek, fly to the pickup, fly to the drop-off, seek again.
    EXPECT_TRUE(RunUntil([&] { return cargo.GetTripState() == ICargoShip::travellingToDropoff; }, 6000));
    EXPECT_TRUE(RunUntil([&] { return cargo.GetTripState() == ICargoShip::seekingPickup; }, 6000));
}

TEST_F(CargoShipTest, ARefineryCollectsFromItsOwnersExtractorForTheShipsThatFly)
{
    PlaceMinedAsteroid(1);
    Entity& refinery = PlaceModule(refineryName, 1, {-3000.0f, 0.0f, 0.0f});
    IRefinery& part = *refinery.GetIRefinery();
    // The refinery lists the extractor as soon as it is placed, without a tick in between.
    ASSERT_EQ(part.GetResourceExtractors().GetCount(), 1);
    // This rate is what the extractor supplies, whatever the number of ships, so it is 0.07
    // already. The income is this rate times the share of ships that fly, and so still 0.
    EXPECT_FLOAT_EQ(part.GetExtractorRefineryRate(ResourceType::Metal), 0.07f);
    EXPECT_EQ(part.GetExtractorRefineryRate(ResourceType::Crystal), 0.0f);
    EXPECT_EQ(part.GetIncomeRate(ResourceType::Metal), 0.0f) << "no ship yet";

    // One ship of two: 0.035 metal a second, paid at each pass of the economy.
    RunTicks(101);
    EXPECT_FLOAT_EQ(part.GetIncomeRate(ResourceType::Metal), 0.035f);
    EXPECT_FLOAT_EQ(GetPlayer(1).GetEconomyRates().GetRefineryIncomeRate(ResourceType::Metal, false), 0.035f);
    // The extractor's own mining is paid beside it, at the rate of the pass that pays.
    const float metal = GetPlayer(1).GetEconomy().GetResource(ResourceType::Metal);
    // 100 ticks hold exactly one pass of the economy, so a single payment for one second lies
    // between the two readings of the stock.
    RunTicks(100);
    const float extraction = GetPlayer(1).GetEconomyRates().GetExtractionIncomeRate(ResourceType::Metal, false);
    EXPECT_GT(extraction, 0.0f);
    // The payment is the refined 0.035 plus what the extractor mines. It is found as the
    // difference of two larger floats, hence the small tolerance.
    EXPECT_NEAR(GetPlayer(1).GetEconomy().GetResource(ResourceType::Metal) - metal, 0.035f + extraction, 1e-5f);
}

TEST_F(CargoShipTest, AnAsteroidServedByMoreRefineriesThanItSuppliesSharesItsRate)
{
    Entity& extractor = PlaceMinedAsteroid(1);
    // One refinery more than the three that the asteroid supplies in full. All stand on the same
    // spot, since their place has no part in the share.
    Entity* refineries[4];
    for (Entity*& refinery : refineries)
        refinery = &PlaceModule(refineryName, 1, {-3000.0f, 0.0f, 0.0f});
    Entity* asteroid = extractor.GetIPlanetModule()->GetResourceAsteroid();
    // The count itself is not capped at three; only the rate is shared. Together the four draw 4 x
    // 0.0525 = 0.21, the same as three would at 0.07.
    EXPECT_EQ(asteroid->GetIResourceAsteroid()->GetRefineryCount(), 4);
    // Three of four: 0.07 x 3/4 each.
    for (Entity* refinery : refineries)
        EXPECT_FLOAT_EQ(refinery->GetIRefinery()->GetExtractorRefineryRate(ResourceType::Metal), 0.0525f);

    // The change of owner alone takes the extractor off all four lists, with no tick run.
    SetOwner(extractor, 2);
    for (Entity* refinery : refineries)
        EXPECT_TRUE(refinery->GetIRefinery()->GetResourceExtractors().IsEmpty()) << "not the owner's";
}

// A refinery draws the asteroid's rate shared by the count, so a saved count beyond the refineries that list its
// extractor would pay each of them a share of a crowd that is not there.
TEST_F(CargoShipTest, AnAsteroidCountingMoreRefineriesThanListItsExtractorRefusesTheLoad)
{
    Entity& extractor = PlaceMinedAsteroid(1);
    PlaceModule(refineryName, 1, {-3000.0f, 0.0f, 0.0f});
    PlaceModule(refineryName, 1, {-3000.0f, 3000.0f, 0.0f});
    // Two is below the three that the asteroid supplies, and it is the number that the edits of
    // the saved text below look for.
    ASSERT_EQ(extractor.GetIPlanetModule()->GetResourceAsteroid()->GetIResourceAsteroid()->GetRefineryCount(), 2);
    // Saved as text so that one line can be exchanged. Both edits start from the text as first
    // saved, so the second does not build on the refused one.
    const std::string path = Save(ArchiveType::Text);
    const std::string saved = ReadWholeFile(path);
    WriteWholeFile(path, Replace(saved, "\trefineryCount 2\n", "\trefineryCount 2147483647\n"));
    EXPECT_FALSE(TryLoad(path));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr(
                    "refineryCount is 2147483647, more than the 2 refineries that list the asteroid's extractor")));

    // Fewer is what a dying extractor of another player on the asteroid leaves, which counts it afresh for none.
    WriteWholeFile(path, Replace(saved, "\trefineryCount 2\n", "\trefineryCount 1\n"));
    EXPECT_TRUE(TryLoad(path));
}

TEST_F(CargoShipTest, AKilledShipPaysItsCargoToTheKillersPlayerAndAPortThatLeavesTakesItsShips)
{
    Entity& port = PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    RunTicks(51);
    Entity& ship = *ShipsOf(port).Front();
    const int shipID = ship.GetID();
    Entity& killer = CreateShip(frigateName, 2, {});
    // Read right before the kill, and no tick runs until the next reading, so the difference of
    // 100 is the cargo alone and no income is mixed in.
    const float before = GetPlayer(2).GetEconomy().GetResource(ResourceType::Credits);
    ship.GetIDamage()->KillBy(&killer);
    EXPECT_FLOAT_EQ(GetPlayer(2).GetEconomy().GetResource(ResourceType::Credits) - before, 100.0f);
    // A killed ship stays in the galaxy for a while, so the test waits for its ID to vanish before
    // it looks at the port's list.
    EXPECT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(shipID); }, 3000));
    EXPECT_TRUE(ShipsOf(port).IsEmpty()) << "which lets another spawn";

    // Killed by nothing, the next one pays no one.
    RunTicks(3000);
    ASSERT_EQ(ShipsOf(port).GetCount(), 1);
    Entity& next = *ShipsOf(port).Front();
    const int nextID = next.GetID();
    // The port is taken out without being killed. One tick later its ship is dead, but it too
    // needs time to leave the galaxy.
    GetGalaxy().RemoveEntity(port);
    RunTicks(1);
    EXPECT_TRUE(next.GetIDamage()->IsDead()) << "its home is gone";
    EXPECT_TRUE(RunUntil([&] { return !GetGalaxy().FindEntityById(nextID); }, 3000));
}

TEST_F(CargoShipTest, APortKilledInBattleForgetsItsShipsWhileItDies)
{
    Entity& port = PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    RunTicks(51);
    const int portID = port.GetID();
    const int shipID = ShipsOf(port).Front()->GetID();
    // Kill, unlike RemoveEntity, leaves the port in the galaxy while it dies, which is why Find
    // may still be used on it after the tick.
    port.GetIDamage()->Kill();
    RunTicks(1);
    EXPECT_TRUE(Find(shipID).GetIDamage()->IsDead());
    EXPECT_TRUE(ShipsOf(Find(portID)).IsEmpty()) << "the ship may be released before the port";
    // Either may go first, so the condition waits until both are gone.
    EXPECT_TRUE(
        RunUntil([&] { return !GetGalaxy().FindEntityById(portID) && !GetGalaxy().FindEntityById(shipID); }, 6000));
}

TEST_F(CargoShipTest, AnAbilityFindsACargoShipAndTheOneThatItsModuleIsHomeTo)
{
    Entity& port = PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    Entity& otherPort = PlaceModule(tradePortName, 1, {-3000.0f, 0.0f, 0.0f});
    Entity& frigate = CreateShip(frigateName, 1, {0.0f, 0.0f, 3000.0f});
    RunTicks(51);
    ASSERT_EQ(ShipsOf(port).GetCount(), 1);
    Entity& ship = *ShipsOf(port).Front();

    // Ownership and object kind let every ship of this test pass, as all belong to player 1 and
    // cargo ships count as frigates. The answer therefore rests on the one constraint given.
    const auto holds = [&](TargetConstraintType constraint, Entity& target, Entity& user) {
        TargetFilter filter;
        filter.ownerships.PushBack(TargetOwnershipType::Player);
        filter.objects.PushBack(TargetFilterObjectType::Frigate);
        filter.constraints.PushBack(constraint);
        return filter.IsValidTarget(&target, &user, &GetPlayer(1).GetEntity(), nullptr, false, nullptr, {});
    };
    EXPECT_TRUE(holds(TargetConstraintType::IsCargoShip, ship, port));
    EXPECT_FALSE(holds(TargetConstraintType::IsCargoShip, frigate, port));
    // Here the user matters: the constraint holds only for the module whose controller is the
    // ship's home.
    EXPECT_TRUE(holds(TargetConstraintType::LinkedCargoShip, ship, port));
    EXPECT_FALSE(holds(TargetConstraintType::LinkedCargoShip, ship, otherPort)) << "another module's";
    EXPECT_FALSE(holds(TargetConstraintType::LinkedCargoShip, frigate, port)) << "no cargo ship";
}

TEST_F(CargoShipTest, SaveRuleHoldsWithShipsOnTheirWay)
{
    PlaceModule(refineryName, 1, {-3000.0f, 0.0f, 0.0f});
    PlaceModule(tradePortName, 1, {3000.0f, 0.0f, 0.0f});
    // 1700 ticks go past the first spawns and past the trade ship's first search at 16 s, so the
    // save holds ships that have been flying for some time.
    RunTicks(1700);
    ExpectSaveRuleHolds(ArchiveType::Text, 300);
}

} // namespace
} // namespace Velk
