/*
 * Plays a seeded game with the HUD attached and checks the empire window: how it lists, groups and
 * stacks entities, and how clicks, pins, cards and pictures follow from that. A change to the
 * selection, the pins or a setting reaches the rows when a frame rebuilds the tree, so tests run a
 * frame before they read records. Screen points come from those records or from the window's
 * definition and go back in as clicks. Settings, selection and HUD are singletons shared with the
 * fixture, which builds the HUD after the game starts and takes it down before the user interface
 * stops.
 */
#include "engine/foundation/text/Format.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/definitions/WindowDefs.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IEmpireWindowNode.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/empire/EmpireWindowRecords.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EmpireWindowInfoCard.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/EntityDisplayOrder.h"
#include "game/player/IPlayer.h"
#include "game/player/appearance/records/PlayerThemeType.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalStateSwitch.h"
#include "game/rules/records/GameEventCategory.h"
#include "game/rules/records/TutorialHighlightArea.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"
#include "game/units/squads/ISquadDefinition.h"
#include "game/view/GalaxyView.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/OverlayInterface.h"
#include "game/view/scene/CameraSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/KeptPictures.h"
#include "tests/support/ScriptedGame.h"
#include "tests/support/SquadsTest.h"
#include "tests/support/TestFiles.h"

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

// Used both to launch ships and to recognise them, so that the counts and the stacks speak of the
// same definition.
constexpr std::u16string_view lightFrigate = u"FrigateTechLight";

// Copies the pointers, so that a list can be compared whole, sorted, or kept while the window
// rebuilds its own. The entities are not copied.
std::vector<Entity*> ToVector(const EntityList& list)
{
    return {list.begin(), list.end()};
}

/// A seeded game on "Crossing" with the HUD over the galaxy view, played through the game's own user interface.
class EmpireWindowTest : public ScriptedGame
{
protected:
    /// The smallest screen that the HUD's layout is made for, unless the test asks for another.
    explicit EmpireWindowTest(Size screenSize = Size{1280, 720}, const std::function<void()>& changeData = {})
        : ScriptedGame(screenSize, changeData)
    {
        // The user interface starts before the game, and the HUD's windows are made after it, as
        // they are given the galaxy, the commands and the events of the game that runs.
        UserInterface::Get().Start(GetGame(), GetView());
        StartGame(3);
        HUD& hud = HUD::Get();
        hud.CreateChildWindows(GetGalaxy(), GetGame().GetCommands(), GetGame().GetGameEvents());
        MainWindow::Get().AddChild(hud);
        EXPECT_TRUE(GetView().LookAtHome(0));
        RunFrames(2);
    }

    ~EmpireWindowTest() override
    {
        // The HUD leaves the main window before its children are destroyed. A test that tears the
        // HUD down itself must build it again before it ends, so that this finds what it expects.
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        UserInterface::Get().Stop();
    }

    // Dereferences the HUD's child directly, so it must not be called between DestroyChildWindows
    // and CreateChildWindows.
    EmpireWindow& Window() { return *HUD::Get().GetWindow<EmpireWindow>(); }
    // Needs an active player. While a test has set the active index to -1, neither this nor Home
    // may be called.
    IPlayer& LocalPlayer() { return *GetGalaxy().GetPlayerSystem().GetActivePlayer()->GetIPlayer(); }
    Entity& Home() { return *LocalPlayer().GetHomePlanet(); }

    // An entity can have more than one record, as it can appear both as a root and as a child of
    // one. Index 0 is enough for most tests; the hover test asks the root for its children's
    // index.
    static EmpireWindowInfo& Record(Entity& entity, int index = 0)
    {
        return entity.GetIEmpireWindow()->GetRecord(index);
    }

    /// The children of the root in the current tree, row nodes included.
    const EntityList& Children(Entity& root) { return Record(root).childRows; }

    static bool IsLight(Entity& entity) { return entity.GetDefinition().GetName() == EntityDefName(lightFrigate); }

    /// Frigates of the local player at its home, launched and listed once the next tick has added them.
    void AddFrigates(int count, std::u16string_view definition)
    {
        // A failed ASSERT returns from this helper alone, and the calling test goes on. Tests that
        // depend on the number of ships therefore check it again for themselves.
        for (int made = 0; made < count; ++made)
            ASSERT_NE(PlanetCapitalShipManagement::SpawnShip(EntityDefName(definition), 0, Home(),
                                                             PlanetModuleRoleType::FrigateFactory, nullptr),
                      nullptr);
        RunFrames(2);
    }

    void AddLightFrigates(int count) { AddFrigates(count, lightFrigate); }

    /// The heads of the stacks of light frigates under the root, in display order.
    std::vector<Entity*> LightHeads(Entity& root)
    {
        std::vector<Entity*> heads;
        // Ships stacked behind another are in its stackedEntities and not among the child rows, so
        // each light frigate found here heads a stack, which may be a stack of one.
        for (Entity* child : Children(root))
            if (IsLight(*child))
                heads.push_back(child);
        return heads;
    }

    // A new game may already have such frigates at the home. Tests take this count first and
    // launch the difference, instead of assuming an empty orbit.
    int CountLightAtHome()
    {
        int count = 0;
        for (Entity* ship : LocalPlayer().GetOwnedFrigates())
            if (IsLight(*ship) && ship->GetIChild()->GetOrbitBody() == &Home())
                ++count;
        return count;
    }

    static Point Centre(const Rectangle& area) { return area.GetCenter(); }
};

