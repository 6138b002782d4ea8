/*
 * Follows an owner's index through its life: a change inside a galaxy, which runs the entity's
 * reactions and reaches the interface through a listener, a change outside one, a save and load,
 * the lookup of the player, and the state sum. TestNode records the old owner, the cause and the
 * recolourings, and the fixture's listener counts what the interface is told. An index of -1 means
 * no owner, while -2 in a TestNode shows that its reaction has not run.
 */
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/DebugSwitches.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestNodes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace Velk
{
namespace
{

// Stands in for the interface: it counts each call and keeps the last entity, so that a repeated
// or skipped notice shows.
class OwnerChanges final : public GalaxyListener
{
public:
    void OnOwnerChanged(Entity& entity) override
    {
        ++count;
        lastEntity = &entity;
    }

    int count = 0;
    Entity* lastEntity = nullptr;
};

class PlayerOwnedTest : public GalaxyTest
{
protected:
    PlayerOwnedTest() : GalaxyTest(AddTestNodeClasses)
    {
        SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, &listener);
    }
    // The listener is a member and dies before the base fixture does, so the hook is cleared
    // first; otherwise it would point to a destroyed object during the rest of the teardown.
    ~PlayerOwnedTest() override { SetPresentationHook(GetGalaxy(), &GalaxyPresentation::listener, nullptr); }

    TestNode& Make() { return static_cast<TestNode&>(Create("CannonShellTech")); }

    OwnerChanges listener;
};

TEST_F(PlayerOwnedTest, AChangeOfOwnerInAGalaxyRunsTheEntitysReactionsAndTellsTheInterface)
{
    TestNode& ship = Make();
    EXPECT_EQ(ship.GetPlayerIndex(), -1);

    ship.SetPlayerIndex(3, 7);
    EXPECT_EQ(ship.GetPlayerIndex(), 3);
    EXPECT_EQ(ship.lastOldOwner, -1);
    EXPECT_EQ(ship.lastCause, 7);
    EXPECT_EQ(ship.ownerColorUpdates, 1);
    EXPECT_EQ(listener.count, 1);
    EXPECT_EQ(listener.lastEntity, &ship);

    // The same owner again runs every step again.
    ship.SetPlayerIndex(3);
    EXPECT_EQ(ship.lastOldOwner, 3);
    // Called without a cause, the change reports 0 and not the 7 of the change before.
    EXPECT_EQ(ship.lastCause, 0);
    EXPECT_EQ(ship.ownerColorUpdates, 2);
    EXPECT_EQ(listener.count, 2);
}

TEST_F(PlayerOwnedTest, OutsideAGalaxyOnlyTheIndexChanges)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(EntityDefName(TestNode::definitionName));
    ASSERT_TRUE(definition);
    auto* loose = static_cast<TestNode*>(EntityPool::Get().CreateEntity(*definition));
    ASSERT_TRUE(loose);

    loose->SetPlayerIndex(2);
    EXPECT_EQ(loose->GetPlayerIndex(), 2);
    EXPECT_EQ(loose->lastOldOwner, -2);
    EXPECT_EQ(loose->ownerColorUpdates, 0);
    EXPECT_EQ(listener.count, 0);
    // The entity came straight from the pool and no galaxy holds it, so the test has to give it
    // back.
    EntityPool::Get().ReleaseEntity(loose);
}

TEST_F(PlayerOwnedTest, ALoadRestoresTheOwnerWithoutItsEffectsAndThenRecoloursEveryOwnedEntityOnce)
{
    AddPlayersToGalaxy(GetGalaxy(), 0);
    TestNode& first = Make();
    TestNode& second = Make();
    first.SetPlayerIndex(4);
    const int firstID = first.GetID();
    const int secondID = second.GetID();
    // Giving the first ship its owner has already reached the listener, so the count restarts here
    // to cover the load alone.
    listener.count = 0;

    ExpectSaveRuleHolds(ArchiveType::Binary, 10);

    // Only the identifiers carry over; the load makes new objects. The first ship's lastOldOwner
    // shows it: -1 before the save, -2 here.
    auto* loadedFirst = static_cast<TestNode*>(GetGalaxy().FindEntityById(firstID));
    auto* loadedSecond = static_cast<TestNode*>(GetGalaxy().FindEntityById(secondID));
    ASSERT_TRUE(loadedFirst && loadedSecond);
    EXPECT_EQ(loadedFirst->GetPlayerIndex(), 4);
    EXPECT_EQ(loadedSecond->GetPlayerIndex(), -1);
    EXPECT_EQ(loadedFirst->lastOldOwner, -2);
    EXPECT_EQ(listener.count, 0);
    EXPECT_EQ(loadedFirst->ownerColorUpdates, 1);
    EXPECT_EQ(loadedSecond->ownerColorUpdates, 1);
}

