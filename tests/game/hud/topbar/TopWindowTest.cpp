/*
 * Drives the top bar through drawn frames and checks its pictures, its resource and ship-slot
 * figures, its info card and its layout. The bar watches the active player, number 2 here, and the
 * tests write that player's economy directly and then look for the resulting text among what a
 * frame drew. A figure is the simulation's value plus the pending changes of orders not yet
 * carried out. The layout test puts the bar into a window of its own, whose width it can choose.
 */
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EconomyInfoCard.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/records/ResourceType.h"
#include "game/rules/DebugSwitches.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/ScriptedInterface.h"

namespace Velk
{
namespace
{

constexpr Color white = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color red = {1.0f, 0.0f, 0.0f, 1.0f};

class TopWindowTest : public PlayersTest, public ScriptedInterface
{
protected:
    TopWindowTest()
    {
        StartInterface();
        AddPlayers();
        GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(2);
        MainWindow::Get().AddChild(bar);
    }

    PlayerEconomy& GetEconomy() { return GetPlayer(2).GetEconomy(); }
    // The economy hands out its slots as read-only; the cast lets a test set the figures without
    // building ships.
    PlayerEconomyShipSlots& GetSlots() { return const_cast<PlayerEconomyShipSlots&>(GetEconomy().GetShipSlots()); }

    // Runs a frame first, so that the text reflects the values just set. A text that is not found
    // fails the test but still returns a default colour, so the remaining checks run.
    Color GetColorOf(std::string_view text)
    {
        RunFrame();
        const std::optional<RecordedText> drawn = FindDrawnText(text);
        EXPECT_TRUE(drawn) << text;
        return drawn ? drawn->color : Color();
    }

