/*
 * Plays quests between players through their whole life: offered by a computer player, advanced by
 * gifts or kills, then completed or failed. GiveQuest makes a giver offer a chosen quest to player
 * 0, and the tests then act through the economy, the combat records or the clock. The results are
 * read from the quest, the player's statistics and the notices collected in events. A quest whose
 * time is up ends, and an ended one is removed, when its giver's QuestManager is updated, so the
 * tests call Update themselves.
 */
#include "engine/services/StringSystem.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/DiplomacyTest.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ResearchTestEntities.h"
#include "tests/support/TestCombatants.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

// Player 0 is the human and the viewer, players 1 and 2 are computers. The combatant class is
// passed to the base class so that it is registered before the base sets up its data.
class QuestTest : public PlayersTest
{
protected:
    QuestTest() : PlayersTest([] { AddTestCombatantClass(); })
    {
        LoadGameplayConstants();
        StringSystem::Get().Load();
        AddPlayers();
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        setup.slots[1].status = PlayerSetupSlotStatus::AI;
        setup.slots[2].status = PlayerSetupSlotStatus::AI;
        GetPlayers().SetActivePlayerFromSetup(setup);
        SetViewer(0);
        GetPlayers().SetNotices(&events);
    }
    // The member events is destroyed before the base class part, so the player system has to let
    // go of the pointer first.
    ~QuestTest() override { GetPlayers().SetNotices(nullptr); }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }
    QuestManager& GiverOf(int index) { return GetPlayer(index).GetAI().GetDiplomacy().GetQuests(); }

    /// The giver's quest of the definition for player 0; with the seats of 0 to 2 occupied, its target is player 2.
    IQuest* GiveQuest(int giver, std::u16string_view definition)
    {
        // ForceQuest takes only the receiver, so the choice of definition has to be seeded before
        // it. The result may be null, which the callers assert against.
        SeedQuestPick(definition);
        GiverOf(giver).ForceQuest(0);
        IQuest* quest = GiverOf(giver).FindQuestForReceiver(0);
        events.Clear(); // its announcement
        return quest;
    }
    float Stat(int index, PlayerMiscStat stat) { return GetPlayer(index).GetStats().GetMiscStats().Get(stat); }
    float Stock(int index, ResourceType resource) { return GetPlayer(index).GetEconomy().GetResource(resource); }

    /// Moves the game clock on without running the galaxy.
    static void PassTime(double seconds)
    {
        GameClock& clock = GameClock::Get();
        // The tick is passed back unchanged; only the game time moves.
        clock.Reset(clock.GetTick(), clock.GetGameTime() + seconds);
    }

    RecordedEvents events;
};