TEST_F(EmpireWindowTest, ASelectedPlanetIsARootWhoseChildrenFollowInGroupsHeadedByRowNodes)
{
    // More like ships than a row holds.
    AddLightFrigates(Window().GetDef().maxRowIconCount + 3);
    // A selected planet becomes a root of the window, and the frame after it builds the rows that
    // are read below.
    Selection::Get().SelectOnly(&Home());
    RunFrame();

    ASSERT_TRUE(Window().GetRoots().Contains(&Home()));
    const EmpireWindowInfo& root = Record(Home());
    EXPECT_TRUE(root.isTopLevelRow);
    ASSERT_FALSE(root.childRows.IsEmpty());
    ASSERT_NE(root.childRows.Front()->GetIEmpireWindowNode(), nullptr) << "a row node heads the first group";

    // Between two nodes lie the children of one group, in display order, and the node holds them with their stacks.
    Entity* node = nullptr;
    // Null only until the first child has been passed; after that it is the entity to the left, or
    // the last one of the row above.
    Entity* previous = nullptr;
    EntityList expectedGroup;
    // Compares the finished group with what its node holds. Before the first node there is nothing
    // to compare, hence the test for null.
    const auto checkGroup = [&] {
        if (node)
        {
            EXPECT_EQ(ToVector(node->GetIEmpireWindowNode()->GetGroupedEntities()), ToVector(expectedGroup));
        }
    };
    // Starts at the root's own row, so the children may share that row or lie below it, but never
    // above.
    int lastRow = root.rowIndex;
    int wraps = 0;
    for (Entity* child : root.childRows)
    {
        const EmpireWindowInfo& record = Record(*child);
        EXPECT_GE(record.rowIndex, lastRow);
        lastRow = record.rowIndex;
        if (child->GetIEmpireWindowNode())
        {
            // A node ends the group before it, so that group is checked before the expectation is
            // cleared for the new one.
            checkGroup();
            node = child;
            previous = child;
            expectedGroup.Clear();
            EXPECT_EQ(record.column, 0);
            continue;
        }
        // Column 0 of a group's first row belongs to its node, so the highest column equals the
        // icon count. With a count of 8, the children there take columns 1 to 8.
        EXPECT_LE(record.column, Window().GetDef().maxRowIconCount);
        if (previous)
        {
            // A group goes on in the next row, from its first column, once a row is full.
            const EmpireWindowInfo& before = Record(*previous);
            // With a count of 8, the ninth child of a group goes to column 0 of the next row. No
            // node heads that row, so it has room for nine icons, in columns 0 to 8.
            if (record.rowIndex != before.rowIndex)
            {
                ++wraps;
                EXPECT_EQ(record.rowIndex, before.rowIndex + 1);
                EXPECT_EQ(record.column, 0);
                EXPECT_EQ(before.column, Window().GetDef().maxRowIconCount);
            }
            else
                EXPECT_EQ(record.column, before.column + 1);
            if (!previous->GetIEmpireWindowNode())
            {
                // The order is asked in reverse: the child must not come before its predecessor.
                // Equal neighbours pass, as like ships may well be.
                EXPECT_FALSE(EntityDisplayOrder()(child, previous)) << "children keep the display order";
                // A group is made of one sort group and one owner; a change of either must have
                // brought a new node between the two.
                EXPECT_EQ(child->GetIEmpireWindow()->GetSortGroup(), previous->GetIEmpireWindow()->GetSortGroup());
                EXPECT_EQ(child->GetIPlayerOwned()->GetPlayerIndex(), previous->GetIPlayerOwned()->GetPlayerIndex());
            }
        }
        previous = child;
        // The node lists a head first and then the ships stacked behind it, so the expectation is
        // built in that order.
        expectedGroup.PushBack(child);
        expectedGroup.Append(record.stackedEntities);
    }
    // No node follows the last group, so it has to be checked after the loop.
    checkGroup();
    // Makes sure that the branch for a new row has run at all. Three more ships than a row's count
    // are launched above for this reason.
    EXPECT_GT(wraps, 0);
}

TEST_F(EmpireWindowTest, SevenLikeFrigatesStackByFiveAndTheSelectedOneBecomesItsStacksHead)
{
    Settings& settings = Settings::Get();
    // Both settings are written here, so the sizes below do not depend on the defaults or on what
    // another test left.
    settings.SetBool(SettingKey::IsEmpireWindowStacked, true);
    settings.SetInt(SettingKey::MaxEmpireWindowStackSize, 5);
    const int existing = CountLightAtHome();
    // With more than seven at the start, the difference below would be negative and no launch
    // could bring the count to seven.
    ASSERT_LE(existing, 7);
    AddLightFrigates(7 - existing);
    ASSERT_EQ(CountLightAtHome(), 7);

    Selection::Get().SelectOnly(&Home());
    RunFrame();
    std::vector<Entity*> heads = LightHeads(Home());
    ASSERT_EQ(heads.size(), 2U);
    std::vector<int> stackSizes;
    for (Entity* head : heads)
        stackSizes.push_back(Record(*head).stackedEntities.GetCount() + 1);
    // Seven ships in stacks of at most five make 5 + 2. The sizes are sorted because the test does
    // not care which of the two stacks comes first.
    std::ranges::sort(stackSizes);
    EXPECT_EQ(stackSizes, (std::vector{2, 5}));

    // The full stack is the one with four ships behind its head. With a head and four others, any
    // selected member has to trade places with the head.
    Entity* fullHead = Record(*heads[0]).stackedEntities.GetCount() == 4 ? heads[0] : heads[1];
    const bool wasFolded = !Record(Home()).areChildrenVisible;
    Entity* stacked = Record(*fullHead).stackedEntities.Back();
    // Selecting a ship that is hidden in a stack brings it to the front at the next frame, since
    // otherwise the selected ship would have no icon of its own.
    Selection::Get().SelectOnly(stacked);
    RunFrame();
    EXPECT_EQ(wasFolded, !Record(Home()).areChildrenVisible);
    ASSERT_TRUE(Children(Home()).Contains(stacked)) << "the selected frigate heads its stack";
    EXPECT_FALSE(Children(Home()).Contains(fullHead));
    EXPECT_TRUE(Record(*stacked).stackedEntities.Contains(fullHead));
    // The stack still has five ships: the former head fills the place that the new one left, and
    // the new head must not be listed behind itself.
    EXPECT_EQ(Record(*stacked).stackedEntities.GetCount(), 4);
    EXPECT_FALSE(Record(*stacked).stackedEntities.Contains(stacked));
}

TEST_F(EmpireWindowTest, ACargoShipComesAfterTheShipsOfWarAndTheBuildersInTheSelection)
{
    // The trade ship is launched first and also selected first, so the expected order cannot come
    // from either sequence.
    AddFrigates(1, u"FrigateTechTradeShip");
    AddFrigates(1, u"FrigateTechConstructor");
    AddLightFrigates(1);
    // Keeps the last match in the player's list, so a ship launched here is preferred to one that
    // the game started with. The result is null if there is none.
    auto newest = [&](std::u16string_view definition) {
        Entity* found = nullptr;
        for (Entity* ship : LocalPlayer().GetOwnedFrigates())
            if (ship->GetDefinition().GetName() == EntityDefName(definition))
                found = ship;
        return found;
    };
    Entity* trader = newest(u"FrigateTechTradeShip");
    Entity* builder = newest(u"FrigateTechConstructor");
    Entity* warship = newest(lightFrigate);
    ASSERT_TRUE(trader && builder && warship);

    Selection& selection = Selection::Get();
    selection.SelectOnly(trader);
    selection.Add(*warship);
    selection.Add(*builder);
    RunFrame();
    // Added as trader, warship, builder, the selection must read warship, builder, trader: it is
    // ordered by kind of ship and not by the time of selection.
    EXPECT_EQ(ToVector(selection.GetSelectedEntities()), (std::vector{warship, builder, trader}));
}

/// A game whose bomber squads fly the combat squads' fighters.
class SharedFighterEmpireWindowTest : public EmpireWindowTest
{
protected:
    SharedFighterEmpireWindowTest()
        : EmpireWindowTest(Size{1280, 720}, [] {
              // The data has to change before it is loaded, and the base constructor already
              // starts the game. The edit is therefore passed down as a function instead of being
              // made in this class's own constructor body.
              const std::string path = "GameInfo/SquadTechBomber.entity";
              WriteWholeFile(path, Replace(ReadWholeFile(path), "fighterEntityDef \"FighterTechBomber\"\n",
                                           "fighterEntityDef \"FighterTechCombat\"\n"));
          })
    {}
};

