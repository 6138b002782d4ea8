#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/time/Fader.h"
#include "engine/ui/windows/FocusWindow.h"
#include "game/hud/icons/HUDIconPieces.h"
#include "game/hud/interface/InterfaceHud.h"
#include "game/hud/root/HUDCardView.h"
#include "game/hud/root/HUDScreenHost.h"
#include "game/hud/root/HUDThemeIcons.h"
#include "game/hud/root/InGameScreens.h"
#include "game/hud/tutorial/HudTutorial.h"
#include "game/net/transport/lobby/LobbyCodes.h"
#include "game/screens/InGameScreen.h"

#include <memory>
#include <tuple>

namespace Velk
{

class BottomWindow;
class ChangeNameWindow;
class ChatWindow;
class CommandSystem;
class EmpireWindow;
class EmpireWindowInfoCard;
class Entity;
class EscapeMenuScreen;
class EscapeMenuSession;
class Galaxy;
class Game;
class GameEventSystem;
class GameEventWindow;
class GameOverNotices;
class GameOverWindow;
class GameStats;
class MarketScreenInfoCard;
class NOXClient;
class PlaybackWindow;
class QuickMarketWindow;
class ScuttleWindow;
class TopWindow;
class TutorialWindow;
struct Color;

/// The windows of a game besides its screens, each made once, in this order, as the HUD's windows are created.
using HUDWindows =
    std::tuple<std::unique_ptr<EmpireWindowInfoCard>, std::unique_ptr<MarketScreenInfoCard>,
               std::unique_ptr<PlaybackWindow>, std::unique_ptr<TopWindow>, std::unique_ptr<EmpireWindow>,
               std::unique_ptr<BottomWindow>, std::unique_ptr<ChangeNameWindow>, std::unique_ptr<ScuttleWindow>,
               std::unique_ptr<QuickMarketWindow>, std::unique_ptr<TutorialWindow>, std::unique_ptr<ChatWindow>,
               std::unique_ptr<GameEventWindow>, std::unique_ptr<GameOverWindow>>;

/// The root of the in-game windows, filling the main window over the galaxy view. The game's start-up creates its
/// windows and its shutdown takes them down; in each frame it decides which of its bars show, and it fogs the screen
/// while the camera hangs close to a planet that the local player cannot see. It lies over the game, so it leaves the
/// keyboard to the groups beneath it, but for the accept key, which opens the chat's entry. It opens and closes the
/// in-game screens that register with it (InGameScreens.h), of which at most one is open. A saved game keeps the
/// empire window's pins.
class HUD final : public GlobalSystem<HUD>, public FocusWindow, public Record, public InterfaceHud
{
public:
    /// A full fade of the fog takes two seconds of real time.
    static constexpr float fogFadeRate = 0.5f;

    /// The fog rises while the camera is nearer a hidden planet than this many times the planet's move area.
    static constexpr float fogDistanceInMoveAreas = 3.0f;

    HUD();
    ~HUD() override;

    /// The windows of a game, as children, with the detailed info card over them all, and the icons' definition
    /// "HUDIcon"; the galaxy, the commands, the events and the statistics are borrowed until DestroyChildWindows.
    /// Meanwhile the user interface tells the HUD what it shows. Without statistics no card shows one.
    void CreateChildWindows(Galaxy& newGalaxy, CommandSystem& commands, GameEventSystem& events,
                            const GameStats* stats = nullptr);

    /// The same over the game's own parts; the escape menu then holds the game's ticks while it is open, and saves,
    /// loads and leaves the game.
    void CreateChildWindows(Game& game);
    void DestroyChildWindows();
    bool AreChildrenCreated() const { return galaxy != nullptr; }

    /// Borrowed; null for a game without a network session. The escape menu shows the session's state and leaves the
    /// game through it.
    void SetEscapeMenuSession(EscapeMenuSession* session);

    /// Borrowed; null for none. The chat completes the names of the friends logged in there.
    void SetLobbyClient(NOXClient* client);

    /// Borrowed; null for none. They hear each opening of the game-over dialog.
    void SetGameOverNotices(GameOverNotices* notices) { gameOverNotices = notices; }

    /// Null while the children are not created: one of HUDWindows, such as GetWindow<ChatWindow>().
    template<class Part>
    Part* GetWindow() const
    {
        return std::get<std::unique_ptr<Part>>(windows).get();
    }

    /// Null while the children are not created.
    InGameScreen* GetScreen(InGameScreenId id) const { return screens[id].get(); }
    template<class Screen>
    Screen* GetScreen() const
    {
        return static_cast<Screen*>(GetScreen(Screen::screenId));
    }

    /// The main menu sets it to 1 after a game, so that the next one starts under a full fog that then lifts.
    Fader& GetFogFader() { return fogFader; }

    /// What the galaxy view draws the entities' icons with.
    const HUDIconPieces& GetIconPieces() const { return iconPieces; }

    /// The one blink of every busy icon; each icon's drawing moves it on by the time since the last.
    Fader& GetBusyBlink() { return busyBlink; }