TEST_F(QuestTest, AGiftQuestIsOfferedFulfilledByGiftsAndRewarded)
{
    // The computer player 1 asks player 0 for 500 metal, for 300 credits, 100 metal and 50 crystal.
    IQuest* quest = GiveQuest(1, u"QuestGiveResources");
    ASSERT_NE(quest, nullptr);
    GetGalaxy().FlushAddedEntities();
    EXPECT_EQ(Stat(0, PlayerMiscStat::QuestsReceived), 1.0f);
    EXPECT_EQ(GiverOf(1).FindQuestForReceiver(0), quest);
    EXPECT_EQ(GiverOf(2).FindQuestForReceiver(0), nullptr);
    EXPECT_EQ(quest->GetProgressText(), u"500");
    EXPECT_EQ(quest->GetStatusIconId(), HUDBrushId::ResourceHUDIconMetal) << "the one resource demanded";
    EXPECT_EQ(ToUtf8(quest->GetDescription()), "Send us the metal that we ask for, and we will remember it.");

    GetPlayer(0).GetEconomy().AddResource(ResourceType::Metal, 600.0f);
    // Player 2 sends 300 metal to the giver, and the demand on player 0 must stay at 500.
    GetPlayer(2).GetEconomy().AddResource(ResourceType::Metal, 300.0f);
    GetPlayer(2).GetEconomy().TradeResource(1, ResourceType::Metal, 300.0f);
    EXPECT_EQ(quest->GetPriceRemaining().metal, 500.0f) << "a gift of another player does not count";

    // 500 demanded less 300 given leaves 200, so the quest stays open.
    GetPlayer(0).GetEconomy().TradeResource(1, ResourceType::Metal, 300.0f);
    EXPECT_EQ(quest->GetPriceRemaining().metal, 200.0f);
    EXPECT_FALSE(quest->IsDone());
    ExpectSaveRuleHolds(ArchiveType::Text, 200);

    // The loaded galaxy holds new players and quests; the game that starts with it names the local player again.
    GetPlayers().SetActivePlayerFromSetup(PlayerSetup(GetPlayers().GetCurrentSetup()));
    // The earlier pointer belongs to the galaxy from before the load, so the quest is looked up
    // again.
    quest = GiverOf(1).FindQuestForReceiver(0);
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->GetPriceRemaining().metal, 200.0f);
    // 250 is more than the 200 still owed. The remaining price stops at zero, and the surplus 50
    // stays with the giver, as the metal stock below shows.
    GetPlayer(0).GetEconomy().TradeResource(1, ResourceType::Metal, 250.0f);
    EXPECT_TRUE(quest->IsDone());
    EXPECT_EQ(quest->GetPriceRemaining(), Price());
    EXPECT_EQ(Stock(0, ResourceType::Credits), 300.0f);
    EXPECT_EQ(Stock(0, ResourceType::Metal), 150.0f); // 600 - 300 - 250 given, 100 rewarded.
    EXPECT_EQ(Stat(0, PlayerMiscStat::QuestsCompleted), 1.0f);
    EXPECT_THAT(events.events, ElementsAre(Pair(GameEventType::QuestCompleted,
                                                "Quest Tribute for " + ToUtf8(GetPlayer(1).GetName()) + " completed")));
    EXPECT_EQ(events.focusActions[0].type, GameEventFocusActionType::OpenPlayerWindow) << "the giver's window";
    EXPECT_EQ(events.focusActions[0].playerIndex, 1);

    // Ended once; its giver removes it.
    quest->End(false);
    // Ending a completed quest as failed changes nothing, so it can't count as both completed and
    // failed.
    EXPECT_EQ(Stat(0, PlayerMiscStat::QuestsFailed), 0.0f);
    // Update makes the giver drop the ended quest, and the flush then takes it out of the galaxy's
    // lists.
    GiverOf(1).Update();
    GetGalaxy().FlushRemovedEntities();
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Quest).IsEmpty());
}

TEST_F(QuestTest, AKillQuestCountsTheReceiversKillsOfTheTargetsShipsAndFailsOnItsTime)
{
    IQuest* quest = GiveQuest(1, u"QuestKillShips");
    ASSERT_NE(quest, nullptr);
    GetGalaxy().FlushAddedEntities();
    Entity& targetShip = CreateOwned("FrigateTechLight", 2);
    Entity& otherShip = CreateOwned("FrigateTechLight", 1);
    // The second argument is the player who made the kill. Of the three kills only this one
    // counts: the next destroys a ship of player 1, and the last is made by player 2 instead of
    // the receiver.
    GetGalaxy().GetCombatPlayers().NotifyEntityDestroyed(targetShip, 0);
    GetGalaxy().GetCombatPlayers().NotifyEntityDestroyed(otherShip, 0);
    GetGalaxy().GetCombatPlayers().NotifyEntityDestroyed(targetShip, 2);
    EXPECT_EQ(quest->GetValueToKillRemaining(), 19.0f) << "only the receiver's kills of the target's ships";
    EXPECT_EQ(quest->GetProgressText(), u"19");
    EXPECT_EQ(quest->GetStatusIconId(), HUDBrushId::QuestStatusIconKillShips);

    // At 599 seconds the quest still runs, and at 601 it has failed. The passing of time alone
    // changes nothing here; the giver's Update notices it.
    PassTime(599.0);
    GiverOf(1).Update();
    EXPECT_FALSE(quest->IsDone());
    PassTime(2.0);
    GiverOf(1).Update();
    EXPECT_TRUE(quest->IsDone());
    EXPECT_EQ(Stock(0, ResourceType::Credits), 0.0f) << "no reward";
    EXPECT_EQ(Stat(0, PlayerMiscStat::QuestsFailed), 1.0f);
    EXPECT_THAT(events.events,
                ElementsAre(Pair(GameEventType::QuestFailed,
                                 "Quest Cull the Fleet for " + ToUtf8(GetPlayer(1).GetName()) + " failed")));
}

} // namespace
} // namespace Velk
