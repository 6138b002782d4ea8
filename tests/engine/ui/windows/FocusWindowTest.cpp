/*
 * Checks how a focus window hands keys to its focused member and upwards from there, moves the
 * focus with Tab, and copes with members that leave or are destroyed. The probes write the
 * handlers they run to one shared log, and Take empties all of it, whichever handler it is asked
 * for. The fixture puts first and second on a page and third directly on the screen, and first
 * starts with the focus.
 */
#include "engine/ui/windows/FocusWindow.h"
#include "tests/engine/ui/windows/ProbeWindow.h"
#include "tests/support/InterfaceTest.h"

#include <memory>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class Widget final : public ProbeWindow
{
public:
    // The base constructor adds the window to its parent while the object is not yet a Widget, so
    // the override below is not reached then and has to be called here.
    Widget(StringView name, ProbeLog& log, Window& parent) : ProbeWindow(name, log, parent) { OnAddedToTree(); }

private:
    void OnAddedToTree() override { RegisterWithFocusGroup(); }
};

class Group final : public Probe<FocusWindow>
{
public:
    using Probe::Probe;

    bool OwnsKeyboard() const override { return ownsKeyboard; }
    bool OnUnclaimedKeyEvent(const KeyEvent&) override { return Hear("unclaimed"); }

    bool ownsKeyboard = true;
};

class FocusWindowTest : public InterfaceTest
{
protected:
    // Comes first because the probes keep a reference to it; parents likewise come before their
    // children.
    ProbeLog log;
    Group screen{u"screen", log, GetRoot()};
    ProbeWindow page{u"page", log, screen};
    Widget first{u"first", log, page};
    Widget second{u"second", log, page};
    Widget third{u"third", log, screen};
};

TEST_F(FocusWindowTest, AKeyRisesFromTheFocusedWindowToTheGroup)
{
    TypeKey(Key::Enter);
    EXPECT_THAT(log.Take("key"), ElementsAre("first", "page", "screen"));

    page.SetVisible(false);
    TypeKey(Key::Enter);
    EXPECT_THAT(log.Take("key"), ElementsAre("screen"));

    // The Take above also threw away the "unclaimed" entries of the last key, so another key is
    // needed.
    TypeKey(Key::Enter);
    EXPECT_THAT(log.Take("unclaimed"), ElementsAre("screen"));

    third.TakeFocus();
    third.Consume("key");
    TypeKey(Key::Enter);
    EXPECT_THAT(log.Take("key"), ElementsAre("third"));
}

TEST_F(FocusWindowTest, KeysStopAtTheTopmostGroupThatOwnsTheKeyboard)
{
    Group popup(u"popup", log, screen);

    TypeText(u"a");
    EXPECT_THAT(log.Take("unclaimed"), ElementsAre("popup"));

    popup.ownsKeyboard = false;
    TypeText(u"a");
    EXPECT_THAT(log.Take("unclaimed"), ElementsAre("popup", "screen"));

    screen.SetVisible(false);
    EXPECT_FALSE(GetRoot().TypeCharacter(u'a'));
}

TEST_F(FocusWindowTest, TabWalksTheMembersThatCanHoldTheFocus)
{
    // With second disabled, Tab goes from first to third and then wraps round to first. Without a
    // focus, Shift+Tab starts at the last member.
    second.EnableWhen([] { return false; });

    TypeKey(Key::Tab);
    EXPECT_EQ(screen.GetFocusedWindow(), &third);
    TypeKey(Key::Tab);
    EXPECT_EQ(screen.GetFocusedWindow(), &first);

    screen.ClearFocus();
    TypeKey(Key::Tab, Key::LeftShift);
    EXPECT_EQ(screen.GetFocusedWindow(), &third);
    TypeKey(Key::Tab, Key::LeftShift);
    EXPECT_EQ(screen.GetFocusedWindow(), &first);

    // The focused window hears Tab before the group does, so consuming it keeps the focus where it
    // is.
    first.Consume("key");
    TypeKey(Key::Tab);
    EXPECT_EQ(screen.GetFocusedWindow(), &first);
}

TEST_F(FocusWindowTest, KeysAreTranslatedWithTheirModifiers)
{
    // V without Control, Space as a key and Enter with Alt give no key event; a space arrives as
    // typed text instead.
    TypeKey(Key::V);
    TypeKey(Key::Space);
    TypeKey(Key::Enter, Key::LeftAlt);
    EXPECT_THAT(log.Take("key"), IsEmpty());

    TypeKey(Key::V, Key::RightControl);
    EXPECT_EQ(first.lastKey.kind, KeyEvent::Kind::Paste);
    TypeText(u" ");
    EXPECT_EQ(first.lastKey.kind, KeyEvent::Kind::Space);

    devices.window.TypeKey(Key::Backspace, 3);
    RunFrame();
    EXPECT_EQ(first.lastKey.kind, KeyEvent::Kind::Backspace);
    EXPECT_EQ(first.lastKey.repeatCount, 3);
}

TEST_F(FocusWindowTest, ARemovedSubtreeLeavesTheGroupAndRejoinsWhenItComesBack)
{
    Group popup(u"popup", log, page);
    Widget popupWidget(u"popupWidget", log, popup);
    third.TakeFocus();

    screen.RemoveChild(page);
    EXPECT_THAT(screen.GetMembers(), ElementsAre(&third));
    EXPECT_EQ(screen.GetFocusedWindow(), &third);
    EXPECT_EQ(first.GetFocusGroup(), nullptr);

    screen.AddChild(page);
    // The members that come back join at the end, so third now leads. The popup's widget stays a
    // member of the popup throughout.
    EXPECT_THAT(screen.GetMembers(), ElementsAre(&third, &first, &second));
    EXPECT_THAT(popup.GetMembers(), ElementsAre(&popupWidget));
}

TEST_F(FocusWindowTest, AKeyMayDestroyItsWindowOrItsGroup)
{
    auto popup = std::make_unique<Group>(u"popup", log, screen);
    auto doomed = std::make_unique<Widget>(u"doomed", log, *popup);
    Widget survivor(u"survivor", log, *popup);
    doomed->On("key", [&] {
        doomed.reset();
        return false;
    });
    survivor.On("key", [&] {
        popup.reset();
        return false;
    });

    // The "a" destroys doomed and the focus passes to survivor, which hears "b" and destroys the
    // group. Both reactions return false, so the key has to go on past a window that is gone.
    TypeText(u"ab");

    EXPECT_THAT(log.Take("key"), ElementsAre("doomed", "survivor"));
    EXPECT_EQ(survivor.GetFocusGroup(), nullptr);
}

} // namespace

} // namespace Velk
