/*
 * Checks the rules of a player's economy: what can be afforded, paid, traded and refunded, how
 * bounty is placed and valued, and what enters the checksum, the sync dump and a save. The fixture
 * loads the gameplay constants and strings and adds the players anew for each test, so expected
 * figures depend on the loaded data as well as on the code. Tests usually bring a stock to a known
 * level, make a call, then compare the whole stock or one bounty amount. Amounts are compared
 * exactly, so inputs are picked to give exact float results or the rounded float is spelled out.
 */
#include "engine/foundation/files/File.h"
#include "engine/services/StringSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/ICheckSum.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::EndsWith;

constexpr float infinity = std::numeric_limits<float>::infinity();
// Comparisons with this value are false, even with itself, so a plain range check such as "amount
// < 0" lets it through; the tests pass it in to show that the economy handles it on purpose.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// Keeps the event types in the order they were raised and drops the player and the text, so a test
// can check both which notice came and how many.
class RecordedNotices final : public EconomyNotices
{
public:
    void RaiseGameEvent(int /*playerIndex*/, GameEventType type, StringView /*text*/) override
    {
        events.push_back(type);
    }

    std::vector<GameEventType> events;
};

class PlayerEconomyTest : public PlayersTest
{
protected:
    PlayerEconomyTest()
    {
        LoadGameplayConstants();
        StringSystem::Get().Load();
        AddPlayers();
    }

    PlayerEconomy& EconomyOf(int index) { return GetPlayer(index).GetEconomy(); }

    /// Sets the committed stock of each resource.
    PlayerEconomy& Stocked(int index, float credits, float metal, float crystal)
    {
        PlayerEconomy& economy = EconomyOf(index);
        // The stock is reached by adding the difference: from -20 to a target of 400 it adds 420.
        // AddResource ignores amounts that are not finite, so such a target would leave the old
        // stock in place.
        for (auto [resource, amount] :
             {std::pair(ResourceType::Credits, credits), std::pair(ResourceType::Metal, metal),
              std::pair(ResourceType::Crystal, crystal)})
            economy.AddResource(resource, amount - economy.GetResource(resource));
        return economy;
    }

    // Gathers the three stocks into one Price, so that a comparison also catches a change to a
    // resource that the call should have left alone.
    static Price StockOf(const PlayerEconomy& economy)
    {
        return Price(economy.GetResource(ResourceType::Credits), economy.GetResource(ResourceType::Metal),
                     economy.GetResource(ResourceType::Crystal));
    }
};

TEST_F(PlayerEconomyTest, OnlyCostsAboveZeroAreCheckedAndTheFirstShortfallIsAnnounced)
{
    PlayerEconomy& economy = Stocked(0, 0.0f, 100.0f, 0.0f);
    RecordedNotices notices;
    // A cost equal to the stock is affordable: 100 metal against 100 held.
    EXPECT_TRUE(economy.CanAfford(Price(0.0f, 100.0f, 0.0f), false, &notices)) << "credits cost nothing";
    EXPECT_TRUE(economy.CanAfford(Price(-5.0f, 0.0f, 0.0f), false, &notices));
    EXPECT_TRUE(notices.events.empty());

    // Credits and metal are both short here, 50 against 0 and 200 against 100, yet only the
    // credits are announced: one call raises one event, for the first resource that falls short.
    EXPECT_FALSE(economy.CanAfford(Price(50.0f, 200.0f, 0.0f), false, &notices));
    // The metal is met exactly, so the check goes on to crystal, and that is the shortfall
    // announced.
    EXPECT_FALSE(economy.CanAfford(Price(0.0f, 100.0f, 1.0f), false, &notices));
    EXPECT_FALSE(economy.CanAfford(Price(0.0f, 101.0f, 1.0f), false)) << "no notices, no event";
    EXPECT_THAT(notices.events, ElementsAre(GameEventType::BuyNoCredits, GameEventType::BuyNoCrystal));
}

