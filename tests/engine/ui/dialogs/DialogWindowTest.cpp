/*
 * Checks the shared message window and a dialog of the tests' own: layout, sounds, and the ways to
 * accept or cancel. An answer passes from a click, key or controller to CanAccept where it
 * accepts, then to OnAccept or OnCancel, and to OnClosed if the dialog closes. ScuttleDialog logs
 * these calls, so a test can compare their order as one string.
 */
#include "engine/media/sound/SoundSystem.h"
#include "engine/ui/dialogs/DialogWindow.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/dialogs/MessageWindow.h"
#include "tests/engine/ui/FleetPanel.h"
#include "tests/support/InterfaceTest.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

class MessageWindowTest : public InterfaceTest
{
protected:
    MessageWindowTest()
    {
        message.RegisterDef(MessageWindow::defName);
        GetRoot().AddChild(message);
    }

    MessageWindow& message = MessageWindow::Get();
};

TEST_F(MessageWindowTest, OpensAndIsAcceptedWithItsSoundsInOrder)
{
    message.Show(u"Connection lost", u"The host has left the game, and no other player could take it over.",
                 FontId::Label);
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), ElementsAre("Connection lost", "The host has left the game, and no other",
                                             "player could take it over.", "OK"));
    EXPECT_EQ(FindDrawnBrush("DialogBackdrop"), (Rectangle{190, 190, 610, 410}));

    Click({400, 377});

    EXPECT_THAT(GetDrawnTexts(), IsEmpty());
    // The click first moves the cursor onto the button, which gives the hover sound before the
    // press.
    EXPECT_THAT(TakeSounds(), ElementsAre("WINDOWOPEN", "BUTTONHOVER", "BUTTONPRESS", "WINDOWCLOSE"));
}

TEST_F(MessageWindowTest, SoundsOnlyWhenItsStateChangesAndSoundsAreOn)
{
    // The window is already closed, so this makes no sound. The second Show replaces the text of
    // an open window and is silent too.
    message.Close();
    message.Show(u"First", u"", FontId::Label);
    message.Show(u"Second", u"", FontId::Label);
    RunFrame();
    EXPECT_THAT(GetDrawnTexts(), ElementsAre("Second", "OK"));
    EXPECT_THAT(TakeSounds(), ElementsAre("WINDOWOPEN"));

    SoundSystem::Get().SetUISoundsEnabled(false);
    Click(message.GetAcceptButton());
    EXPECT_THAT(TakeSounds(), IsEmpty());
}

TEST_F(MessageWindowTest, DimsAndBlocksWhatLiesBehind)
{
    FleetPanel panel;
    GetRoot().GetProxyTopLevelChild().AddChild(panel);
    message.Show(u"Title", u"Text", FontId::Label);

    Click(panel.launchButton);

    EXPECT_THAT(panel.launches, IsEmpty());
    // There is no hover sound either, so not even the cursor's move reaches the button behind.
    EXPECT_THAT(TakeSounds(), ElementsAre("WINDOWOPEN"));
    // The pixel lies outside the frame, which starts at 190, and shows the background at half its
    // brightness.
    EXPECT_NEAR(devices.graphics.Paint().At(5, 5).blue, 255 * background.blue / 2, 1.0f);
}

TEST_F(MessageWindowTest, StaysClosedOutsideTheTree)
{
    GetRoot().RemoveChild(message);
    message.Show(u"Title", u"Text", FontId::Label);

    EXPECT_FALSE(message.IsVisible());
}

class ScuttleDialog final : public FixedTitleDialogWindow
{
public:
    explicit ScuttleDialog(StringView defName = u"ScuttleDialog")
        : FixedTitleDialogWindow(u"ScuttleDialog", defName, DialogButtons::Both)
    {}

    bool canAccept = true;
    std::function<bool()> answer = [] { return true; };
    std::string log;

private:
    bool CanAccept() const override { return canAccept; }
    bool OnAccept() override { return Answer("accept;"); }
    bool OnCancel() override { return Answer("cancel;"); }
    void OnClosed() override { log += "closed;"; }

    // The log is written first and `answer` is called through a copy, because the answer may
    // destroy this dialog and `answer` with it. Nothing here may use a member after the call.
    bool Answer(const char* question)
    {
        log += question;
        return std::function(answer)();
    }
};

class DialogWindowTest : public InterfaceTest
{
protected:
    DialogWindowTest() { MakeDialog(); }

    void MakeDialog(StringView defName = u"ScuttleDialog")
    {
        // The new dialog is built before the assignment destroys the old one.
        dialog = std::make_unique<ScuttleDialog>(defName);
        GetRoot().AddChild(*dialog);
        dialog->Open();
    }

