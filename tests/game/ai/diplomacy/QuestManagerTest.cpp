/*
 * Checks whom a computer player gives quests to, how long it waits between them and how a quest
 * ends. UpdateQuests gives quests under the usual checks, ForceQuest gives one without them, and
 * Update ends those whose time has run out. The tests move the game clock by hand, and call
 * SeedQuestPick right before giving where the result depends on which quest is drawn.
 */
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/player/quests/IQuestDefinition.h"
#include "game/player/setup/PlayerSetup.h"
#include "tests/support/DiplomacyTest.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

/// The quests of data/ last 480 s (bombing), 600 s (gift, kills); 420 s pass between two quests to one player.
class QuestManagerTest : public DiplomacyTest
{
protected:
    QuestManagerTest() { SetGameTime(now); }

    QuestManager& QuestsOf(int giver) { return DiplomacyOf(giver).GetQuests(); }

    float Stat(int index, PlayerMiscStat stat) { return GetPlayer(index).GetStats().GetMiscStats().Get(stat); }

    double now = 100.0;
};

TEST_F(QuestManagerTest, AComputerGivesEachHumanItKnowsOneQuestAtATimeAndWaitsAfterItEnds)
{
    // The kills of structures need a target that has some; these players have none, so a gift is asked for.
    QuestManager& quests = QuestsOf(1);
    SeedQuestPick(u"QuestGiveResources");
    quests.UpdateQuests();
    GetGalaxy().FlushAddedEntities();
    ASSERT_EQ(quests.GetSentQuests().GetCount(), 1) << "the computers 2 and 3 get none";
    IQuest* quest = quests.FindQuestForReceiver(human);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->GetSenderPlayerIndex(), 1);
    EXPECT_EQ(quest->GetStartTime(), float(now));
    EXPECT_EQ(Stat(human, PlayerMiscStat::QuestsReceived), 1.0f);
    quests.UpdateQuests();
    EXPECT_EQ(quests.GetSentQuests().GetCount(), 1);

    // It fails at the first update at or after its end, and leaves.
    const double end = now + quest->GetDefinition().duration;
    // With the 600 s of a gift, begun at 100 s, the end is 700 s: the quest is open at 699.5 s and
    // failed at 700 s.
    SetGameTime(end - 0.5);
    quests.Update();
    EXPECT_FALSE(quest->IsDone());
    SetGameTime(end);
    quests.Update();
    EXPECT_TRUE(quest->IsDone());
    EXPECT_EQ(Stat(human, PlayerMiscStat::QuestsFailed), 1.0f);
    EXPECT_TRUE(quests.GetSentQuests().IsEmpty());
    // The wait for the next quest counts from this time, not from when the first was given: from
    // 700 s, so 1120 s is still refused and 1120.5 s is enough.
    EXPECT_EQ(quests.GetSentQuestTime(human), float(end));

    SetGameTime(end + 420.0);
    quests.UpdateQuests();
    EXPECT_TRUE(quests.GetSentQuests().IsEmpty()) << "420 s since the last ended is not yet more";
    SetGameTime(end + 420.5);
    SeedQuestPick(u"QuestGiveResources");
    quests.UpdateQuests();
    EXPECT_EQ(quests.GetSentQuests().GetCount(), 1);
}

TEST_F(QuestManagerTest, NoQuestsAreGivenWithTwoPlayersLeftOrToAHumanNotYetMet)
{
    // Setting the player count leaves nobody marked as met, so the human is unknown to computer 1
    // here while all players are still in the game.
    GetAI(1).GetSensorInfo().SetPlayerCount(GetGalaxy().GetEntities(EntityType::Player).GetCount());
    QuestsOf(1).UpdateQuests();
    EXPECT_TRUE(QuestsOf(1).GetSentQuests().IsEmpty());

    for (int index : {2, 3})
        GetPlayer(index).SetDefeated();
    QuestsOf(1).ForceQuest(human);
    ASSERT_EQ(QuestsOf(1).GetSentQuests().GetCount(), 1) << "forcing skips the checks";
    QuestsOf(1).Clear();
    // From here the human is met, no quest is open and 1000 s exceed the 420 s wait, which leaves
    // the two defeated players as the one reason for the refusal.
    GetAI(1).GetSensorInfo().MarkDiscovered(human);
    SetGameTime(now + 1000.0);
    QuestsOf(1).UpdateQuests();
    EXPECT_TRUE(QuestsOf(1).GetSentQuests().IsEmpty());
}

