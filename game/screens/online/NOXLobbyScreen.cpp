/*
 * Assembles the online lobby's pages into one tab window and carries calls between them. The pages
 * are members that borrow the lobby client or the network system and the screen's shared widget
 * definitions. Their dialogs become children of the screen itself, so they can cover the tabs.
 * Requests to show a game or whisper to a player arrive through the navigation interface, which
 * the chat and friends pages receive as a reference to this screen.
 */
#include "game/screens/online/NOXLobbyScreen.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/transport/lobby/NOXClient.h"
#include "game/screens/frontend/FrontEnd.h"
#include "game/screens/setup/randomizer/GalaxyRandomizerDialogs.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"

namespace Velk
{

// The shared definitions are declared ahead of the pages, so they exist when the pages borrow
// them; keep that order. The randomizer's callback captures the network system by reference and
// therefore needs it to outlive the page.
NOXLobbyScreen::NOXLobbyScreen(FrontEnd& frontEnd, NetworkSystem& network)
    : FrontEndScreen(windowDefName), frontEnd(frontEnd), network(network),
      chatPage(network.GetLobbyClient(), *this, textEntryDef, checkBoxDef),
      manageFriendsPage(network.GetLobbyClient(), *this, textEntryDef), hostNewGamePage(network, textEntryDef),
      hostSavedGamePage(network, textEntryDef), joinGamePage(network.GetLobbyClient(), textEntryDef),
      hostSetupPage(network.GetLobbyClient(), checkBoxDef),
      randomizerPage([&network](const GalaxySetup& setup) { network.GetGame().StartPreview(setup); })
{
    AddChild(tabWindow);
    tabWindow.AddTabs(chatPage, manageFriendsPage, hostNewGamePage, hostSavedGamePage, joinGamePage, hostSetupPage,
                      playerSetupPage, randomizerPage);
    // Over the pages, unclipped by them.
    AddChildren(chatPage.GetChangeChannelDialog(), chatPage.GetPlayerInfoDialog(),
                manageFriendsPage.GetAddFriendDialog(), hostNewGamePage.GetGalaxySetupWindow().GetGameOptionsDialog(),
                joinGamePage.GetPasswordDialog());
    AddChildren(playerSetupPage.GetThemePicker(), playerSetupPage.GetNameDialog(),
                randomizerPage.GetWindow().GetRenameDialog(), randomizerPage.GetWindow().GetTypeDialog());
    // Online, the player is the lobby's player, whose name is the service's.
    playerSetupPage.GetChangeNameButton().SetVisible(false);
    UseDefinition(*this, windowDefName);
}

NOXLobbyScreen::~NOXLobbyScreen()
{
    // The tab window is declared before the pages and so is destroyed after them. Emptying it here
    // keeps it from holding pages that are already gone.
    tabWindow.RemoveAllTabs();
    RemoveAllChildren();
}

void NOXLobbyScreen::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    fields("tabWindow", tabWindow);
    fields("textEntryDef", textEntryDef);
    fields("chatEntryDef", chatEntryDef);
    fields("checkBoxDef", checkBoxDef);
    fields("chatContentWindow", chatPage);
    fields("manageFriendsContentWindow", manageFriendsPage);
    fields("hostNewGameContentWindow", hostNewGamePage);
    fields("hostSavedGameContentWindow", hostSavedGamePage);
    fields("joinGameContentWindow", joinGamePage);
    fields("hostSetupContentWindow", hostSetupPage);
    fields("playerSetupContentWindow", playerSetupPage);
    fields("galaxyRandomizer", randomizerPage);
}

void NOXLobbyScreen::OnCreateCustomGameAnswer(int pendingKind, bool onProxyServer)
{
    // Both pages get the answer, with the pending kind to tell whose request it was.
    hostNewGamePage.OnCreateCustomGameAnswer(pendingKind, onProxyServer);
    hostSavedGamePage.OnCreateCustomGameAnswer(pendingKind, onProxyServer);
}

void NOXLobbyScreen::OnTabWindowClosePressed()
{
    network.LeaveOnlineLobby();
    frontEnd.OpenScreen(FrontEndScreenId::NOXLogin);
}

// No row is selected for the name here; joining works from the entry's text alone.
void NOXLobbyScreen::ShowJoinGameTab(StringView gameName)
{
    joinGamePage.GetGameNameEntry().SetText(gameName);
    tabWindow.SelectTabByContent(joinGamePage);
}

void NOXLobbyScreen::StartWhisper(StringView playerName)
{
    // The chat page opens first, so the line that takes the focus is on the page being shown.
    ShowChatTab();
    chatPage.GetChatTextEntry().StartWhisper(playerName);
}

void NOXLobbyScreen::Render(Point /*cursor*/)
{
    RenderFrame();
}

} // namespace Velk
