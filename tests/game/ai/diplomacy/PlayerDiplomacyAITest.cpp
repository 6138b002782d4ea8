/*
 * Checks how a computer's happiness toward other players, together with incomes, distance and the
 * number of players left, decides which pacts it offers, accepts, keeps or breaks. A test usually
 * sets happiness and one side of a pact with Agree, runs the computer's update or its offer step
 * alone, and then reads both sides' agreements and the lines heard by the local user. A pact has
 * two separate sides, so an offer is one side agreeing, and a refusal withdraws the side of the
 * one who offered. Game time must move on between updates, because the alliance pass and the
 * offers to a human both wait for an interval. The last tests cover resigning, taking over a seat
 * and thanks for gifts.
 */
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/records/DamageInfo.h"
#include "tests/support/DiplomacyTest.h"

#include <gmock/gmock.h>

#include <cmath>
#include <string>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

using enum AllianceType;

// The thresholds of data/: offers and acceptances at Trade 0.3, ExternalVision 0.55, InternalVision 0.7, CeaseFire
// 0.45 and PeaceTreaty 0.85; breaks below Trade 0.15, ExternalVision 0.4, InternalVision 0.55, CeaseFire 0.25 and
// PeaceTreaty 0.6; 240 s between two offers to one player.
class PlayerDiplomacyAITest : public DiplomacyTest
{
protected:
    /// One alliance pass of the computer, 20 s after the last, which is after its timer.
    void RunAlliancePass(int computer)
    {
        // The clock moves before the update, so the first pass runs at 1020 and later ones never
        // fall inside the wait of the one before. Setting the time by hand between passes would
        // not move this member.
        now += 20.0;
        SetGameTime(now);
        DiplomacyOf(computer).Update();
    }

    double now = 1000.0; ///< Game seconds, long enough for a first offer.
};

// Values are clamped on the way in: -0.5 becomes 0 and 1.2 becomes 1, so the later -0.25 starts
// from 1 and gives 0.75. All of these have exact binary forms, which allows the exact comparisons.
TEST_F(PlayerDiplomacyAITest, HappinessStaysWithinItsBoundsAndNeverConcernsTheComputerItself)
{
    PlayerDiplomacyAI& diplomacy = DiplomacyOf(1);
    diplomacy.SetHappiness(0, -0.5f);
    EXPECT_EQ(diplomacy.GetHappiness(0), 0.0f);
    diplomacy.SetHappiness(0, 1.2f);
    EXPECT_EQ(diplomacy.GetHappiness(0), 1.0f);
    diplomacy.AddHappiness(0, -0.25f);
    EXPECT_EQ(diplomacy.GetHappiness(0), 0.75f);

    // If the two changes counted here, 0.5 would become 0.75 and then 0.55 after the penalty for a
    // capital ship.
    diplomacy.SetHappiness(1, 0.5f);
    diplomacy.AddHappiness(1, 0.25f);
    diplomacy.ApplyHappinessPenalty(1, HostileActKind::DestroyedCapitalShip);
    EXPECT_EQ(diplomacy.GetHappiness(1), 0.5f) << "toward itself only a plain set counts";

    // Indexes of no entry change nothing and read 0.
    const int count = diplomacy.GetPlayerInfoCount();
    // The count is the first index past the last entry, so the loop tries both ends just outside
    // the range.
    for (int index : {-1, count})
    {
        diplomacy.SetHappiness(index, 0.5f);
        diplomacy.AddHappiness(index, 0.5f);
        EXPECT_EQ(diplomacy.GetHappiness(index), 0.0f);
    }
}

