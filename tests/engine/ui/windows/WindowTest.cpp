/*
 * Checks the window tree: the order in which input, queries and rendering visit windows, what
 * hidden and disabled windows still hear, and what happens when a handler changes or destroys the
 * tree during a visit. The windows are probes that log each handler they run, and tests compare
 * the log with the expected order. A parameterised suite repeats the destruction for each handler
 * in turn. The last tests cover the debug dump, the info cards and pasting from the clipboard.
 */
#include "engine/ui/windows/Window.h"
#include "engine/ui/windows/WindowInfoCards.h"
#include "engine/ui/windows/input/TextClipboard.h"
#include "tests/engine/ui/windows/ProbeWindow.h"
#include "tests/support/InterfaceTest.h"

#include <memory>
#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point inside = {50, 50};

/// A panel with three children that cover it.
class WindowTest : public InterfaceTest
{
protected:
    // Building the members has already logged "added" for each of them, which the tests must not
    // see.
    WindowTest() { log.entries.clear(); }

    std::unique_ptr<ProbeWindow> Make(StringView name, Window& parent)
    {
        // The probe adds itself to its parent when built, but the test owns it; resetting the
        // pointer is how a test destroys a window.
        return std::make_unique<ProbeWindow>(name, log, parent);
    }

    static bool PressAt(Point point)
    {
        // Goes straight to the root, so no frame or cursor move adds entries to the log. True
        // means that a window consumed the press.
        return GetRoot().DispatchInput(WindowInput::CursorDown(point, CursorButton::Primary));
    }

    ProbeLog log;
    std::unique_ptr<ProbeWindow> panel = Make(u"panel", GetRoot());
    std::unique_ptr<ProbeWindow> bottom = Make(u"bottom", *panel);
    std::unique_ptr<ProbeWindow> middle = Make(u"middle", *panel);
    std::unique_ptr<ProbeWindow> top = Make(u"top", *panel);
};

TEST_F(WindowTest, InputGoesFromTheTopDownUntilItIsConsumed)
{
    EXPECT_FALSE(PressAt(inside));
    EXPECT_THAT(log.Take("down"), ElementsAre("top", "middle", "bottom", "panel"));

    middle->Consume("down");
    EXPECT_TRUE(PressAt(inside));
    EXPECT_THAT(log.Take("down"), ElementsAre("top", "middle"));
}

TEST_F(WindowTest, APlainWindowBlocksClicksUpToItsEdges)
{
    Window plain(u"plain");
    GetRoot().GetProxyTopLevelChild().AddChild(plain);
    // The area gives its left, top, right and bottom edges, all of them inside: (20, 20) is
    // blocked and (21, 20) is not.
    plain.SetArea({10, 10, 20, 20});

    EXPECT_TRUE(PressAt({10, 10}));
    EXPECT_TRUE(PressAt({20, 20}));
    EXPECT_FALSE(PressAt({21, 20}));

    plain.SetBlocksCursor(false);
    EXPECT_FALSE(PressAt({20, 20}));
}

TEST_F(WindowTest, ADisabledWindowIsOnlyQueriedAndAHiddenOneHearsNothing)
{
    const auto hiddenChild = Make(u"hiddenChild", *top);
    const auto disabledChild = Make(u"disabledChild", *middle);
    top->SetVisible(false);
    // This also disables disabledChild, as its parent no longer takes input. Both are still
    // queried and rendered, whereas hiding top silences its child altogether.
    middle->EnableWhen([] { return false; });

    MoveCursor(inside);
    // Input visits children before their parent and the topmost first. Rendering, checked at the
    // end, runs the other way round.
    EXPECT_THAT(log.Take("query"), ElementsAre("disabledChild", "middle", "bottom", "panel"));
    RunFrame();
    EXPECT_THAT(log.Take("prequery"), ElementsAre("bottom", "panel"));
    Press();
    EXPECT_THAT(log.Take("down"), ElementsAre("bottom", "panel"));
    TurnWheel(1.0f);
    EXPECT_THAT(log.Take("wheel"), ElementsAre("bottom", "panel"));
    RunFrame();
    EXPECT_THAT(log.Take("render"), ElementsAre("panel", "bottom", "middle", "disabledChild"));
}

