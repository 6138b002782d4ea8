/*
 * Owns the windows and in-game screens that lie over the galaxy view and passes requests on to
 * them. CreateChildWindows builds them for one borrowed galaxy and connects them to settings, user
 * interface, tutorial and info card; DestroyChildWindows cuts those ties and destroys them.
 * Outside that span the windows are null, so methods that may run then test the window they need
 * or AreChildrenCreated first. Each Render brings the children's visibility up to date and draws
 * the fog shown near a planet that the active player cannot see.
 */
#include "game/hud/root/HUD.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/bottombar/BottomWindow.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/hud/chat/ChatWindow.h"
#include "game/hud/empire/EmpireWindow.h"
#include "game/hud/events/GameEventWindow.h"
#include "game/hud/gameover/GameOverNotices.h"
#include "game/hud/gameover/GameOverWindow.h"
#include "game/hud/icons/HUDIconDef.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/hud/market/QuickMarketWindow.h"
#include "game/hud/playback/PlaybackWindow.h"
#include "game/hud/rename/ChangeNameWindow.h"
#include "game/hud/scuttle/ScuttleWindow.h"
#include "game/hud/topbar/TopWindow.h"
#include "game/hud/tutorial/TutorialWindow.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/infocards/EmpireWindowInfoCard.h"
#include "game/infocards/MarketScreenInfoCard.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameMode.h"
#include "game/screens/escape/EscapeMenuScreen.h"
#include "game/screens/npc/NPCScreen.h"
#include "game/screens/players/PlayerScreen.h"
#include "game/session/Game.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/view/camera/NearestStarOrPlanet.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"

#include <utility>

