/*
 * Drives one computer's handling of requests for help: pings go in through the request manager,
 * and the tests read back the mission it keeps and the lines the local user hears. The fixture
 * builds a small map around computer 1's home, and the tests then set happiness and pacts before
 * asking, since the answer is given at the moment of the ping. An accepted request lives on as a
 * mission entity, so replacing, cancelling, saving and loading are checked through that entity. A
 * cancelled mission is first marked done and leaves the request manager at a later update, which
 * several checks here depend on.
 */
#include "game/ai/diplomacy/AllyRequestManager.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/diplomacy/QuestManager.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/player/IPlayer.h"
#include "game/player/quests/IQuest.h"
#include "game/units/missions/IMission.h"
#include "game/units/missions/IMissionAttackPlanet.h"
#include "game/units/missions/records/MissionAttackType.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/DiplomacyTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

using enum AllyRequestType;

/// Computer 1 has a home planet, linked to a planet of computer 2, one of the human's and an unowned one; a fourth
/// planet lies beyond every lane. The human, the local user, asks computer 1 for help.
class AllyRequestManagerTest : public DiplomacyTest
{
protected:
    AllyRequestManagerTest()
    {
        // The save test at the end reads this 1000 back as the time of computer 2's quest, so
        // changing it here breaks the assertion there.
        SetGameTime(1000.0);
        Entity& star = CreateStar({});
        Entity& home = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 1);
        Entity& rival = CreatePlanet(star, {-100000.0f, 0.0f, 0.0f}, 2);
        Entity& humans = CreatePlanet(star, {0.0f, 0.0f, 100000.0f}, human);
        Entity& unowned = CreatePlanet(star, {0.0f, 0.0f, -100000.0f});
        for (Entity* other : {&rival, &humans, &unowned})
            Link(home, *other);
        // The tests hold IDs, not references, and look the planets up again at each request.
        rivalPlanet = rival.GetID();
        humanPlanet = humans.GetID();
        unownedPlanet = unowned.GetID();
        // Neither owned nor linked, so a request about this planet can fail for want of a path.
        farPlanet = CreatePlanet(star, {0.0f, 100000.0f, 0.0f}).GetID();
        GetGalaxy().FlushAddedEntities();
    }

    // Computer 1 is the one asked in all these tests, so the player index passed to Ask is the
    // requester and not the one who answers.
    AllyRequestManager& Requests() { return DiplomacyOf(1).GetAllyRequests(); }

    void Ask(int requester, AllyRequestType type, int planetId)
    {
        // A planet ID of -1 is sent as a null target, which is how the tests cancel; a cancel
        // concerns the requester's standing request and needs no planet.
        Requests().HandlePing(requester, type, planetId == -1 ? nullptr : GetGalaxy().FindEntityById(planetId));
    }

    /// The mission of the request in hand, as its kind and the player it serves; {-1, -1} for none.
    std::pair<int, int> Mission()
    {
        Entity* mission = Requests().GetMission();
        // Without this early return the two interface calls below would go through a null pointer
        // whenever a request was refused.
        if (!mission)
            return {-1, -1};
        // Attack and defence requests are both read through the attack-planet interface, and the
        // attack type is what tells them apart.
        return {int(mission->GetIMissionAttackPlanet()->GetAttackType()),
                mission->GetIMission()->GetSourcePlayerIndex()};
    }

    // A pact counts once both sides agree to it, so the cease fire is entered in both directions.
    void MakePeace(int a, int b)
    {
        Agree(a, b, AllianceType::CeaseFire);
        Agree(b, a, AllianceType::CeaseFire);
    }

    int rivalPlanet = -1;
    int humanPlanet = -1;
    int unownedPlanet = -1;
    int farPlanet = -1;
};

constexpr int attackKind = int(MissionAttackType::AllyRequestAttackPlanet);
constexpr int defendKind = int(MissionAttackType::AllyRequestDefendPlanet);

TEST_F(AllyRequestManagerTest, AnAttackNeedsThreeQuartersHappinessAndAQuarterMoreThanTowardTheOwner)
{
    DiplomacyOf(1).SetHappiness(2, 0.5f);
    DiplomacyOf(1).SetHappiness(human, 0.74f);
    Ask(human, AttackPlanet, rivalPlanet);
    EXPECT_EQ(Mission(), std::pair(-1, -1));

    // 0.75 - 0.5 is the quarter that it takes.
    DiplomacyOf(1).SetHappiness(human, 0.75f);
    Ask(human, AttackPlanet, rivalPlanet);
    EXPECT_EQ(Mission(), std::pair(attackKind, human));
    EXPECT_THAT(taunts.lines,
                ElementsAre(Pair(1, Line("AllyRequestRejectionNotHappyEnough")), Pair(1, Line("AllyRequestAccept"))));

    // A second refusal of the kind is spoken in a later tick only.
    taunts.lines.clear();
    SetGameTime(1001.0);
    // Now the gap alone fails: 0.75 reaches its threshold, but 0.75 - 0.51 is 0.24.
    DiplomacyOf(1).SetHappiness(2, 0.51f);
    Ask(human, AttackPlanet, rivalPlanet);
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllyRequestRejectionNotHappyEnough"))));
}

