// Every dialog of the game's data, in the front end and in a game, drawn on its panel: the panel covers the dialog's
// frame, is drawn before what the dialog holds, and holds all of it inside its margins.

#include "engine/foundation/text/Utf.h"
#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushSystem.h"
#include "engine/ui/dialogs/DialogWindow.h"
#include "engine/ui/painter/WindowPainter.h"
#include "engine/ui/windows/MainWindow.h"
#include "game/hud/root/HUD.h"
#include "tests/support/DrawnFrontEnd.h"
#include "tests/support/EngineTest.h"
#include "tests/support/HudGame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::IsSupersetOf;

// One name serves two checks: the first brush drawn must carry it, and the brush system must know
// a brush by it, whose margins then bound the dialog's content.
constexpr std::string_view panelName = "CommonDialogBackdrop";

struct DrawnBrush
{
    std::string name;
    // Keeps its default value when the drawn brush's line carries no four numbers to read.
    Rectangle area;
};

// Walks the tree depth first, a dialog before those below it. Visibility is not asked, because a
// dialog is hidden until it is opened and would be missed otherwise. The search goes on below a
// dialog that it has found, so one nested in another is listed too.
std::vector<DialogWindow*> FindDialogs(Window& window)
{
    std::vector<DialogWindow*> dialogs;
    if (auto* dialog = dynamic_cast<DialogWindow*>(&window))
        dialogs.push_back(dialog);
    for (Window* child : window.GetChildren())
    {
        const std::vector<DialogWindow*> below = FindDialogs(*child);
        dialogs.insert(dialogs.end(), below.begin(), below.end());
    }
    return dialogs;
}

std::vector<std::string> GetNames(const std::vector<DialogWindow*>& dialogs)
{
    std::vector<std::string> names;
    for (const DialogWindow* dialog : dialogs)
        names.push_back(ToUtf8(dialog->GetName()));
    return names;
}

