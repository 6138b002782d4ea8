#include "engine/services/StringSystem.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/market/MarketDef.h"
#include "game/galaxy/market/MarketStats.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/ResearchModifierSet.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ResearchTestEntities.h"
#include "tests/support/TestCombatants.h"

#include <gmock/gmock.h>

#include <string_view>

// The economy pass, prices under research, bounty and the market, with players of every kind of lobby slot.

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::Pair;

constexpr std::string_view logistics = "ResearchTechFleetLogistics"; // Fleet, tier 0: a tenth of income lost.
constexpr std::string_view academy = "ResearchTechNonCombatAcademy";
constexpr std::string_view economy = "ResearchTechNonCombatEconomy";

class PlayerIncomeTest : public PlayersTest
{
protected:
    PlayerIncomeTest()
        : PlayersTest([] {
              AddTestModuleClass();
              AddTestCombatantClass();
              EntityPool::Get().Register(EntityType::Planet, EntityClass::Of<Planet>());
          })
    {
        LoadGameplayConstants();
        StringSystem::Get().Load();
        AddPlayers();
        PlayerSetup setup;
        setup.slots[0].status = PlayerSetupSlotStatus::Human;
        for (int slot = 1; slot <= 4; ++slot)
        {
            setup.slots[std::size_t(slot)].status = PlayerSetupSlotStatus::AI;
            setup.slots[std::size_t(slot)].aiDifficulty = PlayerAIDifficulty(slot - 1);
        }
        GetPlayers().SetActivePlayerFromSetup(setup);
        SetViewer(0);
        GetPlayers().SetNotices(&events);
        // As a new game hands the computers' seats to them.
        for (int slot = 1; slot <= 4; ++slot)
            GetPlayer(slot).GetAI().SetPlayerAIControlActive(true);
        for (int index = 0; index < normalPlayerCount; ++index)
            GetPlayer(index).GetResearch().CreateSubjects();
    }
    ~PlayerIncomeTest() override
    {
        GetPlayers().SetNotices(nullptr);
        DebugSwitches::Get().instantBuildTimes = false;
    }

    PlayerSystem& GetPlayers() { return GetGalaxy().GetPlayerSystem(); }
    float Credits(int index) { return GetPlayer(index).GetEconomy().GetResource(ResourceType::Credits); }
    float Metal(int index) { return GetPlayer(index).GetEconomy().GetResource(ResourceType::Metal); }

    /// A planet of the player whose 250 people pay 10 credits a second at full allegiance.
    Entity& AddPlanet(int owner)
    {
        Entity& planet = CreateOwned("PlanetTerran", owner);
        planet.GetIPlanet()->GetResources().SetPopulation(250.0f);
        planet.GetIPlanet()->SetAllegiance(1.0f);
        return planet;
    }

    /// The subject's next level at once, with a finished lab of each kind on a planet of the player.
    void Research(int player, std::string_view name)
    {
        Entity& planet = CreateOwned("PlanetDesert", player);
        for (std::string_view lab : {"PlanetModuleTechCombatLab", "PlanetModuleTechNonCombatLab"})
            CreateModule(lab, planet, player).GetIPlanetModule()->CompleteConstruction(GetPlayers().FindPlayer(player));
        PlayerResearch& research = GetPlayer(player).GetResearch();
        IResearchSubject& subject = *research.FindResearchSubject(EntityDefName(ToUtf16(name)))->GetIResearchSubject();
        GetPlayer(player).GetEconomy().AddResource(ResourceType::Credits, 5000.0f);
        GetPlayer(player).GetEconomy().AddResource(ResourceType::Crystal, 500.0f);
        subject.QueueLevelUpgrade();
        DebugSwitches::Get().instantBuildTimes = true;
        research.UpdateResearchProgress(1.0f);
        DebugSwitches::Get().instantBuildTimes = false;
    }

    void SetCredits(int player, float credits)
    {
        PlayerEconomy& stock = GetPlayer(player).GetEconomy();
        stock.AddResource(ResourceType::Credits, credits - stock.GetResource(ResourceType::Credits));
    }

    RecordedEvents events;
};