namespace Velk
{
namespace
{

/// The later windows go first, as they may borrow the earlier.
template<std::size_t... Index>
void DestroyInReverse(HUDWindows& windows, std::index_sequence<Index...>)
{
    (..., std::get<sizeof...(Index) - 1 - Index>(windows).reset());
}

/// Tells the window of a change only.
void ShowWhen(Window* window, bool isShown)
{
    if (window && window->IsVisible() != isShown)
        window->SetVisible(isShown);
}

} // namespace

HUD::HUD() : FocusWindow(u"HUD")
{
    // The HUD spans the screen, but what lies between its windows belongs to the galaxy view.
    SetBlocksCursor(false);
}

HUD::~HUD()
{
    // Runs even if no windows were ever made; the steps inside test for that.
    DestroyChildWindows();
}

// Builds the windows for one galaxy, then hands pointers into the HUD to the settings, the user
// interface, the tutorial and the info card. DestroyChildWindows takes each of them back, so a new
// connection made here needs its counterpart there. A second call without a destruction in between
// does nothing.
void HUD::CreateChildWindows(Galaxy& newGalaxy, CommandSystem& commands, GameEventSystem& events,
                             const GameStats* stats)
{
    if (AreChildrenCreated())
        return;
    // Set first, because the steps below dereference it, CreateWindows included.
    galaxy = &newGalaxy;
    HUDIconDef::Get().Register();
    // The info cards come before CreateWindows, since the empire window is given its card when it
    // is built.
    Make<EmpireWindowInfoCard>(*galaxy);
    Make<MarketScreenInfoCard>(*galaxy);
    CreateWindows(commands, events);
    // Told only now, when the screens and the windows around them all exist.
    for (const std::unique_ptr<InGameScreen>& screen : screens)
        screen->OnPlayersChanged();
    Settings::Get().AddCallback(*GetWindow<QuickMarketWindow>());
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->SetHud(this);
    EmpireWindowNode::SetThemeIcons(&themeIcons);
    galaxy->GetTutorial().SetPresentation(&tutorial);
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
    {
        // The detailed card is found rather than made here, so it is connected and added as a
        // child but not owned.
        card->Connect(newGalaxy, commands, events, stats);
        card->SetInterfaceView(&cardView);
        AddChild(*card);
    }
    RebuildActionGrid();
}

void HUD::CreateChildWindows(Game& game)
{
    // This call returns at once when the windows exist already, but the game is still handed to
    // the menu and the playback strip.
    CreateChildWindows(game.GetGalaxy(), game.GetCommands(), game.GetGameEvents(), &game.GetStats());
    GetEscapeMenu().SetGame(&game);
    if (PlaybackWindow* playbackWindow = GetWindow<PlaybackWindow>())
        playbackWindow->SetGame(&game);
}

void HUD::SetEscapeMenuSession(EscapeMenuSession* session)
{
    // Kept as well as passed on, because the session may arrive before the windows do;
    // CreateWindows then gives it to the new menu.
    escapeMenuSession = session;
    if (AreChildrenCreated())
        GetEscapeMenu().SetSession(session);
}

void HUD::SetLobbyClient(NOXClient* client)
{
    // Kept for the same reason: a chat window that is made later receives it in CreateWindows.
    lobbyClient = client;
    if (ChatWindow* chatWindow = GetWindow<ChatWindow>())
        chatWindow->SetLobbyClient(client);
}

EscapeMenuScreen& HUD::GetEscapeMenu() const
{
    // Dereferenced without a test, so a caller must first know that the children exist.
    return *GetScreen<EscapeMenuScreen>();
}

template<class Part, class... Arguments>
Part& HUD::Make(Arguments&&... arguments)
{
    // The slot is found by its type, so HUDWindows can hold each window type only once. Making the
    // same type again would build the new window before the old one is destroyed.
    std::unique_ptr<Part>& part = std::get<std::unique_ptr<Part>>(windows);
    part = std::make_unique<Part>(std::forward<Arguments>(arguments)...);
    return *part;
}

// Makes the screens first, because windows built later borrow from them, then adds children from
// the bottom upward. The screens join in two groups, below and above the chat, so moving an
// AddChild call changes what covers what.
void HUD::CreateWindows(CommandSystem& commands, GameEventSystem& events)
{
    for (const InGameScreenRegistration& screen : GetInGameScreenRegistrations())
    {
        // Each id needs a registration, since the loops over the screens elsewhere dereference
        // every element.
        screens[screen.id] = screen.make({*galaxy, commands});
        screens[screen.id]->SetHost(&screenHost);
    }
    GetEscapeMenu().SetSession(escapeMenuSession);
    AddChild(Make<PlaybackWindow>(*galaxy, [this] { FollowViewedPlayer(); }));
    TopWindow& topBar = Make<TopWindow>(*galaxy, commands);
    AddChild(topBar);
    AddChild(Make<EmpireWindow>(*galaxy, *GetWindow<EmpireWindowInfoCard>()));
    BottomWindow& bottomBar = Make<BottomWindow>(*galaxy, events);
    AddChild(bottomBar);
    ChangeNameWindow& renameWindow = Make<ChangeNameWindow>(commands, *this);
    AddChild(renameWindow);
    // The scuttle window is given the rename window and so must be made after it.
    AddChild(Make<ScuttleWindow>(renameWindow));
    // The quick market reads its steps from the NPC screen, which is drawn over it.
    AddChild(Make<QuickMarketWindow>(*galaxy, &topBar, GetScreen<NPCScreen>()));
    AddScreens(InGameScreenLayer::UnderChat);
    AddChild(Make<TutorialWindow>(*galaxy));
    ChatWindow& chatWindow = Make<ChatWindow>(*galaxy, commands);
    chatWindow.SetLobbyClient(lobbyClient);
    AddChild(chatWindow);
    GameEventWindow& gameEventWindow = Make<GameEventWindow>(events);
    AddChild(gameEventWindow);
    // The bottom bar is made before the event window and can learn of it only here.
    bottomBar.GetPictureWindow().SetGameEventWindow(&gameEventWindow);
    AddScreens(InGameScreenLayer::OverChat);
    // The session is looked up when the callback runs, so one that SetEscapeMenuSession has
    // replaced since is the one that ends the game.
    AddChild(Make<GameOverWindow>(*galaxy, [this] { GetEscapeMenu().GetSession().ExitGameToFrontEnd(); }));
}

void HUD::AddScreens(InGameScreenLayer layer)
{
    for (const InGameScreenRegistration& screen : GetInGameScreenRegistrations())
    {
        if (screen.layer == layer)
            AddChild(*screens[screen.id]);
    }
}

// Undoes CreateChildWindows. The outside holders let go of their pointers first, then the children
// leave the window tree, and only then are the screens and windows destroyed.
void HUD::DestroyChildWindows()
{
    // Removed while the window still exists, as the settings would otherwise keep calling a
    // destroyed object.
    if (QuickMarketWindow* quickMarketWindow = GetWindow<QuickMarketWindow>())
        Settings::Get().RemoveCallback(*quickMarketWindow);
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->SetHud(nullptr);
    if (AreChildrenCreated())
    {
        EmpireWindowNode::SetThemeIcons(nullptr);
        galaxy->GetTutorial().SetPresentation(nullptr);
    }
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
        card->Disconnect();
    // A menu that is open as the windows go holds the game's ticks no longer.
    if (AreChildrenCreated())
        GetEscapeMenu().Hide();
    // The screens and windows are owned by the smart pointers below, so the child list is emptied
    // before its entries are destroyed.
    RemoveAllChildren();
    for (std::unique_ptr<InGameScreen>& screen : screens)
        screen.reset();
    DestroyInReverse(windows, std::make_index_sequence<std::tuple_size_v<HUDWindows>>());
    // A set galaxy also tells that the icons were registered, which is why the pointer is cleared
    // after this test and not earlier.
    if (galaxy)
        HUDIconDef::Get().Unregister();
    galaxy = nullptr;
}

void HUD::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

void HUD::Describe(Fields& fields)
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    // The record keeps its shape with or without an empire window, so that whatever follows it in
    // a file is still found in its place.
    fields.Nested("empireWindow", [&] {
        if (empireWindow)
            return empireWindow->Describe(fields);
        // The same record with no pins; the identifiers that a file holds are read and dropped.
        if (fields.IsWriting())
        {
            int count = 0;
            fields("pinnedEntities", count);
            return;
        }
        ListReader pins(fields.GetArchive(), "pinnedEntities", ListReader::unlimited, sizeof(int));
        while (pins.Next())
        {
            int id = -1;
            fields("id", id);
        }
    });
}