TEST_F(AllyRequestManagerTest, AtSevenTenthsADefenceOfAFriendIsAcceptedAndAnAttackRefused)
{
    // Defending a player at war with computer 1 is refused whatever the happiness, so the peace
    // has to come first.
    MakePeace(1, human);
    DiplomacyOf(1).SetHappiness(human, 0.7f);
    // With no owner there is no gap to measure, which leaves the attack's own threshold of 0.75 as
    // the reason for the refusal.
    Ask(human, AttackPlanet, unownedPlanet);
    EXPECT_EQ(Mission(), std::pair(-1, -1));
    Ask(human, DefendPlanet, humanPlanet);
    EXPECT_EQ(Mission(), std::pair(defendKind, human));
    EXPECT_THAT(taunts.lines,
                ElementsAre(Pair(1, Line("AllyRequestRejectionNotHappyEnough")), Pair(1, Line("AllyRequestAccept"))));
}

TEST_F(AllyRequestManagerTest, AnAttackNeedsThreeQuartersAndADefenceSixTenthsOfHappiness)
{
    MakePeace(1, human);
    struct Case
    {
        AllyRequestType type;
        int planet;
        float happiness;
        bool isAccepted;
    };
    // The refused cases use the largest float below the threshold, so the pairs show that the
    // threshold itself is enough.
    const Case cases[] = {{AttackPlanet, unownedPlanet, std::nextafter(0.75f, 0.0f), false},
                          {AttackPlanet, unownedPlanet, 0.75f, true},
                          {DefendPlanet, humanPlanet, std::nextafter(0.6f, 0.0f), false},
                          {DefendPlanet, humanPlanet, 0.6f, true}};
    double now = 1000.0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.happiness);
        // Ends the mission an earlier case may have left, so that it cannot pass for the result of
        // this one.
        Ask(human, Cancel, -1);
        // Both refusals are of the same kind and would be spoken once if they fell in one tick, so
        // each case gets its own second, from 1001 to 1004.
        SetGameTime(now += 1.0);
        taunts.lines.clear();
        DiplomacyOf(1).SetHappiness(human, test.happiness);
        Ask(human, test.type, test.planet);
        const int kind = test.type == AttackPlanet ? attackKind : defendKind;
        // A cancelled mission can still be in hand here, so a match of kind and player counts as
        // acceptance only if the mission is not done. The order matters: with no mission the pair
        // is {-1, -1}, the comparison fails, and the null mission is never dereferenced.
        EXPECT_EQ(Mission() == std::pair(kind, human) && !Requests().GetMission()->GetIMission()->IsDone(),
                  test.isAccepted);
        EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line(test.isAccepted ? "AllyRequestAccept"
                                                                           : "AllyRequestRejectionNotHappyEnough"))));
    }
}

TEST_F(AllyRequestManagerTest, ThePlanetsOwnerAndThePathDecideAtFullHappiness)
{
    // Full happiness meets the thresholds, so the refusals that follow come from the pacts and the
    // map.
    DiplomacyOf(1).SetHappiness(human, 1.0f);
    MakePeace(1, 2);
    Ask(human, AttackPlanet, rivalPlanet);
    Ask(human, DefendPlanet, humanPlanet); // at war with the human
    Ask(human, AttackPlanet, farPlanet);
    EXPECT_EQ(Mission(), std::pair(-1, -1));
    // All three refusals fall in one tick and are still spoken, because they are of different
    // kinds.
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllyRequestRejectionAttackingFriend")),
                                          Pair(1, Line("AllyRequestRejectionDefendingEnemy")),
                                          Pair(1, Line("AllyRequestRejectionNoPath"))));

    // An unowned planet has no owner to be friends with or to be less happy with.
    Ask(human, AttackPlanet, unownedPlanet);
    EXPECT_EQ(Mission(), std::pair(attackKind, human));
}

