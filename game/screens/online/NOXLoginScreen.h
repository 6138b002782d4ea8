#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/dialogs/FixedTitleDialogWindow.h"
#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/screens/TabbedScreen.h"

namespace Velk
{

class FrontEnd;
class NOXClient;
class NetworkSystem;

/// The names of the logged-in account's players, in the order in which the lobby client holds them.
class NOXPlayerList final : public ScreenTextList
{
public:
    NOXPlayerList() : ScreenTextList(u"NOXPlayerList") {}

    /// Fills the list anew, keeping the selected row where it can: past the end, the last row; with none, the first.
    void Refresh(const NOXClient& client);

    /// Empty for none.
    StringView GetSelectedName() const;
};

/// The login screen's one page: an account name and a password to log in with, then the account's players to
/// choose from, and the buttons that change the account. It holds no network code: every request goes through the
/// lobby client, and the answers come back through the screen. The password is masked and never kept beyond its
/// entry.
class NOXLoginContentWindow final : public FixedIconAndTextTabContentWindow
{
public:
    static constexpr int maxAccountNameLength = 20;
    static constexpr int maxPasswordLength = 20;
    static constexpr int maxEmailLength = 100;
    /// One short of what the add-player message carries.
    static constexpr int maxNewPlayerNameLength = 19;

    /// Changes the account's password or e-mail address; only its cancel button closes it.
    class ManageAccountDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"NOXManageAccountDialog";

        /// Both borrowed.
        ManageAccountDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef);
        ~ManageAccountDialogWindow() override;

        void Describe(Fields& fields) override;
        bool IsWindowEnabled(const Window& child) const override;

        ScreenTextEntry& GetPasswordEntry() { return passwordTextEntry; }
        ScreenTextEntry& GetConfirmPasswordEntry() { return confirmPasswordTextEntry; }
        FixedIconAndTextScreenButton& GetChangePasswordButton() { return changePasswordButton; }
        FixedIconAndTextScreenButton& GetChangeEmailButton() { return changeEmailButton; }

    private:
        void ChangePassword();
        void ChangeEmail();
        void OnAreaChanged() override;