TEST_F(PlayerEconomyTest, PendingChangesCountOnlyWhereAsked)
{
    PlayerEconomy& economy = Stocked(0, 500.0f, 0.0f, 0.0f);
    // The change is put straight into the pending list, leaving the committed 500 as it was. With
    // pending changes counted, 500 - 300 = 200 no longer covers a price of 300.
    economy.FindStock(ResourceType::Credits)->pending.PushBack(-300.0f);
    EXPECT_TRUE(economy.CanAfford(Price(300.0f, 0.0f, 0.0f), false));
    EXPECT_FALSE(economy.CanAfford(Price(300.0f, 0.0f, 0.0f), true));
    EXPECT_EQ(economy.GetDisplayResource(ResourceType::Credits, true), 200.0f);
    EXPECT_EQ(economy.GetDisplayResource(ResourceType::Credits, false), 500.0f);
    // A resource outside the valid three reads as -1. An overdrawn stock can be negative too, so
    // the value alone does not tell the two apart.
    EXPECT_EQ(economy.GetResource(ResourceType::Invalid), -1.0f);
    EXPECT_EQ(economy.GetDisplayResource(ResourceType::Count, true), -1.0f);

    // The developer may ask to see what the simulation holds: the pending changes are then left out everywhere.
    DebugSwitches::Get().forceShowSimulationValues = true;
    // Both results are taken while the switch is on and checked once it is off. The switch belongs
    // to a shared object, so leaving it set would change later calls that ask for pending changes.
    const bool forcedCanAfford = economy.CanAfford(Price(300.0f, 0.0f, 0.0f), true);
    const float forcedDisplay = economy.GetDisplayResource(ResourceType::Credits, true);
    DebugSwitches::Get().forceShowSimulationValues = false;
    EXPECT_TRUE(forcedCanAfford);
    EXPECT_EQ(forcedDisplay, 500.0f);
}

TEST_F(PlayerEconomyTest, PayingMayOverdrawAndAmountsThatAreNoNumberChangeNothing)
{
    PlayerEconomy& economy = Stocked(0, 100.0f, 50.0f, 10.0f);
    // Pay does not ask whether the price can be met: 100 - 250 leaves -150 credits. A caller that
    // must not overdraw has to call CanAfford first.
    economy.Pay(Price(250.0f, 50.0f, 0.0f), ResourceChangeContext::LostToShipPurchase);
    EXPECT_EQ(StockOf(economy), Price(-150.0f, 0.0f, 10.0f));

    // One such amount added to a stock would spoil it for good, since a sum with NaN stays NaN and
    // an infinite stock cannot be brought back by finite changes.
    economy.AddResource(ResourceType::Metal, notANumber);
    economy.AddResource(ResourceType::Crystal, -infinity);
    economy.AddResource(ResourceType::Invalid, 5.0f);
    economy.AddResource(ResourceType(3), 5.0f);
    economy.Pay(Price(infinity, notANumber, 0.0f), ResourceChangeContext::LostToShipPurchase);
    EXPECT_EQ(StockOf(economy), Price(-150.0f, 0.0f, 10.0f));
}