TEST_F(PlayerOwnedTest, TheOwnersPlayerComesFromTheGalaxysPlayerTableAndALoadOfAnIndexBeyondItIsRefused)
{
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity& player = Create("PlayerTech");
        player.GetIPlayer()->SetIndex(index);
        players.SetNormalPlayer(index, &player);
    }
    players.BuildAllPlayersList();

    TestNode& ship = Make();
    EXPECT_EQ(ship.GetPlayer(), nullptr);
    ship.SetPlayerIndex(4);
    EXPECT_EQ(ship.GetPlayer(), players.GetNormalPlayer(4));
    ASSERT_NE(ship.GetPlayer(), nullptr);

    // Every registry by owner is indexed by the index, so a galaxy cannot be loaded with one beyond the table.
    const std::string path = Save(ArchiveType::Text);
    // Indexes run from 0 to 9, so 57 is out of range; the matcher below also demands that this is
    // the one error reported.
    WriteWholeFile(path, Replace(ReadWholeFile(path), "playerIndex 4\n", "playerIndex 57\n"));
    const std::string shipID = std::to_string(ship.GetID());
    EXPECT_FALSE(TryLoad(path));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr(
                                  "Entity " + shipID + " has the playerIndex 57, where the galaxy has 10 players")));
}

TEST_F(PlayerOwnedTest, TheViewerIsShownAPlanetsOwnerAsLastSeenUnlessEverythingIsVisible)
{
    Entity& planet = Create("PlanetTerran");
    Entity* const unknownPlayers[3] = {};
    planet.GetIOrbitBody()->GetAllPlayerInfo().Init(unknownPlayers);
    planet.GetIPlayerOwned()->SetPlayerIndex(2);
    TestNode& ship = Make();
    ship.SetPlayerIndex(4);
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    const IPlayerOwned& owned = *planet.GetIPlayerOwned();

    struct Case
    {
        int viewer;
        bool seesEverything;
        int planetShown; ///< The owner last seen by player 0 is none.
    };
    for (const Case& test : {Case{0, false, -1}, Case{0, true, 2}, Case{-1, false, -1}, Case{-1, true, 2}})
    {
        DebugSwitches::Get().allEntitiesVisible = test.seesEverything;
        EXPECT_EQ(owned.GetPlayerIndex(), 2);
        EXPECT_EQ(owned.GetVisiblePlayerIndex(test.viewer), test.planetShown)
            << test.viewer << " " << test.seesEverything;
        // The ship, unlike the planet, shows player 0 its true owner at once; a viewer of -1 gets
        // it only when everything is visible. The condition reads as (viewer is 0 or sees
        // everything) ? 4 : -1.
        EXPECT_EQ(ship.GetVisiblePlayerIndex(test.viewer), test.viewer == 0 || test.seesEverything ? 4 : -1);
    }
    // The switch belongs to the whole process, so it is put back for the tests that follow.
    DebugSwitches::Get().allEntitiesVisible = false;

    // Outside a galaxy the owner is the true one.
    EXPECT_EQ(EntitySystem::Get()
                  .ResolveDefName(EntityDefName(u"PlanetTerran"), 3)
                  ->GetIPlayerOwned()
                  ->GetVisiblePlayerIndex(0),
              3);
}

TEST_F(PlayerOwnedTest, TheOwnerIsPartOfTheEntitysSum)
{
    TestNode& ship = Make();
    const std::uint32_t unowned = ship.SumState();
    ship.SetPlayerIndex(5);
    // The index enters as its value: from -1 to 5 adds 6, in unsigned arithmetic that wraps.
    EXPECT_EQ(ship.SumState() - unowned, 6u);
}

} // namespace
} // namespace Velk
