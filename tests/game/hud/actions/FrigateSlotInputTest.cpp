/*
 * Drives the slot of one frigate by clicks, hovering and key presses, and checks the info card,
 * the drawn count and the commands that follow. The fixture selects the home planet and clicks
 * through to its frigate page, so each test starts with that slot in the grid. Requests are
 * counted in two places that can differ: the text on the slot follows an order at once, while the
 * planet's own list changes when the command runs.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/hud/actions/UserInputGrid.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/interface/CommandOrders.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/root/HUD.h"
#include "game/hud/selection/Selection.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/InfoCardStringInfo.h"
#include "game/infocards/InfoCardTranscript.h"
#include "game/net/commands/Command.h"
#include "game/net/commands/CommandSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/rules/GameMode.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "tests/support/HudGame.h"
#include "tests/support/InfoCardLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

/// The home selected on its first frigate page, acted on by the cursor and the keyboard alone, as a player would.
class FrigateSlotInputTest : public HudGame
{
protected:
    // The frame after the selection lets the interface take it up before the page's button is
    // clicked, and the last frame does the same for the opened page.
    FrigateSlotInputTest()
    {
        FontSystem::Get().LoadFonts(); // so that the slots' counts are drawn
        UserInterface::Get().SetOrders(&orders);
        Selection::Get().SelectOnly(GetHome());
        RunFrame();
        Click(GetGrid().GetSlot(openFrigatesSlot).area.GetCenter());
        RunFrame();
    }

    // The mode and the interface are shared by the whole process, so neither a mode that a test
    // has set nor a pointer to this fixture's orders may outlast the fixture.
    ~FrigateSlotInputTest() override
    {
        GameModeSystem::Get().SetMode(startMode);
        UserInterface::Get().SetOrders(nullptr);
    }

    const UserInputGrid& GetGrid() const { return HUD::Get().GetWindow<BottomWindow>()->GetGridWindow().GetGrid(); }
    const UserInputGrid::SlotInfo& GetFrigateSlot() const { return GetGrid().GetSlot(frigateSlot); }

    /// The count that a frame of its own draws inside the slot, if any.
    std::optional<std::string> DrawCount()
    {
        // Begins a fresh recording, so that the texts of earlier frames are not searched.
        devices.graphics.BeginFrame();
        RunFrame();
        const RecordedFrame& frame = devices.graphics.GetFrame();
        const Rectangle& area = GetFrigateSlot().area;
        // A text belongs to the slot when its top left corner lies in the slot's area. If several
        // do, the last one drawn wins; if none does, the result stays empty and equals
        // std::nullopt.
        std::optional<std::string> count;
        for (const RecordedText& text : frame.GetTexts())
            if (area.Contains(text.topLeft))
                count = ToUtf8(frame.GetCharacters(text));
        return count;
    }

    /// How many of the slot's frigate the simulation has been asked to build at home.
    int CountExecutedRequests()
    {
        // The name comes from the slot itself, so this may be called only while the frigate page
        // is open and the slot has a prototype.
        const EntityDefName& frigate = GetFrigateSlot().frigatePrototype->GetDefinition().GetName();
        return GetHome()->GetIPlanet()->GetShipManagement().CountRequests({}, frigate, false);
    }

    int CountSent(CommandId id) { return GetGame().GetCommands().GetSentCount(id); }

    // Column first, then row: the button that opens the page is in the second row, the frigate in
    // the first.
    static constexpr Point openFrigatesSlot = {0, 1};
    static constexpr Point frigateSlot = {0, 0};

    CommandOrders orders{GetGame(), Selection::Get()};
    // Read while the fixture is built, before a test can switch the mode, so that the destructor
    // has the right one to restore.
    const GameMode startMode = GameModeSystem::Get().GetMode();
};

/// The row identifiers of a card, in order, without its title, gaps and texts.
std::vector<std::string> ReadRowIds(const InfoCardTranscript& transcript)
{
    // Keeps what lies between "row " and the next space, so "row IDS_X [Build]" gives "IDS_X".
    // Without a second space, find returns npos, and substr cuts the huge length to the end of the
    // line.
    std::vector<std::string> ids;
    for (const std::string& line : DescribeInfoCard(transcript))
        if (line.starts_with("row "))
            ids.push_back(line.substr(4, line.find(' ', 4) - 4));
    return ids;
}

TEST_F(FrigateSlotInputTest, HoveringTheSlotShowsTheFrigatesStatusCostTimeAndSlotsOnACardOfOneSize)
{
    ASSERT_EQ(GetFrigateSlot().leftClickAction, UserInputID::BuildFrigate0);
    ASSERT_NE(GetFrigateSlot().frigatePrototype, nullptr);
    MoveCursor(GetFrigateSlot().area.GetCenter());
    RunFrame();

    DetailedInfoCardWindow& card = DetailedInfoCardWindow::Get();
    ASSERT_TRUE(card.IsVisible());
    // The card is about the prototype entity that the slot carries, since no frigate has been
    // built.
    EXPECT_EQ(card.GetSubject().GetEntity(), GetFrigateSlot().frigatePrototype);
    const std::vector<std::string> rows = ReadRowIds(card.Transcribe());
    // The size is asserted before the first four rows are copied out. The card may have further
    // rows, which are not compared here.
    ASSERT_GE(rows.size(), 4u);
    EXPECT_EQ(
        std::vector<std::string>(rows.begin(), rows.begin() + 4),
        (std::vector<std::string>{"IDS_INFOCARD_STRINGINFO_CANREQUESTSHIPSTATUS", "IDS_INFOCARD_STRINGINFO_COST",
                                  "IDS_INFOCARD_STRINGINFO_BUILDTIME", "IDS_INFOCARD_STRINGINFO_SHIPSLOTDETAILS"}));

    // The measuring run and the drawing run of the card, as each frame makes them.
    const InfoCardEnvironment environment{card.GetDef(), GetGalaxy().GetPlayerSystem()};
    InfoCardMarkupCache markup;
    InfoCardLayout measure{environment, markup};
    card.BuildContent(measure);
    InfoCardLayout drawing{environment, markup, 100, 100, 1.0f, true};
    // Both runs walk the same content. If they came to different sizes, an area sized by the first
    // would not fit what the second draws.
    card.BuildContent(drawing);
    EXPECT_GT(measure.size.height, 0);
    EXPECT_EQ(drawing.size, measure.size);
    EXPECT_EQ(card.GetContentArea().GetHeight(), measure.size.height) << "the card drawn in the frame";
}

TEST_F(FrigateSlotInputTest, TheCardNamesTheSlotsKeysForTheActionsThatHaveNoneOfTheirOwn)
{
    MoveCursor(GetFrigateSlot().area.GetCenter());
    RunFrame();
    const std::vector<std::string> lines = DescribeInfoCard(DetailedInfoCardWindow::Get().Transcribe());
    const UserInputSystem& input = UserInputSystem::Get();
    // The premise of the test: the build action has no key of its own, so the card has to name the
    // key of the grid's button at that place.
    ASSERT_TRUE(input.FormatMappings(UserInputID::BuildFrigate0).IsEmpty());
    const std::string build = ToUtf8(input.FormatMappings(UserInputID::LeftClickActionGridButton00).View());
    const std::string cancel = ToUtf8(input.FormatMappings(UserInputID::RightClickActionGridButton00).View());
    ASSERT_EQ(build, "Q");
    ASSERT_NE(cancel.find('Q'), std::string::npos);
    // Matches whole lines, so the label and the key text must both be exact.
    const auto has = [&](const std::string& line) { return std::ranges::find(lines, line) != lines.end(); };
    EXPECT_TRUE(has("row IDS_INFOCARD_STRINGINFO_USERINPUT0_MAPPING [Build] [" + build + "]"));
    EXPECT_TRUE(has("row IDS_INFOCARD_STRINGINFO_USERINPUT1_MAPPING [Cancel build] [" + cancel + "]"));

    // The keys perform what the card says they do.
    const int added = CountSent(CommandId::AddFrigateRequest);
    TapKey(Key::Q);
    EXPECT_EQ(CountSent(CommandId::AddFrigateRequest), added + 1);
}

TEST_F(FrigateSlotInputTest, ThePricesIconsStayInTheirPlacesBesideTheFigures)
{
    MoveCursor(GetFrigateSlot().area.GetCenter());
    RunFrame();
    DebugTextRender drawnBrushes;
    WindowPainter& painter = WindowPainter::Get();
    painter.SetDebugSinks({.brushesRendered = &drawnBrushes});
    MainWindow::Get().RenderTree(GetFrigateSlot().area.GetCenter());
    painter.Flush();
    // The sink is a local variable, so the painter must let go of it before the test ends.
    painter.SetDebugSinks({});
    std::optional<Rectangle> credits;
    for (const DebugTextRender::StringInfo& line : drawnBrushes.GetLines())
    {
        // The pattern %*[^)] skips the text inside the brackets without storing it, so a full
        // match counts four numbers. The last two are a width and a height held for a moment in
        // right and bottom: Area[10,20,16,16] becomes a rectangle from (10, 20) to (26, 36).
        Rectangle area;
        if (std::sscanf(ToUtf8(line.text).c_str(), "HUDResourceInfoCardIconCredits(%*[^)]) Area[%d,%d,%d,%d]",
                        &area.left, &area.top, &area.right, &area.bottom) == 4)
            credits = Rectangle::FromPositionAndSize(area.GetTopLeft(), {area.right, area.bottom});
    }
    ASSERT_TRUE(credits);
    EXPECT_EQ(credits->GetWidth(), DetailedInfoCardWindow::Get().GetDef().stringInfoIconSizeDefault.width);

    // Just outside the icon's place the card shows what it shows a few pixels further away: no ink of the icon.
    devices.graphics.BeginFrame();
    GetGame().Render(false);
    const Bitmap painted = devices.graphics.Paint();
    const int y = credits->GetCenter().y;
    // One pixel left of the icon against six. An icon drawn a little too far left would colour the
    // nearer pixel and not the further one.
    const Pixel beside = painted.At(credits->left - 1, y);
    const Pixel further = painted.At(credits->left - 6, y);
    for (const auto& [near, far] : {std::pair{beside.red, further.red}, std::pair{beside.green, further.green},
                                    std::pair{beside.blue, further.blue}})
        EXPECT_NEAR(near, far, 4) << "the card's glass shades a little from pixel to pixel";
}

TEST_F(FrigateSlotInputTest, ALeftClickCountsOneAtOnceARightClickCancelsItAndTheModifierAsksForTheLargeCount)
{
    const Point slot = GetFrigateSlot().area.GetCenter();
    // Commands are counted from these baselines, so that the checks see just what this test sends.
    const int added = CountSent(CommandId::AddFrigateRequest);
    const int removed = CountSent(CommandId::RemoveFrigateRequest);
    EXPECT_EQ(DrawCount(), std::nullopt);

    Click(slot);
    EXPECT_EQ(CountSent(CommandId::AddFrigateRequest), added + 1);
    EXPECT_EQ(DrawCount(), "1") << "the request counts on the slot at once";
    EXPECT_EQ(CountExecutedRequests(), 0) << "before its command runs";

    Click(slot, MouseButton::Right);
    EXPECT_EQ(CountSent(CommandId::RemoveFrigateRequest), removed + 1);
    EXPECT_EQ(DrawCount(), std::nullopt) << "and so does its cancelling";

    PressKey(Key::LeftShift);
    Click(slot);
    ReleaseKey(Key::LeftShift);
    // The first click sent one command and this one sends five more. The slot then shows 5 and not
    // 6, because the first request was cancelled in between.
    EXPECT_EQ(CountSent(CommandId::AddFrigateRequest), added + 1 + 5) << "one command for each frigate";
    EXPECT_EQ(DrawCount(), "5");

    // A recorded game that plays back takes no orders from the grid.
    GameModeSystem::Get().SetMode(GameMode::Playback);
    // Both kinds are added up, so that a single comparison catches an added or a removed request.
    const int sent = CountSent(CommandId::AddFrigateRequest) + CountSent(CommandId::RemoveFrigateRequest);
    Click(slot);
    Click(slot, MouseButton::Right);
    PressKey(Key::LeftShift);
    Click(slot);
    ReleaseKey(Key::LeftShift);
    EXPECT_EQ(CountSent(CommandId::AddFrigateRequest) + CountSent(CommandId::RemoveFrigateRequest), sent);
}

} // namespace
} // namespace Velk
