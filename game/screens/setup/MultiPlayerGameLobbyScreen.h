#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/rules/records/GameOptions.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/setup/ChatFormatter.h"
#include "game/screens/setup/GalaxyInfoWindow.h"
#include "game/screens/setup/GameOptionsDialogWindow.h"
#include "game/screens/setup/PlayerSetupWindow.h"

namespace Velk
{

class NetworkSystem;
struct PlayerSetup;
class PlayerSetupLobby;
struct GalaxySetup;

/// The room in which the players of a game over the local network meet before it starts: the slots of the session's
/// setup, the galaxy that the host will create with its options, which only the host may change, and a chat. Every
/// change travels as commands; the host starts the game for everybody, and back leaves the game. The window definition
/// "MultiPlayerGameLobbyScreen" lays it out.
class MultiPlayerGameLobbyScreen final : public WindowDef,
                                         public FrontEndScreen,
                                         private GameOptionsDialogWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"MultiPlayerGameLobbyScreen";
    static constexpr int chatEntryLength = 200;
    /// Characters of a chat line as the list shows it; longer lines are cut.
    static constexpr int chatLineLength = 400;

    /// Each borrowed: the session whose lobby this is, and the lobby whose commands send the setup.
    MultiPlayerGameLobbyScreen(NetworkSystem& network, PlayerSetupLobby& lobby);
    ~MultiPlayerGameLobbyScreen() override;

    /// Reads only.
    void Describe(Fields& fields) override;
    void RegisterWindowDefs() override;
    void UnregisterWindowDefs() override;

    /// A line of the chat from the player in the slot, as the host relays it to every peer. A slot that names no
    /// player shows the text without a speaker.
    void AddChatLine(int slotIndex, StringView text);

    /// The host's galaxy has arrived. The first after the screen opens adds no line to the chat; a later one whose
    /// options differ from those shown tells the chat that the setup changed.
    void OnGalaxySetupChanged(const GalaxySetup& setup);

    void OnScreenClosed() override;
    bool IsWindowEnabled(const Window& child) const override;

    ScreenButton& GetBackButton() { return backButton; }
    ScreenButton& GetStartGameButton() { return startGameButton; }
    ScreenButton& GetOptionsButton() { return openGameOptionsDialogButton; }
    ScreenTextList& GetChatList() { return chatReceivedTextList; }
    ScreenTextEntry& GetChatEntry() { return chatEntry; }
    GameOptionsDialogWindow& GetOptionsDialog() { return gameOptionsDialog; }
    PlayerSetupWindow& GetPlayerSetupWindow() { return playerSetupWindow; }
    GalaxyInfoWindow& GetGalaxyInfoWindow() { return galaxyInfoWindow; }

private:
    bool UsesSettings() const override { return false; }
    bool AreOptionsReadOnly() const override;
    void OnOptionsAccepted() override;

    bool OnKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

    void SendChatLine();
    int FindLocalSlot() const;
    void AddToChat(const ChatLine& line, bool followsEnd);

    NetworkSystem& network;
    PlayerSetupLobby& lobby;
    ChatFormatter chatFormatter;
    bool isOptionsLineSuppressed = true;
    /// The options that the lobby showed before the latest setup arrived.
    GameOptions shownOptions;
    BrushRef backdrop;
    ScreenTextEntryDef textEntryDef;
    FixedIconAndTextScreenButton backButton;
    FixedIconAndTextScreenButton startGameButton;
    FixedIconAndTextScreenButton openGameOptionsDialogButton{u"openGameOptionsDialogButton",
                                                             [this] { gameOptionsDialog.Open(); }};
    ScreenTextList chatReceivedTextList{u"chatReceivedTextList"};
    ScreenTextEntry chatEntry{u"chatEntry", textEntryDef};
    PlayerSetupWindow playerSetupWindow;
    GalaxyInfoWindow galaxyInfoWindow{false};
    GameOptionsDialogWindow gameOptionsDialog{*this};
};

} // namespace Velk