TEST_F(PlayerIncomeTest, APassPaysTheTaxLessWhatResearchLosesAndComputersGainByTheirDifficulty)
{
    // Players 0 to 4: a human, then computers that play Easy, Medium, Hard and Unfair.
    for (int player = 0; player <= 4; ++player)
    {
        AddPlanet(player);
        SetCredits(player, 0.0f);
    }
    // 250 people at 0.04 a head, less the 1.5 a second that the planet's first population stage costs in development.
    GetPlayers().UpdateEconomies(1.0f);
    EXPECT_THAT((std::vector{Credits(0), Credits(1), Credits(2), Credits(3), Credits(4)}),
                ElementsAre(8.5f, 8.5f, 8.5f, 12.75f, 17.0f));
    EXPECT_FLOAT_EQ(GetPlayer(3).GetEconomyRates().GetPlanetTaxIncomeRate(), 8.5f) << "the rate has no factor";

    // The logistics lose a tenth: 7.65 a second, times 1.5 and 2 for the hard and unfair computers; the empty planet
    // of the labs costs 1.5 a second of upkeep, which no factor touches.
    for (int player = 0; player <= 4; ++player)
    {
        Research(player, logistics);
        SetCredits(player, 0.0f);
    }
    GetPlayers().UpdateEconomies(1.0f);
    EXPECT_THAT((std::vector{Credits(0), Credits(1), Credits(2), Credits(3), Credits(4)}),
                ElementsAre(6.15f, 6.15f, 6.15f, 9.975f, 13.8f));
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomyRates().GetIncomeRate(ResourceType::Credits, true), 6.15f);
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomyRates().GetIncomeRate(ResourceType::Credits, false), 7.0f);
    EXPECT_FLOAT_EQ(GetPlayer(0).GetStats().GetResourceChangeTotals().GetCell(
                        ResourceType::Credits, ResourceChangeContext::GainedFromPlanetIncome),
                    16.15f);

    // The research raises the supply that the player may build to, in the same pass.
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomy().GetShipSlots().maxSupplySlots, 160.0f);
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetShipSlots().maxCapitalShipSlots, 1);
    EXPECT_FLOAT_EQ(GetPlayer(5).GetEconomy().GetShipSlots().maxSupplySlots, 100.0f);

    // The factor follows who plays the seat now: the computer that takes over the user's seat plays it Hard, and a
    // computer that has stopped playing (as a defeated one does) gains no more than a user.
    GetPlayer(0).GetAI().SetPlayerAIControlActive(true);
    GetPlayers().SetSlotAIDifficulty(0, PlayerAIDifficulty::Hard);
    GetPlayer(3).GetAI().SetPlayerAIControlActive(false);
    for (int player : {0, 3})
        SetCredits(player, 0.0f);
    GetPlayers().UpdateEconomies(1.0f);
    EXPECT_FLOAT_EQ(Credits(0), 9.975f);
    EXPECT_FLOAT_EQ(Credits(3), 6.15f);
    GetPlayer(0).GetAI().SetPlayerAIControlActive(false);

    // The galaxy's tick runs the pass once a second.
    const float before = Credits(0);
    RunTicks(100);
    EXPECT_GT(Credits(0), before);
}

TEST_F(PlayerIncomeTest, PricesFollowTheOwnersCostResearch)
{
    auto& ship = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", 0));
    const Price price(1000.0f, 500.0f, 100.0f);
    EXPECT_EQ(ApplyPlayerCostModifiers(price, ship), price);
    Research(0, economy);
    Research(0, academy);
    // Credits divided by 1.25, metal and crystal by 1 / 1.2.
    EXPECT_EQ(ApplyPlayerCostModifiers(price, ship), Price(800.0f, 600.0f, 120.0f));
    auto& unowned = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", -1));
    EXPECT_EQ(ApplyPlayerCostModifiers(price, unowned), price);
}

TEST_F(PlayerIncomeTest, AGiftLosesTheReceiversShareAndIsRecordedOnBothSides)
{
    Research(1, logistics);
    GetPlayer(0).GetEconomy().AddResource(ResourceType::Metal, 400.0f);
    GetPlayer(0).GetEconomy().TradeResource(1, ResourceType::Metal, 1000.0f);
    EXPECT_EQ(Metal(0), 0.0f) << "at most the stock";
    EXPECT_FLOAT_EQ(Metal(1), 360.0f);
    const ResourceChangeTotals& given = GetPlayer(0).GetStats().GetResourceChangeTotals();
    const ResourceChangeTotals& received = GetPlayer(1).GetStats().GetResourceChangeTotals();
    EXPECT_EQ(given.GetCell(ResourceType::Metal, ResourceChangeContext::LostToPlayerTransfer), 400.0f);
    EXPECT_FLOAT_EQ(received.GetCell(ResourceType::Metal, ResourceChangeContext::GainedFromPlayerTransfer), 360.0f);
    EXPECT_EQ(given.FormatCell(ResourceType::Metal, ResourceChangeContext::LostToPlayerTransfer), u"400        (100%)");
}