    void UpdateLayout() override;
    bool OwnsKeyboard() const override { return false; }

    /// "empireWindow", the pins; without the window, an empty list that reading passes over.
    void Describe(Fields& fields) override;

    // What the user interface tells. Nothing before the windows exist.

    void OnSelectionChanged() override;
    void RebuildActionGrid() override;
    void RefreshActionGridForEntity(Entity& capitalShip) override;
    UserInputID GetGridSlotAction(int slot, bool isLeftClick) const override;
    /// The input through which a key performs the action from the grid slot that holds it, for the click that
    /// performs it there ("LeftClickActionGridButton10", say); Invalid for an action that no slot in use holds.
    UserInputID GetGridSlotInput(UserInputID action) const;
    void OnEntityRemoved(Entity& entity) override;
    void RestorePinnedEntities() override;
    bool IsFoldedInEmpireWindow(Entity& entity) const override;
    void PerformEmpireWindowAction(UserInputID input) override;
    void PinIfAutoPinned(Entity& entity) override;

    /// From a button, the escape menu opens or closes. From the keyboard, the first that applies: the game-over dialog
    /// closes, the chat's entry closes, the open screen closes, a targeting mode ends, the action grid's panel closes,
    /// the empire window's selection menu closes; with none of them, the escape menu opens.
    void DoEscapeAction(bool fromButton) override;
    Entity* GetHoveredGameEventEntity() const override;
    bool IsInsideTopBar(Point point) const override;
    bool IsInsideOpenScreen(Point point) const override;

    // The in-game screens. Each opening closes the others first, the escape menu among them.

    /// The screens but the escape menu, and with the flag the escape menu too; the selection menu hides.
    void CloseScreens(bool includingEscapeMenu) override;
    void OpenScreen(InGameScreenId id, InGameScreenPage page = {});
    /// Closes the screen when it is open on what the page asks for, as the screen decides; else opens it on the page.
    void ToggleScreen(InGameScreenId id, InGameScreenPage page = {});
    void ToggleScreenOfAction(UserInputID action) override;

    /// A network game that receives no ticks opens the escape menu on its network status tab; once ticks come
    /// again, the menu closes, unless the player has opened it since.
    void ShowWaitingForPlayers(bool isShown);
    bool IsAnyScreenOpen() const;
    void HighlightPlayerTab(int playerIndex) override;
    /// Closes the screens and opens the dialog, unless it shows already or a recording plays back.
    void OpenGameOverDialog() override;

    /// A player's chat line that the lockstep delivered to this peer: into the chat window while it exists.
    /// `messageType` is the send kind that the sender typed.
    void ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text);

    /// A line of the online lobby that reaches the user during a game: into the chat window while it exists.
    void ShowLobbyMessage(LobbyChatKind kind, StringView sender, StringView text);
    void CreatePlayerTabs() override;
    bool IsTextEntryActive() const override;
    bool IsInputCaptured() const override;

    /// An open rename window closes without renaming; else it opens on the entity.
    void ToggleRenameWindow(Entity& entity) override;

    void ResetForNewGame() override;
    void ToggleShown() override { SetVisible(!IsVisible()); }
    bool IsShown() const override { return IsVisible(); }
    void ToggleQuickNPCWindow() override;
    void ShowTaunt(int speakerIndex, StringView line) override;

    /// A notice of the game itself in the chat, while the windows exist.
    void AddGameSystemMessage(StringView text);

    /// A line of the chat in the colour, with the sound of a notice.
    void AddChatNotice(StringView text, const Color& color);

private:
    bool OnKeyEvent(const KeyEvent& event) override;
    void Render(Point cursor) override;

    /// The keyboard's way out, one level at a time; false when there is no level to leave.
    bool StepBack();
    InGameScreen* FindOpenScreen() const;
    EscapeMenuScreen& GetEscapeMenu() const;

    /// The children in the order in which they are drawn, the later over the earlier.
    void CreateWindows(CommandSystem& commands, GameEventSystem& events);
    template<class Part, class... Arguments>
    Part& Make(Arguments&&... arguments);
    void AddScreens(InGameScreenLayer layer);

    /// A playback now shows another player's view: the grid, the empire window and the screens become that player's.
    void FollowViewedPlayer();

    /// The developers' switches hide the bars and the chat.
    void UpdateChildVisibility();
    void RenderFog();
    bool IsCameraNearHiddenPlanet() const;

    Galaxy* galaxy = nullptr;
    EscapeMenuSession* escapeMenuSession = nullptr;
    NOXClient* lobbyClient = nullptr;
    GameOverNotices* gameOverNotices = nullptr;
    HUDWindows windows;
    EnumArray<InGameScreenId, std::unique_ptr<InGameScreen>> screens;
    HudTutorial tutorial{*this}; ///< What the galaxy's tutorial shows through.
    HUDThemeIcons themeIcons;
    HUDCardView cardView{*this};
    HUDScreenHost screenHost{*this};
    Fader fogFader;
    Fader busyBlink;
    HUDIconPieces iconPieces;
};

} // namespace Velk