void HUD::OnSelectionChanged()
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    ChangeNameWindow* renameWindow = GetWindow<ChangeNameWindow>();
    RebuildActionGrid();
    // Closing refreshes the interface's selection and rebuilds the grid once more, so it is done
    // only for an open window.
    if (renameWindow && renameWindow->IsVisible())
        renameWindow->Close();
    if (empireWindow)
        empireWindow->OnSelectionChanged();
}

void HUD::FollowViewedPlayer()
{
    // The playback strip calls this after the active player has changed, so the parts refreshed
    // here already read the new one.
    OnSelectionChanged();
    for (const std::unique_ptr<InGameScreen>& screen : screens)
        screen->OnFollowedPlayerChanged();
}

void HUD::RebuildActionGrid()
{
    BottomWindow* bottomBar = GetWindow<BottomWindow>();
    if (bottomBar)
        bottomBar->GetGridWindow().UpdateSlots();
}

// Closes the page for a ship's internals once the ship has no points left to spend. Points are
// counted with or without pending values, just as the interface shows them at the time; with
// another panel open nothing happens.
void HUD::RefreshActionGridForEntity(Entity& capitalShip)
{
    UserInterface* userInterface = UserInterface::Find();
    const ICapitalShip* ship = capitalShip.GetICapitalShip();
    if (!GetWindow<BottomWindow>() || !userInterface || !ship ||
        userInterface->GetManagementPanel() != ManagementPanel::ManageInternals)
        return;
    // The ship is not compared with the selection: the page closes for whichever ship ran out.
    if (ship->GetUnspentAbilityPoints(userInterface->ArePendingValuesShown()) == 0)
        userInterface->SetManagementPanel(ManagementPanel::None);
}

UserInputID HUD::GetGridSlotAction(int slot, bool isLeftClick) const
{
    BottomWindow* bottomBar = GetWindow<BottomWindow>();
    // Valid slots run from 0 to columnCount * rowCount - 1; another number gives Invalid, as does
    // a missing bar.
    if (!bottomBar || slot < 0 || slot >= UserInputGrid::columnCount * UserInputGrid::rowCount)
        return UserInputID::Invalid;
    const UserInputGrid::SlotInfo& info =
        bottomBar->GetGridWindow().GetGrid().GetSlot(UserInputGrid::GetSlotPosition(slot));
    return isLeftClick ? info.leftClickAction : info.rightClickAction;
}

