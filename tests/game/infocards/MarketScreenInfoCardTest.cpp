/*
 * Checks what the market's hover cards say about prices, discounts and the players' own offers. A
 * Show call picks the kind of card and the resource, and Build then makes the card and reads it
 * back as lines. The card looks up prices, offers, the active player and the modifier key at each
 * build, so tests change the game between two builds without showing the card again. A mark after
 * a value gives its colour: + for positive, - for negative and ~ for a sub value. The rows of a
 * button's action come last, and tests of button cards compare just the lines before them.
 */
#include "engine/ui/buttons/ButtonPressAmount.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/market/Market.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/MarketScreenInfoCard.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/economy/PlayerMarketBucket.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/research/records/ResearchFloatModifierType.h"
#include "game/rules/LocalPlayer.h"
#include "game/view/colors/HUDColor.h"
#include "tests/support/InfoCardLines.h"
#include "tests/support/ScriptedInterface.h"
#include "tests/support/ShipsTest.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using ::testing::ElementsAre;
using ::testing::StartsWith;

/// The market cards of player 0, built as the detailed card builds them and read as lines of words with their colours.
/// The market stands at half its shift: a raw buy price of 3.2 + 2.8 x 0.5 = 4.6 and a sell price of
/// 1.6 + 0.5 x 2.8 x 0.5 = 2.3 a unit.
class MarketScreenInfoCardTest : public ShipsTest, public ScriptedInterface
{
protected:
    MarketScreenInfoCardTest()
    {
        StartInterface();
        HUDColor::Get().Load();
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
        LocalPlayer::Get().SetIndex(0);
        // Both resources get the same shift, so the prices worked out for metal hold for crystal
        // too.
        for (const ResourceType resource : {ResourceType::Metal, ResourceType::Crystal})
            GetGalaxy().GetMarket().FindState(resource)->shift = 0.5f;
    }

    // The local player is global state, so it is reset here, or the index would carry over into
    // the tests that follow.
    ~MarketScreenInfoCardTest() override { LocalPlayer::Get().SetIndex(LocalPlayer::none); }

    /// The card's lines up to its action's rows, each description shortened to "text" and its colour.
    std::vector<std::string> Build()
    {
        // One transcript serves all builds of a test, and without this the lines of the previous
        // card would come first.
        transcript.entries.clear();
        card.BuildInfoCard(built.layout);
        std::vector<std::string> lines = DescribeInfoCardInColours(transcript);
        // The colour mark stands right behind the word, so cutting at the first space turns a
        // description into "text!" and the tests need not repeat the wording.
        for (std::string& line : lines)
            if (line.starts_with("text"))
                line = line.substr(0, line.find(' '));
        return lines;
    }

    // Writes the modifier straight into the player's set, casting away the const of the getter, so
    // that no research has to be carried out.
    void SetBuyResearch(int player, float value)
    {
        const_cast<ResearchModifierSet&>(GetPlayer(player).GetResearch().GetModifiers())
            .floatModifiers[ResearchFloatModifierType::BlackMarketBuyPriceAdjustment] = value;
    }

    // The bucket is dereferenced without a check, so the resource must be one that the player's
    // market bucket holds. Metal and crystal are the ones used here.
    PlayerMarketBucket::ResourceBucket& Bucket(int player, ResourceType resource = ResourceType::Metal)
    {
        return *GetPlayer(player).GetEconomy().GetMarketBucket().FindBucket(resource);
    }

    // Sets the metal bucket, the default of Bucket. The price is a fraction of the way from the
    // sell price to the buy price: 0 asks the sell price, 1 the buy price.
    void SetBucket(int player, float pricePerc, float amount)
    {
        Bucket(player).pricePerc = pricePerc;
        Bucket(player).amount = amount;
    }

    // The transcript below is a reference into this object, which therefore has to be declared
    // first.
    TranscribedInfoCard built{GetGalaxy().GetPlayerSystem()};
    InfoCardTranscript& transcript = built.transcript;
    MarketScreenInfoCard card{GetGalaxy()};
    // The amounts traded by a plain press and by a press with the modifier key held.
    const ButtonPressAmount steps{100.0f, 1000.0f};
};

TEST_F(MarketScreenInfoCardTest, TheBuyCardCountsTheResearchDiscountWhichThePriceCardLeavesOut)
{
    // The discount divides the price by 1 + 0.25 and does not take a quarter off, which would give
    // 345 for 100 units instead of 368.
    SetBuyResearch(0, 0.25f);
    card.ShowBuyButtonCard(ResourceType::Metal, false, nullptr, steps);
    const std::vector<std::string> discounted = Build();
    // 4.6 / 1.25 = 3.68 a unit, 100 units.
    ASSERT_GE(discounted.size(), 7u);
    EXPECT_EQ(std::vector(discounted.begin(), discounted.begin() + 7),
              (std::vector<std::string>{"title Buy Metal", "row IDSMarketScreenInfoCardBuyButtonPriceStatus [368]-",
                                        "gap", "row IDSMarketScreenInfoCardBuyButtonPriceResearchBonus [25%]+", "gap",
                                        "text!", "gap"}));
    EXPECT_FALSE(card.IsFullScreenContext()) << "the quick market's";

    // The research of 0.25 is still in force here, yet the price stays at 4.6.
    card.ShowPriceCard(ResourceType::Metal, true, HUDColor::Get().GetPositiveColor(1.0f),
                       HUDColor::Get().GetNegativeColor(1.0f));
    EXPECT_THAT(Build(), ElementsAre("title Metal Price", "row IDSMarketScreenInfoCardBuyPriceStatus [4.6]+",
                                     "row IDSMarketScreenInfoCardSellPriceStatus [2.3]-", "gap", "text!"))
        << "the market's own price, in the colours given";
    EXPECT_TRUE(card.IsFullScreenContext());

    // With no research the price is the raw one, 4.6 x 100 = 460.
    SetBuyResearch(0, 0.0f);
    card.ShowBuyButtonCard(ResourceType::Crystal, true, nullptr, steps);
    const std::vector<std::string> full = Build();
    ASSERT_GE(full.size(), 5u);
    EXPECT_EQ(std::vector(full.begin(), full.begin() + 5),
              (std::vector<std::string>{"title Buy Crystal", "row IDSMarketScreenInfoCardBuyButtonPriceStatus [460]-",
                                        "gap", "text!", "gap"}))
        << "no discount, no row and no gap for it";
}

