#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "tests/support/PlayersTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

struct CountingListener final : PlayerSystemListener
{
    void OnActivePlayerChanged() override { ++activeChanges; }
    void OnPlayersReset() override { ++resets; }
    void OnActivePlayerWon() override { ++wins; }
    void OnActivePlayerDefeated() override { ++defeats; }

    int activeChanges = 0;
    int resets = 0;
    int wins = 0;
    int defeats = 0;
};

PlayerSetup MakeSetup(std::initializer_list<PlayerSetupSlotStatus> statuses)
{
    PlayerSetup setup;
    setup.type = 1;
    int slot = 0;
    for (PlayerSetupSlotStatus status : statuses)
        setup.slots[slot++].status = status;
    return setup;
}

class PlayerSystemTest : public PlayersTest
{
protected:
    PlayerSystemTest() { GetPlayers().SetListener(&listener); }
    ~PlayerSystemTest() override { GetPlayers().SetListener(nullptr); }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }

    CountingListener listener;
};

using enum PlayerSetupSlotStatus;

TEST_F(PlayerSystemTest, TheLocalUsersLastSlotBecomesTheActivePlayer)
{
    PlayerSetup twoHumans = MakeSetup({AI, Human, Available, Human, Closed});
    GetPlayers().SetActivePlayerFromSetup(twoHumans);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), 3);
    EXPECT_EQ(listener.activeChanges, 2) << "once for each matching slot";
    EXPECT_EQ(GetPlayers().GetCurrentSetup().slots[1].status, Human);
    EXPECT_EQ(GetPlayers().GetStartingSetup().type, 1);

    PlayerSetup network = MakeSetup({Human, Human, Human});
    network.slots[0].networkPlayerID = 7;
    network.slots[1].networkPlayerID = 12;
    network.slots[2].networkPlayerID = 9;
    GetPlayers().SetActivePlayerFromSetup(network, 12u);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), 1) << "by network id while connected";

    GetPlayers().SetActivePlayerFromSetup(network, 40u);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), 1) << "no slot of this machine keeps the active player";
    EXPECT_EQ(GetPlayers().GetActivePlayer(), nullptr) << "before the players exist";

    AddPlayers();
    EXPECT_EQ(GetPlayers().GetActivePlayer(), &GetPlayer(1).GetEntity());
}

TEST_F(PlayerSystemTest, PlayersAreListedByIndexAndFoundFromWhatTheyOwn)
{
    AddPlayers(2);
    ASSERT_EQ(GetPlayers().GetAllPlayers().size(), 12u);
    for (int index = 0; index < 12; ++index)
        EXPECT_EQ(GetPlayers().GetAllPlayers()[index]->GetIPlayer()->GetIndex(), index);
    EXPECT_EQ(GetPlayers().GetNormalPlayer(4), GetPlayers().FindPlayer(4));
    EXPECT_EQ(GetPlayers().GetNormalPlayer(10), nullptr);
    const PlayerRelations& relations = GetPlayers();
    EXPECT_TRUE(relations.HasPlayer(11));
    EXPECT_FALSE(relations.HasPlayer(12));
    EXPECT_FALSE(relations.HasPlayer(-1));
    EXPECT_THAT(std::vector<Entity*>(GetPlayers().GetNpcPlayers().begin(), GetPlayers().GetNpcPlayers().end()),
                ElementsAre(GetPlayers().FindPlayer(10), GetPlayers().FindPlayer(11)));

    Entity& owned = CreateOwned("FrigateTechLight", 11);
    Entity& unowned = CreateOwned("FrigateTechLight", -1);
    Entity& beyond = CreateOwned("FrigateTechLight", 12);
    EXPECT_EQ(GetOwnerPlayerIndex(&owned), 11);
    EXPECT_EQ(GetOwnerPlayer(&owned), GetPlayers().FindPlayer(11));
    EXPECT_EQ(GetOwnerPlayer(&unowned), nullptr);
    EXPECT_EQ(GetOwnerPlayer(&beyond), nullptr) << "an index with no player";
    EXPECT_EQ(GetOwnerPlayer(nullptr), nullptr);
    EXPECT_EQ(GetOwnerPlayerIndex(&GetPlayer(0).GetEntity()), -1) << "a player has no owner";
    GetPlayer(3).SetUpFromRace(u"Ada", u"", 0, 0);
    EXPECT_EQ(GetPlayerDebugLabel(GetGalaxy(), 3), u"3-Ada                 ");
    EXPECT_EQ(GetPlayerDebugLabel(GetGalaxy(), -1), u"-1-???                 ");

    EXPECT_FALSE(IsOwnedByActivePlayer(&unowned)) << "no active player";
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({AI, AI, AI, AI, AI, AI, AI, AI, AI, AI}));
    EXPECT_FALSE(IsOwnedByActivePlayer(&unowned)) << "still none: the local user has no slot";
    PlayerSetup setup = MakeSetup({AI, AI, AI, AI, AI, AI, AI, AI, AI, AI});
    setup.slots[5].status = Human;
    GetPlayers().SetActivePlayerFromSetup(setup);
    SetOwner(unowned, 5);
    EXPECT_TRUE(IsOwnedByActivePlayer(&unowned));
    EXPECT_FALSE(IsOwnedByActivePlayer(&owned));
}