// From 0.5, a lost module costs 0.02, a frigate 0.01, a capital ship 0.2 and a bombed-out planet
// 0.15. Attacks and bombing that destroy nothing cost nothing, and neither do values that name no
// act.
TEST_F(PlayerDiplomacyAITest, OnlyLossesOfPropertyCostHappinessTowardTheActor)
{
    struct Case
    {
        HostileActKind kind;
        float expected;
    };
    const Case cases[] = {
        {HostileActKind::AttackedPlanetModule, 0.5f},
        {HostileActKind::AttackedFrigate, 0.5f},
        {HostileActKind::AttackedCapitalShip, 0.5f},
        {HostileActKind::BombedPlanet, 0.5f},
        {HostileActKind::DestroyedPlanetModule, 0.48f},
        {HostileActKind::DestroyedFrigate, 0.49f},
        {HostileActKind::DestroyedCapitalShip, 0.3f},
        {HostileActKind::BombedOutPlanet, 0.35f},
        {HostileActKind::Invalid, 0.5f},
        {HostileActKind(8), 0.5f},
    };
    for (const Case& test : cases)
    {
        // Starts each case from 0.5 again; otherwise the penalties would add up across the table.
        DiplomacyOf(1).SetHappiness(0, 0.5f);
        DiplomacyOf(1).ApplyHappinessPenalty(0, test.kind);
        EXPECT_FLOAT_EQ(DiplomacyOf(1).GetHappiness(0), test.expected) << int(test.kind);
    }
}

// Follows the penalty from real damage to the owner's happiness, where the test above calls it
// directly. The three losses share one running value, so their order matters: 0.5 stays for the
// scout, 0.3 follows the capital ship and 0.29 the frigate.
TEST_F(PlayerDiplomacyAITest, ALostCapitalShipLowersHappinessTowardItsKillerAndALostScoutDoesNot)
{
    Entity& star = CreateStar({});
    Entity& planet = CreatePlanet(star, {100000.0f, 0.0f, 0.0f});
    const int killer = CreateShipAt("FrigateTechHeavy", planet, human).GetID();
    const int capitalShip = CreateShipAt("CapitalShipTechBattleship", planet, 1).GetID();
    const int scout = CreateShipAt("FrigateTechScout", planet, 1).GetID();
    const int frigate = CreateShipAt("FrigateTechHeavy", planet, 1).GetID();
    GetGalaxy().FlushAddedEntities();
    DiplomacyOf(1).SetHappiness(human, 0.5f);

    // A hit of the killer's that takes the last hull point.
    const auto destroy = [&](int victim) {
        // The damage goes to the hull alone and is far larger than any hull here is meant to
        // survive, so one hit destroys the ship.
        DamageInfo hit;
        hit.enums.affectType = DamageAffectType::OnlyHull;
        Galaxy& galaxy = GetGalaxy();
        galaxy.FindEntityById(victim)->GetIDamage()->ApplyDamageNow(galaxy.FindEntityById(killer), 1.0e9f, true, hit);
        // A failed assertion leaves the lambda and not the test, so the checks after the call
        // would still run.
        ASSERT_TRUE(galaxy.FindEntityById(victim)->GetIDamage()->IsDead());
    };
    destroy(scout);
    EXPECT_EQ(DiplomacyOf(1).GetHappiness(human), 0.5f) << "neither the hit nor the loss of a scout counts";
    destroy(capitalShip);
    EXPECT_FLOAT_EQ(DiplomacyOf(1).GetHappiness(human), 0.3f);
    destroy(frigate);
    EXPECT_FLOAT_EQ(DiplomacyOf(1).GetHappiness(human), 0.29f);
    EXPECT_EQ(DiplomacyOf(2).GetHappiness(human), 0.0f) << "only the owner minds";
}

