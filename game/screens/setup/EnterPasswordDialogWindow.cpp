/*
 * Asks for a password in a masked text entry and hands the answer to a callback. The entry takes
 * the focus when the dialog opens and is emptied when it closes.
 */
#include "game/screens/setup/EnterPasswordDialogWindow.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

EnterPasswordDialogWindow::EnterPasswordDialogWindow(const ScreenTextEntryDef& entryDef,
                                                     EnterPasswordDialogWindowCallback& callback)
    : FixedTitleDialogWindow(u"EnterPasswordDialogWindow", windowDefName, DialogButtons::Both), callback(callback),
      passwordTextEntry(entryDef)
{
    TextEntry& entry = passwordTextEntry.GetTextEntry();
    entry.SetMaxLength(maxPasswordLength);
    entry.SetMasked(true);
    // OnAreaChanged places the entry itself, so its definition must not do so as well.
    passwordTextEntry.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

EnterPasswordDialogWindow::~EnterPasswordDialogWindow()
{
    // The entry is a member and is destroyed before the base class, so it leaves the child list
    // while it is still alive.
    RemoveChild(passwordTextEntry);
}

void EnterPasswordDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("passwordTextEntry", passwordTextEntry);
}

bool EnterPasswordDialogWindow::OnAccept()
{
    callback.OnPasswordAccepted(passwordTextEntry.GetText());
    return true;
}

bool EnterPasswordDialogWindow::OnCancel()
{
    callback.OnPasswordCancelled();
    return true;
}

void EnterPasswordDialogWindow::OnOpened()
{
    passwordTextEntry.TakeFocus();
}

void EnterPasswordDialogWindow::OnClosed()
{
    passwordTextEntry.SetText({});
}

void EnterPasswordDialogWindow::OnAreaChanged()
{
    // The defined area is relative to the dialog's content: an entry defined at (10, 20) in
    // content that starts at (300, 200) lands at (310, 220).
    passwordTextEntry.SetArea(passwordTextEntry.GetDefinedArea().Offset(GetContentArea().GetTopLeft()));
}

} // namespace Velk
