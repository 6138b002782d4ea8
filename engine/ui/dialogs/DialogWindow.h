#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/windows/FocusWindow.h"

#include <optional>

namespace Velk
{

enum class DialogButtons
{
    Both,
    AcceptOnly,
    CancelOnly,
    None
};

/// A modal window. It covers and dims the whole screen, and shows a frame in the middle of its parent with a title and
/// up to two buttons. Its owner adds it once; it is hidden until it is opened.
class DialogWindow : public FocusWindow, public WindowDef
{
public:
    DialogWindow(StringView name, DialogButtons buttons);

    void Describe(Fields& fields) override;
    void UpdateLayout() override;
    bool IsWindowEnabled(const Window& child) const override;

    // When the dialog is in that state already, each calls its hooks again but plays no sound.
    void Open();
    void Close();

    /// Closes the dialog when OnAccept agrees. It does not ask CanAccept.
    void Accept();

    /// Closes the dialog when OnCancel agrees.
    void Cancel();

    /// Where a dialog's own widgets go.
    Rectangle GetContentArea() const { return contentRefArea.Offset(GetFrameTopLeft()); }

    const ScreenButton& GetAcceptButton() const { return acceptButton; }
    const ScreenButton& GetCancelButton() const { return cancelButton; }

protected:
    /// Without a title, the title's overlay is left out too.
    virtual std::optional<WindowText> GetTitleText() const = 0;

    /// Enables the accept button and the Enter key.
    virtual bool CanAccept() const { return false; }

    // True closes the dialog. The Escape key closes it whatever OnCancel says.
    virtual bool OnAccept() { return false; }
    virtual bool OnCancel() { return true; }

    virtual void OnOpened() {}
    virtual void OnClosed() {}

    Point GetFrameTopLeft() const;

    bool OnCursorQuery(Point /*point*/) override { return true; }
    bool OnInputEventFirst(const InputEvent& event) override;
    bool OnInputEvent(const InputEvent& /*event*/) override { return true; }
    bool OnUnclaimedKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

private:
    void RenderBackdrop(Point frame) const;
    void RenderTitle(Point frame) const;

    float backdropDimPercentage = 0.0f; ///< 1 turns what lies behind black.
    /// A brush with stretch margins is a panel that covers the whole frame; one without them is a picture drawn at its
    /// own size in the frame's top-left corner.
    BrushRef backdropBrush;
    BrushRef titleOverlayBrush;
    Size size;

    // Relative to the frame's top-left corner, as the buttons' areas are.
    Rectangle contentRefArea;
    Rectangle titleRefArea;
    Rectangle titleOverlayRefArea;

    FixedIconAndTextScreenButton cancelButton{u"cancelButton", [this] { Cancel(); }};
    FixedIconAndTextScreenButton acceptButton{u"acceptButton", [this] { Accept(); }};
};

} // namespace Velk
