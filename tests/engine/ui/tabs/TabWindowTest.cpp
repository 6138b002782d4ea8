/*
 * Drives a TabWindow by clicks, keys and direct calls and checks which pages it opens, closes,
 * shows and places. Pages and screen write what they hear into one log owned by the fixture, and
 * the tests compare its entries in order. The later tests let a page's handler change or destroy
 * the tab window in the middle of a call, or destroy the page itself, so the window has to cope
 * with its tabs vanishing under it.
 */
#include "engine/foundation/text/Utf.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/tabs/TabWindow.h"
#include "engine/ui/windows/FocusWindow.h"
#include "tests/support/InterfaceTest.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

class Page final : public FixedIconAndTextTabContentWindow
{
public:
    Page(StringView name, Log& log) : FixedIconAndTextTabContentWindow(name), log(log)
    {
        // Gives each page a definition of its own, such as "FleetTab" for Fleet.
        RegisterDef(Format("%sTab", name));
    }

    bool IsTabEnabled() const override { return isEnabled; }
    void OnTabClosed() override { log.push_back("close " + ToUtf8(GetName())); }
    void RenderTabButtonIndicator(const Rectangle& area) override { indicatorArea = area; }

    // Logs before it calls onOpened, so whatever the reaction causes comes later in the log.
    void OnTabOpened() override
    {
        log.push_back("open " + ToUtf8(GetName()));
        onOpened();
    }

    // Does nothing by default, because calling an empty std::function would throw.
    std::function<void()> onOpened = [] {};
    bool isEnabled = true;
    Rectangle indicatorArea;

private:
    Log& log;
};

/// A page that reacts in one of its handlers.
class ReactingPage final : public FixedIconAndTextTabContentWindow
{
public:
    ReactingPage(std::string handler, std::function<void()> reaction)
        : FixedIconAndTextTabContentWindow(u"ReactingPage"), handler(std::move(handler)), reaction(std::move(reaction))
    {}

private:
    void OnTabClosed() override { Hear("closed"); }
    void OnAddedToTree() override { Hear("added"); }
    void OnAreaChanged() override { Hear("placed"); }
    void RenderTabButtonIndicator(const Rectangle&) override { Hear("indicator"); }

    // Touches no member after the reaction, which may have torn down the tab window that is
    // calling.
    void Hear(const char* heard) const
    {
        if (handler == heard)
            reaction();
    }

    std::string handler;
    std::function<void()> reaction;
};

class Screen final : public FocusWindow, public TabWindowCallback
{
public:
    explicit Screen(Log& log) : FocusWindow(u"Screen"), log(log) {}

    void OnTabWindowClosePressed() override { log.push_back("close pressed"); }

private:
    // Hears the keys that no window below has claimed, which lets a test see that a key was passed
    // on.
    bool OnUnclaimedKeyEvent(const KeyEvent&) override
    {
        log.push_back("key");
        return true;
    }

    Log& log;
};

class TabWindowTest : public InterfaceTest
{
protected:
    TabWindowTest()
    {
        GetRoot().AddChild(screen);
        screen.SetArea(GetRoot().GetArea());
        screen.AddChild(tabs);
        tabs.AddTabs(fleet, video);
        // A null page takes up an index and leaves a gap in the stack of buttons: Fleet is 0,
        // Video 1, the gap 2 and Controls 3.
        tabs.AddTab(nullptr);
        tabs.AddTab(&controls);
        tabs.RegisterDef(u"OptionsTabs");
        // Sets the entries from adding the pages aside, so each test starts with an empty log.
        additionLog = TakeLog();
    }

    // Empties the log in place, since the pages and the screen hold references to this very
    // object.
    Log TakeLog() { return std::exchange(log, {}); }

    // The order of the members matters. The log is built first and destroyed last because the
    // others refer to it, and the screen comes before the tab window that takes it as callback.
    // The pages are destroyed before the tab window that still lists them.
    Log log;
    Log additionLog;
    Screen screen{log};
    TabWindow tabs{screen};
    Page fleet{u"Fleet", log};
    Page video{u"Video", log};
    Page controls{u"Controls", log};
};

TEST_F(TabWindowTest, OpensTheFirstPageAndStacksTheButtonsWithTheirGaps)
{
    RunFrame();

    // A page is closed as it is added, and the first one is then opened.
    EXPECT_THAT(additionLog, ElementsAre("close Fleet", "open Fleet", "close Video", "close Controls"));
    EXPECT_EQ(tabs.GetCurrentContent(), &fleet);
    EXPECT_FALSE(video.IsVisible());
    EXPECT_EQ(video.GetArea(), (Rectangle{228, 82, 776, 562}));
    EXPECT_EQ(tabs.GetTabButton(3).GetArea(), (Rectangle{34, 218, 194, 260}));
    // The indicator starts 4 pixels right of the button, 194 + 4 = 198, and is centred on its
    // height: 239 is the middle of both 218 to 260 and 233 to 245. The open page gets none.
    EXPECT_EQ(controls.indicatorArea, (Rectangle{198, 233, 210, 245}));
    EXPECT_EQ(fleet.indicatorArea, Rectangle());
    EXPECT_THAT(GetDrawnTexts(), ElementsAre("Options", "Close", "Fleet", "Video", "Controls"));
}

