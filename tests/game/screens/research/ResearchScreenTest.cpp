/*
 * Checks the research screen from its smallest rule to the whole picture: which arrow joins two
 * grid places, how a block lays out and guards its cells, and how the screen behaves in a running
 * game. The screen tests open it through the HUD on the combat tree, find a button by a condition
 * on its subject, then click or hover it and read the subject, the windows or the drawn quads.
 * Several tests alter data that the game reads, such as a race's titles or a subject's place, and
 * put it back before they end.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/root/HUD.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/player/research/PlayerResearch.h"
#include "game/screens/research/ResearchScreen.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/HudGame.h"
#include "tests/support/KeptPictures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ResearchArrowKindTest, FollowsTheStepFromThePrerequisiteToTheSubject)
{
    using enum ResearchArrowKind;
    struct Case
    {
        // A place is given as block, column and row, with rows counted downwards.
        GridPlace prerequisite;
        GridPlace subject;
        ResearchArrowKind kind;
    };
    // Within a block the kind follows the distance: from column 3 to column 7 is four to the
    // right, which is the longest such arrow here. A step into the next block has a kind when it
    // leaves from row 9 or row 0, the edges of the grid, but not from row 4 in its middle.
    for (const Case& arrow : {
             Case{{0, 3, 4}, {0, 4, 4}, Right1},
             Case{{0, 3, 4}, {0, 7, 4}, Right4},
             Case{{0, 3, 4}, {0, 8, 4}, Invalid}, // five columns: no arrow
             Case{{0, 3, 4}, {0, 4, 5}, Right1Down1},
             Case{{0, 3, 4}, {0, 3, 5}, Down1},
             Case{{0, 3, 4}, {0, 5, 3}, Up1Right2}, // two columns left of the subject and a row below it
             Case{{0, 3, 4}, {0, 2, 4}, Invalid},
             Case{{0, 6, 9}, {1, 6, 0}, BlockDown1},
             Case{{0, 6, 9}, {1, 7, 0}, Right1BlockDown1},
             Case{{0, 6, 0}, {1, 2, 3}, BlockUp1},
             Case{{0, 6, 4}, {1, 2, 3}, Invalid},
         })
    {
        EXPECT_EQ(FindResearchArrowKind(arrow.prerequisite, arrow.subject), arrow.kind)
            << arrow.subject.block << " " << arrow.subject.column << " " << arrow.subject.row;
    }
}

class ResearchBlockTest : public HudGame
{
protected:
    ResearchScreenLinks links;
    ResearchTreeSharedDef treeDef;
    ResearchSubjectBlockSharedDef blockDef;
    ResearchSubjectButton::SharedDef buttonDef;
    // Declared last, so it is destroyed before the links and definitions that SetUp hands to it.
    ResearchSubjectBlockWindow block;
};

TEST_F(ResearchBlockTest, PlacesEveryCellByItsPitchAndKeepsACellForItsFirstSubject)
{
    blockDef.buttonTopLeftOffset = {8, 8};
    blockDef.buttonSize = {40, 40};
    blockDef.buttonSpacing = {10, 5};
    block.SetUp(links, treeDef, blockDef, buttonDef, ResearchField::Combat, 0);
    block.SetArea({100, 200, 1100, 700});
    // The pitch is the button's size plus the spacing, 50 across and 45 down. Column 2 starts at
    // 100 + 8 + 2 * 50 = 208 and row 1 at 200 + 8 + 45 = 253.
    EXPECT_EQ(block.GetButton(2, 1).GetArea(), (Rectangle{208, 253, 248, 293}));

    std::vector<Entity*> subjects;
    for (Entity* subject : GetResearchOfPlayer(GetGalaxy().GetPlayerSystem().GetActivePlayer())->GetSubjects())
        subjects.push_back(subject);
    // The cells below need two different subjects, or keeping the first could not be told from
    // taking the second.
    ASSERT_GE(subjects.size(), 2u);
    block.AddButton(19, 9, *subjects[0]);
    EXPECT_EQ(block.FindButton(19, 9)->GetSubject(), subjects[0]) << "the last cell";
    // The grid has columns 0 to 19 and rows 0 to 9. The first call meets a taken cell, and the
    // other two are one past the last column and one past the last row.
    block.AddButton(19, 9, *subjects[1]);
    block.AddButton(20, 0, *subjects[1]);
    block.AddButton(0, 10, *subjects[1]);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("GridPoint Duplication"), HasSubstr("GridPoint Not Valid"),
                                          HasSubstr("GridPoint Not Valid")));
    EXPECT_EQ(block.FindButton(19, 9)->GetSubject(), subjects[0]);
    // A refused subject leaves no button behind in the block, not even a hidden one.
    EXPECT_EQ(block.GetChildren().size(), 1u);
}

/// The research screen of a game played through the interface.
class ResearchScreenTest : public HudGame
{
protected:
    ResearchScreenTest() : HudGame({1280, 800})
    {
        HUD::Get().OpenScreen(InGameScreenId::Research, ResearchField::Combat);
        RunFrame();
    }

    ResearchScreen& GetScreen() { return *HUD::Get().GetScreen<ResearchScreen>(); }
    PlayerResearch& GetResearch() { return *GetResearchOfPlayer(GetGalaxy().GetPlayerSystem().GetActivePlayer()); }

    /// A new game has no labs, and so no research to buy.
    void AddFinishedCombatLab()
    {
        Entity* lab = GetGalaxy().CreateEntity(EntityDefName(u"PlanetModuleTechCombatLab"));
        // A failed ASSERT leaves this helper but not the test that called it; the test then fails
        // at its own search for a button.
        ASSERT_TRUE(lab);
        GetHome()->GetIParent()->AddChild(*lab);
        lab->GetIPlayerOwned()->SetPlayerIndex(0);
        // Parent and owner are set before the flush and construction is completed after it, so the
        // lab joins the galaxy as player 0's own.
        GetGalaxy().FlushAddedEntities();
        lab->GetIPlanetModule()->CompleteConstruction(GetGalaxy().GetPlayerSystem().FindPlayer(0));
        // A test may ask CanResearch right after this, without a frame in between, so the field's
        // figures are brought up to date here.
        GetResearch().RefreshFieldInfos();
    }

    /// The first subject of the field's tree for which `holds` is true; null for none.
    template<class Condition>
    const ResearchSubjectButton* FindButton(ResearchField field, Condition holds)
    {
        ResearchTreeContentWindow& tree = GetScreen().GetTree(field);
        for (int column = 0; column < ResearchSubjectBlockWindow::columnCount; ++column)
        {
            for (int row = 0; row < ResearchSubjectBlockWindow::rowCount; ++row)
            {
                // Goes down each column before moving right, so "first" means the leftmost column
                // and the topmost row in it. Block 0 alone is searched, and empty cells are passed
                // over.
                const ResearchSubjectButton* button = tree.GetBlock(0).FindButton(column, row);
                if (button && holds(*button->GetSubject()->GetIResearchSubject()))
                    return button;
            }
        }
        return nullptr;
    }
};

TEST_F(ResearchScreenTest, ALeftClickShowsAPendingLevelAndARightClickCancelsIt)
{
    AddFinishedCombatLab();
    const ResearchSubjectButton* button = FindButton(ResearchField::Combat, [](const IResearchSubject& subject) {
        return subject.CanResearch(false, true) == ResearchStatus::Allowed;
    });
    ASSERT_TRUE(button);
    IResearchSubject& subject = *button->GetSubject()->GetIResearchSubject();
    const Point centre = button->GetArea().GetCenter();
    MoveCursor(centre);
    PressButton();
    ReleaseButton();
    // The count includes commands not yet carried out, so it is 1 whether or not the purchase has
    // already reached the game.
    EXPECT_EQ(subject.GetQueuedLevelCount(true), 1) << "pending, or bought already";
    PressButton(MouseButton::Right);
    ReleaseButton(MouseButton::Right);
    // Gives the purchase and its cancelling time to be carried out, after which the count without
    // pending commands must be 0 as well.
    RunFrames(5);
    EXPECT_EQ(subject.GetQueuedLevelCount(true), 0);
    EXPECT_EQ(subject.GetQueuedLevels(), 0);
    // The right click belongs to the button and must not close the screen.
    EXPECT_TRUE(GetScreen().IsVisible());
}

TEST_F(ResearchScreenTest, ASubjectWithoutItsPrerequisitesNamesTheMissingOneAndChangesNoSum)
{
    const ResearchSubjectButton* button = FindButton(ResearchField::Combat, [](const IResearchSubject& subject) {
        return subject.CanResearch(false, true) == ResearchStatus::PrerequisitesNotMet;
    });
    ASSERT_TRUE(button);
    IResearchSubject& subject = *button->GetSubject()->GetIResearchSubject();
    Entity* missing = GetResearch().FindFirstUnmetPrerequisite(subject.GetDefinition().prerequisites);
    ASSERT_TRUE(missing);
    // No notice may stand beforehand, or the one found after the click would prove nothing.
    ASSERT_FALSE(missing->GetIResearchSubject()->HasPrerequisiteNotice());

    // The sum is compared across a click, so the game is paused: a tick in between would change
    // the sum by itself.
    GetGame().SetLocalPause(true, false);
    RunFrame();
    const std::uint32_t sum = GetGalaxy().GetCheckSum(true);
    Click(button->GetArea().GetCenter());
    EXPECT_EQ(subject.GetQueuedLevelCount(true), 0) << "nothing is sent";
    EXPECT_TRUE(missing->GetIResearchSubject()->HasPrerequisiteNotice()) << "its button shows that it is needed";
    EXPECT_EQ(GetGalaxy().GetCheckSum(true), sum) << "the notice's real time is in no sum";
    GetGame().SetLocalPause(false, false);
}

TEST_F(ResearchScreenTest, TheTreesHoldTheLocalPlayersSubjectsOfTheirFieldAndAClickOutsideCloses)
{
    // Added up over all blocks of the four trees: a subject that is missing, or shown twice, makes
    // the sum differ from the player's number of subjects.
    int shown = 0;
    for (ResearchField field :
         {ResearchField::Combat, ResearchField::NonCombat, ResearchField::Fleet, ResearchField::Artifact})
    {
        ResearchTreeContentWindow& tree = GetScreen().GetTree(field);
        for (int index = 0; index < tree.GetBlockCount(); ++index)
            shown += int(tree.GetBlock(index).GetChildren().size());
    }
    EXPECT_EQ(shown, GetResearch().GetSubjects().GetCount());

    // A read of the race's screen data marks it changed: the next draw fills the trees again, in its own course.
    ResearchSubjectBlockWindow& combat = GetScreen().GetTree(ResearchField::Combat).GetBlock(0);
    const std::size_t combatShown = combat.GetChildren().size();
    // The tree is emptied by hand, so the old count can come back only if the draw really fills it
    // again.
    combat.ClearButtons();
    GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->GetRace().data.researchScreenData.hasChanged = true;
    RunFrame();
    EXPECT_EQ(combat.GetChildren().size(), combatShown);

    // So does a change of the local player, whoever makes it.
    PlayerSystem& players = GetGalaxy().GetPlayerSystem();
    players.SetActivePlayerIndex(1);
    RunFrame();
    // Any button will do, for one subject of player 1 shows that the tree was filled anew for the
    // new local player.
    const ResearchSubjectButton* first =
        FindButton(ResearchField::Combat, [](const IResearchSubject&) { return true; });
    ASSERT_TRUE(first);
    bool isSecondPlayers = false;
    for (Entity* subject : GetResearchOfPlayer(players.FindPlayer(1))->GetSubjects())
        isSecondPlayers = isSecondPlayers || subject == first->GetSubject();
    EXPECT_TRUE(isSecondPlayers);
    // Player 0 becomes the local player again before the tabs and the closing click are tried.
    players.SetActivePlayerIndex(0);

    // A field without a tab keeps the open one, which is still Combat from the fixture.
    GetScreen().SelectFieldTab(ResearchField::Invalid);
    EXPECT_EQ(GetScreen().GetCurrentField(), ResearchField::Combat);
    GetScreen().SelectFieldTab(ResearchField::Artifact);
    EXPECT_EQ(GetScreen().GetTabWindow().GetCurrentTab(), 3);
    GetScreen().SelectFieldTab(ResearchField::Fleet);
    EXPECT_EQ(GetScreen().GetTabWindow().GetCurrentTab(), 2);

    const int tick = GetGalaxy().GetTick();
    RunFrames(5);
    EXPECT_GT(GetGalaxy().GetTick(), tick) << "the screen does not pause";
    // 20 pixels past the screen's right edge, and so outside it.
    Click({GetScreen().GetArea().right + 20, 700});
    EXPECT_FALSE(GetScreen().IsVisible());
}

TEST_F(ResearchScreenTest, AnArrowFromAPrerequisiteOutsideTheGridIsNotDrawn)
{
    // In the data, siege research needs weapons research alone and alone leads to heavy bombardment, which leads to
    // nothing: moving the two moves three arrows at most. The race's file stands for one that places them so.
    PlayerResearch& research = GetResearch();
    Entity* siege = research.FindResearchSubject(EntityDefName(u"ResearchTechCombatSiege"));
    Entity* bombardment = research.FindResearchSubject(EntityDefName(u"ResearchTechCombatHeavyBombardment"));
    ASSERT_TRUE(siege && bombardment);
    using Location = IResearchSubjectDefinition::ResearchWindowLocation;
    // The definition is constant to its users; the cast lets the test move the subject in place.
    // The change outlives the lambda, so both locations are copied first and written back at the
    // end.
    const auto locationOf = [](Entity& subject) -> Location& {
        return const_cast<Location&>(subject.GetIResearchSubject()->GetDefinition().researchWindowLocation);
    };
    const Location keptSiege = locationOf(*siege);
    const Location keptBombardment = locationOf(*bombardment);
    ResearchTreeContentWindow& tree = GetScreen().GetTree(ResearchField::Combat);
    // Moves both subjects, fills the tree again and counts the arrow quads in the second frame
    // after that. Only column and row are used, and the block stays as it is. Places outside the
    // grid are reported as errors, as the block test shows, so they are taken away here.
    const auto countArrowsWith = [&](GridPlace prerequisite, GridPlace subject) {
        locationOf(*siege).pos = {prerequisite.column, prerequisite.row};
        locationOf(*bombardment).pos = {subject.column, subject.row};
        tree.Refresh();
        RunFrame();
        devices.graphics.BeginFrame();
        RunFrame();
        TakeErrors();
        return std::ranges::count_if(GetDrawnQuads(devices.graphics.GetFrame()), [](const DrawnQuad& quad) {
            return quad.textureName.find("ResearchArrows") != std::string::npos;
        });
    };

    // Where they stand, the arrow down from siege is drawn under its button.
    const std::ptrdiff_t shown = countArrowsWith({0, 1, 1}, {0, 1, 2});
    const Rectangle& siegeButton = tree.GetBlock(0).GetButton(1, 1).GetArea();
    // The arrow starts at the button's bottom left corner and is 36 wide and 10 high.
    const Rectangle down = Rectangle::FromPositionAndSize({siegeButton.left, siegeButton.bottom}, {36, 10});
    EXPECT_TRUE(std::ranges::any_of(GetDrawnQuads(devices.graphics.GetFrame()),
                                    [&](const DrawnQuad& quad) { return quad.area == down; }));
    // Far apart in free rows, neither arrow has a kind.
    const std::ptrdiff_t apart = countArrowsWith({0, 10, 5}, {0, 16, 5});
    // Two arrows are lost: the one that leads to siege, and the one from siege to heavy
    // bombardment, whose six columns exceed the four an arrow can span.
    EXPECT_EQ(apart, shown - 2);

    // Each step has an arrow kind, but siege lies outside the grid, left, right, below and above it: no button is
    // its anchor, and no other button's either.
    struct Case
    {
        GridPlace prerequisite;
        GridPlace subject;
    };
    // The step from column -1 to column 0 would be Right1, for instance, and the one from row -1
    // to row 0 Down1. Any count above `apart` would mean an arrow hung on a cell that does not
    // exist.
    for (const Case& outside : {Case{{0, -1, 5}, {0, 0, 5}}, Case{{0, 20, 5}, {0, 21, 5}}, Case{{0, 0, 10}, {0, 1, 9}},
                                Case{{0, 9, -1}, {0, 9, 0}}})
    {
        EXPECT_EQ(countArrowsWith(outside.prerequisite, outside.subject), apart)
            << outside.prerequisite.column << " " << outside.prerequisite.row;
    }
    // Restored before the last refresh, so that the tree is filled from the old places.
    locationOf(*siege) = keptSiege;
    locationOf(*bombardment) = keptBombardment;
    tree.Refresh();
}

TEST_F(ResearchScreenTest, AHoveredSubjectsCardHangsFromTheTopAsWideAsItsRows)
{
    const ResearchSubjectButton* button =
        FindButton(ResearchField::Combat, [](const IResearchSubject&) { return true; });
    ASSERT_TRUE(button);
    MoveCursor(button->GetArea().GetCenter());
    RunFrame();
    DetailedInfoCardWindow& card = DetailedInfoCardWindow::Get();
    ASSERT_TRUE(card.IsVisible());
    // Makes sure that the card is about the hovered subject before its size is measured.
    ASSERT_EQ(card.GetSubject().GetEntity(), button->GetSubject());

    const InfoCardEnvironment environment{card.GetDef(), GetGalaxy().GetPlayerSystem()};
    InfoCardMarkupCache markup;
    // Builds the same content a second time into a layout that measures it, which gives the size
    // the card must have without fixed numbers that depend on fonts or texts.
    InfoCardLayout measure{environment, markup};
    card.BuildContent(measure);
    const Rectangle& area = card.GetContentArea();
    // Rows narrower than the definition's minWidth leave the card at that width; wider ones
    // stretch it.
    EXPECT_EQ(area.GetWidth(), std::max(card.GetDef().minWidth, measure.size.width));
    EXPECT_EQ(area.GetHeight(), measure.size.height);
    EXPECT_LE(area.right, GetScreen().GetArea().right);
}

TEST_F(ResearchScreenTest, ATreeOfAFieldThatTheRaceDoesNotNameHasNoTitle)
{
    // A race's file may name fewer fields than there are trees; the race here stands for such a file.
    auto& titles = const_cast<IPlayerDef&>(GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer()->GetRace())
                       .researchFieldTitles;
    // A copy, while `titles` refers to the race's own list, which is cut short next and restored
    // at the end.
    const auto kept = titles;
    // Keeps the titles of Combat and NonCombat. Fleet and Artifact, the tabs 2 and 3, are left
    // without one and must give an empty text rather than read past the end.
    titles.Truncate(2);
    EXPECT_FALSE(GetScreen().GetTree(ResearchField::NonCombat).GetTabButtonText().IsEmpty());
    EXPECT_TRUE(GetScreen().GetTree(ResearchField::Artifact).GetTabButtonText().IsEmpty());
    EXPECT_TRUE(GetScreen().GetTree(ResearchField::Fleet).GetTabButtonText().IsEmpty());
    // Drawing the trees must get along with the missing titles too.
    RunFrame();
    titles = kept;
}

TEST_F(ResearchScreenTest, TakesAPictureOfTheCombatTreeForTheDocs)
{
    FontSystem::Get().LoadFonts();
    // The fixture made the HUD before the fonts were loaded, so its windows are made anew. It is
    // out of the main window while they are replaced, and the screen has to be opened again
    // afterwards.
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    HUD::Get().CreateChildWindows(GetGame());
    MainWindow::Get().AddChild(HUD::Get());
    AddFinishedCombatLab();
    HUD::Get().OpenScreen(InGameScreenId::Research, ResearchField::Combat);
    RunFrames(3);
    const ResearchSubjectButton* button = FindButton(ResearchField::Combat, [](const IResearchSubject& subject) {
        return subject.CanResearch(false, true) == ResearchStatus::Allowed;
    });
    ASSERT_TRUE(button);
    // Buys a level, for which the lab was added, so that the picture shows a subject with research
    // queued.
    Click(button->GetArea().GetCenter());
    RunFrames(3);

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    // The saved picture is of this frame, drawn for it alone.
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"research-screen.bmp"));
    KeepPictureForTheDocs("research-screen.bmp");
}

} // namespace
} // namespace Velk