    CommandSystem commands;
    TopWindow bar{GetGalaxy(), commands};
};

TEST_F(TopWindowTest, TheResearchButtonIsTheTutorialsAndEveryButtonShowsItsPicture)
{
    RunFrame();
    const Rectangle& area = bar.GetArea();
    // The button is 28 pixels square and starts 550 pixels from the bar's left edge, so the
    // expected area moves with the bar.
    EXPECT_EQ(bar.GetResearchButtonArea(), (Rectangle{area.left + 550, 8, area.left + 578, 36}));
    for (const std::string_view brush : {"HUDUserActionIconOpenEscapeMenuScreen", "HUDUserActionIconOpenResearchScreen",
                                         "HUDUserActionIconOpenPlayerScreen", "HUDUserActionIconOpenNPCScreen"})
        EXPECT_TRUE(FindDrawnBrush(brush)) << brush;
}

TEST_F(TopWindowTest, FreeSlotsTurnRedOnceThePlayerUsesMoreThanItHas)
{
    // Supply leaves 50 - 50 = 0 free and capital ships 2 - 1 = 1, two different texts that can be
    // told apart on the bar.
    PlayerEconomyShipSlots& slots = GetSlots();
    slots.maxSupplySlots = 50.0f;
    slots.supplySlotsUsedByFrigates.value = 50.0f;
    slots.maxCapitalShipSlots = 2;
    slots.usedCapitalShipSlots.value = 1;
    EXPECT_EQ(GetColorOf("0"), white) << "every supply slot used, none more";
    EXPECT_EQ(GetColorOf("1"), white) << "one capital-ship slot free";

    // Pending use counts at once: 50 - 51.5 = -1.5 supply, drawn as -2, and 2 - 1 - 1 = 0 capital
    // ships. Zero is red for capital ships, whereas zero supply was white above.
    slots.supplySlotsUsedByCapitalShips.pending.PushBack(1.5f);
    slots.usedCapitalShipSlots.pending.PushBack(1);
    EXPECT_EQ(GetColorOf("-2"), red) << "51.5 used of 50";
    EXPECT_EQ(GetColorOf("0"), red) << "no capital-ship slot left";
}

TEST_F(TopWindowTest, TheAmountsCountThePlayersOrdersInFlightUnlessTheSimulationsValuesAreAsked)
{
    // The pending order lowers the amount to 1200.4 - 400 = 800.4, which is drawn without its
    // fraction.
    UISimulationValue<float>& credits = *GetEconomy().FindStock(ResourceType::Credits);
    credits.value = 1200.4f;
    credits.pending.PushBack(-400.0f);
    EXPECT_EQ(bar.GetSummary(0).GetShownAmount(), 800.4f);
    RunFrame();
    EXPECT_TRUE(FindDrawnText("800"));

    // The switch is global, so it is put back before the next part and before other tests run.
    DebugSwitches::Get().forceShowSimulationValues = true;
    EXPECT_EQ(bar.GetSummary(0).GetShownAmount(), 1200.4f);
    DebugSwitches::Get().forceShowSimulationValues = false;

    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    EXPECT_EQ(bar.GetSummary(2).GetShownAmount(), 0.0f) << "nobody's stock";
    RunFrame();
    EXPECT_FALSE(FindDrawnText("0")) << "and no figure at all, nor a free slot, while nobody is watched";
    EXPECT_FALSE(FindDrawnText("800"));
}

TEST_F(TopWindowTest, EachSummaryUnderTheCursorShowsTheEconomyCardOfItsNumber)
{
    RunFrame();
    EconomyInfoCard& card = bar.GetEconomyInfoCard();
    // Moves the cursor to the middle of the area and tells whether the info card window now shows
    // this bar's card. The summaries share one card, so its kind and resource have to be checked
    // after each move.
    const auto hover = [&](const Rectangle& area) {
        MoveCursor({area.left + area.GetWidth() / 2, area.top + area.GetHeight() / 2});
        const auto* shown = DetailedInfoCardWindow::Get().GetSubject().Find<ContextCallbackInfoCardSubject>();
        return shown && shown->callback == &card;
    };
    for (int resource : {0, 1, 2})
    {
        EXPECT_TRUE(hover(bar.GetSummary(resource).GetArea())) << resource;
        EXPECT_EQ(card.GetKind(), EconomyInfoCardKind::Resource);
        EXPECT_EQ(card.GetResourceType(), resource);
    }
    EXPECT_TRUE(hover(bar.GetShipSlotSummaryArea()));
    EXPECT_EQ(card.GetKind(), EconomyInfoCardKind::ShipSlots);
    // The last resource hovered was 2, so -1 also shows that the number is cleared for a card
    // without a resource.
    EXPECT_EQ(card.GetResourceType(), -1);
    EXPECT_TRUE(hover(bar.GetCapitalShipSlotSummaryArea()));
    EXPECT_EQ(card.GetKind(), EconomyInfoCardKind::CapitalShipSlots);
}

TEST_F(TopWindowTest, TheBarIsCentredAndItsCapsHangOnItOnlyWhereTheScreenLeavesRoom)
{
    // The bar is 760 pixels wide, and a cap takes its large form with more than 240 pixels beside it.
    Window screen(u"screen");
    screen.AddChild(bar);
    // The bar leaves (1240 - 760) / 2 = 240 pixels on each side, which is not more than 240, so
    // the caps stay small.
    screen.SetArea({0, 0, 1240, 720});
    EXPECT_EQ(bar.GetArea(), (Rectangle{240, 0, 1000, 44}));
    EXPECT_FALSE(bar.GetLeftCap().IsHighRes());
    EXPECT_FALSE(bar.GetLeftCap().ShowsPlayer());
    EXPECT_EQ(bar.GetLeftCap().GetArea(), (Rectangle{0, 0, 0, 0})) << "in the screen's corner";

    // Two more pixels of width leave 241 on each side, and the bar spans 241 to 1001. The large
    // caps are 240 wide and touch its ends: 1 to 241 on the left, 1001 to 1241 on the right.
    screen.SetArea({0, 0, 1242, 720});
    EXPECT_TRUE(bar.GetLeftCap().IsHighRes());
    EXPECT_TRUE(bar.GetLeftCap().ShowsPlayer());
    EXPECT_EQ(bar.GetLeftCap().GetArea(), (Rectangle{1, 0, 241, 44})) << "hung on the bar's left end";
    EXPECT_TRUE(bar.GetRightCap().IsHighRes());
    EXPECT_FALSE(bar.GetRightCap().ShowsPlayer()) << "the player is shown on the left only";
    EXPECT_EQ(bar.GetRightCap().GetArea(), (Rectangle{1001, 0, 1241, 44}));
}

} // namespace
} // namespace Velk
