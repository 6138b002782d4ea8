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
class PlayerSetupLobby;
struct GalaxySetup;

/// What the game lobbies of the local network and of the online lobby share: the slots of the session's setup, the
/// galaxy that the host will create with its options, which only the host may change, the chat's received lines, and
/// back and start. Every change travels as commands; the host starts the game for everybody, and back leaves the game.
/// A lobby adds its chat entry and its own children, and calls AddChildren in the order of its definition's tree.
class GameLobbyScreen : public WindowDef, public FrontEndScreen, private GameOptionsDialogWindowCallback
{
public:
    /// Characters of a chat line as the list shows it; longer lines are cut.
    static constexpr int chatLineLength = 400;

    ~GameLobbyScreen() override;

    /// Reads only: "backdrop", "textEntryDef", the three buttons, the chat's list and entry, the slots and the galaxy.
    void Describe(Fields& fields) override;

    /// The host's galaxy has arrived. The first after the screen opens adds no line to the chat; a later one whose
    /// options differ from those shown tells the chat that the setup changed.
    void OnGalaxySetupChanged(const GalaxySetup& setup);

    /// Back waits while the local player is ready; start follows the setup's own rule.
    bool IsWindowEnabled(const Window& child) const override;

    ScreenButton& GetBackButton() { return backButton; }
    ScreenButton& GetStartGameButton() { return startGameButton; }
    ScreenButton& GetOptionsButton() { return openGameOptionsDialogButton; }
    ScreenTextList& GetChatList() { return chatReceivedTextList; }
    GameOptionsDialogWindow& GetOptionsDialog() { return gameOptionsDialog; }
    PlayerSetupWindow& GetPlayerSetupWindow() { return playerSetupWindow; }
    GalaxyInfoWindow& GetGalaxyInfoWindow() { return galaxyInfoWindow; }

protected:
    /// Each borrowed: the session whose lobby this is, and the lobby whose commands send the setup.
    GameLobbyScreen(StringView name, NetworkSystem& network, PlayerSetupLobby& lobby);

    /// The lobby's chat entry, drawn with "textEntryDef".
    virtual ScreenTextEntry& GetChatEntryWindow() = 0;

    /// The line at the end of the list, cut to chatLineLength; the list then shows its end when `followsEnd`.
    void AddToChat(const ChatLine& line, bool followsEnd);
    /// The user has not scrolled the list away from its end.
    bool IsChatAtEnd() const;

    /// The next galaxy that arrives adds no chat line.
    void SuppressNextOptionsLine() { isOptionsLineSuppressed = true; }

    int FindLocalSlot() const;
    void Render(Point cursor) override;

    NetworkSystem& network;
    PlayerSetupLobby& lobby;
    ChatFormatter chatFormatter;
    BrushRef backdrop;
    ScreenTextEntryDef textEntryDef;
    FixedIconAndTextScreenButton backButton;
    FixedIconAndTextScreenButton startGameButton;
    FixedIconAndTextScreenButton openGameOptionsDialogButton{[this] { gameOptionsDialog.Open(); }};
    ScreenTextList chatReceivedTextList;
    PlayerSetupWindow playerSetupWindow;
    GalaxyInfoWindow galaxyInfoWindow{false};
    GameOptionsDialogWindow gameOptionsDialog{*this};

private:
    bool UsesSettings() const override { return false; }
    bool AreOptionsReadOnly() const override;
    void OnOptionsAccepted() override;

    /// Set while the screen is closed, so that the first galaxy of a visit adds no line: what it shows is news to
    /// nobody.
    bool isOptionsLineSuppressed = true;
    /// The options that the lobby showed before the latest setup arrived.
    GameOptions shownOptions;
};

} // namespace Velk