TEST_F(PlayerIncomeTest, AKillPaysTheBountyThatTheOthersHoldInIndexOrder)
{
    // Worth 1.5 credits a point of experience while the bounty on its owner is below 400.
    auto& unit = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", 3));
    unit.experienceForDestroying = 80.0f;
    GetPlayer(1).GetEconomy().AddBountyOnPlayer(3, 100.0f, false);
    GetPlayer(2).GetEconomy().AddBountyOnPlayer(3, 50.0f, false);
    SetCredits(4, 0.0f);
    EXPECT_EQ(GetPlayers().GetCollectibleBounty(&unit, 4), 120.0f);

    GetGalaxy().GetCombatPlayers().CollectBounty(4, unit);
    EXPECT_EQ(Credits(4), 120.0f);
    EXPECT_EQ(GetPlayer(1).GetEconomy().GetBounty().GetAmountOnPlayer(3, false), 0.0f);
    EXPECT_EQ(GetPlayer(2).GetEconomy().GetBounty().GetAmountOnPlayer(3, false), 30.0f);
    EXPECT_TRUE(events.events.empty()) << "30 is left";

    // What is left is all that a second kill can pay.
    GetGalaxy().GetCombatPlayers().CollectBounty(4, unit);
    EXPECT_EQ(Credits(4), 150.0f);
    EXPECT_EQ(GetPlayers().GetTotalBountyOnPlayer(3, false), 0.0f);
    EXPECT_THAT(events.events,
                ElementsAre(Pair(GameEventType::BountyAllDepleted,
                                 "The bounty on " + ToUtf8(GetPlayer(3).GetName()) + " has all been collected")));
    EXPECT_EQ(events.focusActions.back().type, GameEventFocusActionType::OpenPirateWindow);
    EXPECT_EQ(events.focusActions.back().playerIndex, -1);
    GetGalaxy().GetCombatPlayers().CollectBounty(4, unit);
    EXPECT_EQ(Credits(4), 150.0f);
}

TEST_F(PlayerIncomeTest, TheCollectorsResearchScalesTheBountyAndAKillersOwnBountyPaysFirst)
{
    // 80 points of experience at 1.5 credits while the bounty on the owner is below 400: worth 120. Players 1 and 2
    // hold 150 on player 3.
    auto& unit = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", 3));
    unit.experienceForDestroying = 80.0f;
    GetPlayer(1).GetEconomy().AddBountyOnPlayer(3, 100.0f, false);
    GetPlayer(2).GetEconomy().AddBountyOnPlayer(3, 50.0f, false);
    auto& collector = const_cast<ResearchModifierSet&>(GetPlayer(4).GetResearch().GetModifiers());
    const struct
    {
        float adjustment;
        float collectible;
    } cases[] = {{0.0f, 120.0f}, {-1.0f, 60.0f}, {0.5f, 150.0f}}; // 120 / 2; 180, held to 150
    for (const auto& [adjustment, collectible] : cases)
    {
        collector.floatModifiers[ResearchFloatModifierType::BountyCollectedAdjustment] = adjustment;
        EXPECT_EQ(GetPlayers().GetCollectibleBounty(&unit, 4), collectible) << adjustment;
    }
    collector.floatModifiers[ResearchFloatModifierType::BountyCollectedAdjustment] = 0.0f;

    // Player 0 holds 80 on player 6 and player 5 holds 100: player 0 collects what player 5 holds, and pays the first
    // 80 of it out of its own bounty.
    auto& other = static_cast<TestCombatant&>(CreateOwned("FrigateTechLight", 6));
    other.experienceForDestroying = 80.0f;
    GetPlayer(0).GetEconomy().AddBountyOnPlayer(6, 80.0f, false);
    GetPlayer(5).GetEconomy().AddBountyOnPlayer(6, 100.0f, false);
    SetCredits(0, 0.0f);
    GetGalaxy().GetCombatPlayers().CollectBounty(0, other);
    EXPECT_EQ(Credits(0), 100.0f);
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetBounty().GetAmountOnPlayer(6, false), 0.0f);
    EXPECT_EQ(GetPlayer(5).GetEconomy().GetBounty().GetAmountOnPlayer(6, false), 80.0f);
}