TEST_F(PlayerEconomyTest, ATradeGivesAtMostTheStockAndNeverTakesFromTheReceiver)
{
    struct Case
    {
        const char* what;
        int receiver;
        float metal;
        float traded;
        // This is the stock that remains, while receiverGot is the gain on top of the 20 metal the
        // receiver starts with.
        float giverLeft;
        float receiverGot;
    };
    // A finite amount above the stock is cut down to it, so 1000 asked of 400 moves 400. An
    // infinite amount is not cut down but refused, and moves nothing.
    const Case cases[] = {
        {"more than the stock moves the stock", 1, 400.0f, 1000.0f, 0.0f, 400.0f},
        {"part of the stock", 1, 400.0f, 150.0f, 250.0f, 150.0f},
        {"a negative amount moves nothing", 1, 400.0f, -100.0f, 400.0f, 0.0f},
        {"an overdrawn stock gives nothing", 1, -50.0f, 100.0f, -50.0f, 0.0f},
        {"no number", 1, 400.0f, notANumber, 400.0f, 0.0f},
        {"infinite", 1, 400.0f, infinity, 400.0f, 0.0f},
        {"a faction is no receiver", 10, 400.0f, 100.0f, 400.0f, 0.0f},
        {"nor is no player", -1, 400.0f, 100.0f, 400.0f, 0.0f},
    };
    for (const Case& test : cases)
    {
        PlayerEconomy& giver = Stocked(0, 0.0f, test.metal, 0.0f);
        // Index -1 has no economy to look at, so player 10 is watched in its place and must keep
        // its 20 metal. Where the receiver is 10, the watched economy is the refused receiver
        // itself.
        const int receiver = test.receiver == 1 ? 1 : 10;
        PlayerEconomy& taker = Stocked(receiver, 0.0f, 20.0f, 0.0f);
        giver.TradeResource(test.receiver, ResourceType::Metal, test.traded);
        EXPECT_EQ(StockOf(giver), Price(0.0f, test.giverLeft, 0.0f)) << test.what;
        EXPECT_EQ(StockOf(taker), Price(0.0f, 20.0f + test.receiverGot, 0.0f)) << test.what;
    }

    PlayerEconomy& giver = Stocked(0, 300.0f, 0.0f, 0.0f);
    giver.TradeResource(1, ResourceType::Invalid, 100.0f);
    EXPECT_EQ(StockOf(giver), Price(300.0f, 0.0f, 0.0f)) << "no resource";
}

TEST_F(PlayerEconomyTest, ARefundGivesTheUnbuiltShareAndSalvageOfTheBuiltShare)
{
    // The salvage refund of data/ is 30 percent.
    const Price price(1000.0f, 300.0f, 100.0f);
    PlayerEconomy& economy = EconomyOf(0);
    EXPECT_EQ(economy.GetRefund(price, 0.0f, nullptr), price);
    EXPECT_EQ(economy.GetRefund(price, -2.0f, nullptr), price);
    // Half built: the unbuilt half comes back whole and the built half at 30 percent, so 500 + 0.3
    // x 500 = 650 credits.
    EXPECT_EQ(economy.GetRefund(price, 0.5f, nullptr), Price(650.0f, 195.0f, 65.0f));
    // 0.3 as a float is 0.30000001192: times 100 it rounds to the float above 30.
    EXPECT_EQ(economy.GetRefund(price, 1.0f, nullptr), Price(300.0f, 90.0f, 30.000002f));
    // The built share is held to the range 0 to 1: 7 counts as fully built, just as -2 above
    // counts as not begun.
    EXPECT_EQ(economy.GetRefund(price, 7.0f, nullptr), Price(300.0f, 90.0f, 30.000002f));
    // A share that is no number refunds nothing, rather than falling to either end of the range
    // and paying out.
    EXPECT_EQ(economy.GetRefund(price, notANumber, nullptr), Price());

    Stocked(0, 10.0f, 0.0f, 0.0f);
    economy.Refund(price, 0.5f, nullptr);
    EXPECT_EQ(StockOf(economy), Price(660.0f, 195.0f, 65.0f));
}