TEST_F(WindowTest, AReleaseReachesEveryVisibleWindowWhereverItHappens)
{
    // The click at (50, 50) now lies outside the panel, yet the panel and its visible children
    // hear the release, parent first.
    panel->SetArea({0, 0, 10, 10});
    middle->SetVisible(false);

    Click(inside);

    EXPECT_THAT(log.Take("anywhere"), ElementsAre("panel", "bottom", "top"));
}

TEST_F(WindowTest, OnlyAFreshPressOfAControllerIsOfferedFirst)
{
    const auto dispatch = [&](const InputEvent& event) {
        // Sent to top alone, so that no other window adds to the handlers collected.
        top->DispatchInput(WindowInput::Input(event));
        std::string handlers;
        for (const auto& [name, handler] : std::exchange(log.entries, {}))
            handlers += handler + ";";
        return handlers;
    };

    EXPECT_EQ(dispatch({.type = InputEvent::Type::Button}), "first;input;");
    EXPECT_EQ(dispatch({.type = InputEvent::Type::Button, .isRepeat = true}), "input;");
    EXPECT_EQ(dispatch({.type = InputEvent::Type::Step, .stepX = 1}), "input;");
    top->Consume("first");
    EXPECT_EQ(dispatch({.type = InputEvent::Type::Button}), "first;");
}

TEST_F(WindowTest, AddingMovesAWindowToTheTopAndTellsItsSubtree)
{
    Window newParent(u"newParent");
    // Adding a child again moves it to the end, so bottom comes after top in the order checked
    // below.
    panel->AddChild(*bottom);
    log.entries.clear();
    newParent.AddChild(*panel);

    EXPECT_THAT(log.Take("added"), ElementsAre("panel", "middle", "top", "bottom"));
    EXPECT_THAT(GetRoot().GetChildren(), ElementsAre(&GetRoot().GetProxyTopLevelChild()));
}

TEST_F(WindowTest, TheRootAndItsProxyFollowTheBackBuffer)
{
    devices.StartGraphics({1024, 768});

    EXPECT_EQ(GetRoot().GetProxyTopLevelChild().GetArea(), (Rectangle{0, 0, 1024, 768}));
}

TEST_F(WindowTest, DispatchAndRenderingLeaveOutWhatAHandlerRemovesOrAdds)
{
    std::unique_ptr<ProbeWindow> added;
    // Middle is removed before its turn and hears nothing. The new window lies on top of the panel
    // but was not there when the dispatch began, so it hears nothing either.
    top->On("down", [&] {
        panel->RemoveChild(*middle);
        added = Make(u"added", *panel);
        return false;
    });
    PressAt(inside);
    EXPECT_THAT(log.Take("down"), ElementsAre("top", "bottom", "panel"));

    // Replaces the reaction to "down", as a probe holds one at a time. Bottom has rendered by now;
    // middle comes back too late for this frame, and top moves to the end without being rendered
    // twice.
    top->On("render", [&] {
        bottom.reset();
        panel->AddChildren(*top, *middle);
        return false;
    });
    RunFrame();
    EXPECT_THAT(log.Take("render"), ElementsAre("panel", "bottom", "top", "added"));
}

class DestroyingHandlerTest : public WindowTest, public testing::WithParamInterface<std::string>
{
protected:
    void UseEveryHandler()
    {
        Click(inside);
        TurnWheel(1.0f);
        GetRoot().DispatchInput(WindowInput::Input({.type = InputEvent::Type::Button}));
        // Adding outer again tells its whole subtree, which is what sets off "added".
        GetRoot().AddChild(*outer);
    }

    void SetUp() override
    {
        outer->AddChild(*panel);
        log.entries.clear();
    }

    void DestroyOnHandler(std::function<void()> destroy)
    {
        // The function is captured by value because the parameter is gone by the time the handler
        // runs.
        middle->On(GetParam(), [destroy] {
            destroy();
            return false;
        });
    }

    // Outlives the panel in the test that destroys it, so its list of children can still be
    // checked.
    std::unique_ptr<ProbeWindow> outer = Make(u"outer", GetRoot());
};