TEST_F(PlayerSystemTest, OnlyPlayersOfOccupiedSlotsPlayWhileFactionsAlwaysDo)
{
    AddPlayers();
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({Human, AI, Available, Closed, AI, AvailableForFriend}));
    const bool expected[] = {true, true, false, false, true, false, false, false, false, false, true};
    for (int index = 0; index <= 10; ++index)
        EXPECT_EQ(GetPlayer(index).IsPlaying(), expected[index]) << index;
    EXPECT_EQ(GetPlayers().CountPlayersStillPlaying(), 3);

    GetPlayer(1).SetDefeated();
    GetPlayer(1).SetDefeated();
    GetPlayer(2).SetDefeated();
    EXPECT_EQ(GetPlayer(1).GetVictoryStatus(), PlayerVictoryStatus::Lost);
    EXPECT_EQ(GetPlayers().CountPlayersStillPlaying(), 2);
    EXPECT_EQ(listener.defeats, 0) << "not the local user's";

    GetPlayer(0).SetWon();
    EXPECT_EQ(GetPlayer(0).GetVictoryStatus(), PlayerVictoryStatus::Won);
    GetPlayer(0).SetDefeated();
    EXPECT_EQ(listener.wins, 1);
    EXPECT_EQ(listener.defeats, 1);
}

TEST_F(PlayerSystemTest, AResetRemovesEveryPlayerAndKeepsTheSetups)
{
    GetPlayers().SetActivePlayerFromSetup(MakeSetup({Human, AI}));
    AddPlayers(3);
    Entity& ship = CreateOwned("CapitalShipTechBattleship", 0);

    GetPlayers().Reset();
    EXPECT_EQ(listener.resets, 1);
    EXPECT_THAT(GetPlayers().GetAllPlayers(), IsEmpty());
    EXPECT_TRUE(GetPlayers().GetNpcPlayers().IsEmpty());
    for (int index = 0; index < normalPlayerCount; ++index)
        EXPECT_EQ(GetPlayers().GetNormalPlayer(index), nullptr);
    EXPECT_EQ(GetPlayers().GetActivePlayer(), nullptr);
    EXPECT_EQ(GetPlayers().GetActivePlayerIndex(), -1);
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Player).IsEmpty());
    EXPECT_EQ(GetPlayers().GetCurrentSetup().slots[1].status, AI);
    EXPECT_EQ(GetPlayers().GetStartingSetup().slots[0].status, Human);
    EXPECT_EQ(GetOwnerPlayer(&ship), nullptr);
}

TEST_F(PlayerSystemTest, APlayerThatLeavesEarlyLeavesItsIndexEmpty)
{
    AddPlayers(2);
    Entity& leaving = *GetPlayers().FindPlayer(10);
    Entity& normal = *GetPlayers().FindPlayer(3);
    GetGalaxy().RemoveEntity(leaving);
    GetGalaxy().RemoveEntity(normal);
    GetGalaxy().FlushRemovedEntities();

    EXPECT_EQ(GetPlayers().FindPlayer(10), nullptr);
    EXPECT_EQ(GetPlayers().FindPlayer(3), nullptr);
    EXPECT_EQ(GetPlayers().GetNormalPlayer(3), nullptr);
    EXPECT_EQ(GetPlayers().FindPlayer(11)->GetIPlayer()->GetIndex(), 11);
    EXPECT_EQ(GetPlayers().GetNpcPlayers().GetCount(), 1);
}

} // namespace
} // namespace Velk