// The reverse of GetGridSlotAction: finds the slot that holds an action now and returns the input
// that presses it, or Invalid when the grid does not offer the action.
UserInputID HUD::GetGridSlotInput(UserInputID action) const
{
    BottomWindow* bottomBar = GetWindow<BottomWindow>();
    if (!bottomBar || action == UserInputID::Invalid)
        return UserInputID::Invalid;
    const UserInputGrid& grid = bottomBar->GetGridWindow().GetGrid();
    // Starts at -1, so that a search that leaves it untouched counts as not found.
    Point position = {-1, -1};
    grid.FindSlotPosition(action, position);
    if (position.x < 0 || !UserInputGrid::IsInUse(position))
        return UserInputID::Invalid;
    // Slots are numbered row by row: column 2 of row 1 is slot columnCount + 2.
    const int slot = position.y * UserInputGrid::columnCount + position.x;
    // An action that sits on both clicks of a slot is reported as the left one.
    const bool isLeftClick = grid.GetSlot(position).leftClickAction == action;
    const UserInputID first =
        isLeftClick ? UserInputID::LeftClickActionGridButton00 : UserInputID::RightClickActionGridButton00;
    // Relies on the identifiers of each click following one another in slot order from button 00;
    // slot 3 is the first identifier plus 3.
    return UserInputID(int(first) + slot);
}

void HUD::OnEntityRemoved(Entity& entity)
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    ChangeNameWindow* renameWindow = GetWindow<ChangeNameWindow>();
    // The rename window keeps a plain pointer to its target, so it must close before that entity
    // is gone.
    if (renameWindow && renameWindow->GetTarget() == &entity)
        renameWindow->Close();
    if (empireWindow)
        empireWindow->Unpin(entity);
}

void HUD::ToggleRenameWindow(Entity& entity)
{
    ChangeNameWindow* renameWindow = GetWindow<ChangeNameWindow>();
    if (!renameWindow)
        return;
    // An open window closes even when the call names another entity; renaming that one takes a
    // second call.
    if (renameWindow->IsVisible())
        renameWindow->Close();
    else
        renameWindow->Open(entity);
}

void HUD::RestorePinnedEntities()
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    if (empireWindow)
        empireWindow->RestorePinnedFlags();
}

bool HUD::IsFoldedInEmpireWindow(Entity& entity) const
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    return empireWindow && empireWindow->IsFolded(entity);
}

void HUD::PinIfAutoPinned(Entity& entity)
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    // Entities without an owner, and those of players other than the active one, are left alone.
    if (!empireWindow || !galaxy || !owned ||
        owned->GetPlayerIndex() != galaxy->GetPlayerSystem().GetActivePlayerIndex())
        return;
    // The first kind that matches decides which setting applies. Any other entity gets Invalid,
    // for which the settings are not asked.
    const SettingKey setting = entity.GetIPlanet()        ? SettingKey::AutoPinPlanets
                               : entity.GetICapitalShip() ? SettingKey::AutoPinCapitalShips
                               : entity.GetIFrigate()     ? SettingKey::AutoPinFrigates
                                                          : SettingKey::Invalid;
    if (setting != SettingKey::Invalid && Settings::Get().GetBool(setting))
        empireWindow->SetIsPinned(entity, true);
}

void HUD::PerformEmpireWindowAction(UserInputID input)
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    using enum UserInputID;
    if (!empireWindow)
        return;
    // Category selection covers a family of inputs whose slot number is the kind to select, so it
    // is handled before the switch over single actions.
    if (const UserInputInfo& action = GetUserInputInfo(input); action.family == UserActionFamily::SelectCategory)
        return empireWindow->SelectEntitiesOfKind(EmpireWindowSelectionKind(action.slot));
    switch (input)
    {
    case ToggleIsPinned:
        empireWindow->TogglePinnedSelection();
        break;
    case SelectAllPinned:
        empireWindow->SelectAllPinned();
        break;
    case RemoveAllPinned:
        empireWindow->UnpinAll();
        break;
    case CollapseAllEmpireWindowNodes:
        empireWindow->RequestCollapseAll();
        break;
    case ExpandAllEmpireWindowNodes:
        empireWindow->RequestExpandAll();
        break;
    case ExpandSelectedEmpireWindowNode:
        empireWindow->RequestToggleSubSelectedRoot();
        break;
    default:
        break;
    }
}

Entity* HUD::GetHoveredGameEventEntity() const
{
    BottomWindow* bottomBar = GetWindow<BottomWindow>();
    return bottomBar ? bottomBar->GetHoveredGameEventEntity() : nullptr;
}