        NOXClient& client;
        ScreenTextEntry passwordTextEntry;
        ScreenTextEntry confirmPasswordTextEntry;
        ScreenTextEntry emailTextEntry;
        FixedIconAndTextScreenButton changePasswordButton;
        FixedIconAndTextScreenButton changeEmailButton;
    };

    /// Asks the service for a new player of the account, by the name typed.
    class AddPlayerDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"NOXAddPlayerDialog";

        /// Both borrowed.
        AddPlayerDialogWindow(NOXClient& client, const ScreenTextEntryDef& entryDef);
        ~AddPlayerDialogWindow() override;

        void Describe(Fields& fields) override;

        ScreenTextEntry& GetNameEntry() { return nameTextEntry; }

    private:
        bool CanAccept() const override { return !nameTextEntry.GetText().empty(); }
        bool OnAccept() override;
        void OnOpened() override;
        void OnAreaChanged() override;

        NOXClient& client;
        ScreenTextEntry nameTextEntry;
    };

    /// Asks the service to remove the selected player, once the user has typed its name exactly.
    class RemovePlayerDialogWindow final : public FixedTitleDialogWindow
    {
    public:
        static constexpr const char16_t* windowDefName = u"NOXRemovePlayerDialog";

        /// All borrowed; the owner's player list says who is selected.
        RemovePlayerDialogWindow(const NOXLoginContentWindow& owner, NOXClient& client,
                                 const ScreenTextEntryDef& entryDef);
        ~RemovePlayerDialogWindow() override;

        void Describe(Fields& fields) override;

        ScreenTextEntry& GetConfirmNameEntry() { return confirmNameTextEntry; }

    private:
        bool CanAccept() const override;
        bool OnAccept() override;
        void OnOpened() override;
        void OnAreaChanged() override;

        const NOXLoginContentWindow& owner;
        NOXClient& client;
        ScreenTextEntry confirmNameTextEntry;
    };

    /// Each borrowed.
    NOXLoginContentWindow(FrontEnd& frontEnd, NetworkSystem& network, const ScreenTextEntryDef& entryDef);
    ~NOXLoginContentWindow() override;

    /// "tabButtonIcon", "tabButtonText", then the widgets.
    void Describe(Fields& fields) override;

    // What the lobby client reports, through the screen.

    /// Logs in when the login button started the connection.
    void OnLobbyConnected();
    /// Closes the account dialogs and hides what belongs to a login.
    void OnLobbyDisconnected();
    /// After the refusal, if any, has been shown.
    void OnLoginAnswer(LoginResult result);
    void RefreshPlayers();

    /// Connects to the service at the address and port of the settings; the login follows the connection.
    void Login();
    /// Tells the service which player the user goes on with, and opens the online lobby.
    void UsePlayer();

    void OnTabOpened() override;
    bool IsWindowEnabled(const Window& child) const override;

    const NOXPlayerList& GetPlayerList() const { return playerList; }
    NOXPlayerList& GetPlayerList() { return playerList; }
    ScreenTextEntry& GetAccountNameEntry() { return accountNameTextEntry; }
    ScreenTextEntry& GetPasswordEntry() { return accountPasswordTextEntry; }
    FixedIconAndTextScreenButton& GetLoginButton() { return loginButton; }
    FixedIconAndTextScreenButton& GetUsePlayerButton() { return usePlayerButton; }
    FixedIconAndTextScreenButton& GetManageAccountButton() { return manageAccountButton; }
    FixedIconAndTextScreenButton& GetAddPlayerButton() { return addPlayerButton; }
    FixedIconAndTextScreenButton& GetRemovePlayerButton() { return removePlayerButton; }
    ManageAccountDialogWindow& GetManageAccountDialog() { return manageAccountDialog; }
    AddPlayerDialogWindow& GetAddPlayerDialog() { return addPlayerDialog; }
    RemovePlayerDialogWindow& GetRemovePlayerDialog() { return removePlayerDialog; }

private:
    bool OnKeyEvent(const KeyEvent& event) override;
    void OnChildActivated(Window& child) override;

    /// What belongs to a login shows exactly while the user is logged in.
    void UpdateLoggedInWidgets();

    FrontEnd& frontEnd;
    NetworkSystem& network;
    bool isFirstOpen = true;
    bool isLoginPending = false; ///< The login button has started a connection that has not logged in yet.
    ScreenTextEntry accountNameTextEntry;
    ScreenTextEntry accountPasswordTextEntry;
    FixedIconAndTextScreenButton loginButton;
    FixedTextScreenLabel playerListLabel;
    NOXPlayerList playerList;
    FixedIconAndTextScreenButton usePlayerButton;
    ScreenCheckBoxDef isAccountNameSavedCheckBoxDef;
    BoolSettingCheckBox isAccountNameSavedCheckBox;
    FixedIconAndTextScreenButton manageAccountButton;
    FixedIconAndTextScreenButton addPlayerButton;
    FixedIconAndTextScreenButton removePlayerButton;
    ManageAccountDialogWindow manageAccountDialog;
    AddPlayerDialogWindow addPlayerDialog;
    RemovePlayerDialogWindow removePlayerDialog;
};

/// Front-end screen where the user connects to the online lobby service, logs in and picks one of the account's
/// players. The window definition "NOXLoginScreen" lays it out; the account dialogs lie over the whole screen.
class NOXLoginScreen final : public TabbedScreen
{
public:
    static constexpr const char16_t* windowDefName = u"NOXLoginScreen";

    /// Each borrowed.
    NOXLoginScreen(FrontEnd& frontEnd, NetworkSystem& network);
    ~NOXLoginScreen() override;

    /// Reads only.
    void Describe(Fields& fields) override;

    NOXLoginContentWindow& GetLoginPage() { return loginContentWindow; }

private:
    /// Leaves the service for the main menu.
    void OnTabWindowClosePressed() override;

    ScreenTextEntryDef textEntryDef;
    NOXLoginContentWindow loginContentWindow;
};

} // namespace Velk
