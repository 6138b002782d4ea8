/*
 * Takes the user from an account name and password to a chosen player in the lobby. Login only
 * starts the connection and sets isLoginPending; OnLobbyConnected then sends the name and
 * password, and OnLoginAnswer either shows the account's widgets or disconnects. RefreshPlayers
 * copies the client's players into the list, and UsePlayer selects one and opens the lobby screen.
 * Where this code ends a connection on purpose, it first sets lobbyDisconnectExpected in the
 * session setup, so that no notice of the loss is shown.
 */
#include "game/screens/online/NOXLoginScreen.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/net/transport/sockets/Addresses.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/session/NetworkSystem.h"

#include <algorithm>

namespace Velk
{

void NOXPlayerList::Refresh(const NOXClient& client)
{
    // The row is kept by position, not by name, and only when exactly one is selected.
    const int kept = GetSelectedIndices().size() == 1 ? GetFirstSelected() : noSelection;
    ClearItems();
    for (const WireName& name : client.GetPlayers())
        AddItem({.text = DynamicString(name.View())});
    // With no rows there is nothing to select, and the clamp below would give -1.
    if (GetItemCount() == 0)
        return;
    // With row 4 kept and 3 players left, min(4, 2) selects row 2, the last one.
    SelectOnly(kept == noSelection ? 0 : std::min(kept, GetItemCount() - 1));
}

// The view refers to the row's own text, so use it before the next Refresh clears the rows.
StringView NOXPlayerList::GetSelectedName() const
{
    const TextListItem* item = GetFirstSelectedItem();
    return item ? StringView(item->text) : StringView();
}

// The remove dialog borrows this window while it is still being built, so its constructor can rely
// only on members declared before it, such as the player list.
NOXLoginContentWindow::NOXLoginContentWindow(FrontEnd& frontEnd, NetworkSystem& network,
                                             const ScreenTextEntryDef& entryDef)
    : FixedIconAndTextTabContentWindow(u"NOXLoginContentWindow"), frontEnd(frontEnd), network(network),
      accountNameTextEntry(entryDef), accountPasswordTextEntry(entryDef), loginButton([this] { Login(); }),
      usePlayerButton([this] { UsePlayer(); }),
      isAccountNameSavedCheckBox(isAccountNameSavedCheckBoxDef, SettingKey::NoxIsAccountNameSaved),
      manageAccountButton([this] { manageAccountDialog.Open(); }), addPlayerButton([this] { addPlayerDialog.Open(); }),
      removePlayerButton([this] { removePlayerDialog.Open(); }),
      manageAccountDialog(network.GetLobbyClient(), entryDef), addPlayerDialog(network.GetLobbyClient(), entryDef),
      removePlayerDialog(*this, network.GetLobbyClient(), entryDef)
{
    accountNameTextEntry.GetTextEntry().SetMaxLength(maxAccountNameLength);
    TextEntry& password = accountPasswordTextEntry.GetTextEntry();
    password.SetMaxLength(maxPasswordLength);
    password.SetMasked(true);
    AddDescribedChildren(*this);
    UpdateLoggedInWidgets();
}

NOXLoginContentWindow::~NOXLoginContentWindow()
{
    // Takes the member widgets out before they are destroyed, which happens ahead of the base
    // class.
    RemoveAllChildren();
}

// The three account dialogs are not described here, because the login screen adds them over its
// whole area.
void NOXLoginContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("accountNameTextEntry", accountNameTextEntry);
    fields("accountPasswordTextEntry", accountPasswordTextEntry);
    fields("loginButton", loginButton);
    fields("playerListLabel", playerListLabel);
    fields("playerList", playerList);
    fields("manageAccountButton", manageAccountButton);
    fields("addPlayerButton", addPlayerButton);
    fields("removePlayerButton", removePlayerButton);
    fields("usePlayerButton", usePlayerButton);
    fields("isAccountNameSavedCheckBoxDef", isAccountNameSavedCheckBoxDef);
    fields("isAccountNameSavedCheckBox", isAccountNameSavedCheckBox);
}

bool NOXLoginContentWindow::IsWindowEnabled(const Window& child) const
{
    if (&child == &loginButton)
    {
        // Requiring a disconnected client keeps a second press from starting another connection
        // while one is being made or in use.
        const NOXClient& client = network.GetLobbyClient();
        return client.GetConnectionState() == ClientConnectionState::Disconnected &&
               client.GetLoginState() == LobbyLoginState::NotLoggedIn && !accountNameTextEntry.GetText().empty() &&
               !accountPasswordTextEntry.GetText().empty();
    }
    if (&child == &usePlayerButton || &child == &removePlayerButton)
        return playerList.GetFirstSelected() != TextList::noSelection;
    return true;
}

void NOXLoginContentWindow::UpdateLoggedInWidgets()
{
    const bool isLoggedIn = network.GetLobbyClient().IsLoggedIn();
    for (Window* widget : std::initializer_list<Window*>{&playerListLabel, &playerList, &usePlayerButton,
                                                         &manageAccountButton, &addPlayerButton, &removePlayerButton})
        widget->SetVisible(isLoggedIn);
}