bool HUD::IsInsideTopBar(Point point) const
{
    TopWindow* topBar = GetWindow<TopWindow>();
    if (!topBar || !topBar->IsVisibleInTree())
        return false;
    const Rectangle& area = topBar->GetArea();
    // The edges do not count: in a bar from x 0 to 100, points from 1 to 99 are inside.
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

bool HUD::IsInsideOpenScreen(Point point) const
{
    const InGameScreen* screen = FindOpenScreen();
    return screen && screen->IsVisibleInTree() && screen->GetArea().ContainsStrictly(point);
}

// A key press undoes one step at a time and reaches the menu only when nothing is left to undo.
// The button skips those steps and toggles the menu directly.
void HUD::DoEscapeAction(bool fromButton)
{
    if (!AreChildrenCreated())
        return;
    // From the keyboard, a way out with nothing left to step back from is the way into the menu.
    if (!fromButton && StepBack())
        return;
    EscapeMenuScreen& escapeMenu = GetEscapeMenu();
    // Only the button gets here with the menu open, because from the keyboard StepBack finds the
    // menu among the open screens and returns true.
    if (escapeMenu.IsVisible())
        return escapeMenu.Hide();
    CloseScreens(true);
    escapeMenu.Show();
}

// Undoes the first thing that applies and returns whether there was one. The order is the order of
// precedence: with a screen open and a targeting mode set, the first press hides the screen and
// the second ends the targeting.
bool HUD::StepBack()
{
    EmpireWindow* empireWindow = GetWindow<EmpireWindow>();
    ChangeNameWindow* renameWindow = GetWindow<ChangeNameWindow>();
    ChatWindow* chatWindow = GetWindow<ChatWindow>();
    GameOverWindow* gameOverWindow = GetWindow<GameOverWindow>();
    UserInterface* userInterface = UserInterface::Find();
    // The windows are used without null tests, so the children must exist; DoEscapeAction checks
    // that before it calls.
    if (gameOverWindow->IsVisible())
        gameOverWindow->Close();
    else if (chatWindow->IsTextEntryOpen())
        chatWindow->CloseTextEntry();
    else if (InGameScreen* screen = FindOpenScreen())
        screen->Hide();
    else if (renameWindow->IsVisible())
        renameWindow->Close();
    else if (userInterface && userInterface->GetMode() != TargetingMode::NoTargeting)
        userInterface->SetMode(TargetingMode::NoTargeting);
    else if (userInterface && userInterface->GetManagementPanel() != ManagementPanel::None)
        userInterface->SetManagementPanel(ManagementPanel::None);
    else if (empireWindow->IsSelectionWindowOpen())
        empireWindow->CloseSelectionWindow();
    else
        return false;
    return true;
}

InGameScreen* HUD::FindOpenScreen() const
{
    if (!AreChildrenCreated())
        return nullptr;
    for (const std::unique_ptr<InGameScreen>& screen : screens)
    {
        // The escape menu is one of these screens, so an open menu counts as an open screen too.
        if (screen->IsVisible())
            return screen.get();
    }
    return nullptr;
}

void HUD::CloseScreens(bool includingEscapeMenu)
{
    if (!AreChildrenCreated())
        return;
    // The empire window's selection window closes along with the screens, though it is not one of
    // them.
    GetWindow<EmpireWindow>()->CloseSelectionWindow();
    for (const InGameScreenId id : EnumValues<InGameScreenId>())
    {
        if (includingEscapeMenu || id != InGameScreenId::EscapeMenu)
            screens[id]->Hide();
    }
}

void HUD::OpenScreen(InGameScreenId id, InGameScreenPage page)
{
    if (!AreChildrenCreated())
        return;
    // This hides the wanted screen as well if it is open, so a change of page also passes through
    // Hide and Show.
    CloseScreens(true);
    // The page is chosen before the screen shows, so that it appears on the right one at once.
    screens[id]->SelectPage(page);
    screens[id]->Show();
}

void HUD::ShowWaitingForPlayers(bool isShown)
{
    if (!AreChildrenCreated())
        return;
    EscapeMenuScreen& escapeMenu = GetEscapeMenu();
    if (isShown)
    {
        OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::NetworkStatus);
        // The mark tells a menu opened for the wait from one that was opened otherwise; when the
        // wait ends, only a marked menu is hidden.
        escapeMenu.SetOpenedForNetworkWait(true);
    }
    else if (escapeMenu.IsOpenedForNetworkWait())
        escapeMenu.Hide();
}

