/*
 * Checks how entities are ordered for display, which group the local player's view puts them in,
 * how the nearest entity is found, and how a planet is tested for a player's modules. The fixture
 * prepares four planets whose owners, capture times and detection frames differ, so that each
 * ordering rule has a pair to decide. Tests place ships and modules at the first planet and
 * compare pairs in both directions. The viewer set in the constructor decides who counts as local,
 * and some tests replace it.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/player/EntityPredicates.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/ships/ICapitalShip.h"
#include "tests/support/ComputerPlayersTest.h"

#include <string>

namespace Velk
{
namespace
{

/// The local user plays player 0; player 1 is its enemy. Two planets of each, the local player's taken one after the
/// other, and ships and modules of player 0.
class EntityDisplayOrderTest : public ComputerPlayersTest
{
protected:
    EntityDisplayOrderTest()
    {
        // Player 0 is made both the viewer and the active player, and this is done before any
        // planet exists.
        SetViewer(0);
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
        Entity& star = CreateStar({});
        firstTaken = &CreatePlanet(star, {40000.0f, 0.0f, 0.0f}, 0);
        // The ticks between the two captures give the planets different capture times, without
        // which "taken earlier" would have nothing to decide.
        RunTicks(200);
        laterTaken = &CreatePlanet(star, {-40000.0f, 0.0f, 0.0f}, 0);
        seenNow = &CreatePlanet(star, {0.0f, 0.0f, 40000.0f}, 1);
        seenBefore = &CreatePlanet(star, {0.0f, 0.0f, -40000.0f}, 1);
        // Detection frames are written directly, relative to the last sensor update: one enemy
        // planet was seen in that very frame, the other 100 frames before it.
        const int frame = GetGalaxy().GetSensorSystem().GetLastUpdateFrame();
        GetKnowledge(*seenNow, 0).sensorSystemLastDetectedFrame = frame;
        GetKnowledge(*seenBefore, 0).sensorSystemLastDetectedFrame = frame - 100;
    }

    // Places the ship at the first planet, so level and owner are what set two such ships apart.
    Entity& CapitalShipOfLevel(int level, int owner = 0)
    {
        Entity& ship = CreateShipAt("CapitalShipTechBattleship", *firstTaken, owner);
        ship.GetICapitalShip()->SetExperienceLevel(level, false);
        return ship;
    }

    Entity* firstTaken = nullptr;
    Entity* laterTaken = nullptr;
    Entity* seenNow = nullptr;
    Entity* seenBefore = nullptr;
};

TEST_F(EntityDisplayOrderTest, EntitiesComeInTheOrderOfTheirGroupsAndThenOfTheirKind)
{
    Entity& fleet = CreateOwned("Fleet", 0);
    Entity& levelThree = CapitalShipOfLevel(3);
    Entity& levelFive = CapitalShipOfLevel(5);
    // Level 9 is higher than that of either own ship, yet the enemy's ship must still sort into
    // group 2, behind even an orbit body. Group is compared before level.
    Entity& enemyShip = CapitalShipOfLevel(9, 1);
    Entity& light = CreateShipAt("FrigateTechLight", *firstTaken, 0); // 320 credits
    Entity& heavy = CreateShipAt("FrigateTechHeavy", *firstTaken, 0); // 520 credits
    // Shares its definition with the first light frigate and is created after it, which leaves the
    // identifier to decide between the two.
    Entity& secondLight = CreateShipAt("FrigateTechLight", *firstTaken, 0);
    Entity& colony = CreateShipAt("FrigateTechColony", *firstTaken, 0);
    Entity& constructor = CreateShipAt("FrigateTechConstructor", *firstTaken, 0);
    Entity& cannon = CreateModule("PlanetModuleTechCannon", *firstTaken, 0);
    Entity& culture = CreateModule("PlanetModuleTechCultureCenter", *firstTaken, 0);

    struct Case
    {
        const char* what;
        Entity& first;
        Entity& second;
    };
    // Each row names the entity that must come first. The numbers in brackets are the groups that
    // the next test checks, and a higher group comes earlier. The fleet is the exception: its
    // group is 0, but it still precedes a planet of group 3.
    const Case table[] = {
        {"a fleet before a planet of a higher group", fleet, *firstTaken},
        {"combat ships (9) before tactical modules (7)", light, cannon},
        {"tactical modules (7) before colony frigates (6)", cannon, colony},
        {"colony frigates (6) before civilian modules (5)", colony, culture},
        {"civilian modules (5) before constructors (4)", culture, constructor},
        {"constructors (4) before orbit bodies (3)", constructor, *firstTaken},
        {"orbit bodies (3) before an enemy's entities (2)", *seenBefore, enemyShip},
        {"the planet taken earlier", *firstTaken, *laterTaken},
        {"the local player's planet before an enemy's", *laterTaken, *seenNow},
        {"the enemy planet seen most recently", *seenNow, *seenBefore},
        {"the higher level", levelFive, levelThree},
        {"the dearer frigate", heavy, light},
        {"one definition by identifier", light, secondLight},
    };
    const EntityDisplayOrder order;
    for (const Case& test : table)
    {
        // Both directions are asserted because a comparison that answers true both ways is no
        // strict order and could not be used for sorting.
        EXPECT_TRUE(order(&test.first, &test.second)) << test.what;
        EXPECT_FALSE(order(&test.second, &test.first)) << test.what;
    }

    // Planets in order of their owners, and by identifier under one owner.
    const EntityDisplayOrder byOwner(true);
    // Owner 0 comes before owner 1. The next two lines compare planets of one owner, where the one
    // created first wins in either direction of the call.
    EXPECT_TRUE(byOwner(laterTaken, seenBefore));
    EXPECT_TRUE(byOwner(seenNow, seenBefore));
    EXPECT_FALSE(byOwner(seenBefore, seenNow));
}

TEST_F(EntityDisplayOrderTest, TheLocalPlayersGroupsNameWhoseAndWhatAnEntityIs)
{
    struct Case
    {
        const char* definition;
        int owner;
        int group;
    };
    // An unowned frigate (-1) falls into the same group 9 as the player's own, while the enemy's
    // falls to 2. Fleets, trade ships and refinery ships get 0, which puts them in none of the
    // ranked groups.
    const Case table[] = {
        {"FrigateTechLight", 0, 9},       {"FrigateTechLight", -1, 9},       {"FrigateTechColony", 0, 6},
        {"FrigateTechConstructor", 0, 4}, {"FrigateTechLight", 1, 2},        {"Fleet", 0, 0},
        {"FrigateTechTradeShip", 0, 0},   {"FrigateTechRefineryShip", 0, 0},
    };
    for (const Case& test : table)
        EXPECT_EQ(GetLocalPlayerEntityGroup(CreateOwned(test.definition, test.owner)), test.group)
            << test.definition << " of " << test.owner;
    // An enemy planet is in group 3 like the player's own, so ownership lowers the group of a ship
    // but not that of an orbit body.
    EXPECT_EQ(GetLocalPlayerEntityGroup(*seenNow), 3);
    EXPECT_EQ(GetLocalPlayerEntityGroup(CreateModule("PlanetModuleTechCultureCenter", *firstTaken, 0)), 5);
    EXPECT_EQ(GetLocalPlayerEntityGroup(CreateModule("PlanetModuleTechCannon", *firstTaken, 0)), 7);

    // With no viewer there is no local player to judge by, and the result is -1 rather than one of
    // the groups.
    SetViewer(GalaxyViewer::none);
    EXPECT_EQ(GetLocalPlayerEntityGroup(*seenNow), -1);
}

TEST_F(EntityDisplayOrderTest, ThePlayersOwnComeFirstAndThenThoseAtPeaceWithIt)
{
    // Player 2 is the viewer, so its ship has the largest owner index of the three. It can come
    // first only because it is the viewer's own, not through the rule of the smaller owner.
    Entity& own = CapitalShipOfLevel(1, 2);
    SetViewer(2);
    Entity& low = CapitalShipOfLevel(1, 0);
    Entity& high = CapitalShipOfLevel(1, 1);
    EXPECT_TRUE(ComparePlayerOwnedForDisplay(own, low));
    EXPECT_TRUE(ComparePlayerOwnedForDisplay(low, high)) << "neither at peace: the smaller owner";
    EXPECT_FALSE(ComparePlayerOwnedForDisplay(high, low));
}

TEST_F(EntityDisplayOrderTest, TheFinderTakesTheNearestFocusableEntityAndTheFirstOnATie)
{
    // Modules are what the interface shows; the enemy's is unseen by the local player.
    auto moduleAt = [&](float x, int owner) -> Entity& {
        Entity& module = CreateModule("PlanetModuleTechCultureCenter", *firstTaken, owner);
        // The module is moved along x after its creation, so its distance from the centre is
        // simply the absolute value of x.
        module.GetISpatialModification()->GetModifiableBasis().position = GalaxyPosition().Add({x, 0.0f, 0.0f});
        return module;
    };
    Entity& east = moduleAt(300.0f, 0);
    Entity& west = moduleAt(-300.0f, 0);
    Entity& enemy = moduleAt(10.0f, 1);
    Entity& ship = CreateShipAt("FrigateTechLight", *firstTaken, 0); // not shown by the interface
    const GalaxyPosition centre;

    // The radius is large enough to leave the choice to the filter and the distance. The enemy's
    // module at 10 is passed over as unseen, and the ship and the null pointer are skipped. East
    // sets the best distance to 300, and west at the same 300 does not replace it.
    ClosestFocusableEntityFinder finder(centre, 1.0e9f);
    for (Entity* entity : {&enemy, &ship, static_cast<Entity*>(nullptr), &east, &west})
        finder(entity);
    EXPECT_EQ(finder.GetBestEntity(), &east);
    EXPECT_EQ(finder.GetBestDistance(), 300.0f);

    // The limit acts as the first best distance: west lies at exactly 300, so it is not accepted
    // and the result stays null.
    ClosestFocusableEntityFinder tooFar(centre, 300.0f);
    tooFar(&west);
    EXPECT_EQ(tooFar.GetBestEntity(), nullptr) << "only a strictly smaller distance counts";

    // This search has no focus filter, so the unseen enemy module at distance 10 wins. Once it is
    // removed, west and east tie at 300 and west is returned because it was added first. An empty
    // list gives null.
    EntityList list;
    for (Entity* entity : {&west, &east, &enemy})
        list.PushBack(entity);
    EXPECT_EQ(FindNearestEntityInList(list, centre), &enemy);
    list.Remove(&enemy);
    EXPECT_EQ(FindNearestEntityInList(list, centre), &west);
    EXPECT_EQ(FindNearestEntityInList(EntityList(), centre), nullptr);
}

TEST_F(EntityDisplayOrderTest, APlanetHasModulesOfAPlayerThatAreAlive)
{
    firstTaken->GetIOrbitBody()->SetInitialRotation(firstTaken->GetISpatial()->GetBasis().rotation);
    PlanetModules& modules = firstTaken->GetIPlanet()->GetModules();
    const EntityDefName culture(u"PlanetModuleTechCultureCenter");
    GalaxyPosition position;
    // Fills in the position used to build below, so a failure here has to stop the test.
    ASSERT_TRUE(modules.FindModulePosition(position, RandomStreams::Get().simulation, culture));
    EXPECT_FALSE(PlanetHasModulesOfPlayer(0, false)(firstTaken));
    ASSERT_NE(modules.BuildModule(position, nullptr, culture, true, true), nullptr);
    // Entities are added in a deferred step, and the flush completes it before the predicate is
    // asked again.
    GetGalaxy().FlushAddedEntities();
    EXPECT_TRUE(PlanetHasModulesOfPlayer(0, false)(firstTaken));
    EXPECT_TRUE(PlanetHasModulesOfPlayer(0, true)(firstTaken)) << "built at once, so working";
    EXPECT_FALSE(PlanetHasModulesOfPlayer(1, false)(firstTaken));
    // An entity that is not a planet gives false, so the predicate may be applied to mixed lists.
    EXPECT_FALSE(PlanetHasModulesOfPlayer(0, false)(&CreateShipAt("FrigateTechLight", *firstTaken, 0)));
}

} // namespace

} // namespace Velk