// The three steps build on each other. The cease fire won at 0.45 stays in force and is what
// allows a peace treaty to be considered at all.
TEST_F(PlayerDiplomacyAITest, AHumansOfferIsAcceptedFromItsThresholdOnAndRefusedAndWithdrawnBelowIt)
{
    DiplomacyOf(1).SetHappiness(human, 0.45f);
    Agree(human, 1, CeaseFire);
    RunAlliancePass(1);
    EXPECT_TRUE(Agrees(1, human, CeaseFire)) << "at the cease fire's 0.45";
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllianceAcceptCeaseFire"))));

    taunts.lines.clear();
    // 0.84 is just short of the treaty's 0.85 but well above the 0.25 at which the cease fire
    // would break, so the refusal touches the treaty alone.
    DiplomacyOf(1).SetHappiness(human, 0.84f);
    Agree(human, 1, PeaceTreaty);
    RunAlliancePass(1);
    EXPECT_FALSE(Agrees(1, human, PeaceTreaty));
    EXPECT_FALSE(Agrees(human, 1, PeaceTreaty)) << "the refusal withdraws the human's offer";
    EXPECT_TRUE(Agrees(1, human, CeaseFire));
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllianceRejectPeaceTreaty"))));

    taunts.lines.clear();
    DiplomacyOf(1).SetHappiness(human, 0.85f);
    // The offer has to be made again, because the refusal before took it back.
    Agree(human, 1, PeaceTreaty);
    RunAlliancePass(1);
    EXPECT_TRUE(Agrees(1, human, PeaceTreaty));
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllianceAcceptPeaceTreaty"))));
}

// Accepting and breaking have separate thresholds, so a pact taken at 0.3 is not lost at the first
// small drop in happiness.
TEST_F(PlayerDiplomacyAITest, AnAllianceWithAHumanBreaksBelowItsThresholdOnce)
{
    DiplomacyOf(1).SetHappiness(human, 0.3f);
    for (int side : {human, 1})
        Agree(side, side == human ? 1 : human, Trade);
    RunAlliancePass(1);
    EXPECT_TRUE(Agrees(1, human, Trade)) << "0.3 is well above the 0.15 of a break";

    // Just under the 0.15 at which trade breaks.
    DiplomacyOf(1).SetHappiness(human, 0.149f);
    RunAlliancePass(1);
    EXPECT_FALSE(Agrees(1, human, Trade));
    EXPECT_TRUE(Agrees(human, 1, Trade)) << "a break withdraws only the computer's side";
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllianceBreakTrade")))) << "asked for twice, shown once";
}

// Runs each pact through its whole life: refused just below the first threshold, taken at it, kept
// at the second and broken just below that. For trade these are just under 0.3, 0.3, 0.15 and just
// under 0.15. The values repeat those of the data files, so a change there has to be made here as
// well.
TEST_F(PlayerDiplomacyAITest, EachPactIsTakenFromItsThresholdAndBrokenJustBelowItsOwn)
{
    struct Case
    {
        AllianceType type;
        float accept; ///< The least happiness at which a human's offer is taken.
        float keep;   ///< The least happiness at which the pact is kept.
    };
    const Case cases[] = {{Trade, 0.3f, 0.15f},
                          {ExternalVision, 0.55f, 0.4f},
                          {InternalVision, 0.7f, 0.55f},
                          {CeaseFire, 0.45f, 0.25f},
                          {PeaceTreaty, 0.85f, 0.6f}};
    // Gives the nearest float below the threshold, so a comparison that is off by equality alone
    // would be caught.
    const auto below = [](float threshold) { return std::nextafter(threshold, 0.0f); };
    // Joins the answer and the pact's name into the key of a line, for example AllianceReject and
    // Trade into AllianceRejectTrade.
    const auto taunt = [](const char* kind, AllianceType type) {
        return Pair(1, Line((kind + std::string(EnumName(type))).c_str()));
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(EnumName(test.type));
        // Clears both sides of all pacts, so nothing agreed in the case before can change the
        // answer in this one.
        for (AllianceType type : EnumValues<AllianceType>())
        {
            Agree(1, human, type, false);
            Agree(human, 1, type, false);
        }
        // A peace treaty can follow only a cease fire.
        if (test.type == PeaceTreaty)
        {
            Agree(1, human, CeaseFire);
            Agree(human, 1, CeaseFire);
        }

        taunts.lines.clear();
        DiplomacyOf(1).SetHappiness(human, below(test.accept));
        Agree(human, 1, test.type);
        RunAlliancePass(1);
        EXPECT_FALSE(Agrees(1, human, test.type));
        EXPECT_FALSE(Agrees(human, 1, test.type)) << "the refusal withdraws the offer";
        // Asks for this answer among the lines without ruling out others, since one pass may deal
        // with further pacts as well.
        EXPECT_THAT(taunts.lines, Contains(taunt("AllianceReject", test.type)));

        taunts.lines.clear();
        DiplomacyOf(1).SetHappiness(human, test.accept);
        Agree(human, 1, test.type);
        RunAlliancePass(1);
        EXPECT_TRUE(Agrees(1, human, test.type));
        EXPECT_THAT(taunts.lines, Contains(taunt("AllianceAccept", test.type)));

        // Cleared once for the two passes that follow, so the exact match at the end also proves
        // that the first of them, at the keep threshold, announced no break.
        taunts.lines.clear();
        DiplomacyOf(1).SetHappiness(human, test.keep);
        RunAlliancePass(1);
        EXPECT_TRUE(Agrees(1, human, test.type)) << "kept at its break threshold";
        DiplomacyOf(1).SetHappiness(human, below(test.keep));
        RunAlliancePass(1);
        EXPECT_FALSE(Agrees(1, human, test.type));
        EXPECT_THAT(taunts.lines, ElementsAre(taunt("AllianceBreak", test.type)));
    }
}

