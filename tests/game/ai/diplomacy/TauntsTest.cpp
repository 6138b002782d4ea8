/*
 * Checks when a taunt reaches the local human and what text is heard. Send returns whether it was
 * spoken, and taunts.lines collects the spoken ones with their speakers. Two waits act together,
 * one per kind shared by the speakers and one per speaker, so the tests change speaker, kind or
 * clock to tell them apart.
 */
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "tests/support/DiplomacyTest.h"

#include <gmock/gmock.h>

#include <functional>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

using enum TauntKind;

class TauntsTest : public DiplomacyTest
{
protected:
    bool Send(int speaker, TauntKind kind, StringView argument = {})
    {
        return SendTauntFromPlayer(GetGalaxy(), speaker, kind, argument);
    }
};

TEST_F(TauntsTest, AKindWaitsItsIntervalForTheLocalUserWhoeverSpeaks)
{
    struct Case
    {
        TauntKind kind;
        double interval;
    };
    const Case cases[] = {{AllyPlanetUnderAttack, 60.0},
                          {AllyResourcesReceived, 20.0},
                          {RandomThreat, 300.0},
                          {AllyAttackRequest, 180.0},
                          {AllianceOfferTrade, 0.0}};
    // Each case starts 1000 s after the last one, longer than the greatest interval of 300 s, so
    // no earlier taunt holds back its first. The first case runs at 2000 s, 2060 s and 2060.5 s.
    double start = 1000.0;
    for (const Case& test : cases)
    {
        SCOPED_TRACE(EnumName(test.kind));
        SetGameTime(start += 1000.0);
        EXPECT_TRUE(Send(1, test.kind));
        // With an interval of 0 this is the same game time, and the second taunt is refused all
        // the same.
        SetGameTime(start + test.interval);
        EXPECT_FALSE(Send(2, test.kind)) << "not yet more than the interval since computer 1's";
        SetGameTime(start + test.interval + 0.5);
        EXPECT_TRUE(Send(2, test.kind));
    }
    EXPECT_FALSE(Send(1, Invalid));
    EXPECT_EQ(taunts.lines.size(), 10u);
}

TEST_F(TauntsTest, ASpeakerKeepsQuietAMinuteAfterASpacedTauntButAnswersAtOnce)
{
    SetGameTime(1000.0);
    EXPECT_TRUE(Send(1, AllyResourcesReceived));
    SetGameTime(1040.0);
    // This kind has not been heard yet, so only computer 1's own quiet can refuse it; computer 2
    // says it at the same moment.
    EXPECT_FALSE(Send(1, HostileFleetArrived)) << "40 s after its last";
    EXPECT_TRUE(Send(2, HostileFleetArrived));
    EXPECT_TRUE(Send(1, AllyRequestAccept)) << "a kind without an interval skips the speaker's quiet";
    EXPECT_FALSE(Send(3, AllyRequestAccept)) << "but is never heard twice at one game time";
    // Past a minute from both of computer 1's earlier taunts, at 1000 s and at 1040 s.
    SetGameTime(1100.5);
    EXPECT_TRUE(Send(1, AllyCapitalShipLost)) << "60.5 s after the answer";
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllyResourcesReceived")), Pair(2, Line("HostileFleetArrived")),
                                          Pair(1, Line("AllyRequestAccept")), Pair(1, Line("AllyCapitalShipLost"))));
}

TEST_F(TauntsTest, OnlyAComputerOrTheRaidersInTheGameTauntAHumanLocalUserWhomTheyHaveMet)
{
    SetGameTime(1000.0);
    const int playerCount = GetGalaxy().GetEntities(EntityType::Player).GetCount();
    // Each entry breaks its condition on false and restores it on true. In each pass one condition
    // is broken while the others hold, so the refusal has a single cause.
    const std::function<void(bool)> conditions[] = {
        [&](bool holds) { GetAI(human).SetPlayerAIControlActive(!holds); },
        [&](bool holds) { GetAI(1).SetPlayerAIControlActive(holds); },
        [&](bool holds) {
            GetAI(1).GetSensorInfo().SetPlayerCount(playerCount);
            if (holds)
                GetAI(1).GetSensorInfo().MarkDiscovered(human);
        },
    };
    for (int index = 0; index < std::ssize(conditions); ++index)
    {
        SCOPED_TRACE(index);
        conditions[index](false);
        EXPECT_FALSE(Send(1, AllyRequestAccept));
        EXPECT_EQ(DiplomacyOf(human).GetTauntTime(AllyRequestAccept), 0.0f) << "a dropped taunt holds nothing back";
        conditions[index](true);
    }
    // Same game time as the refused tries, which would hold this one back had they counted.
    EXPECT_TRUE(Send(1, AllyRequestAccept));

    // The raiders speak without a computer at their helm; another faction does not.
    SetGameTime(1001.0);
    PlayerAI& pirates = GetAI(pirateIndex);
    pirates.GetSensorInfo().SetPlayerCount(playerCount);
    pirates.GetSensorInfo().MarkDiscovered(human);
    ASSERT_FALSE(pirates.IsPlayerAIControlActive());
    EXPECT_FALSE(Send(pirateIndex, AllyRequestAccept));
    pirates.SetPirateRaider(true);
    EXPECT_TRUE(Send(pirateIndex, AllyRequestAccept));
    EXPECT_FALSE(Send(-1, AllyRequestAccept));

    // Nobody speaks once out of the game, nor to a user who is.
    SetGameTime(1002.0);
    GetPlayer(1).SetDefeated();
    EXPECT_FALSE(Send(1, AllyRequestAccept));
    GetPlayer(human).SetDefeated();
    EXPECT_FALSE(Send(2, AllyRequestAccept));
    EXPECT_EQ(taunts.lines.size(), 2u);
}

TEST_F(TauntsTest, TheArgumentTakesThePlaceOfTheTextsField)
{
    SetGameTime(1000.0);
    EXPECT_TRUE(Send(1, AllyAttackRequest, u"Vega"));
    // Spoken at the same time as the one before: this kind has no interval, so computer 1's quiet
    // does not apply. Its text has no field, so the argument is dropped.
    EXPECT_TRUE(Send(1, AllianceOfferTrade, u"Vega"));
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, u"Join our attack on Vega."), Pair(1, Line("AllianceOfferTrade"))));
}

} // namespace
} // namespace Velk