TEST_F(SharedFighterEmpireWindowTest, SquadsStackByTheirDefinitionThoughTwoKindsFlyOneFighter)
{
    // The two numbers are positions among the squad types that the carrier offers, not identifiers
    // of squads.
    constexpr int combatType = 0;
    constexpr int bomberType = 1;
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, true);
    Entity* carrier = PlanetCapitalShipManagement::SpawnShip(EntityDefName(u"CapitalShipTechCarrier"), 0, Home(),
                                                             PlanetModuleRoleType::CapitalShipFactory, nullptr);
    ASSERT_NE(carrier, nullptr);
    // Out in space, as a squad is listed.
    auto launch = [&](int type) -> Entity& {
        Entity& squad = AttachNewSquad(GetGalaxy(), *carrier, type, 1);
        // Every fighter leaves the dock before UpdateParent is called, because the squad's parent
        // is worked out from where its fighters are. The test then expects the squads among the
        // home's children.
        for (Entity* fighter : squad.GetISquad()->GetFighters())
            fighter->GetIFighter()->SetDocked(false);
        squad.GetISquad()->UpdateParent();
        return squad;
    };
    Entity& combat = launch(combatType);
    Entity& bombers = launch(bomberType);
    Entity& moreBombers = launch(bomberType);
    // Confirms that the changed data was read: without one common fighter the test could not tell
    // stacking by definition from stacking by fighter.
    ASSERT_EQ(combat.GetISquad()->GetSquadDefinition().fighterType,
              bombers.GetISquad()->GetSquadDefinition().fighterType);
    Selection::Get().SelectOnly(&Home());
    RunFrame();

    std::vector<Entity*> heads;
    for (Entity* child : Children(Home()))
        if (child->GetISquad())
            heads.push_back(child);
    ASSERT_EQ(heads.size(), 2U) << "one stack of each definition";
    // There are exactly two heads and the combat squad must be one of them, so the other one
    // stands for the bombers.
    Entity* bomberHead = heads[0] == &combat ? heads[1] : heads[0];
    EXPECT_TRUE(Record(combat).stackedEntities.IsEmpty());
    // Either of the two bomber squads may be the head, so the test looks for the other one behind
    // it.
    EXPECT_TRUE(Record(*bomberHead).stackedEntities.Contains(bomberHead == &bombers ? &moreBombers : &bombers));
}

TEST_F(EmpireWindowTest, AClickOnAStackSelectsItWholeAndASecondClickOnALoneShipFocusesIt)
{
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, true);
    Settings::Get().SetInt(SettingKey::MaxEmpireWindowStackSize, 5);
    // Launches just enough to have three. With one at the home it adds two, and with four it adds
    // none, as the maximum keeps the count from going below zero.
    AddLightFrigates(std::max(0, 3 - CountLightAtHome()));
    Selection::Get().SelectOnly(&Home());
    RunFrame();
    std::vector<Entity*> heads = LightHeads(Home());
    ASSERT_FALSE(heads.empty());
    Entity* head = heads.front();
    const int stackSize = Record(*head).stackedEntities.GetCount() + 1;
    ASSERT_GT(stackSize, 1);

    Click(Centre(GetIconArea(Record(*head))));
    // The head and everything behind it are selected, so the count is that of the whole stack and
    // not 1.
    EXPECT_EQ(Selection::Get().GetSelectedEntities().GetCount(), stackSize);
    EXPECT_TRUE(Selection::Get().IsSelected(*head));

    // Without stacking, the icon stands for one ship. The selection goes back to the home first,
    // so that its children are listed again and the ship is not selected yet.
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, false);
    Selection::Get().SelectOnly(&Home());
    RunFrame();
    ASSERT_TRUE(Children(Home()).Contains(head));
    // Read after the rebuild, as the icon may have moved. The point is kept because both clicks
    // have to land on the same icon.
    const Point icon = Centre(GetIconArea(Record(*head)));
    Click(icon);
    ASSERT_EQ(Selection::Get().GetSelectedEntities().GetCount(), 1);
    // Measures to the position that the camera is heading for, not to where it is, so the result
    // can be read right after a click without waiting for the flight.
    const auto distanceToShip = [head] {
        return GalaxyPosition::GetVectorTo(CameraSystem::Get().GetController().GetTargetBasis().position,
                                           head->GetISpatial()->GetBasis().position)
            .GetLength();
    };
    // The first click selects the ship but leaves the camera's target alone. This also shows that
    // the target was not already on the ship.
    EXPECT_GT(distanceToShip(), 1.0f);
    Click(icon);
    EXPECT_LT(distanceToShip(), 1.0f) << "a click on the one selected entity focuses the camera on it";
}

TEST_F(EmpireWindowTest, AClickOnARootsToggleFoldsItFromTheNextBuild)
{
    Selection::Get().SelectOnly(&Home());
    RunFrame();
    ASSERT_TRUE(Record(Home()).areChildrenVisible);
    ASSERT_FALSE(Children(Home()).IsEmpty());

    Click(Centre(GetToggleArea(Record(Home()))));
    EXPECT_FALSE(Record(Home()).areChildrenVisible);
    // A folded root keeps its own row but holds no child rows, rather than keeping them hidden.
    EXPECT_TRUE(Children(Home()).IsEmpty());
    EXPECT_EQ(Selection::Get().GetSelectedEntities().GetCount(), 1) << "the toggle's click is not the icon's";
}

TEST_F(EmpireWindowTest, RowsOfNoHeightOrOfNoScrollUnitsHaveNoPlaceOnTheScreen)
{
    // The pin keeps the home listed when nothing is selected, so that there is a row to click in
    // each of the rounds below.
    Window().SetIsPinned(Home(), true);
    Selection::Get().SelectOnly(nullptr);
    RunFrame();
    // Taken while the layout still has its normal heights. The same point is clicked again later,
    // when the row must no longer be found there.
    const Point icon = Centre(GetIconArea(Record(Home())));
    Click(icon);
    ASSERT_TRUE(Selection::Get().IsSelected(Home())) << "the pinned home's row";

    const std::string file = "Window/EmpireWindow.window";
    // The text as it was is the source of each round, so only one of the two heights is zero at a
    // time, and it is also what restores the file at the end.
    const std::string written = ReadWholeFile(file);
    for (const std::string_view label : {"rowHeight 20", "rowScrollBarUnitHeight 10"})
    {
        SCOPED_TRACE(label);
        // Cuts the label at its space: "rowHeight 20" gives "rowHeight", and the line is written
        // back as "rowHeight 0".
        const std::string_view name = label.substr(0, label.find(' '));
        WriteWholeFile(file, Replace(written, label, std::string(name) + " 0"));
        WindowDefs::Get().ReloadWindowDef(u"EmpireWindow");
        // Clears the selection that the first click made, since the check below must not see a
        // leftover.
        Selection::Get().SelectOnly(nullptr);
        RunFrame();
        Click(icon);
        EXPECT_FALSE(Selection::Get().IsSelected(Home()));
    }
    // The definition is shared by the whole program, so the file and the loaded definition are
    // both put back for the tests that follow.
    WriteWholeFile(file, written);
    WindowDefs::Get().ReloadWindowDef(u"EmpireWindow");
}