TEST_F(PlayerDiplomacyAITest, UnderLockedTeamsAComputerKeepsItsTeamsPactsAndLeavesOffersUnanswered)
{
    // The human is the computer's teammate, allied in every way, yet happiness 0 would break each pact; computer 2
    // offers trade without a cease fire, which would be refused and withdrawn.
    for (AllianceType type : EnumValues<AllianceType>())
    {
        Agree(human, 1, type);
        Agree(1, human, type);
    }
    // Zero is below all five break thresholds, so whatever survives the next pass survives because
    // of the lock.
    DiplomacyOf(1).SetHappiness(human, 0.0f);
    Agree(2, 1, Trade);

    SetTeamsLocked(true);
    RunAlliancePass(1);
    for (AllianceType type : EnumValues<AllianceType>())
        EXPECT_TRUE(Agrees(1, human, type) && Agrees(human, 1, type)) << EnumName(type);
    EXPECT_TRUE(Agrees(2, 1, Trade));
    EXPECT_FALSE(Agrees(1, 2, Trade));
    EXPECT_TRUE(taunts.lines.empty());

    // The pacts, the happiness and computer 2's offer are left as they were, so the different
    // outcome comes from unlocking the teams.
    SetTeamsLocked(false);
    RunAlliancePass(1);
    for (AllianceType type : EnumValues<AllianceType>())
        EXPECT_FALSE(Agrees(1, human, type)) << EnumName(type) << ": free teams break at happiness 0";
    EXPECT_FALSE(Agrees(2, 1, Trade)) << "and the offer is refused";
}

// The first half has a human as the other player left, the second a computer in the same seat.
// With two players left, a pact would leave nobody to play against.
TEST_F(PlayerDiplomacyAITest, WithTwoPlayersLeftAComputerKeepsNoPactWithAHumanAndEndsACeaseFireWithAComputer)
{
    // Four players take part, so two defeats leave the human and computer 1.
    for (int index : {2, 3})
        GetPlayer(index).SetDefeated();
    ASSERT_EQ(GetGalaxy().GetPlayerSystem().CountPlayersStillPlaying(), 2);
    // Full happiness is above all break and acceptance thresholds, so low happiness cannot explain
    // the broken pacts.
    DiplomacyOf(1).SetHappiness(human, 1.0f);
    for (AllianceType type : {Trade, CeaseFire})
    {
        Agree(human, 1, type);
        Agree(1, human, type);
    }
    // One side only, so this is an open offer and not a pact held.
    Agree(human, 1, ExternalVision);
    RunAlliancePass(1);
    EXPECT_FALSE(Agrees(1, human, Trade));
    EXPECT_FALSE(Agrees(1, human, CeaseFire));
    EXPECT_FALSE(Agrees(human, 1, CeaseFire)) << "a broken cease fire ends every pact on both sides";
    EXPECT_FALSE(Agrees(human, 1, ExternalVision)) << "an offer is refused, even at full happiness";

    // With player 0 a computer at peace with it, (2 - 1) < 2 ends their cease fire.
    GetAI(human).SetPlayerAIControlActive(true);
    // The first half ended these pacts, so both sides have to agree again before there is anything
    // to break.
    for (AllianceType type : {Trade, CeaseFire})
    {
        Agree(human, 1, type);
        Agree(1, human, type);
    }
    RunAlliancePass(1);
    for (AllianceType type : {Trade, CeaseFire})
        EXPECT_FALSE(Agrees(human, 1, type) || Agrees(1, human, type)) << EnumName(type);
}

