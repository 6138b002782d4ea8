#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/tabs/TabWindow.h"
#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/online/NOXChatContentWindow.h"
#include "game/screens/online/NOXHostGameContentWindows.h"
#include "game/screens/online/NOXHostSetupContentWindow.h"
#include "game/screens/online/NOXJoinGameContentWindow.h"
#include "game/screens/online/NOXLobbyNavigation.h"
#include "game/screens/online/NOXManageFriendsContentWindow.h"
#include "game/screens/setup/PlayerSetupContentWindow.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerTabContentWindow.h"

namespace Velk
{

class FrontEnd;
class NetworkSystem;

/// The hub of the online lobby service once a player of the account is chosen: its chat, the friends, hosting a new
/// or saved game, joining one, the hosting set-up, the player's profile and the random scenarios, a tab each. It sends
/// nothing itself but through the lobby client and the game's connections; closing it leaves the lobby for the login
/// screen, where the account stays logged in. The window definition "NOXLobbyScreen" lays it out, and its looks of
/// text entries and check boxes are the pages'.
class NOXLobbyScreen final : public WindowDef,
                             public FrontEndScreen,
                             public NOXLobbyNavigation,
                             private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"NOXLobbyScreen";

    /// Each borrowed.
    NOXLobbyScreen(FrontEnd& frontEnd, NetworkSystem& network);
    ~NOXLobbyScreen() override;

    /// Reads only.
    void Describe(Fields& fields) override;

    /// The page that was open refreshes what it shows.
    void OnScreenOpened() override { tabWindow.ShowCurrentTab(); }

    /// The join page takes the game's name into its entry, and opens.
    void ShowJoinGameTab(StringView gameName) override;
    void ShowChatTab() override { tabWindow.SelectTabByContent(chatPage); }
    /// On the chat page.
    void StartWhisper(StringView playerName) override;

    /// One line at the end of the chat page's lines.
    void AddChatLine(StringView text, const Color& color) { chatPage.GetChatMessageList().AddLine(text, color); }

    /// The service created the game that a host page asked for: the page whose request it was hosts it.
    void OnCreateCustomGameAnswer(int pendingKind, bool onProxyServer);

    TabWindow& GetTabWindow() { return tabWindow; }
    NOXChatContentWindow& GetChatPage() { return chatPage; }
    NOXManageFriendsContentWindow& GetFriendsPage() { return manageFriendsPage; }
    NOXHostNewGameContentWindow& GetHostNewGamePage() { return hostNewGamePage; }
    NOXHostSavedGameContentWindow& GetHostSavedGamePage() { return hostSavedGamePage; }
    NOXJoinGameContentWindow& GetJoinGamePage() { return joinGamePage; }
    NOXHostSetupContentWindow& GetHostSetupPage() { return hostSetupPage; }
    PlayerSetupContentWindow& GetPlayerSetupPage() { return playerSetupPage; }
    GalaxyRandomizerTabContentWindow& GetRandomizerPage() { return randomizerPage; }

private:
    /// Leaves any custom game and the lobby, drops the game's connections, and returns to the login screen.
    void OnTabWindowClosePressed() override;
    void Render(Point cursor) override;

    FrontEnd& frontEnd;
    NetworkSystem& network;
    TabWindow tabWindow{*this};
    ScreenTextEntryDef textEntryDef;
    ScreenTextEntryDef chatEntryDef;
    ScreenCheckBoxDef checkBoxDef;
    NOXChatContentWindow chatPage;
    NOXManageFriendsContentWindow manageFriendsPage;
    NOXHostNewGameContentWindow hostNewGamePage;
    NOXHostSavedGameContentWindow hostSavedGamePage;
    NOXJoinGameContentWindow joinGamePage;
    NOXHostSetupContentWindow hostSetupPage;
    PlayerSetupContentWindow playerSetupPage;
    GalaxyRandomizerTabContentWindow randomizerPage;
};

} // namespace Velk