TEST_F(QuestManagerTest, LockedTeamsBringNoQuests)
{
    SetTeamsLocked(true);
    SeedQuestPick(u"QuestGiveResources");
    QuestsOf(1).UpdateQuests();
    EXPECT_TRUE(QuestsOf(1).GetSentQuests().IsEmpty());

    // Time, seed and players are as before, so the lock alone explains the refusal above.
    SetTeamsLocked(false);
    SeedQuestPick(u"QuestGiveResources");
    QuestsOf(1).UpdateQuests();
    EXPECT_EQ(QuestsOf(1).GetSentQuests().GetCount(), 1);
}

TEST_F(QuestManagerTest, AForcedQuestReplacesTheOldOneWhichEndsNeitherWay)
{
    QuestsOf(1).ForceQuest(human);
    // The address tells the two quests apart: the old entity still exists, marked for removal,
    // when the new one is made, so they cannot share an address.
    Entity* old = &QuestsOf(1).FindQuestForReceiver(human)->GetEntity();
    QuestsOf(1).ForceQuest(human);
    EXPECT_EQ(QuestsOf(1).GetSentQuests().GetCount(), 1);
    EXPECT_NE(&QuestsOf(1).FindQuestForReceiver(human)->GetEntity(), old);
    EXPECT_FALSE(old->GetIQuest()->IsDone());
    EXPECT_TRUE(GetGalaxy().IsEntityPendingRemoval(*old));
    EXPECT_EQ(Stat(human, PlayerMiscStat::QuestsReceived), 2.0f);
}

TEST_F(QuestManagerTest, AQuestForAReceiverOfNoLobbySeatLeavesWhenItEndsAndKeepsNoDropTime)
{
    // Runs on across the passes: each quest is forced at the time the one before ended, so adding
    // its duration lands exactly on its end.
    double time = now;
    for (int receiver : {-1, pirateIndex, 12})
    {
        SCOPED_TRACE(receiver);
        QuestsOf(1).ForceQuest(human);
        IQuest* quest = QuestsOf(1).FindQuestForReceiver(human);
        ASSERT_NE(quest, nullptr);
        // As a damaged saved game may hold it.
        quest->Offer(1, receiver, quest->GetTargetPlayerIndex());
        SetGameTime(time += quest->GetDefinition().duration);
        QuestsOf(1).Update();
        EXPECT_TRUE(QuestsOf(1).GetSentQuests().IsEmpty());
        EXPECT_TRUE(GetGalaxy().IsEntityPendingRemoval(quest->GetEntity()));
        // -1 marks a seat for which no quest has ended. The human's stays so too, as the receiver
        // was changed before the end.
        for (int index = 0; index < normalPlayerCount; ++index)
            EXPECT_EQ(QuestsOf(1).GetSentQuestTime(index), -1.0f) << index;
    }
}

TEST_F(QuestManagerTest, ABombingQuestIsMetWhenTheReceiverBombsOutAPlanetOfTheTarget)
{
    // Forced, the target is drawn from the occupied seats other than the giver's and the receiver's: with seat 3
    // closed, player 2.
    PlayerSetup setup = GetGalaxy().GetPlayerSystem().GetCurrentSetup();
    setup.slots[3].status = PlayerSetupSlotStatus::Closed;
    GetGalaxy().GetPlayerSystem().SetActivePlayerFromSetup(setup);
    Entity& star = CreateStar({});
    const int targetsPlanet = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 2).GetID();
    GetGalaxy().FlushAddedEntities();
    DiplomacyOf(1).SetHappiness(human, 0.5f);

    // Player 2 goes first and fails the quest by bombing out its own planet; the human then
    // completes a second one. Each outcome happens once, so either counter reads 1 at its check.
    for (int bomber : {2, human})
    {
        SeedQuestPick(u"QuestBombAnyPlanet");
        QuestsOf(1).ForceQuest(human);
        IQuest* quest = QuestsOf(1).FindQuestForReceiver(human);
        ASSERT_NE(quest, nullptr);
        ASSERT_EQ(quest->GetDefinition().questType, QuestType::BombAnyPlanet);
        ASSERT_EQ(quest->GetTargetPlayerIndex(), 2);
        const float happiness = DiplomacyOf(1).GetHappiness(human);
        // The report itself settles the quest, with no clock step and no call of Update in
        // between.
        GetGalaxy().GetPlayerSystem().OnPlanetBombedOut(bomber, *GetGalaxy().FindEntityById(targetsPlanet));
        EXPECT_TRUE(quest->IsDone());
        EXPECT_EQ(Stat(human, bomber == human ? PlayerMiscStat::QuestsCompleted : PlayerMiscStat::QuestsFailed), 1.0f);
        EXPECT_NE(DiplomacyOf(1).GetHappiness(human), happiness);
        QuestsOf(1).Update();
    }
}

} // namespace
} // namespace Velk
