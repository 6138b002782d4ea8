#pragma once

#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/tabs/TabWindow.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "game/screens/InGameScreen.h"
#include "game/screens/escape/EscapeMenuLoadGameContentWindow.h"
#include "game/screens/escape/EscapeMenuNetworkStatusContentWindow.h"
#include "game/screens/escape/EscapeMenuQuitGameContentWindow.h"
#include "game/screens/escape/EscapeMenuSaveGameContentWindow.h"
#include "game/screens/escape/EscapeMenuSession.h"
#include "game/screens/escape/EscapeMenuTab.h"
#include "game/screens/options/EffectOptionsTabContentWindow.h"
#include "game/screens/options/KeyBindingsTabContentWindow.h"
#include "game/screens/options/OptionsScreenSharedDef.h"
#include "game/screens/options/SoundOptionsTabContentWindow.h"
#include "game/screens/options/UserInterfaceOptionsTabContentWindow.h"
#include "game/screens/options/VideoOptionsTabContentWindow.h"

namespace Velk
{

class CommandSystem;
class Game;

/// The in-game menu over a running game, which the HUD opens on a tab and closes: quit and surrender, save, load,
/// record, watch, the network's state and the user's options. While it is open a game that runs without a connection
/// stands still; a connected game runs on, under the network game's own pause. The window definition
/// "EscapeMenuScreen" lays out the tab window and the game's tabs; the option tabs read their own files.
class EscapeMenuScreen final : public WindowDef, public InGameScreen, private TabWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"EscapeMenuScreen";
    static constexpr InGameScreenId screenId = InGameScreenId::EscapeMenu;

    EscapeMenuScreen();
    ~EscapeMenuScreen() override;

    /// "tabWindow", "sharedScreenTextEntryDef", "quitGame", "saveGame", "recordGame", "loadGame", "watchGame",
    /// "networkStatus", "optionsScreenSharedDef". Nothing is written.
    void Describe(Fields& fields) override;

    /// Borrowed; null for none. The game whose ticks the open menu holds and which the tabs save, load and leave.
    void SetGame(Game* newGame);
    Game* GetGame() const { return game; }

    /// Borrowed; null for a game without a network session.
    void SetSession(EscapeMenuSession* newSession) { session = newSession ? newSession : &inertSession; }
    EscapeMenuSession& GetSession() const { return *session; }

    /// Any other value leaves the tab as it is.
    void SelectTab(EscapeMenuTab tab);
    /// Invalid while a tab opens that no number chooses.
    EscapeMenuTab GetCurrentTab() const;

    /// A page is a tab.
    void SelectPage(InGameScreenPage page) override { SelectTab(page.As<EscapeMenuTab>()); }
    /// A toggle closes the open menu, whatever tab it asks for.
    bool IsShowingPage(InGameScreenPage /*page*/) const override { return true; }

    /// While it shows a tab on which the player types or picks a file: keys then type, and move no camera.
    bool IsFileTabOpen() const;

    /// Opened by the game for a network game that stopped receiving ticks; cleared whenever the menu closes, so that
    /// the game does not close a menu that the player has opened again since.
    void SetOpenedForNetworkWait(bool isOpened) { openedForNetworkWait = isOpened; }
    bool IsOpenedForNetworkWait() const { return openedForNetworkWait; }

    void OnScreenOpened() override;
    void OnScreenClosed() override;

    // What the tabs ask of the running game.

    /// A game of the tutorial, whose files the menu neither writes nor reads.
    bool IsTutorial() const;
    bool IsConnected() const { return session->GetConnectionState() == ClientConnectionState::Connected; }

    TabWindow& GetTabWindow() { return tabWindow; }
    EscapeMenuQuitGameContentWindow& GetQuitTab() { return quitGameTab; }
    EscapeMenuSaveGameContentWindow& GetSaveTab() { return saveGameTab; }
    EscapeMenuSaveGameContentWindow& GetRecordTab() { return recordGameTab; }
    EscapeMenuLoadGameContentWindow& GetLoadTab() { return loadGameTab; }
    EscapeMenuLoadGameContentWindow& GetWatchTab() { return watchGameTab; }
    EscapeMenuNetworkStatusContentWindow& GetNetworkStatusTab() { return networkStatusTab; }

private:
    void OnTabWindowClosePressed() override;
    void Render(Point cursor) override;

    Game* game = nullptr;
    EscapeMenuSession inertSession;
    EscapeMenuSession* session = &inertSession;

    TabWindow tabWindow{*this};
    ScreenTextEntryDef sharedScreenTextEntryDef;
    EscapeMenuQuitGameContentWindow quitGameTab{*this};
    EscapeMenuSaveGameContentWindow saveGameTab{*this, EscapeMenuSaveGameContentWindow::Mode::Save,
                                                sharedScreenTextEntryDef};
    EscapeMenuSaveGameContentWindow recordGameTab{*this, EscapeMenuSaveGameContentWindow::Mode::Record,
                                                  sharedScreenTextEntryDef};
    EscapeMenuLoadGameContentWindow loadGameTab{*this, EscapeMenuLoadGameContentWindow::Mode::Load};
    EscapeMenuLoadGameContentWindow watchGameTab{*this, EscapeMenuLoadGameContentWindow::Mode::Watch};
    EscapeMenuNetworkStatusContentWindow networkStatusTab{*this};
    OptionsScreenSharedDef optionsScreenSharedDef;
    SoundOptionsTabContentWindow soundTab{optionsScreenSharedDef};
    VideoOptionsTabContentWindow videoTab{optionsScreenSharedDef};
    EffectOptionsTabContentWindow effectsTab{optionsScreenSharedDef};
    KeyBindingsTabContentWindow keyBindingsTab{optionsScreenSharedDef};
    UserInterfaceOptionsTabContentWindow userInterfaceTab{optionsScreenSharedDef};
    bool openedForNetworkWait = false;
};

} // namespace Velk
