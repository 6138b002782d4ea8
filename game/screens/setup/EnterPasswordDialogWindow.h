#pragma once

#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"

namespace Velk
{

/// Hears what the player does with the game password dialog.
class EnterPasswordDialogWindowCallback
{
public:
    virtual ~EnterPasswordDialogWindowCallback() = default;
    virtual bool CanAcceptPassword() const = 0;
    virtual void OnPasswordAccepted(StringView password) = 0;
    virtual void OnPasswordCancelled() = 0;
};

/// Asks for the password of the game that the player joins. What is typed shows as a mask and never reaches the
/// clipboard; the entry is emptied whenever the dialog closes, so no password outlives its answer.
class EnterPasswordDialogWindow final : public FixedTitleDialogWindow
{
public:
    static constexpr const char16_t* windowDefName = u"EnterPasswordDialog";
    static constexpr int maxPasswordLength = 20;

    /// Both borrowed.
    EnterPasswordDialogWindow(const ScreenTextEntryDef& entryDef, EnterPasswordDialogWindowCallback& callback);
    ~EnterPasswordDialogWindow() override;

    /// The dialog's own labels, the title, then "passwordTextEntry".
    void Describe(Fields& fields) override;

    ScreenTextEntry& GetPasswordEntry() { return passwordTextEntry; }

private:
    bool CanAccept() const override { return callback.CanAcceptPassword(); }
    bool OnAccept() override;
    bool OnCancel() override;
    void OnOpened() override;
    void OnClosed() override;
    void OnAreaChanged() override;

    EnterPasswordDialogWindowCallback& callback;
    ScreenTextEntry passwordTextEntry;
};

} // namespace Velk
