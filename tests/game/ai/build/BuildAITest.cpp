#include "game/ai/build/BuildAI.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/Price.h"
#include "game/rules/GameClock.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

class BuildAITest : public ComputerPlayersTest
{
protected:
    BuildAITest()
    {
        Entity& star = CreateStar({});
        Entity& home = CreatePlanet(star, {100000.0f, 0.0f, 0.0f}, 0);
        GetPlayer(0).SetHomePlanet(&home);
        GetGalaxy().GetPlayerSystem().SetSlotAIDifficulty(0, PlayerAIDifficulty::Hard);
        GetPlayer(0).GetEconomy().RecalculateHighestPrices();
    }

    BuildAI& Build() { return GetAI(0).GetBuildAI(); }

    /// The spending pass as the computer player's update at that game time runs it.
    void PassAt(double seconds)
    {
        GameClock::Get().Reset(int(seconds * 100.0), seconds);
        Build().Update();
    }

    /// The planner that holds the turn, by its place in the turn order; -1 for none.
    int GetCurrentTurn()
    {
        BuildAI& build = Build();
        const BuildAIUpdater* planners[] = {&build.GetShipsPlanner(),
                                            &build.GetResearchPlanner(),
                                            &build.GetModulePlanner(BuildPlanetModulesType::Research),
                                            &build.GetModulePlanner(BuildPlanetModulesType::Civilian),
                                            &build.GetModulePlanner(BuildPlanetModulesType::Defense),
                                            &build.GetPlanetUpgradesPlanner(),
                                            &build.GetBountyPlanner()};
        for (int turn = 0; turn < BuildAI::plannerCount; ++turn)
            if (planners[turn] == build.GetCurrentPlanner())
                return turn;
        return -1;
    }

    /// Income rates per second, as the economy pass would have collected them.
    void SetIncome(float metal, float trade, float planetTax)
    {
        const std::string rates = "planetTaxIncomeRate " + std::to_string(planetTax) +
                                  "\nplanetUpkeepRate 0\ntradeNetworkIncomeRate " + std::to_string(trade) +
                                  "\nmetalExtractionRate " + std::to_string(metal) +
                                  "\ncrystalExtractionRate 0\nmetalRefineryIncomeRate 0\ncrystalRefineryIncomeRate 0\n";
        ASSERT_TRUE(
            ReadFromText(rates, [this](Fields& fields) { GetPlayer(0).GetEconomyRates().DescribeState(fields); }));
    }

    void SetStock(float credits, float metal, float crystal)
    {
        PlayerEconomy& economy = GetPlayer(0).GetEconomy();
        economy.AddResource(ResourceType::Credits, credits - economy.GetResource(ResourceType::Credits));
        economy.AddResource(ResourceType::Metal, metal - economy.GetResource(ResourceType::Metal));
        economy.AddResource(ResourceType::Crystal, crystal - economy.GetResource(ResourceType::Crystal));
    }
};

TEST_F(BuildAITest, TheTurnGoesRoundThePlannersAndAFinishedPlannersSuccessorBeginsOnTheNextPass)
{
    EXPECT_EQ(GetCurrentTurn(), -1);
    PassAt(0.0);
    EXPECT_EQ(GetCurrentTurn(), -1) << "no time has passed since the last pass, at 0";

    // Every planner here finishes its first step: ships, research, three module planners, upgrades (which can pay
    // for the population stage that the planet's tax debt asks for), bounty, ships.
    SetStock(100000.0f, 100000.0f, 100000.0f);
    for (int pass = 1; pass <= 8; ++pass)
    {
        PassAt(10.0 * pass);
        EXPECT_EQ(GetCurrentTurn(), (pass - 1) % BuildAI::plannerCount) << "pass " << pass;
        EXPECT_FALSE(Build().GetCurrentPlanner()->IsStateSkipped()) << "cleared as it receives the turn";
    }
    EXPECT_EQ(Build().GetLastTimeUpdated(), 80.0f);
}

TEST_F(BuildAITest, TheDifficultySpacesThePasses)
{
    struct Case
    {
        PlayerAIDifficulty difficulty;
        float interval;
        int passes; ///< In the computer player's updates at 10 s to 130 s.
    };
    const Case cases[] = {{PlayerAIDifficulty::Easy, 50.0f, 2},
                          {PlayerAIDifficulty::Medium, 25.0f, 4},
                          {PlayerAIDifficulty::Hard, 0.0f, 13},
                          {PlayerAIDifficulty::Unfair, 0.0f, 13}};
    for (const Case& test : cases)
    {
        GetGalaxy().GetPlayerSystem().SetSlotAIDifficulty(0, test.difficulty);
        EXPECT_EQ(Build().GetUpdateInterval(), test.interval);
        // Easy passes at 60 and 120, Medium at 30, 60, 90 and 120: each strictly more than the interval after the
        // last.
        BuildAI build(GetPlayer(0).GetEntity());
        int passes = 0;
        for (int update = 1; update <= 13; ++update)
        {
            GameClock::Get().Reset(update * 1000, 10.0 * update);
            const float before = build.GetLastTimeUpdated();
            build.Update();
            passes += build.GetLastTimeUpdated() != before ? 1 : 0;
        }
        EXPECT_EQ(passes, test.passes) << EnumName(test.difficulty);
    }
    EXPECT_EQ(BuildAI(GetPlayer(pirateIndex).GetEntity()).GetUpdateInterval(), 0.0f) << "no lobby seat";
}

