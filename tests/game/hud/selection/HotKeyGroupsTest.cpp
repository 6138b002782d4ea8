/*
 * Checks which entities a numbered group accepts, how a list of entities is matched to a group,
 * and how groups survive being written and read. The tests act as player 0 and fill the groups
 * directly, without a HUD. Loading takes three steps in order: read the text, resolve the
 * identifiers, then drop what found no entity.
 */
#include "game/entity/Entity.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/selection/HotKeyGroups.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ShipsTest.h"

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class HotKeyGroupsTest : public ShipsTest
{
protected:
    HotKeyGroupsTest()
    {
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    }

    // Copies the group into a vector, so that the matchers compare the order as well as the
    // members.
    static std::vector<Entity*> Members(const HotKeyGroups& groups, int index)
    {
        const EntityList& group = groups.GetGroup(index);
        return {group.begin(), group.end()};
    }

    HotKeyGroups groups;
};

TEST_F(HotKeyGroupsTest, AGroupKeepsTheLocalPlayersEntitiesAndEveryOrbitBodyOfTheSelection)
{
    Entity& ship = CreateOwned("FrigateTechScout", 0);
    Entity& enemy = CreateOwned("FrigateTechScout", 1);
    Entity& enemyPlanet = CreateOwned("PlanetTerran", 1);
    Entity& otherShip = CreateOwned("CapitalShipTechBattleship", 0);

    // The enemy frigate is left out, while the enemy planet stays as an orbit body; the rest keep
    // the order they were given in.
    groups.Assign(3, std::vector{&ship, &enemy, &enemyPlanet, &otherShip});
    EXPECT_THAT(Members(groups, 3), ElementsAre(&ship, &enemyPlanet, &otherShip));

    // A member added twice and an enemy ship both leave the count at 3.
    groups.Add(3, ship);
    groups.Add(3, enemy);
    EXPECT_EQ(groups.GetGroup(3).GetCount(), 3);

    // Assigning replaces the group even when nothing in the new list is accepted, so it ends up
    // empty.
    groups.Assign(3, std::vector{&enemy});
    EXPECT_THAT(Members(groups, 3), IsEmpty());
}

TEST_F(HotKeyGroupsTest, AFleetOfExactlyAGroupsMembersFindsTheFirstSuchGroup)
{
    Entity& first = CreateOwned("FrigateTechScout", 0);
    Entity& second = CreateOwned("FrigateTechScout", 0);
    groups.Assign(1, std::vector{&first});
    groups.Assign(4, std::vector{&first, &second});
    groups.Assign(6, std::vector{&second, &first});

    // Groups 4 and 6 hold the same two entities, and the lower number wins whatever the order of
    // the list. The second ship alone matches nothing, since group 1 holds the first ship.
    EXPECT_EQ(groups.FindGroupOf(std::vector{&second, &first}), 4);
    EXPECT_EQ(groups.FindGroupOf(std::vector{&second}), -1);

    groups.ForgetEntity(first);
    EXPECT_THAT(Members(groups, 1), IsEmpty());
    EXPECT_THAT(Members(groups, 6), ElementsAre(&second));
}

TEST_F(HotKeyGroupsTest, ALoadedGroupLosesTheEntitiesThatNoLongerExist)
{
    Entity& kept = CreateOwned("FrigateTechScout", 0);
    Entity& lost = CreateOwned("FrigateTechScout", 0);
    groups.Assign(2, std::vector{&lost, &kept});
    const std::string written = WriteToText(groups);
    // Groups are written in order of their number, so the third block, with two entities, is group
    // 2.
    EXPECT_THAT(written, testing::StartsWith("HotKeyGroup\n\tnumEntities 0\nHotKeyGroup\n\tnumEntities 0\n"
                                             "HotKeyGroup\n\tnumEntities 2\n"));

    // Only the kept entity exists when the game is read again.
    HotKeyGroups loaded;
    UIDMap identifiers;
    identifiers.Register(kept, kept.GetID());
    ASSERT_TRUE(ReadFromText(written, loaded));
    identifiers.ResolveFixups();
    loaded.DropUnresolved();

    EXPECT_THAT(Members(loaded, 2), ElementsAre(&kept));
    EXPECT_THAT(WriteToText(loaded), testing::HasSubstr("numEntities 1\n"));
}

} // namespace

} // namespace Velk
