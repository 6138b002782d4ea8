/*
 * Runs the login window's three account dialogs: one changes the password or the email, one adds a
 * player, one removes a player. Each dialog owns its text entries, limits them in its constructor,
 * and places them in its content area whenever its own area changes. Typed text reaches the client
 * only through a button or OnAccept, and the dialogs wait for no reply from it.
 */
#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/online/NOXLoginScreen.h"

namespace Velk
{
namespace
{

/// An entry of an account dialog, placed by the dialog rather than by its definition.
void SetUpEntry(ScreenTextEntry& entry, int maxLength, bool isMasked = false)
{
    TextEntry& text = entry.GetTextEntry();
    text.SetMaxLength(maxLength);
    text.SetMasked(isMasked);
    // The defined area counts from the dialog's content area, so the entry must not place itself
    // by it; the dialog does that in OnAreaChanged.
    entry.SetPlaceFromDefinition(false);
}

// Shifts the area without resizing it: one defined at (10, 20) in content that starts at (200,
// 100) lands at (210, 120).
void PlaceInContent(Window& widget, const Rectangle& definedArea, const Rectangle& contentArea)
{
    widget.SetArea(definedArea.Offset(contentArea.GetTopLeft()));
}

} // namespace

using ManageAccountDialogWindow = NOXLoginContentWindow::ManageAccountDialogWindow;
using AddPlayerDialogWindow = NOXLoginContentWindow::AddPlayerDialogWindow;
using RemovePlayerDialogWindow = NOXLoginContentWindow::RemovePlayerDialogWindow;

// Cancel is the only standard button, because the password and the email each have a button of
// their own that sends just that one.
ManageAccountDialogWindow::ManageAccountDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef)
    : FixedTitleDialogWindow(u"ManageAccountDialogWindow", windowDefName, DialogButtons::CancelOnly), client(client),
      passwordTextEntry(entryDef), confirmPasswordTextEntry(entryDef), emailTextEntry(entryDef),
      changePasswordButton([this] { ChangePassword(); }), changeEmailButton([this] { ChangeEmail(); })
{
    SetUpEntry(passwordTextEntry, maxPasswordLength, true);
    SetUpEntry(confirmPasswordTextEntry, maxPasswordLength, true);
    SetUpEntry(emailTextEntry, maxEmailLength);
    changePasswordButton.SetPlaceFromDefinition(false);
    changeEmailButton.SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
}

// C++ destroys members before the base class, so the children are taken out here while they still
// exist. A widget added to this dialog as a member needs a line here too.
ManageAccountDialogWindow::~ManageAccountDialogWindow()
{
    RemoveChild(passwordTextEntry);
    RemoveChild(confirmPasswordTextEntry);
    RemoveChild(emailTextEntry);
    RemoveChild(changePasswordButton);
    RemoveChild(changeEmailButton);
}

void ManageAccountDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("passwordTextEntry", passwordTextEntry);
    fields("confirmPasswordTextEntry", confirmPasswordTextEntry);
    fields("emailTextEntry", emailTextEntry);
    fields("changePasswordButton", changePasswordButton);
    fields("changeEmailButton", changeEmailButton);
}

// The password must be typed twice alike: "abc" with "abc" enables the button, "abc" with "abd"
// does not, and two empty entries do not either, although they are equal. The email needs only
// some text. Other children keep the base's rule.
bool ManageAccountDialogWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &changePasswordButton)
        return !passwordTextEntry.GetText().empty() &&
               passwordTextEntry.GetText() == confirmPasswordTextEntry.GetText();
    if (&child == &changeEmailButton)
        return !emailTextEntry.GetText().empty();
    return FixedTitleDialogWindow::IsWindowEnabled(child);
}

// Sends the first password entry alone; that the second matches it is checked only in
// IsWindowEnabled, which governs the button. The empty second argument is the place of the email.
void ManageAccountDialogWindow::ChangePassword()
{
    // The client sends the update only while connected; the dialog closes either way.
    client.ChangeAccount(passwordTextEntry.GetText(), {});
    Close();
}