// Between computers it is income and not happiness that decides. The rival must earn more than
// computer 1's income times a factor that grows as the difficulty falls. The second part shows
// which pacts may follow a cease fire, and the third that too few players left outside also
// forbids one.
TEST_F(PlayerDiplomacyAITest, AComputerTakesACeaseFireFromAComputerWhenAnotherBlocOutearnsItByMoreThanItsDifficulty)
{
    // Computer 2 asks computer 1, which earns 10 a second; computer 3 earns the rival income.
    struct Case
    {
        PlayerAIDifficulty difficulty;
        float rivalIncome;
        bool isAccepted;
    };
    // With an income of 10, the limits are 10 for Hard, 12.5 for Medium and 15 for Easy. Income
    // equal to the limit is not enough, which is why each pair starts with exactly that value.
    const Case cases[] = {
        {PlayerAIDifficulty::Hard, 10.0f, false},   {PlayerAIDifficulty::Hard, 10.5f, true},
        {PlayerAIDifficulty::Medium, 12.5f, false}, {PlayerAIDifficulty::Medium, 13.0f, true},
        {PlayerAIDifficulty::Easy, 15.0f, false},   {PlayerAIDifficulty::Easy, 16.0f, true},
    };
    SetIncome(1, 10.0f);
    for (const Case& test : cases)
    {
        SCOPED_TRACE(testing::Message() << EnumName(test.difficulty) << " " << test.rivalIncome);
        // An accepted case leaves computer 1 agreeing, and that would look like an acceptance in
        // the next case.
        Agree(1, 2, CeaseFire, false);
        GetGalaxy().GetPlayerSystem().SetSlotAIDifficulty(1, test.difficulty);
        SetIncome(3, test.rivalIncome);
        Agree(2, 1, CeaseFire);
        RunAlliancePass(1);
        EXPECT_EQ(Agrees(1, 2, CeaseFire), test.isAccepted);
        EXPECT_EQ(Agrees(2, 1, CeaseFire), test.isAccepted) << "a refusal withdraws the offer";
    }

    // Under a cease fire the lesser pacts follow; a peace treaty never does between computers.
    for (AllianceType type : {Trade, ExternalVision, InternalVision, PeaceTreaty})
        Agree(2, 1, type);
    // The last case of the table was accepted, so the cease fire these lesser pacts depend on is
    // in force here.
    RunAlliancePass(1);
    for (AllianceType type : {Trade, ExternalVision, InternalVision})
        EXPECT_TRUE(Agrees(1, 2, type)) << EnumName(type);
    EXPECT_FALSE(Agrees(1, 2, PeaceTreaty) || Agrees(2, 1, PeaceTreaty));
    EXPECT_TRUE(taunts.lines.empty()) << "no answer to a computer is the user's concern";

    // Far outearned by computer 2, but at peace with the human and with computer 3, only 4 - 2 players stay outside:
    // too few.
    Agree(1, 2, CeaseFire, false);
    // Both sides are withdrawn, as the next offer must be judged without a cease fire already
    // standing.
    Agree(2, 1, CeaseFire, false);
    // Computer 2 now earns ten times as much as computer 1, and computer 3 nothing.
    SetIncome(2, 100.0f);
    SetIncome(3, 0.0f);
    // Keeps computer 1 from breaking the cease fire with the human during the pass, which would
    // change the number of players at peace.
    DiplomacyOf(1).SetHappiness(human, 1.0f);
    for (int friendly : {human, 3})
    {
        Agree(1, friendly, CeaseFire);
        Agree(friendly, 1, CeaseFire);
    }
    Agree(2, 1, CeaseFire);
    RunAlliancePass(1);
    EXPECT_FALSE(Agrees(1, 2, CeaseFire));
    // Withdrawing one side is enough to end this peace, although computer 1 still agrees. That
    // leaves one partner, so 4 - 1 = 3 players stay outside where there were 4 - 2 = 2 before.
    Agree(3, 1, CeaseFire, false);
    Agree(2, 1, CeaseFire);
    RunAlliancePass(1);
    EXPECT_TRUE(Agrees(1, 2, CeaseFire)) << "4 - 1 is enough";
}