TEST_F(EmpireWindowTest, TenRowsOfTwentyPixelsInABarOf120GiveAMaximumOf100AndAPageOf60)
{
    // Five folded planets give ten rows: each its own and a blank one after it.
    int pinned = 0;
    // Goes through all planets but pins the first five. Should the galaxy have fewer, the
    // assertion after it stops the test.
    for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
        if (pinned < 5)
        {
            Window().SetIsPinned(*planet, true);
            ++pinned;
        }
    ASSERT_EQ(pinned, 5);
    Window().RequestCollapseAll();
    RunFrame();
    const EmpireWindowDef& def = Window().GetDef();
    ASSERT_EQ(def.rowHeight, 20);
    ASSERT_EQ(def.rowScrollBarUnitHeight, 10);
    // The bar begins at its offset from the top and ends at the bottom of the HUD, so this height
    // leaves it exactly 120 pixels.
    HUD::Get().SetArea({0, 0, 1280, def.scrollBarOffsetFromTop + 120});
    RunFrame();

    const ScrollBar& bar = Window().GetScrollBar();
    EXPECT_EQ(bar.GetArea().GetHeight(), 120);
    // The bar counts in units of 10 for each row: ten rows make 100. In 120 pixels there is room
    // for 120 / 20 = 6 rows, which makes a page of 60.
    EXPECT_EQ(bar.GetMaximum(), 100);
    EXPECT_EQ(bar.GetPage(), 60);
    EXPECT_TRUE(bar.IsVisible());

    // The wheel scrolls over the icons and not to the right of them.
    const Entity* first = Window().GetRoots().Front();
    const Point icon = Centre(GetIconArea(Record(const_cast<Entity&>(*first))));
    // The same height as the icon but far to its right, so only the horizontal place decides who
    // gets the wheel.
    MoveCursor({700, icon.y});
    TurnWheel(-1.0f);
    EXPECT_EQ(bar.GetPosition(), 0);
    MoveCursor(icon);
    TurnWheel(-1.0f);
    // There are 100 - 60 = 40 units left to scroll, so a turn over the icons has somewhere to go.
    EXPECT_GT(bar.GetPosition(), 0);
}

TEST_F(EmpireWindowTest, TheColumnStopsAboveTheGameEventLineWhereTheBottomBarReachesUnderIt)
{
    const int barWidth = HUD::Get().GetWindow<BottomWindow>()->GetArea().GetWidth();
    const int width = Window().GetDef().width;
    // The bar's left edge one pixel right of the column, and then on its edge.
    const int clearing = 2 * (width + 1) + barWidth;
    // The bar lies in the middle, so its left edge is (clearing - barWidth) / 2 = width + 1. For a
    // column of 200 and a bar of 800 that is a HUD of 1202 and an edge at 201.
    HUD::Get().SetArea({0, 0, clearing, 720});
    EXPECT_EQ(Window().GetArea().bottom, 720);

    // Two pixels less move the centred bar by one, to the column's edge itself. In the example
    // that is a HUD of 1200 and an edge at 200, which already counts as reaching under the column.
    HUD::Get().SetArea({0, 0, clearing - 2, 720});
    ASSERT_EQ(HUD::Get().GetWindow<BottomWindow>()->GetArea().left, width);
    // The event window is asked with the same rectangle that the HUD was given, so the expected
    // value follows the data instead of a fixed number.
    EXPECT_EQ(Window().GetArea().bottom,
              HUD::Get().GetWindow<GameEventWindow>()->CalcFloatingArea({0, 0, clearing - 2, 720}).top);
}

TEST_F(EmpireWindowTest, TheTutorialFindsOneAreaForEachKindOfTheTableAndNoneForAnother)
{
    const HUD& hud = HUD::Get();
    // The area of kind 0 takes its height from the window but its width from the definition, so it
    // need not equal the window's own rectangle.
    const Rectangle& column = Window().GetArea();
    // By the scripts' numbers of the kinds.
    const std::vector<std::pair<int, Rectangle>> kinds = {
        {0, {column.left, column.top, column.left + Window().GetDef().width, column.bottom}},
        {1, hud.GetWindow<BottomWindow>()->GetGridWindow().GetArea()},
        {2, hud.GetWindow<TopWindow>()->GetResourceSummariesArea()},
        {3, hud.GetWindow<TopWindow>()->GetResearchButtonArea()},
        {4, hud.GetWindow<TopWindow>()->GetShipSlotSummaryArea()},
        {5, hud.GetWindow<TopWindow>()->GetCapitalShipSlotSummaryArea()},
        {6, hud.GetWindow<BottomWindow>()->GetScuttleButton().GetArea()},
        {7, Window().GetDef().optionsWindowDef.toggleIsPinnedButton.GetArea()},
        {8, Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea()},
        {9, hud.GetWindow<BottomWindow>()->GetGameEventButtonsArea()},
        {10, hud.GetWindow<BottomWindow>()->GetGameEventButton(GameEventCategory::Production).GetArea()},
    };
    for (const auto& [kind, area] : kinds)
    {
        const auto found = Window().GetTutorialHighlightAreas(TutorialHighlightArea(kind));
        ASSERT_EQ(found.GetCount(), 1) << kind;
        EXPECT_EQ(found[0], area) << kind;
        // An empty rectangle would also equal an empty expectation, so the width shows that the
        // area is a real one.
        EXPECT_GT(area.GetWidth(), 0) << kind;
    }
    // 11 is the first number after the table. It and the value for no area must give an empty
    // result instead of some default place.
    EXPECT_EQ(Window().GetTutorialHighlightAreas(TutorialHighlightArea(11)).GetCount(), 0);
    EXPECT_EQ(Window().GetTutorialHighlightAreas(TutorialHighlightArea::None).GetCount(), 0);
}

TEST_F(EmpireWindowTest, PinsSurviveASaveAndALoadAndASynchronisationSnapshotHoldsNone)
{
    std::vector<Entity*> planets;
    for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
        if (planets.size() < 3)
            planets.push_back(planet);
    ASSERT_EQ(planets.size(), 3U);
    // Ids are noted instead of pointers, as loading the game brings its entities anew and the old
    // pointers may no longer be followed.
    std::vector<int> ids;
    for (Entity* planet : planets)
    {
        Window().SetIsPinned(*planet, true);
        ids.push_back(planet->GetID());
    }

    // Describes the HUD through the same function that the archives use, so the number written for
    // the list can be read from the text.
    const ArchiveSubject hud([](Fields& fields) { HUD::Get().Describe(fields); });
    EXPECT_NE(WriteToText(hud).find("\tpinnedEntities 3\n"), std::string::npos);
    {
        // The pins are left out for as long as this object lives. The inner scope ends it before
        // the game is saved below; inside the scope the save would hold no pins either.
        const LocalStateLeftOut snapshot;
        EXPECT_NE(WriteToText(hud).find("\tpinnedEntities 0\n"), std::string::npos);
    }

    ASSERT_TRUE(GetGame().GetSaves().SaveGame(SavedGameKind::SaveSinglePlayer, u"Pins", false));
    // With all pins gone before the load, those found afterwards can only come from the saved
    // game.
    Window().UnpinAll();
    ASSERT_TRUE(Window().GetPinnedEntities().IsEmpty());
    ASSERT_TRUE(LoadSavedGame(u"Pins"));

    std::vector<int> loaded;
    for (Entity* entity : Window().GetPinnedEntities())
    {
        ASSERT_NE(entity, nullptr);
        // A pin is kept twice, in the window's list and as a flag on the entity, and both have to
        // be back after the load.
        EXPECT_TRUE(entity->GetIEmpireWindow()->IsPinned());
        loaded.push_back(entity->GetID());
    }
    // Compares the sequence as well: the pins return in the order in which they were set.
    EXPECT_EQ(loaded, ids);
}