TEST_F(PlayerEconomyTest, BountyIsPaidFromTheCreditsHeldAndRemovedDownToZero)
{
    PlayerEconomy& economy = Stocked(0, 400.0f, 0.0f, 0.0f);
    // The last argument makes the owner pay. The bounty is then limited to the credits held, so
    // 1000 asked with 400 in stock places 400.
    economy.AddBountyOnPlayer(3, 1000.0f, true);
    EXPECT_EQ(economy.GetResource(ResourceType::Credits), 0.0f) << "pays the 400 held";
    EXPECT_EQ(economy.GetBounty().GetAmountOnPlayer(3, false), 400.0f);

    // Without payment the amount is not limited by the stock: the owner has 0 credits left, and
    // the bounty still grows from 400 to 650.
    economy.AddBountyOnPlayer(3, 250.0f, false);
    economy.AddBountyOnPlayer(3, -100.0f, false);
    economy.AddBountyOnPlayer(3, infinity, false);
    economy.AddBountyOnPlayer(10, 100.0f, false);
    economy.AddBountyOnPlayer(-1, 100.0f, false);
    EXPECT_EQ(economy.GetBounty().GetAmountOnPlayer(3, false), 650.0f);

    Stocked(0, -20.0f, 0.0f, 0.0f);
    economy.AddBountyOnPlayer(3, 100.0f, true);
    EXPECT_EQ(economy.GetResource(ResourceType::Credits), -20.0f) << "an overdrawn player pays nothing";
    EXPECT_EQ(economy.GetBounty().GetAmountOnPlayer(3, false), 650.0f);

    // Subtracting a negative amount would raise the bounty from 650 to 700, so it is ignored
    // instead.
    economy.RemoveBountyOnPlayer(3, -50.0f);
    economy.RemoveBountyOnPlayer(3, notANumber);
    EXPECT_EQ(economy.GetBounty().GetAmountOnPlayer(3, false), 650.0f);
    economy.RemoveBountyOnPlayer(3, 150.0f);
    EXPECT_EQ(economy.GetBounty().GetAmountOnPlayer(3, false), 500.0f);
    // Removing more than is there stops at zero: 500 less 800 leaves 0, not -300.
    economy.RemoveBountyOnPlayer(3, 800.0f);
    EXPECT_EQ(economy.GetBounty().GetAmountOnPlayer(3, false), 0.0f);
}

TEST_F(PlayerEconomyTest, TheBountyOnAPlayerIsClosedByAPeaceTreatyAndByDefeat)
{
    struct Case
    {
        const char* name;
        bool treatyFromOwner;
        bool treatyFromTarget;
        bool canChange;
    };
    const Case cases[] = {
        {"no pact", false, false, true},
        {"a treaty that only the owner offers", true, false, true},
        {"a treaty that only the target offers", false, true, true},
        {"a mutual treaty", true, true, false},
    };
    for (const Case& c : cases)
    {
        // Both directions are written on each pass, so an offer from the case before cannot make
        // the next one look mutual.
        GetPlayer(0).GetAlliance().SetAllianceStatus(1, AllianceType::PeaceTreaty, c.treatyFromOwner);
        GetPlayer(1).GetAlliance().SetAllianceStatus(0, AllianceType::PeaceTreaty, c.treatyFromTarget);
        EXPECT_EQ(EconomyOf(0).CanChangeBountyOn(1), c.canChange) << c.name;
    }

    GetPlayer(3).SetDefeated();
    EXPECT_FALSE(EconomyOf(2).CanChangeBountyOn(3)) << "a target that has lost";
    GetPlayer(4).SetDefeated();
    EXPECT_FALSE(EconomyOf(4).CanChangeBountyOn(5)) << "an owner that has lost";
    // The options are set only after the check above, so the same defeated owner and the same
    // target are seen first with unlocked and then with locked teams. Only the lock differs
    // between the two answers.
    GameOptions options;
    options.areTeamsLocked = true;
    GetGalaxy().GetPlayerSystem().SetGameOptions(options);
    EXPECT_TRUE(EconomyOf(4).CanChangeBountyOn(5)) << "an owner that has lost while the teams are locked";
    EXPECT_FALSE(EconomyOf(0).CanChangeBountyOn(normalPlayerCount + 5)) << "no player there";
}

