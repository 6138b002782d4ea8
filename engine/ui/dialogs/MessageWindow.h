#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/ui/dialogs/DialogWindow.h"

namespace Velk
{

/// The one dialog that shows the user a message. The game registers its definition and adds it to the main window.
class MessageWindow final : public DialogWindow, public GlobalSystem<MessageWindow>
{
public:
    static constexpr StringView defName = u"MessageDialog";

    MessageWindow() : DialogWindow(u"MessageWindow", DialogButtons::AcceptOnly) {}

    /// Replaces a message that is still shown. Does nothing while the window has no parent.
    void Show(StringView newTitle, StringView newText, FontId font);

private:
    std::optional<WindowText> GetTitleText() const override { return title; }
    bool CanAccept() const override { return true; }
    bool OnAccept() override { return true; }
    void Render(Point cursor) override;

    WindowText title;
    WindowText text;
    FontId fontId = FontId::Invalid;
};

} // namespace Velk