TEST_P(DestroyingHandlerTest, AWindowDestroysItself)
{
    DestroyOnHandler([&] { middle.reset(); });

    UseEveryHandler();

    EXPECT_THAT(panel->GetChildren(), ElementsAre(bottom.get(), top.get()));
}

TEST_P(DestroyingHandlerTest, AWindowDestroysItsSiblingsAndItsParent)
{
    // Middle is left alive while its own handler runs, but loses its parent. Should the handler
    // run again, resetting the empty pointers does nothing.
    DestroyOnHandler([&] {
        top.reset();
        panel.reset();
        bottom.reset();
    });

    UseEveryHandler();

    EXPECT_EQ(middle->GetParent(), nullptr);
    EXPECT_THAT(outer->GetChildren(), IsEmpty());
}

// These must be the names that the probes log, or the reaction would never run and the tests would
// check nothing.
INSTANTIATE_TEST_SUITE_P(Handlers, DestroyingHandlerTest,
                         testing::Values("down", "up", "anywhere", "prequery", "query", "wheel", "first", "input",
                                         "render", "after", "added"));

TEST_F(WindowTest, TheDumpListsVisibleWindowsAndFlashesAClick)
{
    bottom->SetVisible(false);
    middle->EnableWhen([] { return false; });
    // With an empty area middle is not under the point, so its line stays white, while the panel's
    // is highlighted. Top consumes the release and shows red.
    middle->SetArea({});
    top->Consume("up");
    panel->SetAlphaInTree(0.5f);
    AdvanceTime(1.0);
    Click(inside);

    DebugTextRender page;
    panel->DumpTree(page, inside);

    const auto lines = page.GetLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].text, u"[E][.]:panel (A=0.50)");
    EXPECT_EQ(lines[1].text, u"  [.][.]:middle (A=0.50)");
    EXPECT_EQ(lines[3].text, u"  Hidden Children x1");
    EXPECT_EQ(lines[0].textColor, NamedColor::YellowGreen);
    EXPECT_EQ(lines[1].textColor, NamedColor::White);
    EXPECT_EQ(lines[2].textColor, NamedColor::Red);
}

TEST_F(WindowTest, InfoCardsShowInOrderForVisibleWindowsStrictlyUnderTheCursor)
{
    std::string shown;
    WindowInfoCards cards;
    cards.AddInfoCard(*top, [&] { shown += "top;"; });
    cards.AddInfoCard(*middle, [&] { shown += "middle;"; });
    cards.AddInfoCard(*bottom, [&] { shown += "bottom;"; });
    // Make returns a temporary, so this window is destroyed at the end of the statement and its
    // card must not run.
    cards.AddInfoCard(*Make(u"destroyed", *panel), [&] { shown += "destroyed;"; });
    middle->SetVisible(false);

    // The left edge does not count as under the cursor here, though a click on an edge does hit a
    // window.
    EXPECT_FALSE(cards.OnCursorQuery({0, 50}));
    EXPECT_TRUE(cards.OnCursorQuery(inside));
    EXPECT_EQ(shown, "top;bottom;");
}

TEST_F(WindowTest, TheInfoCardsOfDestroyedWindowsDoNotPileUp)
{
    const auto heldByCard = std::make_shared<int>();
    WindowInfoCards cards;
    cards.AddInfoCard(*top, [heldByCard] {});
    top.reset();

    // Adding a card drops those of destroyed windows. The first card held the second reference to
    // the integer, so the count falls back to 1.
    cards.AddInfoCard(*middle, [] {});

    EXPECT_EQ(heldByCard.use_count(), 1);
}

TEST_F(WindowTest, PastedTextEndsWhereItOrTheBufferDoes)
{
    // Room for three characters and the terminator, so "abcdef" is cut to "abc". An empty text
    // leaves the buffer as it was, and a shorter one replaces all of it.
    FixedString<4> buffer = u"old";
    const auto copyAndPaste = [&](StringView text) {
        CopyTextToClipboard(text);
        PasteTextFromClipboard(buffer);
        return buffer.View();
    };

    EXPECT_EQ(copyAndPaste(u"abcdef"), u"abc");
    EXPECT_EQ(copyAndPaste(u""), u"abc");
    EXPECT_EQ(copyAndPaste(u"x"), u"x");
}

} // namespace

} // namespace Velk
