/*
 * Works the lobby's player table on the setup held by the network session, which the tests change
 * behind the window's back. A typical test writes a slot, runs a frame so that the rows follow,
 * clicks an item, and then checks the slot, the drawn texts or the items' visibility. A computer's
 * slot is the usual subject, because the user may change its values. Themes and colours pass
 * through the window's picker, which hangs in the root beside the table.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/services/Settings.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "game/entity/EntitySystem.h"
#include "game/galaxy/scenarios/GalaxyScenario.h"
#include "game/player/race/IPlayerDef.h"
#include "game/screens/setup/PlayerSetupWindow.h"
#include "tests/game/screens/setup/LobbyWindowsTest.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using Item = PlayerSetupWindow::Item;

/// The table over the whole screen, on a single-player lobby of "Crucible": the user in one slot, two computers in
/// two more, and the other seven hidden.
class PlayerSetupWindowTest : public LobbyWindowsTest
{
protected:
    PlayerSetupWindowTest()
    {
        GalaxyScenario scenario;
        EXPECT_TRUE(scenario.Load(u"Crucible", GalaxyScenarioFileLocation::BuiltInSmall));
        // Fills the session's setup in place. The window was built on it before this body ran, so
        // it has to pick up the slots from there later.
        GetSetup().SetupSinglePlayer(scenario, u"Alice", 0, 0, 0);
        GetRoot().AddChild(window);
        // Without this the definition's own place would compete with the area set next. Ten rows
        // of 38 pixels need 380 of its 400, and their width of 600 fits in 640.
        window.SetPlaceFromDefinition(false);
        window.SetArea({0, 0, 640, 400});
        GetRoot().AddChild(window.GetThemePicker());
        RunFrame();
    }

    ~PlayerSetupWindowTest() override
    {
        // The picker belongs to the window, and both are destroyed after this body, so the root
        // must drop them first.
        GetRoot().RemoveChild(window.GetThemePicker());
        GetRoot().RemoveChild(window);
    }

    // Gives the lowest slot with that status, or -1 if there is none. Callers use the result as an
    // index, so the status must occur in the setup.
    int FindSlot(PlayerSetupSlotStatus status) const
    {
        for (int index = 0; index < normalPlayerCount; ++index)
        {
            if (network->GetSessionSetup().playerSetup.slots[index].status == status)
                return index;
        }
        return -1;
    }

    PlayerSetupSlot& Slot(int index) { return GetSetup().slots[index]; }
    const Window& ItemOf(int index, Item item) const { return window.GetItem(index, item); }

    // The session and its setup come from the base fixture, which is built before this member and
    // destroyed after it.
    PlayerSetupWindow window{GetSetup(), *network};
};

TEST_F(PlayerSetupWindowTest, StacksTheRowsFromTheFirstRowsCorner)
{
    // "rowSize" holds the width and then the height, as "startTopLeft" holds the x and then the y offset.
    const std::string file = "Window/PlayerSetup.window";
    // The offset gets two different values other than zero, so a swapped pair or an ignored offset
    // would show.
    WriteWholeFile(file, Replace(ReadWholeFile(file), "startTopLeft [ 0 , 0 ]", "startTopLeft [ 12 , 34 ]"));
    // The definition must be read again before the new area is set, so that the rows are laid out
    // with the changed offset.
    WindowDefs::Get().ReloadWindowDef(PlayerSetupWindow::windowDefName);
    // The table moves as well, so the rows must add its corner to the offset: row 0 starts at
    // (112, 84), row 1 at (112, 122) and row 9 at (112, 426).
    window.SetArea({100, 50, 740, 450});
    for (const int slot : {0, 1, 9})
    {
        // The row itself is reached as the parent of one of its items.
        const Rectangle row = ItemOf(slot, Item::Name).GetParent()->GetArea();
        EXPECT_EQ(row.GetTopLeft(), (Point{100 + 12, 50 + 34 + slot * 38})) << slot;
        EXPECT_EQ(row.GetSize(), (Size{600, 38})) << slot;
    }
}

TEST_F(PlayerSetupWindowTest, ShowsOccupiedSlotsWholeAndHidesTheSlotsThatTheMapLacks)
{
    const int user = FindSlot(PlayerSetupSlotStatus::Human);
    const int computer = FindSlot(PlayerSetupSlotStatus::AI);
    ASSERT_GE(user, 0);
    ASSERT_GE(computer, 0);
    // The map has no player for the last slot; this flag is the precondition for the hidden row
    // checked below.
    ASSERT_FALSE(Slot(9).canBeAvailable);

    // The user's own slot offers no status; a computer's shows its difficulty and style; a hidden slot nothing.
    EXPECT_TRUE(ItemOf(user, Item::Name).IsVisible());
    EXPECT_TRUE(ItemOf(user, Item::Status).IsVisible());
    // The status is shown but disabled, so that the user cannot close the slot they sit in.
    EXPECT_FALSE(ItemOf(user, Item::Status).IsEnabledInTree());
    EXPECT_FALSE(ItemOf(user, Item::AIDifficulty).IsVisible());
    EXPECT_TRUE(ItemOf(computer, Item::AIDifficulty).IsVisible());
    EXPECT_TRUE(ItemOf(computer, Item::AIStyle).IsVisible());
    for (const Item item : EnumValues<Item>())
        EXPECT_FALSE(ItemOf(9, item).IsVisible()) << int(item);

    // A closed slot shows only its status.
    Click(ItemOf(computer, Item::Status));
    // One click is enough, since a single-player lobby offers just Closed and AI for a computer's
    // slot.
    ASSERT_EQ(Slot(computer).status, PlayerSetupSlotStatus::Closed);
    // The click changes the setup at once, but the items' visibility is checked after a frame has
    // applied it to the row.
    RunFrame();
    EXPECT_TRUE(ItemOf(computer, Item::Status).IsVisible());
    EXPECT_FALSE(ItemOf(computer, Item::Name).IsVisible());
    EXPECT_FALSE(ItemOf(computer, Item::Race).IsVisible());
    EXPECT_FALSE(ItemOf(computer, Item::AIStyle).IsVisible());
}

TEST_F(PlayerSetupWindowTest, CyclesEachValueBothWaysAndWraps)
{
    const int computer = FindSlot(PlayerSetupSlotStatus::AI);
    ASSERT_GE(computer, 0);
    // One click on one item: `before` puts the slot at an end of the item's values, and `after`
    // tells whether the click wrapped to the other end.
    struct Case
    {
        Item item;
        MouseButton button;
        std::function<void(PlayerSetupSlot&)> before;
        std::function<bool(const PlayerSetupSlot&)> after;
    };
    // A right click steps back and a left click steps on, so right on team 0 must give 9 and left
    // on team 9 must give 0.
    const std::vector<Case> cases = {
        {Item::AIDifficulty, MouseButton::Right, [](PlayerSetupSlot& s) { s.aiDifficulty = PlayerAIDifficulty::Easy; },
         [](const PlayerSetupSlot& s) { return s.aiDifficulty == PlayerAIDifficulty::Unfair; }},
        {Item::AIDifficulty, MouseButton::Left, [](PlayerSetupSlot& s) { s.aiDifficulty = PlayerAIDifficulty::Unfair; },
         [](const PlayerSetupSlot& s) { return s.aiDifficulty == PlayerAIDifficulty::Easy; }},
        {Item::AIStyle, MouseButton::Right, [](PlayerSetupSlot& s) { s.aiStyle = PlayerAIStyle::Random; },
         [](const PlayerSetupSlot& s) { return s.aiStyle == PlayerAIStyle::Economic; }},
        {Item::AIStyle, MouseButton::Left, [](PlayerSetupSlot& s) { s.aiStyle = PlayerAIStyle::Economic; },
         [](const PlayerSetupSlot& s) { return s.aiStyle == PlayerAIStyle::Random; }},
        {Item::Team, MouseButton::Right, [](PlayerSetupSlot& s) { s.teamIndex = 0; },
         [](const PlayerSetupSlot& s) { return s.teamIndex == 9; }},
        {Item::Team, MouseButton::Left, [](PlayerSetupSlot& s) { s.teamIndex = 9; },
         [](const PlayerSetupSlot& s) { return s.teamIndex == 0; }},
        // Closed and AI are offered: either way leads from one to the other.
        {Item::Status, MouseButton::Right, [](PlayerSetupSlot& s) { s.status = PlayerSetupSlotStatus::AI; },
         [](const PlayerSetupSlot& s) { return s.status == PlayerSetupSlotStatus::Closed; }},
    };
    // The cases share one slot and run in order. The status case has to stay last, because it
    // closes the slot, and a closed slot hides the other items.
    for (const Case& test : cases)
    {
        test.before(Slot(computer));
        // The row must have seen the value written by `before` when the click comes.
        RunFrame();
        Click(ItemOf(computer, test.item), test.button);
        EXPECT_TRUE(test.after(Slot(computer))) << "item " << int(test.item) << ", button " << int(test.button);
    }
}

TEST_F(PlayerSetupWindowTest, ShowsTheTeamFromOneAndNothingForATeamOutsideTheTen)
{
    const int computer = FindSlot(PlayerSetupSlotStatus::AI);
    // The index counts from 0 and the text from 1, so 9 is the last team and reads "Team 10".
    Slot(computer).teamIndex = 9;
    RunFrame();
    const std::vector<std::string> texts = GetDrawnTexts();
    EXPECT_THAT(texts, testing::Contains("Team 10"));

    // Adding one to -3 would read "Team -2"; the search for "Team -" catches that and any other
    // negative number.
    Slot(computer).teamIndex = -3;
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Not(testing::Contains(testing::HasSubstr("Team -"))));
    // A number without a difficulty picture must leave the button with no icon rather than look
    // one up out of range.
    Slot(computer).aiDifficulty = PlayerAIDifficulty(7);
    RunFrame();
    EXPECT_EQ(static_cast<const ScreenButton&>(ItemOf(computer, Item::AIDifficulty)).GetIconBrush(), nullptr);
}

TEST_F(PlayerSetupWindowTest, NamesComputersByDifficultyAndStyleUnlessTheGameWasSaved)
{
    const int computer = FindSlot(PlayerSetupSlotStatus::AI);
    // The stored name must not appear in a new game, where the text is made from the difficulty
    // and style set next.
    Slot(computer).name = u"Zed";
    Slot(computer).aiDifficulty = PlayerAIDifficulty::Hard;
    Slot(computer).aiStyle = PlayerAIStyle::Defensive;
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Computer: Hard, Defensive"));
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Alice"));

    // The slot is unchanged; the kind of setup alone decides that its stored name is now shown.
    GetSetup().type = int(PlayerSetupType::SinglePlayerSavedGame);
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Contains("Zed"));
}

// The cycle is random, then the selectable races from front to back, then random again. A left
// click goes from random to the front and from the back to random; a right click goes from random
// to the back.
TEST_F(PlayerSetupWindowTest, StepsTheRaceThroughTheSelectableOnesAndRandom)
{
    const int computer = FindSlot(PlayerSetupSlotStatus::AI);
    const DynamicVector<EntityDefName>& races = EntitySystem::Get().GetAllDefNames().selectableRaces;
    // With a single race the front and the back would be the same, and the two directions could
    // not be told apart.
    ASSERT_GE(races.GetCount(), 2);

    // The slot is random here although a race is given with it, so the click must clear the flag
    // and not step past the front.
    Slot(computer).SetRace(true, races.Front());
    RunFrame();
    Click(ItemOf(computer, Item::Race));
    EXPECT_FALSE(Slot(computer).isRaceRandom);
    EXPECT_EQ(Slot(computer).raceIfNotRandom, races.Front());
    EXPECT_EQ(Slot(computer).actualRace, races.Front());
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), testing::Contains(ToUtf8(StringSystem::Get().GetString(
                                     FindPlayerRace(races.Front())->raceNameStringID.View()))));

    Slot(computer).SetRace(false, races.Back());
    RunFrame();
    Click(ItemOf(computer, Item::Race));
    EXPECT_TRUE(Slot(computer).isRaceRandom);
    // The slot holds a selectable race even while random is chosen, so code that reads actualRace
    // finds a real one.
    EXPECT_TRUE(races.Contains(Slot(computer).actualRace)) << "a random race stands for a real one";

    // Goes on from the random state that the last click reached.
    Click(ItemOf(computer, Item::Race), MouseButton::Right);
    EXPECT_FALSE(Slot(computer).isRaceRandom);
    EXPECT_EQ(Slot(computer).raceIfNotRandom, races.Back());
}

TEST_F(PlayerSetupWindowTest, PicksAThemeAndAColourOnAcceptAndKeepsTheSlotOnCancel)
{
    const int computer = FindSlot(PlayerSetupSlotStatus::AI);
    // Set to differ from the 7 picked below, so a change and a restored value can be told apart.
    Slot(computer).themeIndex = 1;
    const int colorBefore = Slot(computer).colorIndex;
    RunFrame();
    Click(ItemOf(computer, Item::Theme));
    PlayerThemePickerWindow& picker = window.GetThemePicker();
    ASSERT_TRUE(picker.IsVisible());
    ASSERT_EQ(picker.GetThemeButtonCount(), 10);
    ASSERT_EQ(picker.GetColorButtonCount(), PlayerThemePickerWindow::colorCount);
    EXPECT_EQ(picker.GetCurrentTheme(), 1);

    // Alone, the user is the only human, and every colour may be chosen; another computer's is swapped for.
    const int userColor = Slot(FindSlot(PlayerSetupSlotStatus::Human)).colorIndex;
    // The next colour round the ten, or the one after it if the user has that: a computer on 4
    // gets 5, or 6 if the user has 5; on 9 with the user on 0 it gets 1. The pick thus never takes
    // the user's colour.
    const int freeColor = (colorBefore + 1) % 10 == userColor ? (colorBefore + 2) % 10 : (colorBefore + 1) % 10;
    for (int color = 0; color < PlayerThemePickerWindow::colorCount; ++color)
        EXPECT_TRUE(picker.GetColorButton(color).IsEnabledInTree()) << color;

    Click(picker.GetThemeButton(7));
    Click(picker.GetColorButton(freeColor));
    Click(picker.GetCancelButton());
    EXPECT_FALSE(picker.IsVisible());
    EXPECT_EQ(Slot(computer).themeIndex, 1);
    EXPECT_EQ(Slot(computer).colorIndex, colorBefore);

    Click(ItemOf(computer, Item::Theme));
    // The cancelled 7 must not linger in the picker, which starts again from the slot.
    EXPECT_EQ(picker.GetCurrentTheme(), 1) << "the slot's own choice, again";
    Click(picker.GetThemeButton(7));
    Click(picker.GetColorButton(freeColor));
    Click(picker.GetAcceptButton());
    EXPECT_EQ(Slot(computer).themeIndex, 7);
    EXPECT_EQ(Slot(computer).colorIndex, freeColor);
}

TEST_F(PlayerSetupWindowTest, LaysTheThemesOutInRowsOfTheGrid)
{
    Click(ItemOf(FindSlot(PlayerSetupSlotStatus::Human), Item::Theme));
    PlayerThemePickerWindow& picker = window.GetThemePicker();
    const Rectangle first = picker.GetThemeButton(0).GetArea();
    // Eight to a row, 50 pixels apart.
    EXPECT_EQ(picker.GetThemeButton(7).GetArea().left, first.left + 7 * 50);
    // Index 7 ends the first row, 350 pixels from its start; index 8 is the ninth theme and opens
    // the second row, back at the left and 50 pixels down.
    EXPECT_EQ(picker.GetThemeButton(8).GetArea().left, first.left);
    EXPECT_EQ(picker.GetThemeButton(8).GetArea().top, first.top + 50);
}

} // namespace
} // namespace Velk