TEST_F(PlayerIncomeTest, APurchasePaysSharesToTheOtherSeatedPlayersByTheirResearch)
{
    // Slots 0 to 4 are seated. Player 3 earns a tenth of what others spend, less the fifth of income it loses; player 4
    // earns nothing; player 6, unseated, would earn a tenth.
    for (int index : {3, 6})
        const_cast<ResearchModifierSet&>(GetPlayer(index).GetResearch().GetModifiers())
            .floatModifiers[ResearchFloatModifierType::DerivativeCreditsFromPurchasesPercent] = 0.1f;
    const_cast<ResearchModifierSet&>(GetPlayer(3).GetResearch().GetModifiers())
        .floatModifiers[ResearchFloatModifierType::IncomePercLost] = 0.2f;
    for (int index : {2, 3, 4, 6})
        SetCredits(index, 0.0f);
    GetPlayers().PayDerivativeCredits(100.0f, 2);
    EXPECT_FLOAT_EQ(Credits(3), 8.0f); // 0.1 x 100 x (1 - 0.2)
    EXPECT_EQ(Credits(2), 0.0f) << "the payer pays nothing more";
    EXPECT_EQ(Credits(4), 0.0f);
    EXPECT_EQ(Credits(6), 0.0f);
}

class MarketTest : public PlayerIncomeTest
{
protected:
    Market& GetMarket() { return GetGalaxy().GetMarket(); }
    Market::ResourceState& MetalMarket() { return *GetMarket().FindState(ResourceType::Metal); }
    float Now() { return float(GameClock::Get().GetGameTime()); }
};

TEST_F(MarketTest, TheShiftStartsAtAHalfAndDriftsToATargetOfTheNormalRange)
{
    GetMarket().Reset();
    EXPECT_EQ(MetalMarket().shift, 0.5f);
    EXPECT_EQ(MetalMarket().timeOfLerpEnd, Now());
    const float start = Now();
    RunTicks(1);
    EXPECT_EQ(MetalMarket().timeOfLerpStart, start);
    EXPECT_EQ(MetalMarket().shiftAtLerpStart, 0.5f);
    EXPECT_GE(MetalMarket().shiftAtLerpEnd, 0.3f);
    EXPECT_LE(MetalMarket().shiftAtLerpEnd, 0.65f);
    EXPECT_GE(MetalMarket().timeOfLerpEnd, start + 45.0f);
    EXPECT_LE(MetalMarket().timeOfLerpEnd, start + 120.0f);
    EXPECT_EQ(MetalMarket().shift, 0.5f) << "the segment has just begun";
    EXPECT_EQ(MetalMarket().state, MarketState::Normal);
}