// The reverse of ChangePassword: the password's place stays empty, so text left in the password
// entries is not sent along.
void ManageAccountDialogWindow::ChangeEmail()
{
    client.ChangeAccount({}, emailTextEntry.GetText());
    Close();
}

// Works from the defined areas, not from the present ones, so that repeated calls do not push the
// widgets further each time.
void ManageAccountDialogWindow::OnAreaChanged()
{
    const Rectangle content = GetContentArea();
    for (ScreenTextEntry* entry : {&passwordTextEntry, &confirmPasswordTextEntry, &emailTextEntry})
        PlaceInContent(*entry, entry->GetDefinedArea(), content);
    for (FixedIconAndTextScreenButton* button : {&changePasswordButton, &changeEmailButton})
        PlaceInContent(*button, button->GetInternals().area, content);
}

AddPlayerDialogWindow::AddPlayerDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef)
    : FixedTitleDialogWindow(u"AddPlayerDialogWindow", windowDefName, DialogButtons::Both), client(client),
      nameTextEntry(entryDef)
{
    SetUpEntry(nameTextEntry, maxNewPlayerNameLength);
    AddDescribedChildren(*this);
}

AddPlayerDialogWindow::~AddPlayerDialogWindow()
{
    RemoveChild(nameTextEntry);
}

void AddPlayerDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("nameTextEntry", nameTextEntry);
}

// The client gets the name before the entry is emptied, as afterwards there would be nothing left
// to send.
bool AddPlayerDialogWindow::OnAccept()
{
    client.AddPlayer(nameTextEntry.GetText());
    nameTextEntry.SetText({});
    return true;
}

// Empties the entry here as well as in OnAccept, since a dialog that was cancelled may still hold
// a name.
void AddPlayerDialogWindow::OnOpened()
{
    nameTextEntry.SetText({});
    nameTextEntry.TakeFocus();
}

void AddPlayerDialogWindow::OnAreaChanged()
{
    PlaceInContent(nameTextEntry, nameTextEntry.GetDefinedArea(), GetContentArea());
}

// Keeps the owner for its player list, whose selection CanAccept reads anew at each call.
RemovePlayerDialogWindow::RemovePlayerDialogWindow(const NOXLoginContentWindow& owner, NOXClient& client,
                                                   const ScreenTextEntryDef& entryDef)
    : FixedTitleDialogWindow(u"RemovePlayerDialogWindow", windowDefName, DialogButtons::Both), owner(owner),
      client(client), confirmNameTextEntry(entryDef)
{
    SetUpEntry(confirmNameTextEntry, maxNewPlayerNameLength);
    AddDescribedChildren(*this);
}

RemovePlayerDialogWindow::~RemovePlayerDialogWindow()
{
    RemoveChild(confirmNameTextEntry);
}

void RemovePlayerDialogWindow::Describe(Fields& fields)
{
    FixedTitleDialogWindow::Describe(fields);
    fields("confirmNameTextEntry", confirmNameTextEntry);
}

// The name of the selected player must be typed in full: with "Anna" selected, "Ann" is not
// enough. The test for an empty selection matters, since an empty entry would otherwise equal it
// and count as confirmed.
bool RemovePlayerDialogWindow::CanAccept() const
{
    const StringView selected = owner.GetPlayerList().GetSelectedName();
    return !selected.empty() && confirmNameTextEntry.GetText() == selected;
}

bool RemovePlayerDialogWindow::OnAccept()
{
    client.RemovePlayer(confirmNameTextEntry.GetText());
    return true;
}

// Starts empty, so that a name typed for an earlier removal cannot confirm the next one.
void RemovePlayerDialogWindow::OnOpened()
{
    confirmNameTextEntry.SetText({});
    confirmNameTextEntry.TakeFocus();
}

void RemovePlayerDialogWindow::OnAreaChanged()
{
    PlaceInContent(confirmNameTextEntry, confirmNameTextEntry.GetDefinedArea(), GetContentArea());
}

} // namespace Velk