TEST_F(BuildAITest, WithoutAHomePlanetThePlanetUpgradesTakeTheTurnFromTheMiddleOfTheRound)
{
    PassAt(10.0);
    PassAt(20.0);
    ASSERT_EQ(GetCurrentTurn(), 1);
    GetPlayer(0).SetHomePlanet(nullptr);
    SetStock(100000.0f, 100000.0f, 100000.0f);
    PassAt(30.0);
    EXPECT_EQ(GetCurrentTurn(), 6) << "the upgrades took the turn, finished, and the bounty planner follows them";
}

TEST_F(BuildAITest, AfterALoadTheRoundStartsAgainAtTheShips)
{
    for (int pass = 1; pass <= 4; ++pass)
        PassAt(10.0 * pass);
    ASSERT_EQ(GetCurrentTurn(), 3);
    const std::string saved = WriteToText(Build());
    ASSERT_TRUE(ReadFromText(saved, Build()));
    EXPECT_EQ(GetCurrentTurn(), -1);
    EXPECT_EQ(Build().GetLastTimeUpdated(), 40.0f);
    PassAt(50.0);
    EXPECT_EQ(GetCurrentTurn(), 0);
}

TEST_F(BuildAITest, SurplusSpendingEntriesAndModulePlannersAreReadAndDropped)
{
    const std::string module = "type\n\tstateSkipped TRUE\n\tpriorityBuildList 0\n\textraBuildList 0\n"
                               "\tplanetToUpgrade -1\n\tbuildType \"Research\"\n";
    std::string text = WriteToText(Build());
    text = Replace(text, "iType 9\n", "iType 10\n");
    text = Replace(text, "buildShipsAI", "spending 5.000000\nbuildShipsAI");
    text = Replace(text, "BuildPlanetModulesAIArray 3\n", "BuildPlanetModulesAIArray 4\n");
    text = Replace(text, "buildPlanetUpgradesAI", module + "buildPlanetUpgradesAI");
    ASSERT_TRUE(ReadFromText(text, Build()));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2)) << "each surplus is reported";
    for (BuildSpendingKind kind : EnumValues<BuildSpendingKind>())
        EXPECT_EQ(Build().GetSpending(kind), 0.0f) << EnumName(kind);
    for (BuildPlanetModulesType type : EnumValues<BuildPlanetModulesType>())
    {
        EXPECT_EQ(Build().GetModulePlanner(type).GetBuildType(), type);
        EXPECT_FALSE(Build().GetModulePlanner(type).IsStateSkipped());
    }
}

TEST_F(BuildAITest, MetalIsBoughtWhenTheIncomeWouldTakeLongerThan45Seconds)
{
    struct Case
    {
        float metalIncome;
        bool buys;
    };
    // 100 metal missing: 100 s at 1 a second, 10 s at 10 a second, and for ever without income.
    for (const Case test : {Case{1.0f, true}, Case{10.0f, false}, Case{0.0f, true}})
    {
        SetStock(50000.0f, 0.0f, 0.0f);
        SetIncome(test.metalIncome, 0.0f, 0.0f);
        Build().PayWithMarket(Price(0.0f, 100.0f, 0.0f));
        EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Metal), test.buys ? 100.0f : 0.0f)
            << "at " << test.metalIncome << " a second";
        EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Crystal), 0.0f) << "none was missing";
    }
}

TEST_F(BuildAITest, SellingForCreditsKeepsThePriceAndTheDearestPurchaseInStock)
{
    // The race's dearest purchase asks 500 metal, which is never sold; each sale raises the market's price.
    ASSERT_EQ(GetPlayer(0).GetEconomy().GetHighestPurchasePrice().metal, 500.0f);
    auto sellPrice = [this] { return GetGalaxy().GetMarket().FindState(ResourceType::Metal)->GetSellPrice(); };

    // Without credit income any need warrants a sale: 100 credits missing sell 100 / price of metal.
    SetIncome(0.0f, 0.0f, 0.0f);
    SetStock(0.0f, 1500.0f, 0.0f);
    const float firstPrice = sellPrice();
    Build().PayWithMarket(Price(100.0f, 0.0f, 0.0f));
    EXPECT_NEAR(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 100.0f, 0.01f);
    EXPECT_NEAR(GetPlayer(0).GetEconomy().GetResource(ResourceType::Metal), 1500.0f - 100.0f / firstPrice, 0.01f);

    // A need larger than the 10 metal above the reserve sells nothing, and the price's own metal is kept too.
    for (const Price& price : {Price(10.0f * sellPrice() + 1.0f, 0.0f, 0.0f), Price(10.0f, 510.0f, 0.0f)})
    {
        SetStock(0.0f, 510.0f, 0.0f);
        Build().PayWithMarket(price);
        EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 0.0f);
        EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Metal), 510.0f);
    }

    // With income that covers the need within 45 s, a surplus below three dearest purchases is kept: 100 credits at
    // 3 a second take 33 s. From 1500 above the reserve it is sold.
    SetIncome(0.0f, 1.0f, 2.0f);
    SetStock(0.0f, 1499.0f, 0.0f);
    Build().PayWithMarket(Price(100.0f, 0.0f, 0.0f));
    EXPECT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 0.0f);
    SetStock(0.0f, 2000.0f, 0.0f);
    Build().PayWithMarket(Price(100.0f, 0.0f, 0.0f));
    EXPECT_NEAR(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), 100.0f, 0.01f);
}

} // namespace
} // namespace Velk