TEST_F(EmpireWindowTest, RestoringDropsWhatTheLoadCouldNotResolveOrListedTwice)
{
    // Four entries: the planet, an id that is not registered, the planet once more, and -1. One
    // valid entry must be left of them.
    Entity* planet = GetGalaxy().GetEntities(EntityType::Planet).Front();
    const std::string file = "\tpinnedEntities 4\n\t\tid " + std::to_string(planet->GetID()) + "\n\t\tid 999999\n" +
                             "\t\tid " + std::to_string(planet->GetID()) + "\n\t\tid -1\n";
    {
        // Reading notes the ids, and ResolveFixups turns them into entities through this map. It
        // knows just the one planet, and it has to exist before the text is read.
        UIDMap identifiers;
        identifiers.Register(*planet, planet->GetID());
        ASSERT_TRUE(
            ReadFromText("empireWindow\n" + file, ArchiveSubject([](Fields& fields) { HUD::Get().Describe(fields); })));
        identifiers.ResolveFixups();
    }
    // Called after the ids are resolved, as it drops the entries that found no entity and the
    // repeated one, and sets the flag on what is left.
    Window().RestorePinnedFlags();
    EXPECT_EQ(ToVector(Window().GetPinnedEntities()), std::vector<Entity*>{planet});
    EXPECT_TRUE(planet->GetIEmpireWindow()->IsPinned());

    // Unpinning must clear the list and the flag on the entity alike.
    Window().UnpinAll();
    EXPECT_TRUE(Window().GetPinnedEntities().IsEmpty());
    EXPECT_FALSE(planet->GetIEmpireWindow()->IsPinned());
}

TEST_F(EmpireWindowTest, ThePinToggleUnpinsOnlyWhenEverySelectedEntityIsPinned)
{
    AddLightFrigates(3);
    std::vector<Entity*> ships;
    for (Entity* ship : LocalPlayer().GetOwnedFrigates())
        if (ships.size() < 3)
            ships.push_back(ship);
    ASSERT_EQ(ships.size(), 3U);
    for (Entity* ship : ships)
        Selection::Get().Add(*ship);
    // Two of the three are pinned, so the selection is mixed. The first toggle has to pin the
    // third ship, not reverse each one.
    Window().SetIsPinned(*ships[0], true);
    Window().SetIsPinned(*ships[1], true);

    ASSERT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::ToggleIsPinned, false));
    for (Entity* ship : ships)
        EXPECT_TRUE(ship->GetIEmpireWindow()->IsPinned());
    EXPECT_EQ(Window().GetPinnedEntities().GetCount(), 3);

    // Now all three are pinned, and the same action takes the other way.
    ASSERT_TRUE(UserInterface::Get().PerformUserInputAction(UserInputID::ToggleIsPinned, false));
    EXPECT_TRUE(Window().GetPinnedEntities().IsEmpty());
    EXPECT_TRUE(Selection::Get().GetSelectedEntities().IsEmpty()) << "unpinned, they leave the selection";
}

TEST_F(EmpireWindowTest, TheSelectionMenuStaysOpenAfterTheClickThatOpenedItAndClosesOnTheNextClickOutside)
{
    const Rectangle menuButton = Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea();
    ASSERT_GT(menuButton.GetWidth(), 0);
    // A reference, so that the checks before and after the click read the current flags and not a
    // copy.
    const auto& tutorialFlags = GetGalaxy().GetTutorial().GetEvents().eventFlags;
    ASSERT_FALSE(tutorialFlags[GalaxyTutorialEventKind::SearchMenuToggled]);
    Click(Centre(menuButton));
    ASSERT_TRUE(Window().IsSelectionWindowOpen());
    EXPECT_TRUE(tutorialFlags[GalaxyTutorialEventKind::SearchMenuToggled]) << "the tutorial hears of the menu";

    // A point outside the menu. The click that opened the menu must not count as such a click
    // itself, or the menu would have closed at once.
    Click({600, 300});
    EXPECT_FALSE(Window().IsSelectionWindowOpen());

    // A hot-key button closes the menu even when its group is empty.
    Click(Centre(menuButton));
    ASSERT_TRUE(Window().IsSelectionWindowOpen());
    const EmpireWindowHotKeyButton& groupFive = Window().GetDef().selectionWindowDef.hotKeyButtons[5];
    // Makes sure that group 5 has nothing to select, so the menu's closing cannot be a side effect
    // of a changed selection.
    ASSERT_TRUE(UserInterface::Get().GetHotKeyGroups().GetGroup(5).IsEmpty());
    Click(Centre(groupFive.GetArea()));
    EXPECT_FALSE(Window().IsSelectionWindowOpen());
}

TEST_F(EmpireWindowTest, TheSelectionMenuSelectsTheScoutsAndAHotKeyGroup)
{
    // One ship that is no scout, so that a button which selected all frigates would fail the
    // comparison.
    AddLightFrigates(1);
    AddFrigates(2, u"FrigateTechScout");
    const EmpireWindowSelectionWindowDef& menu = Window().GetDef().selectionWindowDef;
    const Rectangle menuButton = Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea();
    std::vector<Entity*> scouts;
    for (Entity* frigate : LocalPlayer().GetOwnedFrigates())
        if (frigate->GetDefinition().GetName() == EntityDefName(u"FrigateTechScout"))
            scouts.push_back(frigate);
    ASSERT_EQ(scouts.size(), 2U);

    Click(Centre(menuButton));
    Click(Centre(menu.selectionButtons[int(EmpireWindowSelectionKind::OwnedScoutShips)].GetArea()));
    std::vector<Entity*> selected = ToVector(Selection::Get().GetSelectedEntities());
    // Both lists are sorted by address, as the order of the selection does not matter here; after
    // that they are equal only if they hold the same ships.
    std::ranges::sort(selected);
    std::ranges::sort(scouts);
    EXPECT_EQ(selected, scouts) << "only the scouts";
    EXPECT_FALSE(Window().IsSelectionWindowOpen());

    Selection::Get().SelectOnly(&Home());
    UserInterface::Get().AssignHotKeyGroup(2);
    // The selection is emptied after the group is assigned, so that the home can only come back
    // through the button.
    Selection::Get().SelectOnly(nullptr);
    Click(Centre(menuButton));
    Click(Centre(menu.hotKeyButtons[2].GetArea()));
    EXPECT_EQ(ToVector(Selection::Get().GetSelectedEntities()), std::vector<Entity*>{&Home()});
}