// Shared edges count as held: {0, 0, 10, 10} holds itself, but not {0, 0, 11, 10}.
bool Holds(const Rectangle& outer, const Rectangle& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

/// Each visible window below the dialog that takes room.
void CollectShownDescendants(const Window& window, std::vector<const Window*>& shown)
{
    for (const Window* child : window.GetChildren())
    {
        // A hidden window takes its whole subtree out of the walk, even children that are marked
        // visible themselves.
        if (!child->IsVisible())
            continue;
        // A window without width or height is left out of the list, yet the walk still goes into
        // it, since its children may have areas of their own.
        if (child->GetArea().GetWidth() > 0 && child->GetArea().GetHeight() > 0)
            shown.push_back(child);
        CollectShownDescendants(*child, shown);
    }
}

/// Opens the dialog and draws it alone, then checks its panel against what it holds.
void ExpectDrawnOnItsPanel(HeadlessGraphicsDevice& graphics, DialogWindow& dialog)
{
    SCOPED_TRACE(ToUtf8(dialog.GetName()));
    // The dialog must be open before it is drawn. A failed ASSERT here or below leaves this
    // function alone, so the caller's loop goes on to the next dialog.
    dialog.Open();
    ASSERT_TRUE(dialog.IsVisible());

    DebugTextRender brushLines;
    WindowPainter& painter = WindowPainter::Get();
    graphics.BeginFrame();
    // The sink points at a local, so it has to be taken away again before this function returns.
    // It is set around the drawing alone, which keeps other windows' brushes out of the list.
    painter.SetDebugSinks({.brushesRendered = &brushLines});
    dialog.RenderTree({-1, -1});
    painter.Flush();
    painter.SetDebugSinks({});
    // Closed before the checks, because an ASSERT below may return early and would otherwise leave
    // this dialog open while the next one is tested.
    dialog.Close();

    std::vector<DrawnBrush> brushes;
    for (const DebugTextRender::StringInfo& line : brushLines.GetLines())
    {
        const std::string description = ToUtf8(line.text);
        // The name is what stands before the first bracket, or the whole line if there is none.
        DrawnBrush brush{description.substr(0, description.find('('))};
        Point topLeft;
        Size size;
        // The pattern skips everything up to the first closing bracket, which sscanf does not
        // count, so a result of 4 means that all four numbers were read. A line ending in ")
        // Area[10,20,300,200]" gives the position 10, 20 and the size 300 by 200, thus the
        // rectangle {10, 20, 310, 220}.
        if (std::sscanf(description.c_str(), "%*[^)]) Area[%d,%d,%d,%d]", &topLeft.x, &topLeft.y, &size.width,
                        &size.height) == 4)
            brush.area = Rectangle::FromPositionAndSize(topLeft, size);
        brushes.push_back(brush);
    }
    ASSERT_FALSE(brushes.empty());
    // The lines stand in the order of drawing, so the first one is what lies at the very back. Its
    // area is taken as the frame from here on, which holds good only once this name matches.
    ASSERT_EQ(brushes.front().name, panelName) << "the panel lies behind everything else";
    const Rectangle frame = brushes.front().area;
    ASSERT_NE(dialog.GetParent(), nullptr);
    EXPECT_EQ(frame.GetCenter(), dialog.GetParent()->GetArea().GetCenter()) << "the panel is the dialog's frame";

    const Brush* panel = BrushSystem::Get().FindBrush(ToUtf16(panelName));
    ASSERT_NE(panel, nullptr);
    // The frame less the panel's margins. Child windows and the starts of texts must lie in here,
    // while the brushes further down may reach out to the frame itself.
    const Rectangle inside = panel->GetContentArea(frame);
    EXPECT_TRUE(Holds(inside, dialog.GetContentArea()));

    std::vector<const Window*> shown;
    CollectShownDescendants(dialog, shown);
    // Without this, a dialog that shows nothing would pass the loop below unchecked.
    EXPECT_FALSE(shown.empty());
    for (const Window* child : shown)
    {
        const Rectangle area = child->GetArea();
        EXPECT_TRUE(Holds(inside, area)) << ToUtf8(child->GetName()) << " at " << area.left << "," << area.top << " "
                                         << area.GetWidth() << "x" << area.GetHeight();
    }
    // Starts at 1, for entry 0 is the panel that gave the frame.
    for (std::size_t index = 1; index < brushes.size(); ++index)
        EXPECT_TRUE(Holds(frame, brushes[index].area)) << brushes[index].name;

    const RecordedFrame& drawn = graphics.GetFrame();
    EXPECT_FALSE(drawn.GetTexts().empty());
    // This checks where a text starts, not how far it runs.
    for (const RecordedText& text : drawn.GetTexts())
        EXPECT_TRUE(inside.Contains(text.topLeft)) << ToUtf8(drawn.GetCharacters(text));
}

void ExpectEachDrawnOnItsPanel(HeadlessGraphicsDevice& graphics, const std::vector<DialogWindow*>& dialogs)
{
    for (DialogWindow* dialog : dialogs)
        ExpectDrawnOnItsPanel(graphics, *dialog);
}

class FrontEndDialogPanelsTest : public EngineTest
{
protected:
    // The check stands in SetUp because a fatal failure here keeps the test's body from running on
    // a program that did not start.
    void SetUp() override { ASSERT_TRUE(program->HasInitialized()); }

    // Called from the initialiser of the member below, so it runs after the base fixture is built
    // and before SetUp. The data has to be copied before the front end is made, which starts from
    // it.
    std::unique_ptr<DrawnFrontEnd> StartProgram()
    {
        CopyData("data");
        return std::make_unique<DrawnFrontEnd>(Size{1280, 720});
    }

    std::unique_ptr<DrawnFrontEnd> program = StartProgram();
};

TEST_F(FrontEndDialogPanelsTest, EveryDialogOfTheScreensIsDrawnOnItsPanel)
{
    program->RunFrame();
    const std::vector<DialogWindow*> dialogs = FindDialogs(MainWindow::Get());
    // A superset, so a new dialog needs no entry here and is still drawn and checked below. The
    // names guard against a search that finds too little and passes with hardly anything tested.
    EXPECT_THAT(GetNames(dialogs),
                IsSupersetOf({"GameOptionsDialogWindow", "PlayerThemePickerWindow", "EnterPasswordDialogWindow",
                              "ChangeNameDialogWindow", "ConfirmVideoChangesDialogWindow",
                              "SelectEntityTypeDialogWindow", "RenameFileDialogWindow", "ManageAccountDialogWindow",
                              "AddPlayerDialogWindow", "RemovePlayerDialogWindow", "ChangeChannelDialogWindow",
                              "AddFriendDialogWindow", "NOXPlayerInfoDialogWindow"}));
    ExpectEachDrawnOnItsPanel(program->graphics, dialogs);
}

class GameDialogPanelsTest : public HudGame
{
protected:
    GameDialogPanelsTest() : HudGame({1280, 720})
    {
        // The HUD is made again, for its texts keep the sizes that they were first measured in.
        FontSystem::Get().LoadFonts();
        // The HUD is out of the main window while its children are replaced, and goes back in once
        // they are complete. The frame that follows runs with the new windows in place.
        MainWindow::Get().RemoveChild(HUD::Get());
        HUD::Get().DestroyChildWindows();
        HUD::Get().CreateChildWindows(GetGame());
        MainWindow::Get().AddChild(HUD::Get());
        RunFrame();
    }
};

TEST_F(GameDialogPanelsTest, EveryDialogOfTheHUDIsDrawnOnItsPanel)
{
    // Searched from the main window rather than from the HUD, so dialogs that hang elsewhere in
    // the tree are found as well.
    const std::vector<DialogWindow*> dialogs = FindDialogs(MainWindow::Get());
    EXPECT_THAT(GetNames(dialogs),
                IsSupersetOf({"GameOverWindow", "AskToOverwriteTextWindow", "ConfirmVideoChangesDialogWindow"}));
    ExpectEachDrawnOnItsPanel(devices.graphics, dialogs);
}

} // namespace

} // namespace Velk
