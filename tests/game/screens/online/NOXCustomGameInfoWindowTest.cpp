/*
 * Checks what the window draws about one listed game. Each test lists a game through the service,
 * points the window at its place in that list, runs a frame and reads the drawn texts and their
 * colours. The window holds an index and not the game itself, so what it shows follows the
 * client's list, including when that list becomes empty.
 */
#include "game/screens/online/NOXCustomGameInfoWindow.h"
#include "tests/game/screens/online/OnlineWindowsTest.h"

#include <algorithm>
#include <iterator>

namespace Velk
{
namespace
{

using namespace LobbyBytes;
using testing::IsSupersetOf;
using testing::Not;

/// The settings window of the join page, as that page lays it out, over the games that the service lists.
class NOXCustomGameInfoWindowTest : public OnlineWindowsTest
{
protected:
    NOXCustomGameInfoWindowTest()
    {
        ReadRecord("NOXLobbyScreen", "joinGameContentWindow/customGameInfoWindow", window);
        Show(window, {536, 96, 996, 476});
    }

    /// Shows the game, the only one listed.
    void ShowGame(const LobbyBytes::Game& game)
    {
        // The game must be listed before the index is set and the frame run, since index 0 refers
        // to the client's present list.
        Service().ListGames({game});
        window.SetGameIndex(0);
        RunFrame();
    }

    NOXCustomGameInfoWindow window{Client()};
};

TEST_F(NOXCustomGameInfoWindowTest, ANewGameShowsItsSlotsOptionsAndMap)
{
    // The counts 2, 1, 3 and 0 all differ, so a drawn number can be found by its text alone. Among
    // the options, 9 is the research speed outside the known values.
    ShowGame({.name = u"Duel",
              .password = u"swordfish",
              .scenarioOrFile = u"Crossing",
              .summary = {.humanCount = 2,
                          .aiCount = 1,
                          .availableCount = 3,
                          .availableForFriendCount = 0,
                          .options = Zeros(4) + Octets({1, 1, 0, 0}) + Words({0, 1, 9, 1, 1, 2})}});
    const std::vector<std::string> texts = GetDrawnTexts();
    EXPECT_THAT(texts, IsSupersetOf({"Players", "2", "Computer players", "1", "Open places", "3", "Teams", "Locked",
                                     "Pirates", "Active", "Build speed", "Slow", "Fleet supply", "Large", "Map",
                                     "Crossing", "Password", "Required"}));
    EXPECT_THAT(texts, Not(testing::Contains(testing::HasSubstr("swordfish")))) << "only whether there is one";
    const auto research = std::ranges::find(texts, "Research speed");
    ASSERT_NE(research, texts.end());
    // Texts are drawn label first, then value. When the next label directly follows "Research
    // speed", no value was drawn between them.
    EXPECT_EQ(*std::next(research), "Ship speed") << "a research speed of no known value shows no value";
    const HUDColor& colors = HUDColor::Get();
    EXPECT_EQ(FindDrawnText("3")->color, colors.GetPositiveColor(1.0f));
    EXPECT_EQ(FindDrawnText("0")->color, colors.GetNegativeColor(1.0f)) << "no place for friends";
    EXPECT_THAT(GetDrawnBrushes(), IsSupersetOf({testing::HasSubstr("LobbySlotHuman")}));
}

TEST_F(NOXCustomGameInfoWindowTest, ASavedGameShowsItsFileAndNoOptions)
{
    // The computer players are the one count of 0 here, which lets the colour check below find
    // them by that text. No password is given, so the window must say "None".
    ShowGame({.name = u"Rematch",
              .isNewGame = false,
              .scenarioOrFile = u"Autumn",
              .hostOption = 1,
              .summary = {.humanCount = 1, .aiCount = 0, .availableCount = 2, .availableForFriendCount = 1}});
    const std::vector<std::string> texts = GetDrawnTexts();
    EXPECT_THAT(texts, IsSupersetOf({"Saved game", "Autumn", "Password", "None"}));
    EXPECT_THAT(texts, Not(testing::Contains("Build speed")));
    EXPECT_THAT(texts, Not(testing::Contains("Map")));
    // A lack of computer players is no drawback to someone joining, so this 0 has the muted
    // colour, unlike the 0 places for friends above.
    EXPECT_EQ(FindDrawnText("0")->color, HUDColor::Get().GetSubValueColor(1.0f)) << "no computer players";
}

TEST_F(NOXCustomGameInfoWindowTest, WithoutAListedGameNothingIsDrawn)
{
    // No index has been set and no game listed at this point.
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::IsEmpty());
    ShowGame({.name = u"Duel"});
    ASSERT_THAT(GetDrawnTexts(), testing::Contains("Players"));
    // The index stays 0 while the list becomes empty, so the window has to check it against the
    // list before drawing.
    Service().ListGames({});
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::IsEmpty()) << "the place the window kept is gone from the list";
}

} // namespace
} // namespace Velk