TEST_F(PlayerEconomyTest, AnEntityIsWorthItsExperienceAtARateThatGrowsWithTheBountyOnItsOwner)
{
    // A planet is worth 120 points; from a bounty of 400 to one of 8000 a point is worth 1.5 to 6.
    Entity& planet = CreateOwned("PlanetDesert", 0);
    Entity& unowned = CreateOwned("PlanetDesert", -1);
    struct Case
    {
        float placedBy1;
        float placedBy2;
        float value;
    };
    // Between the limits the rate rises in a straight line: a total of 4200 lies (4200 - 400) /
    // (8000 - 400) = 0.5 along, so a point is worth 1.5 + 0.5 x 4.5 = 3.75, and 120 points make
    // 450.
    const Case cases[] = {
        {0.0f, 0.0f, 180.0f},       // below the range: 1.5 a point
        {2000.0f, 2200.0f, 450.0f}, // half way: 3.75 a point
        {6000.0f, 6000.0f, 720.0f}, // above it: 6 a point
    };
    for (const Case& test : cases)
    {
        // Bounties add up, so what the last case placed has to go first. Removal stops at zero,
        // which lets one very large amount clear whatever is there.
        EconomyOf(1).RemoveBountyOnPlayer(0, 1.0e9f);
        EconomyOf(2).RemoveBountyOnPlayer(0, 1.0e9f);
        EconomyOf(1).AddBountyOnPlayer(0, test.placedBy1, false);
        EconomyOf(2).AddBountyOnPlayer(0, test.placedBy2, false);
        EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetTotalBountyOnPlayer(0, false), test.placedBy1 + test.placedBy2);
        // Player 3 has placed nothing itself: the rate follows the total that others have put on
        // the planet's owner.
        EXPECT_EQ(EconomyOf(3).GetEntityBountyValue(planet), test.value) << test.placedBy1 + test.placedBy2;
    }
    EXPECT_EQ(EconomyOf(3).GetEntityBountyValue(unowned), 180.0f) << "no owner, no bounty on it";
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetTotalBountyOnPlayer(10, false), 0.0f);
    EXPECT_EQ(GetGalaxy().GetPlayerSystem().GetTotalBountyOnPlayer(-1, false), 0.0f);
}

TEST_F(PlayerEconomyTest, TheHighestPricesAndSlotCostsAreThoseOfWhatTheRaceBuilds)
{
    PlayerEconomy& economy = EconomyOf(0);
    economy.RecalculateHighestPrices();
    economy.RecalculateHighestSlotCosts();
    // The Tech race's siege frigate is its dearest frigate in every resource; its cannon, dearer than both capital
    // ships, is its dearest purchase.
    EXPECT_EQ(economy.GetHighestFrigatePrice(), Price(600.0f, 120.0f, 70.0f));
    EXPECT_EQ(economy.GetHighestPurchasePrice(), Price(3000.0f, 500.0f, 600.0f));
    EXPECT_EQ(economy.GetHighestCapitalShipSlotCost(), 25.0f);
    EXPECT_EQ(economy.GetHighestFrigateSlotCost(), 10.0f) << "the heavy and the siege frigate";
    // The capital ship factory among the civilian modules, the cannon among the tactical ones; the extractors, of no
    // slot type, count for neither.
    EXPECT_EQ(economy.GetHighestModuleSlotCost(0), 6.0f);
    EXPECT_EQ(economy.GetHighestModuleSlotCost(1), 8.0f);
    // A slot type outside the range gives 0.
    EXPECT_EQ(economy.GetHighestModuleSlotCost(-1), 0.0f);

    const std::uint32_t sum = economy.GetCheckSum();
    economy.RecalculateHighestPrices();
    economy.RecalculateHighestSlotCosts();
    EXPECT_EQ(economy.GetCheckSum(), sum) << "recalculating starts afresh";
}

TEST_F(PlayerEconomyTest, TheDumpLineGivesEachTermByTheRuleOfItsType)
{
    // 1.0 and 2.0 as floats are the bit patterns 0x3F800000 and 0x40000000; the market bucket's two asking prices
    // of 0.5 (0x3F000000 each) wrap the whole sum to -41943040.
    Stocked(2, 1.0f, 2.0f, 0.0f);
    {
        // The file must be closed before it is read back below, so that buffered text has reached
        // it.
        File file = File::Open(FilePath::Native("Dump.txt"), FileMode::Write, FileType::Text);
        EconomyOf(2).WriteSyncDump(file);
        EXPECT_TRUE(file.Close());
    }
    // The sum is 0x3F800000 + 0x40000000 + 2 x 0x3F000000 = 0xFD800000, which is -41943040 as a
    // signed 32-bit number. Only the end of the file is compared, so text before this line is left
    // open.
    EXPECT_THAT(ReadWholeFile("Dump.txt"),
                EndsWith("PlayerEconomy-41943040 Cr1065353216 Me1073741824 Cr0 Ss0 Bo0 Hp0 Hfp0 LS0 LM0 Po0\n"));
}