TEST_F(MarketTest, APurchaseIsFilledFromTheCheapestOffersAndOnlyTheRestRaisesTheShift)
{
    GetMarket().Reset();
    RunTicks(1);
    const MarketDef& definition = GameplayConstantsSystem::Get().marketDef;
    for (int seller : {1, 2})
    {
        GetPlayer(seller).GetEconomy().AddResource(ResourceType::Metal, 100.0f);
        GetPlayer(seller).GetEconomy().GetMarketBucket().ChangeAmount(ResourceType::Metal, 100.0f, true);
        SetCredits(seller, 0.0f);
    }
    GetPlayer(2).GetEconomy().GetMarketBucket().ChangePricePerc(ResourceType::Metal, -1.0f);
    EXPECT_EQ(Metal(1), 0.0f) << "what is offered leaves the stock";

    SetCredits(0, 10000.0f);
    const float shift = MetalMarket().shift;
    const float price = ApplyPercentModifier(MetalMarket().GetBuyPrice(GetGalaxy(), 0));
    GetMarket().ExecuteBuy(0, ResourceType::Metal, 150.0f);
    EXPECT_FLOAT_EQ(Credits(0), 10000.0f - price * 150.0f);
    EXPECT_EQ(Metal(0), 150.0f);
    const BuildAI& planners = GetPlayer(0).GetAI().GetBuildAI();
    EXPECT_FLOAT_EQ(planners.GetSpending(BuildSpendingKind::Metal), price * 150.0f) << "the buyer's spending on metal";
    EXPECT_EQ(planners.GetSpending(BuildSpendingKind::Crystal), 0.0f);
    // Player 2 asks the sell price and is drawn on first; player 1 asks half way to the buy price.
    EXPECT_FLOAT_EQ(Credits(2), 100.0f * MetalMarket().GetSellPrice());
    EXPECT_FLOAT_EQ(Credits(1), 50.0f * GetMarket().InterpolatePrice(ResourceType::Metal, 0.5f));
    EXPECT_EQ(GetMarket().GetTotalBucketAmount(ResourceType::Metal), 50.0f);
    EXPECT_EQ(MetalMarket().shift, shift) << "the offers covered it all";
    EXPECT_EQ(MetalMarket().netChange, 150.0f);

    // With no offers left, the rest raises the shift until the market's update.
    GetMarket().ExecuteBuy(0, ResourceType::Metal, 53.0f);
    EXPECT_EQ(MetalMarket().shift, 1.0f);
    EXPECT_GT(definition.sellPrice, 0.0f);
}

TEST_F(MarketTest, HeavyBuyingStartsABoomAndTheStatisticsSampleTheShift)
{
    GetMarket().Reset();
    RunTicks(1);
    // Five players still play, so a boom needs more than 5 x 1800 units bought, and more than 0.55 of what they hold.
    SetCredits(0, 1.0e6f);
    GetMarket().ExecuteBuy(0, ResourceType::Metal, 9001.0f);
    RunTicks(1);
    EXPECT_EQ(MetalMarket().state, MarketState::Boom);
    EXPECT_EQ(MetalMarket().netChange, 0.0f);
    EXPECT_GE(MetalMarket().shiftAtLerpEnd, 0.85f);
    EXPECT_GE(MetalMarket().stateEndTime, MetalMarket().stateStartTime + 150.0f);
    EXPECT_THAT(events.events, ElementsAre(Pair(GameEventType::MarketBoom, "The Metal market is booming")));
    EXPECT_EQ(events.focusActions[0].type, GameEventFocusActionType::OpenMarketWindow);
    EXPECT_EQ(GetMarket().FindState(ResourceType::Crystal)->state, MarketState::Normal);

    ExpectSaveRuleHolds(ArchiveType::Text, 600);

    // A sample every 500 ticks; the 51st drops the oldest and moves the first sample's time on.
    MarketStats& stats = const_cast<MarketStats&>(GetGalaxy().GetMarketStats());
    stats.Reset();
    RunTicks(500);
    EXPECT_EQ(stats.GetSampleCount(), 1);
    stats.TakeSample();
    EXPECT_EQ(stats.GetSampleValue(1, 0), MetalMarket().shift);
    EXPECT_EQ(stats.GetSampleValue(1, 1), GetMarket().FindState(ResourceType::Crystal)->shift);
    for (int sample = 2; sample < 51; ++sample)
        stats.TakeSample();
    EXPECT_EQ(stats.GetSampleCount(), 50);
    EXPECT_EQ(stats.GetFirstSampleTime(), 5.0f);
    EXPECT_EQ(stats.GetSampleValue(50, 0), 0.0f);
}

TEST_F(MarketTest, AGameSavedWithIncomeResearchTradesAndOffersKeepsTheSaveRule)
{
    AddPlanet(0);
    AddPlanet(3);
    Research(3, logistics);
    GetPlayer(1).GetEconomy().AddResource(ResourceType::Crystal, 300.0f);
    GetPlayer(1).GetEconomy().GetMarketBucket().ChangeAmount(ResourceType::Crystal, 200.0f, true);
    GetPlayer(1).GetEconomy().TradeResource(3, ResourceType::Crystal, 50.0f);
    SetCredits(0, 5000.0f);
    GetMarket().ExecuteBuy(0, ResourceType::Crystal, 300.0f);
    RunTicks(250);
    ExpectSaveRuleHolds(ArchiveType::Binary, 400);
}

} // namespace
} // namespace Velk