TEST_F(MarketScreenInfoCardTest, TheSellCardTakesTheLargeStepWhileTheModifierKeyIsHeld)
{
    card.ShowSellButtonCard(ResourceType::Metal, true, nullptr, steps);
    EXPECT_EQ(Build().at(1), "row IDSMarketScreenInfoCardSellButtonPriceStatus [230]+");
    // The key counts from the next frame on. The amount goes from 100 to 1000 units at 2.3 each,
    // and the card is not shown anew.
    devices.keyboard.Press(Key::LeftShift);
    RunFrame();
    EXPECT_EQ(Build().at(1), "row IDSMarketScreenInfoCardSellButtonPriceStatus [2300]+") << "the same card";
    // The key is let go and a frame run, so that the test does not end with it held.
    devices.keyboard.Release(Key::LeftShift);
    RunFrame();
}

TEST_F(MarketScreenInfoCardTest, OfTwoEqualOffersTheEarlierPlayerHoldsTheLowestAndAnEmptyOfferNeverDoes)
{
    // Both players ask the same price, so just their order can decide. The amounts differ to show
    // that the larger or smaller offer plays no part as long as it is not empty.
    SetBucket(0, 0.25f, 40.0f);
    SetBucket(1, 0.25f, 10.0f);
    card.ShowBucketPriceButtonCard(ResourceType::Metal, true, nullptr);
    // 2.3 + (4.6 - 2.3) x 0.25 = 2.875 a unit, 40 units.
    std::vector<std::string> lines = Build();
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 5),
              (std::vector<std::string>{"title Asking Price",
                                        "row IDSMarketScreenInfoCardBucketPriceButtonPricePercStatus [25%]!",
                                        "row IDSMarketScreenInfoCardBucketIsLowestPriceStatus [Yes]+", "gap",
                                        "row IDSMarketScreenInfoCardBucketTotalPriceStatus [115]+"}));

    // The card follows the active player, not the local player's index, which stays at 0. It now
    // describes the offer of player 1.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(1);
    EXPECT_EQ(Build().at(2), "row IDSMarketScreenInfoCardBucketIsLowestPriceStatus [No]-") << "the tie goes to 0";

    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
    // At 0 the price is below the 0.25 of player 1, so the empty amount alone keeps this offer
    // from being the lowest.
    SetBucket(0, 0.0f, 0.0f);
    lines = Build();
    EXPECT_EQ(lines.at(2), "row IDSMarketScreenInfoCardBucketIsLowestPriceStatus [No]-") << "nothing on offer";
    EXPECT_EQ(lines.at(4), "row IDSMarketScreenInfoCardBucketTotalPriceStatus [0]+");
}

TEST_F(MarketScreenInfoCardTest, TheCombinedOfferLeavesOutPlayersWhoHaveLostAndShowsNothingAsASubValue)
{
    // The row adds up the offers of all players still in the game: 30 + 45 = 75.
    Bucket(0, ResourceType::Crystal).amount = 30.0f;
    Bucket(1, ResourceType::Crystal).amount = 45.0f;
    card.ShowBucketQuantityButtonCard(ResourceType::Crystal, true, nullptr);
    EXPECT_EQ(Build().at(1), "row IDSMarketScreenInfoCardCombinedBucketQuantity [75]!");

    GetPlayer(1).SetDefeated();
    EXPECT_EQ(Build().at(1), "row IDSMarketScreenInfoCardCombinedBucketQuantity [30]!");
    // Player 1 still has 45 in the bucket but has lost, so the sum is zero and turns to the colour
    // of a sub value.
    Bucket(0, ResourceType::Crystal).amount = 0.0f;
    EXPECT_EQ(Build().at(1), "row IDSMarketScreenInfoCardCombinedBucketQuantity [0]~");
}

TEST_F(MarketScreenInfoCardTest, WithoutALocalPlayerTheCardsStandWithoutTheOffersRows)
{
    // No active player is enough to drop the rows, although the local player's index is still 0.
    // The title and the description need no player and stay.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    card.ShowBucketPriceButtonCard(ResourceType::Metal, true, nullptr);
    const std::vector<std::string> lines = Build();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 3),
              (std::vector<std::string>{"title Asking Price", "gap", "text!"}));

    // An invalid resource stands for no hover, and the card then adds no line, not even a title.
    card.Init(ResourceType::Invalid, false);
    EXPECT_TRUE(Build().empty()) << "nothing hovered";
}

} // namespace
} // namespace Velk