// The offer step is called directly here, so no pass answers or breaks anything in between. Income
// already favours an offer, as 20 is above the Hard limit of 10, which leaves distance to decide.
TEST_F(PlayerDiplomacyAITest, AnOutearnedComputerOffersACeaseFireToAComputerAtMostTwoJumpsAway)
{
    // Computer 1 earns 10 a second to computer 3's 20; its planet lies three jumps from computer 2's along a chain.
    SetIncome(1, 10.0f);
    SetIncome(3, 20.0f);
    GetGalaxy().GetPlayerSystem().SetSlotAIDifficulty(1, PlayerAIDifficulty::Hard);
    Entity& star = CreateStar({});
    Entity* chain[4] = {};
    for (int link = 0; link < 4; ++link)
    {
        // The first planet belongs to computer 1, the last to computer 2, and the two between them
        // to nobody.
        chain[link] = &CreatePlanet(star, {100000.0f * float(link + 1), 0.0f, 0.0f},
                                    link == 0   ? 1
                                    : link == 3 ? 2
                                                : -1);
        // The first planet has none before it, so four planets get three links.
        if (link > 0)
            Link(*chain[link - 1], *chain[link]);
    }
    GetGalaxy().FlushAddedEntities();
    SetGameTime(now);
    DiplomacyOf(1).UpdateAllianceOffers();
    EXPECT_FALSE(Agrees(1, 2, CeaseFire)) << "three jumps";
    EXPECT_FALSE(Agrees(1, 3, CeaseFire)) << "computer 3 has no planet to reach";

    // The distance counts to the nearest planet of the other player: from the first planet of the
    // chain to the third is two jumps, although the fourth is still three away.
    SetPlanetOwner(*chain[2], 2);
    // The game time has not moved since the last call, so a step that makes no offer does not hold
    // back the next one.
    DiplomacyOf(1).UpdateAllianceOffers();
    EXPECT_TRUE(Agrees(1, 2, CeaseFire)) << "two jumps";
    for (AllianceType type : {Trade, ExternalVision, InternalVision, PeaceTreaty})
        EXPECT_FALSE(Agrees(1, 2, type)) << EnumName(type) << " waits for the cease fire";
    EXPECT_TRUE(taunts.lines.empty());
}