void NOXLoginContentWindow::OnTabOpened()
{
    const Settings& settings = Settings::Get();
    const bool isNameSaved = settings.GetBool(SettingKey::NoxIsAccountNameSaved);
    // The stored name is filled in on the first opening only, so coming back to the page does not
    // overwrite what the user has typed since.
    if (isFirstOpen && isNameSaved)
        accountNameTextEntry.SetText(settings.GetString(SettingKey::NoxAccountName));
    isFirstOpen = false;
    // With the name saved, the password is what remains to be typed, so it gets the focus.
    if (isNameSaved)
        accountPasswordTextEntry.TakeFocus();
    else
        accountNameTextEntry.TakeFocus();
}

void NOXLoginContentWindow::Login()
{
    const Settings& settings = Settings::Get();
    // Address and port are read from the settings at each press, so a changed setting applies to
    // the next attempt.
    const IpAddress address = ResolveHostAddress(settings.GetString(SettingKey::NoxServerAddress));
    // Set before Connect, so that the report of the connection finds it however early it comes.
    isLoginPending = true;
    network.GetLobbyClient().Connect({settings.GetInt(SettingKey::NoxServerPort), address});
}

void NOXLoginContentWindow::UsePlayer()
{
    const StringView name = playerList.GetSelectedName();
    // The client drops the request while it has no connection; the lobby opens all the same.
    network.GetLobbyClient().SelectPlayer(name);
    frontEnd.OpenScreen(FrontEndScreenId::NOXLobby);
}

void NOXLoginContentWindow::OnLobbyConnected()
{
    // A connection that the login button did not start sends no login. The flag is cleared before
    // sending, so one press leads to one login at most.
    if (!isLoginPending)
        return;
    isLoginPending = false;
    network.GetLobbyClient().Login(accountNameTextEntry.GetText(), accountPasswordTextEntry.GetText());
}

void NOXLoginContentWindow::OnLobbyDisconnected()
{
    // An attempt that ends before it connects must not leave the flag set, or a later connection
    // would log in unasked.
    isLoginPending = false;
    manageAccountDialog.Close();
    addPlayerDialog.Close();
    removePlayerDialog.Close();
    UpdateLoggedInWidgets();
}

// A refusal ends the connection, which lets the login button be enabled again for another try, as
// it needs a disconnected client.
void NOXLoginContentWindow::OnLoginAnswer(LoginResult result)
{
    if (result != LoginResult::Success)
    {
        // The refusal has been shown; the disconnection that follows needs no notice of its own.
        network.GetSessionSetup().lobbyDisconnectExpected = true;
        network.GetLobbyClient().Disconnect();
        return UpdateLoggedInWidgets();
    }
    Settings& settings = Settings::Get();
    // The name is stored only after a successful login, so a mistyped name that was refused does
    // not replace the one saved earlier.
    if (settings.GetBool(SettingKey::NoxIsAccountNameSaved))
    {
        settings.SetString(SettingKey::NoxAccountName, accountNameTextEntry.GetText());
        settings.Save();
    }
    UpdateLoggedInWidgets();
}

void NOXLoginContentWindow::RefreshPlayers()
{
    playerList.Refresh(network.GetLobbyClient());
}

// Enter logs in where that is possible and otherwise goes on with the selected player. The login
// button is tested first, so it wins if both are enabled.
bool NOXLoginContentWindow::OnKeyEvent(const KeyEvent& event)
{
    if (event.kind != KeyEvent::Kind::Enter)
        return false;
    if (loginButton.IsEnabled())
        loginButton.PressFromCode();
    else if (usePlayerButton.IsEnabled())
        usePlayerButton.PressFromCode(PressKind::Key);
    return false;
}

// Activating a row presses the button instead of calling UsePlayer, so both ways share the
// button's enabled check.
void NOXLoginContentWindow::OnChildActivated(Window& child)
{
    if (&child == &playerList && usePlayerButton.IsEnabled())
        usePlayerButton.PressFromCode();
}

// The page borrows textEntryDef, which must stay declared before it.
NOXLoginScreen::NOXLoginScreen(FrontEnd& frontEnd, NetworkSystem& network)
    : TabbedScreen(windowDefName, frontEnd, network), loginContentWindow(frontEnd, network, textEntryDef)
{
    tabWindow.AddTabs(loginContentWindow);
    // Over the whole screen.
    AddChildren(loginContentWindow.GetManageAccountDialog(), loginContentWindow.GetAddPlayerDialog(),
                loginContentWindow.GetRemovePlayerDialog());
    UseDefinition(*this, windowDefName);
}

NOXLoginScreen::~NOXLoginScreen()
{
    // The tab window belongs to the base class and outlives the page, so it has to let go of the
    // page here.
    tabWindow.RemoveAllTabs();
    RemoveAllChildren();
}

void NOXLoginScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("tabWindow", tabWindow);
    fields("textEntryDef", textEntryDef);
    fields("loginContentWindow", loginContentWindow);
}

// The connection state is read before Disconnect, which may change it.
void NOXLoginScreen::OnTabWindowClosePressed()
{
    NOXClient& client = network.GetLobbyClient();
    // A client that is disconnected already reports nothing, so the flag would silence a later, real loss.
    if (client.GetConnectionState() != ClientConnectionState::Disconnected)
        network.GetSessionSetup().lobbyDisconnectExpected = true;
    client.Disconnect();
    frontEnd.OpenScreen(FrontEndScreenId::MainMenu);
}

} // namespace Velk