TEST_F(TabWindowTest, ClickingAButtonSwitchesThePageTheSkinAndTheFocus)
{
    Click(tabs.GetTabButton(3));

    EXPECT_THAT(TakeLog(), ElementsAre("close Fleet", "open Controls"));
    EXPECT_FALSE(fleet.IsVisible());
    EXPECT_TRUE(controls.IsVisible());
    EXPECT_TRUE(tabs.GetTabButton(3).IsFocused());
    EXPECT_EQ(FindDrawnBrush("TabButtonActive"), tabs.GetTabButton(3).GetArea());

    Click(tabs.GetTabButton(3));
    Click(tabs.GetTabButton(2));
    Click(tabs.GetCloseButton());
    // Pressing the open tab closes and reopens its page, while pressing the gap at index 2 does
    // nothing.
    EXPECT_THAT(TakeLog(), ElementsAre("close Controls", "open Controls", "close pressed"));
}

TEST_F(TabWindowTest, EnterOpensTheFocusedTabButPassesTheOpenOne)
{
    TypeKey(Key::Enter);
    TypeKey(Key::Tab);
    TypeKey(Key::Enter);

    EXPECT_THAT(TakeLog(), ElementsAre("key", "close Fleet", "open Video"));
}

TEST_F(TabWindowTest, ADisabledTabGivesWayAndCannotBePressed)
{
    fleet.isEnabled = video.isEnabled = false;
    Click(tabs.GetTabButton(1));

    // The open page has become disabled, so the window moves on past Video and the gap to
    // Controls. The click on Video opens nothing.
    EXPECT_THAT(TakeLog(), ElementsAre("close Fleet", "open Controls"));
    EXPECT_THAT(GetDrawnBrushes(), Contains("TabButton(Disabled)").Times(2));

    controls.isEnabled = false;
    RunFrame();
    EXPECT_EQ(tabs.GetCurrentTab(), TabWindow::noTab);
}

TEST_F(TabWindowTest, SelectsAndShowsFromCodeWithOrWithoutAFocusGroup)
{
    // Moves the tab window out of the screen, which is the focus window it belonged to.
    GetRoot().AddChild(tabs);

    tabs.SelectTabByContent(screen);
    EXPECT_THAT(TakeLog(), IsEmpty());

    tabs.SelectTabByContent(video);
    tabs.ShowCurrentTab();
    // The tabs end at index 3, so 4 closes the current page and opens none. ShowCurrentTab above
    // opens Video again without closing it first.
    tabs.OpenTab(4);
    EXPECT_THAT(TakeLog(), ElementsAre("close Fleet", "open Video", "open Video", "close Video"));
    EXPECT_EQ(tabs.GetCurrentContent(), nullptr);
}

TEST_F(TabWindowTest, RemovingAllTabsLeavesOnlyTheCloseButton)
{
    tabs.RemoveAllTabs();

    EXPECT_THAT(TakeLog(), ElementsAre("close Fleet"));
    EXPECT_EQ(tabs.GetCurrentContent(), nullptr);
    EXPECT_THAT(tabs.GetChildren(), ElementsAre(&tabs.GetCloseButton()));
    EXPECT_THAT(screen.GetMembers(), ElementsAre(&tabs.GetCloseButton()));
}

TEST_F(TabWindowTest, AnOpeningPageMayPassToAnotherOrRemoveTheButtonThatWasPressed)
{
    video.onOpened = [&] { tabs.SelectTabByContent(controls); };
    Click(tabs.GetTabButton(1));
    EXPECT_FALSE(video.IsVisible());
    EXPECT_TRUE(controls.IsVisible());

    // The handler removes the very button whose click is still being handled.
    fleet.onOpened = [&] { tabs.RemoveAllTabs(); };
    Click(tabs.GetTabButton(0));
    EXPECT_EQ(tabs.GetTabCount(), 0);
    EXPECT_FALSE(fleet.IsVisible());
}

TEST_F(TabWindowTest, APageMayRemoveAllTabsWhileItIsBeingAdded)
{
    // AddTab runs through each of these handlers, so the new tab may be gone before the call has
    // finished with it.
    for (const char* handler : {"closed", "added", "placed"})
    {
        ReactingPage page(handler, [&] { tabs.RemoveAllTabs(); });
        tabs.AddTab(&page);

        EXPECT_EQ(tabs.GetTabCount(), 0) << handler;
        EXPECT_THAT(tabs.GetChildren(), ElementsAre(&tabs.GetCloseButton())) << handler;
    }
}

TEST_F(TabWindowTest, APageMayDestroyTheTabWindowWhileItDrawsItsIndicator)
{
    auto doomed = std::make_unique<TabWindow>(screen);
    ReactingPage openPage("indicator", [] { ADD_FAILURE() << "The open page was asked for an indicator."; });
    // Only a closed page is asked for an indicator, so this one destroys the window while it is
    // drawing its buttons.
    ReactingPage closedPage("indicator", [&] { doomed.reset(); });
    screen.AddChild(*doomed);
    doomed->RegisterDef(u"OptionsTabs");
    doomed->AddTabs(openPage, closedPage);

    RunFrame();

    EXPECT_THAT(screen.GetChildren(), ElementsAre(&tabs));
}

TEST_F(TabWindowTest, OutlivesAnOpenPage)
{
    auto page = std::make_unique<Page>(u"Video", log);
    tabs.AddTab(page.get());
    tabs.SelectTabByContent(*page);
    page.reset();

    // Switching away must not close the old page, which no longer exists.
    Click(tabs.GetTabButton(0));
    EXPECT_EQ(tabs.GetCurrentContent(), &fleet);
}

} // namespace

} // namespace Velk