    std::string TakeLog() { return std::exchange(dialog->log, {}); }

    static void CancelByController()
    {
        GetRoot().DispatchInput(WindowInput::Input({InputEvent::Type::Button, InputEvent::cancelButton}));
    }

    std::unique_ptr<ScuttleDialog> dialog;
};

TEST_F(DialogWindowTest, TheFrameIsCentredOnTheParentAndFollowsIt)
{
    Window screen(u"screen");
    GetRoot().AddChild(screen);
    screen.AddChild(*dialog);
    screen.SetArea({0, 0, 500, 300});
    RunFrame();

    EXPECT_EQ(dialog->GetArea(), GetRoot().GetArea());
    // The frame is 420 by 220. Centred in 500 by 300 it starts at (40, 40), so the content's left
    // edge is 40 + 24 = 64 and its right edge 460 - 24 = 436. The dialog itself still covers the
    // whole root.
    EXPECT_EQ(dialog->GetContentArea(), (Rectangle{64, 112, 436, 202}));
    EXPECT_EQ(dialog->GetCancelButton().GetArea(), (Rectangle{120, 212, 240, 242}));
    EXPECT_THAT(GetDrawnTexts(), ElementsAre("Scuttle the fleet?", "Cancel", "OK"));
}

TEST_F(DialogWindowTest, APanelCoversTheFrameBehindTheButtonsWhereAPictureKeepsItsSize)
{
    RunFrame();
    EXPECT_EQ(FindDrawnBrush("DialogBackdrop"), (Rectangle{190, 190, 610, 410}));

    MakeDialog(u"PanelDialog");
    RunFrame();
    EXPECT_EQ(FindDrawnBrush("ListBackdrop"), (Rectangle{250, 210, 550, 390}));
    const std::vector<std::string> brushes = GetDrawnBrushes();
    const auto isNamed = [](std::string_view name) {
        return [name](const std::string& brush) { return brush.starts_with(name); };
    };
    // Brushes are listed in drawing order, so counting from the panel on finds the buttons drawn
    // over it. Without a panel the count would be 0.
    const auto panel = std::find_if(brushes.begin(), brushes.end(), isNamed("ListBackdrop("));
    EXPECT_EQ(std::count_if(panel, brushes.end(), isNamed("Button(")), 2) << "both buttons lie on the panel";
}

TEST_F(DialogWindowTest, NothingAcceptsWhileTheDialogCannot)
{
    dialog->canAccept = false;
    Click(dialog->GetAcceptButton());
    TypeKey(Key::Enter);
    // While CanAccept returns false, OnAccept is not even asked.
    EXPECT_EQ(TakeLog(), "");

    dialog->canAccept = true;
    TypeKey(Key::Enter);
    EXPECT_EQ(TakeLog(), "accept;closed;");
}

TEST_F(DialogWindowTest, OnlyEscapeOverrulesARefusal)
{
    dialog->answer = [] { return false; };

    Click(dialog->GetAcceptButton());
    Click(dialog->GetCancelButton());
    CancelByController();
    EXPECT_EQ(TakeLog(), "accept;cancel;cancel;");

    // Escape asks OnCancel as well but closes whatever it answers; the controller's cancel button
    // obeys the refusal.
    TypeKey(Key::Escape);
    EXPECT_EQ(TakeLog(), "cancel;closed;");
}

TEST_F(DialogWindowTest, EnterCancelsOnlyAfterTabbingToCancel)
{
    TypeKey(Key::Tab);
    TypeKey(Key::Enter);
    // Opening again puts the focus back on accepting, so the same key now gives the other answer.
    dialog->Open();
    TypeKey(Key::Enter);

    EXPECT_EQ(TakeLog(), "cancel;closed;accept;closed;");
}

TEST_F(DialogWindowTest, AnAnswerMayDestroyTheDialog)
{
    const std::function<void()> ways[] = {[&] { Click(dialog->GetAcceptButton()); },
                                          [&] { Click(dialog->GetCancelButton()); }, [&] { TypeKey(Key::Enter); },
                                          [&] { TypeKey(Key::Escape); }, CancelByController};
    for (const auto& answerDialog : ways)
    {
        // The previous pass destroyed its dialog, so each way of answering needs a new one.
        MakeDialog();
        dialog->answer = [&] {
            dialog.reset();
            // True asks the dialog to close, but it no longer exists. The calling code must notice
            // that before it touches a member or calls OnClosed.
            return true;
        };
        answerDialog();
        EXPECT_EQ(dialog, nullptr);
    }
}

} // namespace

} // namespace Velk