TEST_F(PlayerEconomyTest, TheStockAndTheBountyAreSummedWithThePlayer)
{
    ICheckSum& sum = *GetPlayer(0).GetEntity().GetICheckSum();
    std::uint32_t before = sum.GetCheckSum();
    for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
    {
        // The stock's float bits enter the sum. Going from 0.0, whose bits are all zero, to 1.0
        // therefore adds exactly 1065353216; from any other starting stock the difference would
        // not be that number.
        EconomyOf(0).AddResource(resource, 1.0f);
        EXPECT_EQ(sum.GetCheckSum(), before + 1065353216u) << EnumName(resource);
        before = sum.GetCheckSum();
    }
    // Placed without payment, so that the credits stay put and the bounty's 2.0 is the only term
    // that moves.
    EconomyOf(0).AddBountyOnPlayer(4, 2.0f, false);
    EXPECT_EQ(sum.GetCheckSum(), before + 1073741824u);
    before = sum.GetCheckSum();
    EconomyOf(0).GetShipSlots().usedCapitalShipSlots.pending.PushBack(3);
    EXPECT_EQ(sum.GetCheckSum(), before) << "pending changes are not the simulation's";
}

class PlayerEconomySaveTest : public PlayerEconomyTest, public testing::WithParamInterface<ArchiveType>
{
};

TEST_P(PlayerEconomySaveTest, ASavedEconomyLoadsWhole)
{
    Stocked(0, 1250.5f, 300.0f, -40.0f);
    // The bounty is not charged, so player 7 still holds the 10 credits that are checked at the
    // end.
    Stocked(7, 10.0f, 0.0f, 0.0f).AddBountyOnPlayer(0, 120.0f, false);
    EconomyOf(7).SetHasBuiltFirstCapitalShip(true);
    EconomyOf(7).RecalculateHighestPrices();
    EconomyOf(7).RecalculateHighestSlotCosts();
    // The asking price starts at a half, so this step of 0.25 gives the 0.75 expected after
    // loading.
    EconomyOf(7).GetMarketBucket().ChangePricePerc(ResourceType::Crystal, 0.25f);
    EconomyOf(0).TradeResource(7, ResourceType::Metal, 100.0f);

    ExpectSaveRuleHolds(GetParam(), 5);

    EXPECT_EQ(StockOf(EconomyOf(0)), Price(1250.5f, 200.0f, -40.0f));
    EXPECT_EQ(StockOf(EconomyOf(7)), Price(10.0f, 100.0f, 0.0f));
    EXPECT_EQ(EconomyOf(7).GetBounty().GetAmountOnPlayer(0, false), 120.0f);
    EXPECT_TRUE(EconomyOf(7).HasBuiltFirstCapitalShip());
    EXPECT_EQ(EconomyOf(7).GetHighestPurchasePrice(), Price(3000.0f, 500.0f, 600.0f));
    EXPECT_EQ(EconomyOf(7).GetHighestModuleSlotCost(1), 8.0f);
    EXPECT_EQ(EconomyOf(7).GetMarketBucket().FindBucket(ResourceType::Crystal)->pricePerc, 0.75f);
}

// The body of a TEST_P runs only through such an instantiation, here once for each entry of
// bothArchiveTypes.
INSTANTIATE_TEST_SUITE_P(BothArchives, PlayerEconomySaveTest, testing::ValuesIn(bothArchiveTypes));

} // namespace
} // namespace Velk