// The newcomer wins a tie: 0.79 against 0.8 leaves the first mission in place, while 0.8 against
// 0.8 replaces it.
TEST_F(AllyRequestManagerTest, ALaterRequestReplacesTheMissionUnlessItsRequesterIsLessLiked)
{
    DiplomacyOf(1).SetHappiness(human, 0.8f);
    DiplomacyOf(1).SetHappiness(3, 0.79f);
    Ask(human, AttackPlanet, unownedPlanet);
    // This pointer is read again after the replacement. That works because the old mission is then
    // marked done but not yet removed, and the test flushes no removals.
    Entity* first = Requests().GetMission();
    ASSERT_NE(first, nullptr);

    Ask(3, AttackPlanet, unownedPlanet);
    EXPECT_EQ(Requests().GetMission(), first) << "a better offer is in hand";

    taunts.lines.clear();
    DiplomacyOf(1).SetHappiness(3, 0.8f);
    Ask(3, AttackPlanet, unownedPlanet);
    EXPECT_EQ(Mission(), std::pair(attackKind, 3));
    EXPECT_TRUE(first->GetIMission()->IsDone());
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllyRequestOverridden"))))
        << "only the local user hears, and only that its request was replaced";
}

// Both cancels name no planet, so it is the requester's index that decides whether the mission
// ends.
TEST_F(AllyRequestManagerTest, OnlyTheRequesterCancelsAndARemovedMissionLeavesNoRequest)
{
    DiplomacyOf(1).SetHappiness(human, 1.0f);
    Ask(human, AttackPlanet, unownedPlanet);
    Entity* mission = Requests().GetMission();
    ASSERT_NE(mission, nullptr);
    Ask(3, Cancel, -1);
    EXPECT_FALSE(mission->GetIMission()->IsDone());
    Ask(human, Cancel, -1);
    EXPECT_TRUE(mission->GetIMission()->IsDone());

    // The next update of the missions removes it, and the request goes with it.
    const std::uint32_t withMission = DiplomacyOf(1).GetCheckSum();
    // The update comes before the flush, since it is what gives up the finished mission. The local
    // pointer must not be used after this.
    GetAI(1).GetMissionManagement().Update();
    GetGalaxy().FlushRemovedEntities();
    EXPECT_EQ(Requests().GetMission(), nullptr);
    // The request in hand is part of the checksum, so dropping it has to change the value.
    EXPECT_NE(DiplomacyOf(1).GetCheckSum(), withMission);
}

TEST_F(AllyRequestManagerTest, AnEntityThatIsNoMissionAsTheRequestInHandRefusesTheGalaxy)
{
    DiplomacyOf(1).SetHappiness(human, 1.0f);
    Ask(human, AttackPlanet, unownedPlanet);
    GetGalaxy().FlushAddedEntities();
    ASSERT_NE(Requests().GetMission(), nullptr);

    // A damaged saved game names the planet for the request's mission.
    const std::string path = Save(ArchiveType::Text);
    // The whole file is read before it is opened for writing below, because opening it that way
    // empties it.
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    // The tab and the newline make the match cover a whole line, so an ID such as 12 cannot match
    // the start of 123.
    const std::string mission = "\tmission " + std::to_string(Requests().GetMission()->GetID()) + "\n";
    // The stream is a temporary that closes at the end of this statement, so the changed file is
    // complete before it is loaded.
    std::ofstream(path) << Replace(text.str(), mission, "\tmission " + std::to_string(unownedPlanet) + "\n");
    EXPECT_FALSE(TryLoad(path));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Entity Ref " + std::to_string(unownedPlanet) +
                                                    " of \"mission\" names no mission")));
}

TEST_F(AllyRequestManagerTest, TheSaveRuleHoldsWithAQuestAnAllyRequestAndAnOfferUnderWay)
{
    // Full happiness lets the request be accepted and also gives the later call a pact it is
    // willing to offer.
    DiplomacyOf(1).SetHappiness(human, 1.0f);
    Ask(human, AttackPlanet, unownedPlanet);
    DiplomacyOf(1).GetQuests().ForceQuest(human);
    DiplomacyOf(1).UpdateAllianceOffers();
    // Computer 2's quest has ended, and its drop time counts toward the next.
    QuestManager& ended = DiplomacyOf(2).GetQuests();
    ended.ForceQuest(human);
    ended.FindQuestForReceiver(human)->End(true);
    ended.Update();
    GetGalaxy().FlushAddedEntities();
    GetGalaxy().FlushRemovedEntities();
    // These assertions prove that the mission, quest, offer time and quest time are really there.
    // Without them the save check could pass on a state that holds none of them.
    ASSERT_NE(Requests().GetMission(), nullptr);
    ASSERT_NE(DiplomacyOf(1).GetQuests().FindQuestForReceiver(human), nullptr);
    ASSERT_NE(DiplomacyOf(1).FindPlayerInfo(human)->lastOfferTime, 0.0f);
    ASSERT_EQ(ended.GetSentQuestTime(human), 1000.0f);
    for (ArchiveType type : bothArchiveTypes)
        ExpectSaveRuleHolds(type, 300);
}

} // namespace
} // namespace Velk