TEST_F(EmpireWindowTest, EscapeEndsATargetingModeBeforeItClosesTheSelectionMenu)
{
    Click(Centre(Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea()));
    ASSERT_TRUE(Window().IsSelectionWindowOpen());
    // Both things that Escape can end are now active at the same time, which shows the order
    // between them.
    UserInterface::Get().SetMode(TargetingMode::Move);

    TapKey(Key::Escape);
    EXPECT_EQ(UserInterface::Get().GetMode(), TargetingMode::NoTargeting);
    // The first press is used up by the targeting mode, so the menu has to wait for the second.
    EXPECT_TRUE(Window().IsSelectionWindowOpen());
    TapKey(Key::Escape);
    EXPECT_FALSE(Window().IsSelectionWindowOpen());
}

TEST_F(EmpireWindowTest, TheRightButtonOnThePinButtonSelectsWhatIsPinnedAndTheLeftPinsTheSelection)
{
    const Rectangle pinButton = Window().GetDef().optionsWindowDef.toggleIsPinnedButton.GetArea();
    std::vector<Entity*> planets;
    for (Entity* planet : GetGalaxy().GetEntities(EntityType::Planet))
        if (planets.size() < 2)
            planets.push_back(planet);
    for (Entity* planet : planets)
        Window().SetIsPinned(*planet, true);

    Click(Centre(pinButton), MouseButton::Right);
    // The count is compared along with the membership, so nothing besides the pinned planets may
    // be selected.
    EXPECT_EQ(ToVector(Selection::Get().GetSelectedEntities()).size(), planets.size());
    for (Entity* planet : planets)
        EXPECT_TRUE(Selection::Get().IsSelected(*planet));

    Selection::Get().SelectOnly(&Home());
    Click(Centre(pinButton));
    EXPECT_TRUE(Home().GetIEmpireWindow()->IsPinned());
}

TEST_F(EmpireWindowTest, WithoutAnActivePlayerTheWindowsButtonsDoNothing)
{
    const bool stacked = Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked);

    // An index of -1 leaves the galaxy without an active player. The checks up to the line that
    // sets 0 again use neither LocalPlayer nor Home.
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(-1);
    Click(Centre(Window().GetDef().optionsWindowDef.toggleIsStackedButton.GetArea()));
    EXPECT_EQ(Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked), stacked);
    Click(Centre(Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea()));
    EXPECT_FALSE(Window().IsSelectionWindowOpen());
    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(0);
}

TEST_F(EmpireWindowTest, AColonisedPlanetAndNewShipsArePinnedWhileTheSettingsOfTheirKindsAskForIt)
{
    Settings& settings = Settings::Get();
    PlanetNotices& notices = GetGalaxy().GetPlanetSystem().GetNotices();
    settings.SetBool(SettingKey::AutoPinPlanets, false);
    // The setting is read at the moment of the call: the same planet is refused first and pinned
    // after the setting has changed.
    notices.PinIfAutoPinned(Home());
    EXPECT_FALSE(Home().GetIEmpireWindow()->IsPinned());
    settings.SetBool(SettingKey::AutoPinPlanets, true);
    notices.PinIfAutoPinned(Home());
    EXPECT_TRUE(Home().GetIEmpireWindow()->IsPinned());

    settings.SetBool(SettingKey::AutoPinFrigates, false);
    AddLightFrigates(1);
    // The one pin is the home's. The frigate was launched while its setting was off and got none.
    EXPECT_EQ(Window().GetPinnedEntities().GetCount(), 1);
    settings.SetBool(SettingKey::AutoPinFrigates, true);
    AddLightFrigates(2);
    // The home and the two new ships make three. Turning the setting on does not reach back to the
    // frigate launched before.
    EXPECT_EQ(Window().GetPinnedEntities().GetCount(), 3) << "the two launched while frigates are pinned";
    for (Entity* entity : Window().GetPinnedEntities())
        EXPECT_TRUE(entity == &Home() || IsLight(*entity));
}

TEST_F(EmpireWindowTest, TheStackButtonFlipsStackingBackAndForth)
{
    const Rectangle stackButton = Window().GetDef().optionsWindowDef.toggleIsStackedButton.GetArea();
    // Starts from whatever the setting is, so the test holds for either default and leaves the
    // setting as it found it.
    const bool first = Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked);
    Click(Centre(stackButton));
    EXPECT_NE(Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked), first);
    Click(Centre(stackButton));
    EXPECT_EQ(Settings::Get().GetBool(SettingKey::IsEmpireWindowStacked), first);
}

/// The card that the cursor's rest shows now, entry by entry.
std::vector<std::string> ReadCard()
{
    // Writes an entry as its id followed by each value in brackets, such as "id [value]", so that
    // a card can be compared as plain text. Values keep their order.
    std::vector<std::string> lines;
    for (const InfoCardTranscript::Entry& entry : DetailedInfoCardWindow::Get().Transcribe().entries)
    {
        std::string line = ToUtf8(entry.id);
        for (const DynamicString& value : entry.values)
            line += " [" + ToUtf8(value) + "]";
        // A gap is written as the word alone, whatever id or values its entry holds.
        lines.push_back(entry.kind == InfoCardTranscript::EntryKind::Gap ? "gap" : line);
    }
    return lines;
}

std::string Text(StringView stringId)
{
    return ToUtf8(StringSystem::Get().GetString(stringId));
}

TEST_F(EmpireWindowTest, TheStackButtonsCardReadsTheSettingAsItIsBuilt)
{
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, false);
    const Rectangle stackButton = Window().GetDef().optionsWindowDef.toggleIsStackedButton.GetArea();
    MoveCursor(Centre(stackButton));
    const std::vector<std::string> before = ReadCard();
    ASSERT_GE(before.size(), 4U);
    // A heading holds the finished text as its id, so it is compared with the looked-up string.
    // The status entry below keeps the string's id and carries the text as a value.
    EXPECT_EQ(before[0], Text(u"IDSEmpireWindowInfoCardIsStackedButtonName"));
    EXPECT_EQ(before[1],
              "IDSEmpireWindowInfoCardIsStackedStatus [" + Text(u"IDSEmpireWindowInfoCardIsStackedFalse") + "]");
    EXPECT_EQ(before[2], "gap");
    EXPECT_EQ(before[3], Text(u"IDSEmpireWindowInfoCardIsStackedButtonDesc"));

    Click(Centre(stackButton));
    // The cursor has not moved since the click, so the changed status shows that the card takes
    // the setting anew when it is read.
    EXPECT_EQ(ReadCard()[1],
              "IDSEmpireWindowInfoCardIsStackedStatus [" + Text(u"IDSEmpireWindowInfoCardIsStackedTrue") + "]");
}

