/*
 * Checks the achievements tab against the achievement state of an initialised game: the completed
 * share, the list with its selection, and the row colours. The tests award achievements directly
 * on the game and then open the tab, which is when it has to take in the new state. Results are
 * judged mainly by the texts and brushes drawn in the frame that follows.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "game/screens/options/AchievementsTabContentWindow.h"
#include "game/session/Game.h"
#include "tests/support/InterfaceTest.h"

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <utility>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::Not;

/// The tab over the game's achievements, laid out by the game's definition at the screen's top-left corner.
class AchievementsTabTest : public GameDataInterfaceTest
{
protected:
    AchievementsTabTest()
    {
        EXPECT_TRUE(game.Initialize());
        tab = std::make_unique<AchievementsTabContentWindow>(game.GetAchievements());
        AchievementsWindow& window = tab->GetAchievementsWindow();
        // With the definition's place switched off, the window takes the area given to it below,
        // which is the root's.
        window.SetPlaceFromDefinition(false);
        GetRoot().AddChild(*tab);
        tab->SetArea(GetRoot().GetArea());
        window.SetArea(GetRoot().GetArea());
    }

    ~AchievementsTabTest() override
    {
        // The tab was built on the game's achievements, so it leaves the root and is destroyed
        // before the game shuts down.
        GetRoot().RemoveChild(*tab);
        tab.reset();
        game.Shutdown();
    }

    // Awards the types 0 to count - 1. A later call in the same test awards the earlier types
    // again, and these must not count twice.
    void CompleteFirst(int count)
    {
        for (int type = 0; type < count; ++type)
            game.GetAchievements().Award(AchievementType(type));
    }

    void OpenTab()
    {
        tab->OnTabOpened();
        RunFrame();
    }

    ScreenTextList& GetList() { return tab->GetAchievementsWindow().GetList(); }

    Game game;
    std::unique_ptr<AchievementsTabContentWindow> tab;
};

TEST_F(AchievementsTabTest, ShowsTheShareOfCompletedAchievementsInWholePercent)
{
    // 21 of 63 is 33.3 percent, shown as 33%. The counts rise from step to step because awards add
    // up within the test.
    for (const auto& [completed, shown] : {std::pair{0, "0%"}, {21, "33%"}, {63, "100%"}})
    {
        CompleteFirst(completed);
        OpenTab();
        EXPECT_THAT(GetDrawnTexts(), Contains(shown)) << completed << " completed";
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(AchievementsTabTest, ListsEveryAchievementAndShowsTheSelectedOne)
{
    OpenTab();
    ASSERT_EQ(GetList().GetItemCount(), 63);
    EXPECT_THAT(GetDrawnTexts(), Not(Contains("Not yet completed"))) << "nothing selected";
    EXPECT_FALSE(FindDrawnBrush("FrontEndAchievementFrame")) << "no icon without a selection";

    ClickRow(GetList(), 0);
    const std::string name = ToUtf8(game.GetAchievements().GetAchievementNameText(AchievementType(0)));
    const std::string description = ToUtf8(game.GetAchievements().GetAchievementDescriptionText(AchievementType(0)));
    EXPECT_THAT(GetDrawnTexts(),
                testing::IsSupersetOf({name, std::string("State"), std::string("Not yet completed"), description}));
    EXPECT_TRUE(FindDrawnBrush("FrontEndAchievementFrame"));
    EXPECT_TRUE(FindDrawnBrush("FrontEndAchievementNotEarned")) << "the medal of an achievement not yet earned";
}

TEST_F(AchievementsTabTest, ReopeningRecoloursACompletedRowAndKeepsItSelected)
{
    OpenTab();
    ClickRow(GetList(), 4);
    const Color before = GetList().GetItem(4).color;
    // Five awards cover the types 0 to 4, so both the selected row 4 and row 0, the one its colour
    // is compared with, become completed.
    CompleteFirst(5);
    OpenTab();
    EXPECT_EQ(GetList().GetFirstSelected(), 4);
    EXPECT_NE(GetList().GetItem(4).color, before);
    EXPECT_EQ(GetList().GetItem(4).color, GetList().GetItem(0).color) << "as the other completed rows";
    EXPECT_THAT(GetDrawnTexts(), Contains("Completed"));
}

} // namespace
} // namespace Velk