void HUD::ToggleScreen(InGameScreenId id, InGameScreenPage page)
{
    if (!AreChildrenCreated())
        return;
    InGameScreen& screen = *screens[id];
    // A screen that is open on another page is not closed but moves to the requested one.
    if (screen.IsVisible() && screen.IsShowingPage(page))
        screen.Hide();
    else
        OpenScreen(id, page);
}

void HUD::ToggleScreenOfAction(UserInputID action)
{
    // Actions that belong to no screen give an empty result and are ignored.
    if (const std::optional<ToggledScreen> toggled = FindToggledScreen(action))
        ToggleScreen(toggled->id, toggled->page);
}

bool HUD::IsAnyScreenOpen() const
{
    return FindOpenScreen() != nullptr;
}

void HUD::HighlightPlayerTab(int playerIndex)
{
    if (PlayerScreen* screen = GetScreen<PlayerScreen>())
        screen->HighlightPlayerTab(playerIndex);
}

void HUD::OpenGameOverDialog()
{
    GameOverWindow* gameOverWindow = GetWindow<GameOverWindow>();
    const GameModeSystem* mode = GameModeSystem::Find();
    // A dialog that is already open is left as it is, so the notices hear of each opening once. A
    // playback never opens it.
    if (!gameOverWindow || gameOverWindow->IsVisible() || (mode && mode->IsPlayback()))
        return;
    CloseScreens(true);
    gameOverWindow->Open();
    if (gameOverNotices)
        gameOverNotices->OnGameOverDialogOpened();
}

void HUD::ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text)
{
    ChatWindow* chatWindow = GetWindow<ChatWindow>();
    // The message type arrives as a number and must be the value of a ChatCommand.
    if (chatWindow)
        chatWindow->AddPlayerChatMessage(fromPlayerIndex, text, ChatCommand(messageType));
}

void HUD::ShowLobbyMessage(LobbyChatKind kind, StringView sender, StringView text)
{
    ChatWindow* chatWindow = GetWindow<ChatWindow>();
    if (chatWindow)
        chatWindow->AddLobbyMessage(kind, sender, text);
}

void HUD::CreatePlayerTabs()
{
    if (!AreChildrenCreated())
        return;
    for (const std::unique_ptr<InGameScreen>& screen : screens)
        screen->OnPlayersChanged();
}

// Wider than IsTextEntryActive: the visible escape menu captures input on every tab, whereas there
// it counts only while its file tab is open.
bool HUD::IsInputCaptured() const
{
    return AreChildrenCreated() && (GetEscapeMenu().IsVisible() || IsTextEntryActive());
}

bool HUD::IsTextEntryActive() const
{
    return AreChildrenCreated() && (GetEscapeMenu().IsFileTabOpen() || GetWindow<ChatWindow>()->IsTextEntryOpen() ||
                                    GetWindow<ChangeNameWindow>()->IsVisible());
}

// Clears what belongs to the finished game but keeps the windows themselves. The screens are
// closed before they are told of the new game.
void HUD::ResetForNewGame()
{
    if (!AreChildrenCreated())
        return;
    GetWindow<ChatWindow>()->Reset();
    GetWindow<EmpireWindow>()->Reset();
    CloseScreens(true);
    GetWindow<TutorialWindow>()->Close();
    for (const std::unique_ptr<InGameScreen>& screen : screens)
        screen->OnNewGame();
}

void HUD::ToggleQuickNPCWindow()
{
    // Only the setting changes here; the window follows through its settings callback and through
    // UpdateChildVisibility.
    Settings::Get().ToggleBool(SettingKey::ShowQuickNPCWindow);
}

void HUD::ShowTaunt(int speakerIndex, StringView line)
{
    ChatWindow* chatWindow = GetWindow<ChatWindow>();
    if (chatWindow)
        chatWindow->AddPlayerChatMessage(speakerIndex, line, ChatCommand::Whisper);
}

void HUD::AddGameSystemMessage(StringView text)
{
    ChatWindow* chatWindow = GetWindow<ChatWindow>();
    if (chatWindow)
        chatWindow->AddGameSystemMessage(text);
}

void HUD::AddChatNotice(StringView text, const Color& color)
{
    if (!AreChildrenCreated())
        return;
    // Needs no null test, since the chat window exists whenever the children do.
    GetWindow<ChatWindow>()->AddMessage(text, color);
    SoundSystem::Get().PlaySound(u"UI_COMMON_DEFAULTNOTICE");
}