TEST_F(EmpireWindowTest, AnEmptyGroupsCardSaysSoAndAGroupsCardListsItsEntities)
{
    const Rectangle menuButton = Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea();
    Click(Centre(menuButton));
    const EmpireWindowSelectionWindowDef& menu = Window().GetDef().selectionWindowDef;
    MoveCursor(Centre(menu.hotKeyButtons[4].GetArea()));
    // The text is formatted with the group's number, 4, the same as the index of the button under
    // the cursor.
    const std::string empty =
        ToUtf8(Format(StringSystem::Get().GetString(u"IDSEmpireWindowInfoCardHotKeyButtonNoEntities"), 4));
    // The whole card is compared, so an empty group shows its heading and this sentence and
    // nothing more.
    EXPECT_EQ(
        ReadCard(),
        (std::vector<std::string>{
            ToUtf8(Format(StringSystem::Get().GetString(u"IDSEmpireWindowInfoCardHotKeyButtonFormat"), 4)), empty}));

    Selection::Get().SelectOnly(&Home());
    // The selection becomes group 3, so the card of its button has an entity to list.
    UserInterface::Get().AssignHotKeyGroup(3);
    MoveCursor(Centre(menu.hotKeyButtons[3].GetArea()));
    const std::vector<std::string> group = ReadCard();
    ASSERT_GE(group.size(), 2U);
    EXPECT_NE(group[1], empty);
}

TEST_F(EmpireWindowTest, ASelectionButtonWithNothingToSelectSaysSoInTheSubValueColour)
{
    const Rectangle menuButton = Window().GetDef().optionsWindowDef.toggleSelectionMenuButton.GetArea();
    Click(Centre(menuButton));
    // The test needs a kind without any entities; a start that brought a capital ship would make
    // the card show something else.
    ASSERT_TRUE(CollectEntitiesForSelectionKind(GetGalaxy(), EmpireWindowSelectionKind::OwnedCapitalShips).IsEmpty());
    const EmpireWindowSelectionWindowDef& menu = Window().GetDef().selectionWindowDef;
    MoveCursor(Centre(menu.selectionButtons[int(EmpireWindowSelectionKind::OwnedCapitalShips)].GetArea()));

    const InfoCardTranscript card = DetailedInfoCardWindow::Get().Transcribe();
    ASSERT_GE(card.entries.size(), 4U);
    EXPECT_EQ(ToUtf8(card.entries[0].id), Text(u"IDSEmpireWindowSelectionButtonOwnedCapitalShips"));
    EXPECT_EQ(ToUtf8(card.entries[1].id), Text(u"IDSEmpireWindowSelectionButtonDescOwnedCapitalShips"));
    EXPECT_EQ(card.entries[2].kind, InfoCardTranscript::EntryKind::Gap);
    EXPECT_EQ(ToUtf8(card.entries[3].id), Text(u"IDSEmpireWindowInfoCardSelectEntitiesButtonNoEntities"));
    // A transcript is read without drawing, so only the hue tells.
    EXPECT_EQ(card.entries[3].colour.WithAlpha(1.0f), HUDColor::Get().subValue.WithAlpha(1.0f));
    // If the two colours were the same, the comparison before this could not tell which of them
    // the card had used.
    EXPECT_NE(HUDColor::Get().subValue.WithAlpha(1.0f), HUDColor::Get().highlight.WithAlpha(1.0f));
}

TEST_F(EmpireWindowTest, AFoldedRootsToggleCardShowsItFoldedUnderTheOffBrush)
{
    Selection::Get().SelectOnly(&Home());
    RunFrame();
    // Folds the root through its own toggle, which also leaves the cursor on that button.
    Click(Centre(GetToggleArea(Record(Home()))));
    ASSERT_FALSE(Record(Home()).areChildrenVisible);
    // One pixel beside the place of the click, still on the toggle, so that the cursor really
    // moves and the card is asked for in the folded state.
    MoveCursor(Centre(GetToggleArea(Record(Home()))) + Point{1, 0});

    EXPECT_EQ(HUD::Get().GetWindow<EmpireWindowInfoCard>()->GetKind(), EmpireWindowInfoCardKind::ToggleShowChildren);
    // The card borrows the brush from the window's definition, so the same object is expected, not
    // just an equal one.
    EXPECT_EQ(HUD::Get().GetWindow<EmpireWindowInfoCard>()->GetIcon(),
              Window().GetDef().toggleButtonIconOff.GetBrush());
    const std::vector<std::string> card = ReadCard();
    ASSERT_GE(card.size(), 2U);
    EXPECT_EQ(card[1], "IDSEmpireWindowInfoCardShowChildrenStatus [" +
                           Text(u"IDSEmpireWindowInfoCardAreChildrenVisibleFalse") + "]");
}

TEST_F(EmpireWindowTest, AnEmpireWindowHoveredAllOverEachTickLeavesTheGameAsAGameWithoutOne)
{
    const std::vector<int> checkedTicks = {100, 200, 300};

    // Stacked, pinned and selected, the home gives the window plenty to build and to hover over
    // during the run.
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, true);
    Window().SetIsPinned(Home(), true);
    Selection::Get().SelectOnly(&Home());
    int hovers = 0;
    // Runs inside the frames of the first game. It asks for every root's icon, toggle and
    // children, which reaches the code that builds cards and reads the entities.
    const auto hoverEverything = [&] {
        for (Entity* root : Window().GetRoots())
        {
            const EmpireWindowInfo& record = Record(*root);
            // The children are drawn at the places in the record that belongs to this root, so
            // their areas must be read with its index and not with 0.
            const int childIndex = root->GetIEmpireWindow()->GetChildRecordIndex();
            std::vector<Point> points = {Centre(GetIconArea(record)), Centre(GetToggleArea(record))};
            for (Entity* child : record.childRows)
                points.push_back(Centre(GetIconArea(Record(*child, childIndex))));
            for (const Point point : points)
            {
                // Goes through the main window as a real cursor query would, so it reaches
                // whatever window lies at that point.
                MainWindow::Get().DispatchInput(WindowInput::CursorQuery(point));
                ++hovers;
            }
        }
    };
    std::vector<std::uint32_t> withWindow;
    for (const int tick : checkedTicks)
        withWindow.push_back(RunFramesUntilTick(tick, hoverEverything));
    // More queries than the last tick's number, 300, so the hovering cannot have quietly been left
    // out of most of the run.
    ASSERT_GT(hovers, checkedTicks.back());

    // The second run has no HUD children at all and nothing selected, and then starts a game with
    // the same argument as the fixture does.
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    Selection::Get().SelectOnly(nullptr);
    GetGame().EndGame(false);
    StartGame(3);
    std::vector<std::uint32_t> without;
    for (const int tick : checkedTicks)
        without.push_back(RunFramesUntilTick(tick, [] {}));
    // One value for each of the three ticks is compared, so a difference also shows by its place
    // roughly when the two games parted.
    EXPECT_EQ(withWindow, without);
    // The fixture takes down the windows again.
    HUD::Get().CreateChildWindows(GetGalaxy(), GetGame().GetCommands(), GetGame().GetGameEvents());
    MainWindow::Get().AddChild(HUD::Get());
}

