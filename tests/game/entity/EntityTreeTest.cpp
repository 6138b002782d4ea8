/*
 * Builds trees of test nodes and checks both sides of a parent link: the child's way up to its
 * star, planet and orbit body, and the parent's lists of what it holds. AddChild files a child by
 * the interfaces it answers and sets its link; a dead one goes into a list of its own. A node's
 * kinds and its death are therefore settled before it is added, or UpdateParentLists brings the
 * lists up to date. The nodes live in the fixture's galaxy, whose removals are flushed before a
 * test looks at the result.
 */
#include "game/entity/EntityDefName.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/galaxy/Galaxy.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestNodes.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace Velk
{
namespace
{

// Copies the list into a vector, which gtest can compare in order with an expected one and print
// on a failure.
std::vector<Entity*> Entities(const EntityList& list)
{
    return {list.begin(), list.end()};
}

class EntityTreeTest : public GalaxyTest
{
protected:
    EntityTreeTest() : GalaxyTest(AddTestNodeClasses) {}

    // The kinds are the interfaces that the node answers; with none it is no star, planet or orbit
    // body to what is below it.
    TestNode& Make(std::initializer_list<EntityInterface> kinds = {}) { return CreateTestNode(GetGalaxy(), kinds); }

    // Stars and planets are both orbit bodies, so the nearer of the two above a child is the one
    // it orbits.
    TestNode& MakeStar() { return Make({EntityInterface::IStar, EntityInterface::IOrbitBody}); }
    TestNode& MakePlanet() { return Make({EntityInterface::IPlanet, EntityInterface::IOrbitBody}); }
    TestNode& MakeCapitalShip() { return Make({EntityInterface::ICapitalShip}); }
};

TEST_F(EntityTreeTest, AnEntityFindsItsStarPlanetAndOrbitBodyUpTheTree)
{
    TestNode& star = MakeStar();
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    TestNode& squad = Make({EntityInterface::ISquad});
    star.AddChild(planet);
    planet.AddChild(ship);
    ship.AddChild(squad);

    EXPECT_EQ(squad.GetStar(), &star);
    EXPECT_EQ(squad.GetPlanet(), &planet);
    EXPECT_EQ(squad.GetOrbitBody(), &planet);
    EXPECT_EQ(ship.FindAncestorOfKind(AncestorKind::Planet, false), &planet);
    EXPECT_EQ(planet.GetPlanet(), &planet);
    EXPECT_EQ(planet.GetOrbitBody(), &planet);
    // With false the search starts at the parent, and only the star is there; GetPlanet counts the
    // entity itself.
    EXPECT_EQ(planet.FindAncestorOfKind(AncestorKind::Planet, false), nullptr);
    EXPECT_EQ(star.GetStar(), &star);
    // Invalid and Count name no kind, so they match nothing, even with the entity itself included.
    EXPECT_EQ(squad.FindAncestorOfKind(AncestorKind::Invalid, true), nullptr);
    EXPECT_FALSE(IChild::IsOfKind(star, AncestorKind::Count));

    EXPECT_EQ(GetEntityStar(&squad), &star);
    EXPECT_EQ(GetEntityStar(nullptr), nullptr);
    EXPECT_EQ(Make().GetStar(), nullptr);
}

TEST_F(EntityTreeTest, WhatAChildHoldsFindsItsAncestorsAgainWhereverTheChildMoves)
{
    TestNode& firstStar = MakeStar();
    TestNode& firstPlanet = MakePlanet();
    TestNode& secondStar = MakeStar();
    TestNode& secondPlanet = MakePlanet();
    firstStar.AddChild(firstPlanet);
    secondStar.AddChild(secondPlanet);
    TestNode& ship = MakeCapitalShip();
    TestNode& squad = Make({EntityInterface::ISquad});
    TestNode& fighter = Make();
    TestNode& wreck = Make();
    // Dead before it is added, so it goes to the ship's dead list, yet has to follow the ship like
    // the live ones.
    wreck.Kill();
    squad.AddChild(fighter);
    ship.AddChild(squad);
    ship.AddChild(wreck);
    // The ship joins last, with the squad and its fighter already below it, so the new ancestors
    // have to hold two levels down.
    firstPlanet.AddChild(ship);

    struct Place
    {
        Entity* star;
        Entity* planet;
        Entity* orbitBody;
    };
    const auto expectAt = [&](const Place& place) {
        // None of the three is an orbit body itself, so the search with false has to agree with
        // GetOrbitBody.
        for (TestNode* held : {&squad, &fighter, &wreck})
        {
            SCOPED_TRACE(held == &squad ? "squad" : held == &fighter ? "fighter" : "dead child");
            EXPECT_EQ(held->GetStar(), place.star);
            EXPECT_EQ(held->GetPlanet(), place.planet);
            EXPECT_EQ(held->GetOrbitBody(), place.orbitBody);
            EXPECT_EQ(held->FindAncestorOfKind(AncestorKind::OrbitBody, false), place.orbitBody);
        }
    };
    expectAt({&firstStar, &firstPlanet, &firstPlanet});

    // The same questions were just answered at the first planet, so an answer remembered from
    // there would show here.
    MoveToParent(ship, secondPlanet);
    expectAt({&secondStar, &secondPlanet, &secondPlanet});
    // The ship keeps what it holds but has nothing above it, so the answers turn to null.
    secondPlanet.RemoveChild(ship);
    expectAt({nullptr, nullptr, nullptr});
    firstStar.AddChild(ship);
    // Right under a star there is no planet, and the star is the body orbited.
    expectAt({&firstStar, nullptr, &firstStar});

    // A squad that leaves its ship keeps its own craft, which leave the ship's place with it.
    ship.RemoveChild(squad);
    EXPECT_EQ(fighter.GetOrbitBody(), nullptr);
    EXPECT_EQ(fighter.FindAncestorOfKind(AncestorKind::Star, false), nullptr);
    EXPECT_EQ(wreck.GetOrbitBody(), &firstStar);
}

TEST_F(EntityTreeTest, ChildrenAreFiledByKindAndLeaveEveryListTheyAreIn)
{
    TestNode& planet = MakePlanet();
    TestNode& moon = MakePlanet();
    TestNode& capitalShip = MakeCapitalShip();
    TestNode& frigate = Make({EntityInterface::IFrigate});
    TestNode& squad = Make({EntityInterface::ISquad});
    TestNode& asteroid = Make({EntityInterface::IResourceAsteroid});
    // The order of adding is the order in each list, so the frigate comes before the capital ship
    // below.
    for (TestNode* child : {&frigate, &capitalShip, &moon, &squad, &asteroid})
        planet.AddChild(*child);

    EXPECT_EQ(Entities(planet.GetChildren()), (std::vector<Entity*>{&frigate, &capitalShip, &moon, &squad, &asteroid}));
    EXPECT_EQ(Entities(planet.GetPlanets()), (std::vector<Entity*>{&moon}));
    EXPECT_EQ(Entities(planet.GetCapitalShips()), (std::vector<Entity*>{&capitalShip}));
    EXPECT_EQ(Entities(planet.GetCapitalShipsAndFrigates()), (std::vector<Entity*>{&frigate, &capitalShip}));
    // Squads count as sensor ships beside capital ships and frigates, though they are not in the
    // list that joins those two.
    EXPECT_EQ(Entities(planet.GetSensorShips()), (std::vector<Entity*>{&frigate, &capitalShip, &squad}));
    EXPECT_EQ(Entities(planet.GetResourceAsteroids()), (std::vector<Entity*>{&asteroid}));
    EXPECT_EQ(asteroid.GetParent(), &planet);

    // Returns the child's IChild part; the link and the entries in the lists go together.
    EXPECT_EQ(planet.RemoveChild(asteroid), static_cast<IChild*>(&asteroid));
    EXPECT_TRUE(planet.GetResourceAsteroids().IsEmpty());
    planet.RemoveChild(capitalShip);
    EXPECT_EQ(Entities(planet.GetCapitalShipsAndFrigates()), (std::vector<Entity*>{&frigate}));
    EXPECT_EQ(Entities(planet.GetSensorShips()), (std::vector<Entity*>{&frigate, &squad}));
    EXPECT_EQ(Entities(planet.GetChildren()), (std::vector<Entity*>{&frigate, &moon, &squad}));
    EXPECT_EQ(capitalShip.GetParent(), nullptr);

    planet.RemoveAllChildren();
    for (const EntityList* list :
         {&planet.GetChildren(), &planet.GetPlanets(), &planet.GetCapitalShipsAndFrigates(), &planet.GetSensorShips()})
        EXPECT_TRUE(list->IsEmpty());
    EXPECT_EQ(moon.GetParent(), nullptr);
}

TEST_F(EntityTreeTest, ADeadChildIsFiledAmongTheDeadOnly)
{
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    ship.Kill();
    planet.AddChild(ship);

    EXPECT_EQ(Entities(planet.GetDeadChildren()), (std::vector<Entity*>{&ship}));
    EXPECT_TRUE(planet.GetChildren().IsEmpty());
    EXPECT_TRUE(planet.GetCapitalShips().IsEmpty());
    EXPECT_TRUE(planet.GetSensorShips().IsEmpty());
    // A dead child keeps its link, so it can still look up the tree.
    EXPECT_EQ(ship.GetParent(), &planet);

    // Removing every live child leaves the dead ones.
    planet.RemoveAllChildren();
    EXPECT_EQ(Entities(planet.GetDeadChildren()), (std::vector<Entity*>{&ship}));
}

TEST_F(EntityTreeTest, RemovingAChildThatNoListHoldsClearsOnlyItsLink)
{
    TestNode& planet = MakePlanet();
    TestNode& other = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    planet.AddChild(ship);

    // The wrong parent is asked: the link goes, while the planet's lists still name the ship. For
    // both sides to agree, a child has to be removed through the parent that holds it.
    other.RemoveChild(ship);
    EXPECT_EQ(ship.GetParent(), nullptr);
    EXPECT_EQ(Entities(planet.GetChildren()), (std::vector<Entity*>{&ship}));
}

TEST_F(EntityTreeTest, AChildThatDiesMovesAmongTheDeadWhenItIsRefiled)
{
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    planet.AddChild(ship);
    // Taken with the ship alive; in the difference below, whatever else the planet sums cancels
    // out.
    const std::uint32_t alive = planet.SumState();

    ship.Kill();
    // Takes the ship out of the lists it was in and files it again by its present state, under the
    // same parent.
    ship.UpdateParentLists(ParentListUpdate::Refile);
    EXPECT_EQ(Entities(planet.GetDeadChildren()), (std::vector<Entity*>{&ship}));
    EXPECT_TRUE(planet.GetChildren().IsEmpty());
    EXPECT_EQ(ship.GetParent(), &planet);

    // Alive it counts in children, capital ships, capital ships and frigates and sensor ships; dead only once.
    const auto id = std::uint32_t(ship.GetID());
    // Four entries of the id less one: with an id of 5, 20 - 5 = 15.
    EXPECT_EQ(alive - planet.SumState(), 3 * id);

    // Leave also clears the link, which Refile kept.
    ship.UpdateParentLists(ParentListUpdate::Leave);
    EXPECT_TRUE(planet.GetDeadChildren().IsEmpty());
    EXPECT_EQ(ship.GetParent(), nullptr);
}

TEST_F(EntityTreeTest, ACapitalShipCountsFourTimesInItsParentsSum)
{
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    // Taken off below, so that only what the ship adds is compared. A ship with the id 0 would add
    // nothing to either side.
    const std::uint32_t empty = planet.SumState();
    planet.AddChild(ship);
    EXPECT_EQ(planet.SumState() - empty, 4 * std::uint32_t(ship.GetID()));
    EXPECT_EQ(planet.GetChildrenCheckSum(), 4 * std::uint32_t(ship.GetID()));
}

TEST_F(EntityTreeTest, AFrigateIsASensorShipUnlessItRunsCargo)
{
    TestNode& planet = MakePlanet();
    Entity& warship = Create("FrigatePhaseHeavy");
    Entity& trader = Create("FrigatePhaseTradeShip");
    planet.AddChild(warship);
    planet.AddChild(trader);

    EXPECT_TRUE(IsSensorShip(warship));
    // The trader is a frigate all the same, and stays in the list of capital ships and frigates.
    EXPECT_FALSE(IsSensorShip(trader));
    EXPECT_EQ(Entities(planet.GetSensorShips()), (std::vector<Entity*>{&warship}));
    EXPECT_EQ(Entities(planet.GetCapitalShipsAndFrigates()), (std::vector<Entity*>{&warship, &trader}));
    EXPECT_FALSE(IsSensorShip(planet));
}

TEST_F(EntityTreeTest, DescendantsOfABodyLeaveOutTheOrbitBodiesInIt)
{
    TestNode& star = MakeStar();
    TestNode& planet = MakePlanet();
    TestNode& planetShip = MakeCapitalShip();
    TestNode& first = MakeCapitalShip();
    TestNode& second = MakeCapitalShip();
    TestNode& firstSquad = Make({EntityInterface::ISquad});
    TestNode& secondSquad = Make({EntityInterface::ISquad});
    TestNode& wreck = MakeCapitalShip();
    wreck.Kill();
    star.AddChild(first);
    star.AddChild(planet);
    star.AddChild(second);
    star.AddChild(wreck);
    planet.AddChild(planetShip);
    first.AddChild(firstSquad);
    second.AddChild(secondSquad);

    EntityList own;
    IParent::CollectDescendants(own, star, false);
    // Depth first: a child is followed by its own descendants. The planet is an orbit body, so it
    // is left out along with planetShip inside it.
    EXPECT_EQ(Entities(own), (std::vector<Entity*>{&first, &firstSquad, &second, &secondSquad}));

    EntityList withDead;
    IParent::CollectDescendants(withDead, star, true);
    EXPECT_EQ(Entities(withDead), (std::vector<Entity*>{&first, &firstSquad, &second, &secondSquad, &wreck}));

    EntityList all;
    star.CollectAllDescendants(all, false);
    // This call does go into orbit bodies, so the planet and its ship appear in their place
    // between the two ships.
    EXPECT_EQ(Entities(all), (std::vector<Entity*>{&first, &firstSquad, &planet, &planetShip, &second, &secondSquad}));
}

TEST_F(EntityTreeTest, AnEntityThatTheGalaxyDestroysLeavesItsParent)
{
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    TestNode& wreck = MakeCapitalShip();
    wreck.Kill();
    planet.AddChild(ship);
    planet.AddChild(wreck);

    GetGalaxy().RemoveEntity(ship);
    GetGalaxy().RemoveEntity(wreck);
    // The parent's lists are read after the flush; ship and wreck themselves are not to be used
    // from here on.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(planet.GetChildren().IsEmpty());
    EXPECT_TRUE(planet.GetSensorShips().IsEmpty());
    EXPECT_TRUE(planet.GetDeadChildren().IsEmpty());
}

TEST_F(EntityTreeTest, ADestroyedParentLetsGoOfItsDeadChildrenToo)
{
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    TestNode& wreck = MakeCapitalShip();
    wreck.Kill();
    planet.AddChild(ship);
    planet.AddChild(wreck);

    GetGalaxy().RemoveEntity(planet);
    // The planet is freed here, so its children's links have to be cleared, also that of the
    // wreck, which is in no live list.
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(ship.GetParent(), nullptr);
    EXPECT_EQ(wreck.GetParent(), nullptr);

    // Leaving the galaxy afterwards reaches no freed parent.
    const int wreckID = wreck.GetID();
    // The id was copied beforehand, as the wreck cannot be asked for it after the flush.
    GetGalaxy().RemoveEntity(wreck);
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(GetGalaxy().FindEntityById(wreckID), nullptr);
}

TEST_F(EntityTreeTest, TheTreeIsSavedAndLoadedWithTheGalaxy)
{
    TestNode& star = MakeStar();
    TestNode& planet = MakePlanet();
    TestNode& ship = MakeCapitalShip();
    TestNode& asteroid = Make({EntityInterface::IResourceAsteroid});
    TestNode& wreck = MakeCapitalShip();
    wreck.Kill();
    star.AddChild(planet);
    for (TestNode* child : {&ship, &asteroid, &wreck})
        planet.AddChild(*child);
    // Kept as numbers, since the loaded entities are found by id and not through the references
    // above.
    const int shipID = ship.GetID();
    const int planetID = planet.GetID();

    ExpectSaveRuleHolds(ArchiveType::Text, 20);
    ExpectSaveRuleHolds(ArchiveType::Binary, 20);

    // The kinds are not saved, but the lists hold what they held, and the links point at the loaded entities.
    Entity* loadedShip = GetGalaxy().FindEntityById(shipID);
    Entity* loadedPlanet = GetGalaxy().FindEntityById(planetID);
    ASSERT_TRUE(loadedShip && loadedPlanet);
    EXPECT_EQ(loadedShip->GetIChild()->GetParent(), loadedPlanet);
    const IParent& loadedLists = *loadedPlanet->GetIParent();
    EXPECT_EQ(loadedLists.GetChildren().GetCount(), 2);
    EXPECT_EQ(loadedLists.GetCapitalShipsAndFrigates().Front(), loadedShip);
    EXPECT_EQ(loadedLists.GetResourceAsteroids().GetCount(), 1);
    EXPECT_EQ(loadedLists.GetDeadChildren().GetCount(), 1);
    IChild* loadedWreck = loadedLists.GetDeadChildren().Front()->GetIChild();
    for (const IChild* loaded : {loadedShip->GetIChild(), loadedWreck})
    {
        EXPECT_EQ(loaded->GetOrbitBody(), loadedPlanet);
        EXPECT_EQ(loaded->GetPlanet(), loadedPlanet);
        // The planet's parent is the star. The check after this one is needed because two nulls
        // would be equal as well.
        EXPECT_EQ(loaded->GetStar(), loadedPlanet->GetIChild()->GetParent());
        EXPECT_NE(loaded->GetStar(), nullptr);
    }
}

} // namespace
} // namespace Velk