bool HUD::OnKeyEvent(const KeyEvent& event)
{
    // The chat's walk up its parents reaches here first; while a name is typed, the accept key is the name's.
    if (event.kind != KeyEvent::Kind::Enter || !AreChildrenCreated() || GetWindow<ChangeNameWindow>()->IsVisible())
        return false;
    GetWindow<ChatWindow>()->OpenTextEntry();
    return true;
}

void HUD::Render(Point /*cursor*/)
{
    UpdateChildVisibility();
    RenderFog();
}

void HUD::UpdateChildVisibility()
{
    ChatWindow* chatWindow = GetWindow<ChatWindow>();
    const DebugSwitches& switches = DebugSwitches::Get();
    ShowWhen(chatWindow, !switches.showChatWindow);
    ShowWhen(GetWindow<BottomWindow>(), !switches.showBottomBar);
    ShowWhen(GetWindow<TopWindow>(), !switches.showTopBar);
    const GameModeSystem* mode = GameModeSystem::Find();
    const bool isPlayback = mode && mode->IsPlayback();
    ShowWhen(GetWindow<PlaybackWindow>(), isPlayback && !switches.showPlaybackWindow);
    // Checked each frame because the settings callback knows nothing of playback: a window that it
    // shows during one is hidden again here.
    ShowWhen(GetWindow<QuickMarketWindow>(), !isPlayback && Settings::Get().GetBool(SettingKey::ShowQuickNPCWindow));
    // The chat is embedded for as long as some screen, the escape menu included, is open.
    if (chatWindow)
        chatWindow->SetEmbedded(IsAnyScreenOpen());
}

// Advances and draws the fade first and chooses its direction afterwards, so a change of direction
// shows from the next frame on.
void HUD::RenderFog()
{
    fogFader.Update(fogFadeRate);
    // While the fade is falling the fog is still drawn until its value reaches 0; after that
    // nothing is painted.
    if ((fogFader.IsRising() || fogFader.GetValue() > 0.0f) && galaxy)
    {
        const Brush* fog = HUDBrushes(galaxy->GetPlayerSystem()).GetHUDBrush(HUDBrushId::FogOfWar);
        BrushItem item = MakeBrushItem(fog, GetArea(), BrushDrawMode::StretchBoth);
        // Scales the brush's own transparency: an alpha of 0.8 at half the fade becomes 0.4.
        item.color.alpha *= fogFader.GetValue();
        WindowPainter::Get().PaintBrushItem(item);
    }

    if (IsCameraNearHiddenPlanet())
    {
        // Started only on a change of direction, so that a fade under way is not started again
        // each frame.
        if (!fogFader.IsRising())
            fogFader.FadeIn();
    }
    else if (fogFader.IsRising())
        fogFader.FadeOut();
}

// True when the nearest body is a planet that this camera draws, that lies close enough, and that
// the active player's sensors do not see.
bool HUD::IsCameraNearHiddenPlanet() const
{
    CameraSystem* cameras = CameraSystem::Find();
    if (!galaxy || !cameras)
        return false;

    const CameraInfo& camera = cameras->GetCameraInfo();
    Entity* body = FindNearestStarOrPlanet(*galaxy, camera.GetPosition());
    // The nearest body may be a star, which brings no fog.
    if (!body || !body->GetIPlanet())
        return false;

    const IRender* render = body->GetIRender();
    // The planet counts as drawn if its entry for this camera carries the number of the camera's
    // current frame; an older number means that it was left out this time.
    const bool isDrawn = render && render->GetVisibility(camera.GetIndex()).meshListFrame == camera.GetFrame();
    const GalaxyPosition& position = body->GetISpatial()->GetBasis().position;
    const float distance = GalaxyPosition::GetVectorTo(camera.GetPosition(), position).GetLength();
    const float moveAreaRadius = body->GetIOrbitBody()->GetDefinition().moveAreaRadius;
    // The limit grows with the planet's move area: twice the radius lets the fog begin at twice
    // the distance. A distance equal to the limit is already outside.
    return isDrawn && distance < fogDistanceInMoveAreas * moveAreaRadius &&
           !galaxy->GetSensorSystem().IsVisibleToActivePlayer(*body);
}

} // namespace Velk