TEST_F(EmpireWindowTest, TakesAPictureOfTheHUDAtTick20000WithTheHomeOnItsFrigatePageForTheDocs)
{
    // The data's fonts, so that every text is drawn; the HUD is made again, for its texts keep the sizes that they
    // were first measured in.
    FontSystem::Get().LoadFonts();
    MainWindow::Get().RemoveChild(HUD::Get());
    HUD::Get().DestroyChildWindows();
    HUD::Get().CreateChildWindows(GetGalaxy(), GetGame().GetCommands(), GetGame().GetGameEvents());
    MainWindow::Get().AddChild(HUD::Get());
    Settings::Get().SetBool(SettingKey::IsEmpireWindowStacked, true);
    // The computer players' first twenty thousand ticks, undrawn.
    constexpr int pictureTick = 20000;
    // Only Update is called, which moves the game on without rendering; each turn of the loop may
    // advance the clock by any amount, as long as it reaches the tick.
    while (GameClock::Get().GetTick() < pictureTick)
        GetGame().Update();
    // Launched after the long run, so that these ships are certain to be there for the picture,
    // whatever became of the earlier ones.
    AddLightFrigates(9);
    AddFrigates(2, u"FrigateTechScout");
    LocalPlayer().SetName(u"Admiral Okoye"); // as the user's profile names a player, which the top bar's cap shows
    Selection::Get().SelectOnly(&Home());
    HUD::Get().OnSelectionChanged();
    Window().SetIsPinned(Home(), true);
    // The home seen across its star's plane, as the game's pictures show it, with the HUD's pieces of the icons.
    GetView().SetIconPieces(&HUD::Get().GetIconPieces());
    ASSERT_TRUE(GetView().LookAcross(Home(), 24000.0f));
    RunFrames(3);

    // The first frigate page, with the card of the first frigate under the cursor, and every bar asked for.
    const UserInputGrid& grid = HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid();
    // The second slot in the first column opens the frigate page. The assertion after it checks
    // that the page has turned before the cursor asks for a card.
    Click(grid.GetSlot(Point{0, 1}).area.GetCenter());
    ASSERT_EQ(grid.GetSlot(Point{0, 0}).leftClickAction, UserInputID::BuildFrigate0);
    // The bars are shown while the key is down, so it stays pressed across the rendering and is
    // released after the picture is saved.
    PressKey(Key::H);
    MoveCursor(grid.GetSlot(Point{0, 0}).area.GetCenter());
    RunFrames(3);
    ASSERT_TRUE(DetailedInfoCardWindow::Get().IsVisible());
    ASSERT_TRUE(UserInterface::Get().IsInputHeld(OverlayInput::ShowAllBars));

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    ASSERT_NE(graphics, nullptr);
    graphics->BeginFrame();
    GetGame().Render(false);
    ASSERT_TRUE(graphics->SaveScreenshot(u"hud.bmp"));
    KeepPictureForTheDocs("hud.bmp");
    ReleaseKey(Key::H);
    // The view holds a pointer to pieces that belong to the HUD, so it is taken back before the
    // fixture destroys the HUD's windows.
    GetView().SetIconPieces(nullptr);

    // The sub-selected home's frame brackets the planet as it lies on the screen: brackets at its corners, with no line
    // along its edges, and the emblem in its strip above the planet's middle.
    const Rectangle& planet =
        Home().GetIRender()->GetVisibility(CameraSystem::Get().GetCameraInfo().GetIndex()).iconRect;
    // Paints the frame that was recorded above into a bitmap, so single pixels can be checked.
    const Bitmap picture = devices.graphics.Paint();
    ASSERT_TRUE((Rectangle{0, 0, 1280, 720}).Contains(planet.GetTopLeft())) << "the planet's top left is on the screen";
    // Adds up the distances of the three colour channels. From (10, 20, 30) to (15, 18, 40) it is
    // 5 + 2 + 10 = 17; alpha is not compared.
    const auto difference = [&](Point at, Point from) {
        const Pixel a = picture.At(at.x, at.y);
        const Pixel b = picture.At(from.x, from.y);
        return std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue);
    };
    const Point corner = {planet.left + 3, planet.top + 2};
    EXPECT_GT(picture.At(corner.x, corner.y).green, 200) << "a bracket in the corner";
    EXPECT_GT(picture.At(corner.x, corner.y).blue, 200);
    // Compares a point just inside the top edge, 30 pixels from the corner, with one 8 pixels
    // higher, outside the frame. A line along the edge would make them differ strongly.
    EXPECT_LT(difference({planet.left + 30, planet.top + 2}, {planet.left + 30, planet.top - 6}), 60)
        << "no arm along the edge";
}

/// A window too narrow for the top bar's caps, so the bar runs over the empire window's column.
class EmpireWindowInASmallWindowTest : public EmpireWindowTest
{
protected:
    EmpireWindowInASmallWindowTest() : EmpireWindowTest(Size{640, 360}) {}

    // Renders without running a frame, so two calls in a row show the same state of the game. The
    // bitmap is returned by value and stays as it is when the next frame is painted.
    Bitmap PaintFrame()
    {
        GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
        graphics->BeginFrame();
        GetGame().Render(false);
        return devices.graphics.Paint();
    }
};

TEST_F(EmpireWindowInASmallWindowTest, TheOptionsBarLeavesTheTopBarAboveItAsItWasDrawn)
{
    const TopWindow& topBar = *HUD::Get().GetWindow<TopWindow>();
    ASSERT_FALSE(topBar.GetLeftCap().IsHighRes());
    const Rectangle& options = Window().GetOptionsWindow().GetArea();
    // Without an overlap the loop below would have no rows to visit and would find no change in
    // any case.
    ASSERT_LT(options.top, topBar.GetArea().bottom) << "the bar and the column overlap";

    const Bitmap withColumn = PaintFrame();
    // The column is hidden just for the second picture, so whatever differs between the two was
    // drawn by it.
    Window().SetVisible(false);
    const Bitmap withoutColumn = PaintFrame();
    Window().SetVisible(true);
    int changed = 0;
    // Visits the strip that lies under both bars, from the top of the options bar to the bottom of
    // the top bar, and counts each pixel that differs as one.
    for (int y = options.top; y < topBar.GetArea().bottom; ++y)
        for (int x = options.left; x < options.right; ++x)
            changed += withColumn.At(x, y) != withoutColumn.At(x, y);
    EXPECT_EQ(changed, 0) << "pixels of the top bar under the options bar";
    // Halfway between the two lower edges: with 40 and 80 it is row 60, where the top bar no
    // longer covers the options bar. A difference there proves that the column was drawn in the
    // first picture.
    const int buttonsRow = (topBar.GetArea().bottom + options.bottom) / 2;
    EXPECT_NE(withColumn.At(options.left + 4, buttonsRow), withoutColumn.At(options.left + 4, buttonsRow))
        << "the options bar's glass under the top bar";
}

} // namespace
} // namespace Velk