// A human is offered pacts by happiness, at most one at a time, and the next offer must wait until
// more than 240 s have passed.
TEST_F(PlayerDiplomacyAITest, AComputerOffersAHumanOnePactThatItsHappinessAllowsPerInterval)
{
    // Trade needs a trade port; of the others, in type order, external vision is the first that 0.6 reaches.
    SetGameTime(now);
    // 0.6 reaches trade's 0.3, external vision's 0.55 and the cease fire's 0.45, but not internal
    // vision's 0.7. The cease fire would therefore be allowed and is held back by the interval
    // alone.
    DiplomacyOf(1).SetHappiness(human, 0.6f);
    DiplomacyOf(1).UpdateAllianceOffers();
    EXPECT_FALSE(Agrees(1, human, Trade));
    EXPECT_TRUE(Agrees(1, human, ExternalVision));
    EXPECT_FALSE(Agrees(1, human, CeaseFire)) << "one offer to a player in 240 s";
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllianceOfferExternalVision"))));

    DiplomacyOf(1).SetHappiness(human, 1.0f);
    // Exactly 240 s after the first offer is still too early; half a second more is enough.
    SetGameTime(now + 240.0);
    DiplomacyOf(1).UpdateAllianceOffers();
    EXPECT_FALSE(Agrees(1, human, InternalVision));
    SetGameTime(now + 240.5);
    DiplomacyOf(1).UpdateAllianceOffers();
    EXPECT_TRUE(Agrees(1, human, InternalVision));
    EXPECT_FALSE(Agrees(1, human, CeaseFire));

    // An offer the human already made is answered on the alliance pass, not offered back.
    Agree(human, 1, CeaseFire);
    // This is 259.5 s after the last offer, so the interval has passed and cannot be what keeps
    // the computer from offering.
    SetGameTime(now + 500.0);
    DiplomacyOf(1).UpdateAllianceOffers();
    EXPECT_FALSE(Agrees(1, human, CeaseFire));
}

// Exactly 3600 s is not yet past the hour, while 3600.01 s is.
TEST_F(PlayerDiplomacyAITest, AComputerResignsOnlyAfterTheFirstHourOfGameTime)
{
    for (int index : {1, 2})
        GetPlayer(index).GetEconomy().RecalculateHighestPrices();
    SetGameTime(3600.0);
    DiplomacyOf(1).Update();
    SetGameTime(3600.01);
    // A second computer is used for the later time, so its first update does not depend on any
    // wait started by the update before.
    DiplomacyOf(2).Update();
    EXPECT_FALSE(GetPlayer(1).HasLost());
    EXPECT_TRUE(GetPlayer(2).HasLost()) << "no income, no fleet, nothing to buy with";
}

// Happiness rises to the highest offer threshold among the pacts held by both sides: the larger of
// 0.3 and 0.7, which is above the 0.5 it started from. Without this, a computer taking over could
// at once break what the seat had agreed.
TEST_F(PlayerDiplomacyAITest, TakingOverASeatRaisesHappinessToTheThresholdsOfThePactsHeld)
{
    DiplomacyOf(human).SetHappiness(1, 0.5f);
    for (AllianceType type : {Trade, InternalVision})
    {
        Agree(human, 1, type);
        Agree(1, human, type);
    }
    // Agreed by computer 1 alone, so it is no pact held, and its 0.85 must not count.
    Agree(1, human, PeaceTreaty);
    GetAI(human).TakeOverPlayer();
    EXPECT_EQ(DiplomacyOf(human).GetHappiness(1), 0.7f) << "internal vision's threshold; trade's is lower";
    // With no pact between them, happiness toward computer 2 stays where it was.
    EXPECT_EQ(DiplomacyOf(human).GetHappiness(2), 0.0f);
}

TEST_F(PlayerDiplomacyAITest, AComputerThanksTheLocalUserAloneForAGift)
{
    SetGameTime(now);
    // Both givers first get 100 metal, so that each can pay for its gift of 50.
    for (int giver : {2, human})
        GetPlayer(giver).GetEconomy().AddResource(ResourceType::Metal, 100.0f);
    GetPlayer(2).GetEconomy().TradeResource(1, ResourceType::Metal, 50.0f);
    EXPECT_TRUE(taunts.lines.empty()) << "a gift between computers is no concern of the user's";
    // The same gift as before from another giver, so the line heard now depends on who gave it and
    // not on the amount.
    GetPlayer(human).GetEconomy().TradeResource(1, ResourceType::Metal, 50.0f);
    EXPECT_THAT(taunts.lines, ElementsAre(Pair(1, Line("AllyResourcesReceived"))));
}

} // namespace
} // namespace Velk
