/*
 * Runs the screens around a game: it builds them from a table, fades from one to the next, keeps a
 * galaxy behind them and hands network, lobby and command events to the screens concerned.
 * OpenScreen only records the wanted screen and starts a fade-out; Update steps the fade and, once
 * it reaches zero, ShowPendingScreen swaps the two and fades in again. CreateScreens must come
 * first, and a set changeFader marks that it has. Screens that need a network are absent without
 * one, so a lookup may give null.
 */
#include "game/screens/frontend/FrontEnd.h"

#include "engine/media/fonts/DebugTextRender.h"
#include "engine/media/sound/music/MusicSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/hud/input/UserInputSystem.h"
#include "game/hud/root/HUD.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/lobby/PlayerSetupLobby.h"
#include "game/particles/ParticleSystem.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/GameClock.h"
#include "game/screens/FrontEndScreen.h"
#include "game/screens/frontend/MainMenuScreen.h"
#include "game/screens/frontend/MovieScreen.h"
#include "game/screens/online/NOXGameLobbyScreen.h"
#include "game/screens/online/NOXLobbyScreen.h"
#include "game/screens/online/NOXLoginScreen.h"
#include "game/screens/options/OptionsScreen.h"
#include "game/screens/setup/ChatFormatter.h"
#include "game/screens/setup/MultiPlayerGameLobbyScreen.h"
#include "game/screens/setup/MultiPlayerSetupScreen.h"
#include "game/screens/setup/SinglePlayerGameLobbyScreen.h"
#include "game/screens/setup/SinglePlayerSetupScreen.h"
#include "game/screens/stats/StatsScreen.h"
#include "game/session/Game.h"
#include "game/session/NetworkSystem.h"
#include "game/view/scene/CameraSystem.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <utility>

namespace Velk
{
namespace
{

/// The background galaxy's particles step as a game's do: every this many ticks, by this much.
constexpr int particleTicks = 5;
// Over 100 ticks the particles make 20 steps of 0.05, which is 1.0 second of particle time.
constexpr float particleStepSeconds = 0.05f;

/// The camera is made by the view; without one (a game with no window or pictures) nothing looks at the menus.
CameraSystem* FindActiveCamera()
{
    CameraSystem* cameras = CameraSystem::Find();
    return cameras && cameras->IsCameraIndexActive(0) ? cameras : nullptr;
}

/// What the screens are made over. The network and its lobby are null for a game without a network session, which
/// has no screens that set games up.
struct ScreenParts
{
    FrontEnd& frontEnd;
    FrontEndScreenId id;
    NetworkSystem* network;
    PlayerSetupLobby* lobby;
};

/// What makes a screen of the front end.
struct ScreenRow
{
    FrontEndScreenId id = FrontEndScreenId::None;
    // Must be true for a row whose maker dereferences the network or the lobby: CreateScreens goes
    // by this flag alone when it decides whether the maker may run.
    bool needsNetwork = false;
    std::unique_ptr<FrontEndScreen> (*make)(const ScreenParts& parts) = nullptr;
};

template<class Screen>
std::unique_ptr<FrontEndScreen> MakeOverFrontEnd(const ScreenParts& parts)
{
    return std::make_unique<Screen>(parts.frontEnd);
}

// Dereferences the network without a test, so it belongs only in rows that set needsNetwork.
template<class Screen>
std::unique_ptr<FrontEndScreen> MakeOverNetwork(const ScreenParts& parts)
{
    return std::make_unique<Screen>(parts.frontEnd, *parts.network);
}

// Needs both pointers. ConnectLobby makes the lobby whenever there is a network, so needsNetwork
// covers the two.
template<class Screen>
std::unique_ptr<FrontEndScreen> MakeOverLobby(const ScreenParts& parts)
{
    return std::make_unique<Screen>(*parts.network, *parts.lobby);
}

// The movie rows share this maker, and the id in the parts tells them apart.
std::unique_ptr<FrontEndScreen> MakeMovie(const ScreenParts& parts)
{
    return MovieScreen::Make(parts.frontEnd, parts.id);
}

std::unique_ptr<FrontEndScreen> MakeSinglePlayerGameLobby(const ScreenParts& parts)
{
    return std::make_unique<SinglePlayerGameLobbyScreen>(parts.frontEnd, *parts.network, *parts.lobby);
}

/// Every screen of the front end, in the order in which they are made: the options come before the multiplayer lobby,
/// as the screens have always been made.
constexpr std::array<ScreenRow, enumCount<FrontEndScreenId>> screenRows = {{
    {FrontEndScreenId::PublisherLogo, false, MakeMovie},
    {FrontEndScreenId::DeveloperLogo, false, MakeMovie},
    {FrontEndScreenId::OpeningCinematic, false, MakeMovie},
    {FrontEndScreenId::MainMenu, false, MakeOverFrontEnd<MainMenuScreen>},
    {FrontEndScreenId::SinglePlayerSetup, true, MakeOverNetwork<SinglePlayerSetupScreen>},
    {FrontEndScreenId::SinglePlayerGameLobby, true, MakeSinglePlayerGameLobby},
    {FrontEndScreenId::MultiPlayerSetup, true, MakeOverNetwork<MultiPlayerSetupScreen>},
    {FrontEndScreenId::Options, false, MakeOverFrontEnd<OptionsScreen>},
    {FrontEndScreenId::MultiPlayerGameLobby, true, MakeOverLobby<MultiPlayerGameLobbyScreen>},
    {FrontEndScreenId::NOXLogin, true, MakeOverNetwork<NOXLoginScreen>},
    {FrontEndScreenId::NOXLobby, true, MakeOverNetwork<NOXLobbyScreen>},
    {FrontEndScreenId::NOXGameLobby, true, MakeOverLobby<NOXGameLobbyScreen>},
}};

// Counts the rows of each id at compile time. A row entered twice gives a count of 2 and leaves
// another id at 0, and either stops the build. CreateScreens relies on this, since a second row
// with the same id would replace a screen that is already a child window.
constexpr bool MakesEveryScreenOnce()
{
    std::array<int, enumCount<FrontEndScreenId>> rowCounts = {};
    for (const ScreenRow& row : screenRows)
    {
        // Each row names its maker; whether one is null is no constant where the sanitizers instrument the
        // comparison.
        if (!IsValid(row.id))
            return false;
        ++rowCounts[std::size_t(row.id)];
    }
    return std::ranges::all_of(rowCounts, [](int count) { return count == 1; });
}
static_assert(MakesEveryScreenOnce(), "a row for each screen of the front end");

/// The HUD lies over the front end in the window tree, and shows only while a game is played: its bars and buttons
/// would otherwise draw over the menus.
void ShowHud(bool isShown)
{
    HUD* hud = HUD::Find();
    if (hud && hud->IsVisible() != isShown)
        hud->SetVisible(isShown);
}

} // namespace

// Makes the bare window. Until CreateScreens sets changeFader, OpenScreen and Update return at
// once.
FrontEnd::FrontEnd() : Window(u"FrontEnd") {}

FrontEnd::~FrontEnd()
{
    // Close comes first because it still hides the current screen through the screen table, which
    // DestroyScreens empties.
    Close();
    if (changeFader)
        DestroyScreens();
}

void FrontEnd::CreateScreens(Game& newGame)
{
    // Set before ConnectLobby, which takes the command system from it.
    game = &newGame;
    // The options show and change the user's key bindings before any game has loaded them.
    UserInputSystem::Get().Initialize();
    changeFader.emplace();
    changeFader->SetValue(1.0f);
    // Before the loop, because the makers of the lobby screens take the lobby by reference.
    ConnectLobby();

    for (const ScreenRow& row : screenRows)
    {
        // The entry of a skipped row stays null, and GetScreen passes that null on to its callers.
        if (row.needsNetwork && !network)
            continue;
        screens[row.id] = row.make({*this, row.id, network, lobby.get()});
        FrontEndScreen& screen = *screens[row.id];
        // Screens start hidden; ShowPendingScreen shows the one whose turn it is.
        screen.SetVisible(false);
        screen.SetVersionGame(game);
        AddChild(screen);
    }
    // Looks the finished screens up by id, so it has to follow the loop.
    LinkPlayerInfoDialogs();

    // Kept outside the table, as it has no FrontEndScreenId: it neither fades with the other
    // screens nor counts as the current one. It is made without a network too.
    statsScreen = std::make_unique<StatsScreen>(*game, [this] { ReturnFromStatistics(); });
    statsScreen->SetVisible(false);
    AddChild(*statsScreen);
}

void FrontEnd::DestroyScreens()
{
    // Each window leaves the tree before it is destroyed, so the tree keeps no pointer to a dead
    // child.
    if (statsScreen)
    {
        RemoveChild(*statsScreen);
        statsScreen.reset();
    }
    for (std::unique_ptr<FrontEndScreen>& screen : screens)
    {
        if (!screen)
            continue;
        RemoveChild(*screen);
        screen.reset();
    }
    // Only after the screens are gone, since the lobby screens were made over this lobby. The game
    // pointer must still be set here, as the command system is reached through it.
    DisconnectLobby();
    changeFader.reset();
    game = nullptr;
    currentScreenId = FrontEndScreenId::None;
    screenToOpenId = FrontEndScreenId::None;
}

void FrontEnd::ConnectLobby()
{
    if (!network)
        return;
    CommandSystem& commands = game->GetCommands();
    lobby = std::make_unique<PlayerSetupLobby>(network->GetSessionSetup().playerSetup, commands, *network);
    commands.SetLobby(lobby.get());
    // Puts commandLink in front of the present listener and remembers that one as next, so that it
    // goes on hearing what the link passes along. Next is set before the link is installed, so no
    // notice can find it null.
    commandLink.next = &commands.GetNotices();
    commands.SetNotices(&commandLink);
}

void FrontEnd::DisconnectLobby()
{
    if (!lobby)
        return;
    CommandSystem& commands = game->GetCommands();
    // Undoes ConnectLobby: the earlier listener returns and the command system lets go of the
    // lobby before the lobby is destroyed. Next is cleared only once the link is out of use.
    commands.SetNotices(commandLink.next);
    commands.SetLobby(nullptr);
    commandLink.next = nullptr;
    lobby.reset();
}

void FrontEnd::LinkPlayerInfoDialogs()
{
    // The screens may be missing, so each is tested. All the player dialogs share onlineLink,
    // through which they reach the online lobby's tabs and whispers.
    if (auto* screen = static_cast<SinglePlayerGameLobbyScreen*>(GetScreen(FrontEndScreenId::SinglePlayerGameLobby)))
        screen->GetPlayerSetupWindow().GetPlayerInfoDialog().SetNavigation(&onlineLink);
    if (MultiPlayerGameLobbyScreen* screen = GetMultiPlayerLobby())
        screen->GetPlayerSetupWindow().GetPlayerInfoDialog().SetNavigation(&onlineLink);
    if (NOXGameLobbyScreen* screen = GetOnlineGameLobby())
        screen->GetPlayerSetupWindow().GetPlayerInfoDialog().SetNavigation(&onlineLink);
}

MultiPlayerGameLobbyScreen* FrontEnd::GetMultiPlayerLobby() const
{
    // The cast rests on the table: the row with this id must make exactly this class. The other
    // casts of GetScreen's result depend on their rows in the same way.
    return static_cast<MultiPlayerGameLobbyScreen*>(GetScreen(FrontEndScreenId::MultiPlayerGameLobby));
}

NOXLobbyScreen* FrontEnd::GetOnlineLobby() const
{
    return static_cast<NOXLobbyScreen*>(GetScreen(FrontEndScreenId::NOXLobby));
}

NOXGameLobbyScreen* FrontEnd::GetOnlineGameLobby() const
{
    return static_cast<NOXGameLobbyScreen*>(GetScreen(FrontEndScreenId::NOXGameLobby));
}

// Null without a network, as the login screen is then never made; login events that arrive through
// SessionLink are dropped in that case.
NOXLoginContentWindow* FrontEnd::GetLoginPage() const
{
    auto* screen = static_cast<NOXLoginScreen*>(GetScreen(FrontEndScreenId::NOXLogin));
    return screen ? &screen->GetLoginPage() : nullptr;
}

void FrontEnd::OpenScreen(FrontEndScreenId id)
{
    // Asking again for the screen already pending would restart nothing, so it is ignored. Asking
    // for the current screen while none is pending does pass: it fades out, hides, and is shown
    // anew.
    if (!changeFader || id == screenToOpenId)
        return;
    using enum FrontEndScreenId;
    // Starting with PublisherLogo, or leaving either logo, makes no galaxy. Opening MainMenu from
    // nothing, or leaving OpeningCinematic, does.
    const bool isFromLogo = currentScreenId == PublisherLogo || currentScreenId == DeveloperLogo;
    const bool isFirstOpening = currentScreenId == None && id == PublisherLogo;
    if (!isFromLogo && !isFirstOpening)
        CreateBackgroundGame();
    // Asked before screenToOpenId is set; afterwards the answer would always be yes for a real
    // screen and the music would never start. A change between two menus leaves the music alone.
    if (!IsAnyScreenOpen())
    {
        if (MusicSystem* music = MusicSystem::Find())
            music->SetFrontEndMusic(true);
    }
    // The old screen hears of the change as its fade begins, while it is still visible; Hide
    // follows only when the fade has ended.
    if (FrontEndScreen* current = GetScreen(currentScreenId))
        current->OnScreenChangeStarted();

    screenToOpenId = id;
    changeFader->FadeOut();
    ShowHud(false);
    // The galaxy appears at once after the movie, and the camera glides between the menus.
    FocusBackgroundCamera(id, currentScreenId != None && currentScreenId != OpeningCinematic);
}

void FrontEnd::Update()
{
    if (!changeFader)
        return;
    if (changeFader->Update(fadeRate))
    {
        const float alpha = changeFader->GetValue();
        // Hidden screens get the alpha as well, so the next one already has the right value when
        // it is shown. The statistics screen is not in this array and keeps its own.
        for (const std::unique_ptr<FrontEndScreen>& screen : screens)
        {
            if (!screen)
                continue;
            screen->SetAlpha(alpha);
            for (Window* child : screen->GetChildren())
                child->SetAlphaInTree(alpha);
        }
    }
    if (screenToOpenId == FrontEndScreenId::None)
        return;
    // With no current screen there is nothing to fade out, so the first screen appears on the next
    // update. Otherwise the swap waits until the value has fallen to zero, where the change cannot
    // be seen.
    const bool hasFadedOut = !changeFader->IsRising() && changeFader->GetValue() <= 0.0f;
    if (currentScreenId == FrontEndScreenId::None || hasFadedOut)
        ShowPendingScreen();
}

void FrontEnd::ShowPendingScreen()
{
    if (FrontEndScreen* current = GetScreen(currentScreenId))
        current->Hide();
    // The pending id is cleared before Show, so that a screen which calls OpenScreen while opening
    // records a new request. Clearing it afterwards would lose that request.
    currentScreenId = std::exchange(screenToOpenId, FrontEndScreenId::None);
    // Before the opening, which may itself begin a change onward: a screen that skips itself fades out at once.
    changeFader->FadeIn();
    if (FrontEndScreen* next = GetScreen(currentScreenId))
        next->Show();
}

// Ends the menus without a fade and keeps the screens for another OpenScreen. Any pending change
// is dropped, so a later Update shows nothing. The statistics screen is not touched.
void FrontEnd::Close()
{
    if (FrontEndScreen* current = GetScreen(currentScreenId))
        current->Hide();
    currentScreenId = FrontEndScreenId::None;
    screenToOpenId = FrontEndScreenId::None;
    DestroyBackgroundGame();
    ShowHud(true);

    if (MusicSystem* music = MusicSystem::Find())
        music->SetFrontEndMusic(false);
    if (CameraSystem* cameras = FindActiveCamera())
        cameras->GetController().LeaveFrontEnd();
}

bool FrontEnd::IsAnyScreenOpen() const
{
    return currentScreenId != FrontEndScreenId::None || screenToOpenId != FrontEndScreenId::None;
}

// The statistics are asked for separately because they set no screen id: after Close both ids are
// None, yet the statistics may be showing.
bool FrontEnd::IsShowingAnything() const
{
    return IsAnyScreenOpen() || (statsScreen && statsScreen->IsVisible());
}

bool FrontEnd::OnCursorDown(Point /*point*/, CursorButton /*button*/)
{
    return IsShowingAnything();
}

bool FrontEnd::OnCursorUp(Point /*point*/, CursorButton /*button*/)
{
    return IsShowingAnything();
}

FrontEndScreen* FrontEnd::GetScreen(FrontEndScreenId id) const
{
    // Lets callers pass currentScreenId or screenToOpenId unchecked: None and Count give null
    // instead of indexing outside the array.
    if (id <= FrontEndScreenId::None || id >= FrontEndScreenId::Count)
        return nullptr;
    return screens[id].get();
}

void FrontEnd::UpdateLayout()
{
    if (const Window* parent = GetParent())
        SetArea(parent->GetArea());
}

bool FrontEnd::IsWindowEnabled(const Window& child) const
{
    // The statistics take no part in the fade and must stay usable whatever the fader does.
    if (&child == statsScreen.get())
        return true;
    // During a fade-out the screens are disabled, so a second click cannot start another change
    // from a screen that is on its way out.
    return changeFader && changeFader->IsRising();
}

// The HUD is hidden even when there is no statistics screen; false then tells the caller that
// nothing was shown.
bool FrontEnd::ShowStatistics()
{
    ShowHud(false);
    if (!statsScreen)
        return false;
    statsScreen->Show();
    return true;
}

void FrontEnd::ReturnFromStatistics()
{
    if (!statsScreen)
        return;
    statsScreen->Hide();
    NOXLobbyScreen* onlineLobby = GetOnlineLobby();
    // An online lobby exists only if CreateScreens had a network, so the network needs no test of
    // its own here.
    if (onlineLobby && network->GetLobbyClient().IsLoggedIn())
    {
        onlineLobby->ShowChatTab();
        OpenScreen(FrontEndScreenId::NOXLobby);
    }
    else
        OpenScreen(FrontEndScreenId::MainMenu);
    // OpenScreen above only records the next screen, and Update shows it later; the menu therefore
    // opens after this call has ended the game.
    game->EndGame(true);
}

// The galaxy behind the menus.

void FrontEnd::CreateBackgroundGame()
{
    // An existing galaxy is kept, so moving between menus does not start it over. With the setting
    // off it stays null, and the other background methods return early.
    if (!Settings::Get().GetBool(SettingKey::CreateGalaxyForFrontEnd) || backgroundGalaxy)
        return;
    backgroundGalaxy = std::make_unique<Galaxy>();

    GalaxySetup galaxySetup;
    galaxySetup.scenarioFileName = backgroundScenarioName;
    galaxySetup.scenarioFileLocation = GalaxyScenarioFileLocation::BuiltInSmall;
    PlayerSetup playerSetup;
    playerSetup.Reset(PlayerSetupSlotStatus::Available);
    backgroundGalaxy->GetPlayerSystem().SetActivePlayerFromSetup(playerSetup);
    backgroundGalaxy->StartNewGame(galaxySetup);
    backgroundGalaxy->GetSensorSystem().Update();

    // The galaxy is made and runs even without an active camera; only the view of it is left out.
    if (CameraSystem* cameras = FindActiveCamera())
    {
        cameras->GetController().EnterFrontEnd();
        cameras->UpdateScene(backgroundGalaxy.get(), 0.0f);
        cameras->ClearSceneLists();
    }
}

void FrontEnd::DestroyBackgroundGame()
{
    if (!backgroundGalaxy)
        return;
    // The camera looks at the galaxy's planets, and must not follow them once they are gone.
    if (CameraSystem* cameras = CameraSystem::Find())
    {
        // Every entity of every type is forgotten, as the camera may hold any of them. This must
        // precede Clear, after which the lists can no longer name them. It uses Find rather than
        // FindActiveCamera, so that an inactive camera drops its pointers too.
        for (const EntityType type : EnumValues<EntityType>())
        {
            for (Entity* entity : backgroundGalaxy->GetEntities(type))
                cameras->GetController().ForgetEntity(*entity);
        }
    }
    backgroundGalaxy->Clear();
    backgroundGalaxy.reset();
}

void FrontEnd::UpdateBackgroundGame()
{
    if (!backgroundGalaxy)
        return;
    backgroundGalaxy->Update();
    GameClock& clock = GameClock::Get();
    // Asked before the clock advances, so the particle step belongs to the tick that the galaxy
    // has just run.
    if (clock.IsDue(particleTicks))
        ParticleSystem::Get().AddPendingTime(particleStepSeconds);
    clock.AdvanceTick();
}

// Gives each screen a planet of the first star, so that changing menus moves the view. It gives up
// quietly when the galaxy, star, planets, camera or position is missing.
void FrontEnd::FocusBackgroundCamera(FrontEndScreenId id, bool withTransition)
{
    if (!backgroundGalaxy)
        return;
    const EntityList& stars = backgroundGalaxy->GetEntities(EntityType::Star);
    if (stars.IsEmpty())
        return;
    const IParent* parent = stars.Front()->GetIParent();
    // Also guards the remainder below, which would divide by zero for a star without children.
    if (!parent || parent->GetChildren().IsEmpty())
        return;
    const EntityList& planets = parent->GetChildren();
    // Wraps the id round the planets: with 5 planets, an id of value 7 gives 7 % 5 = 2, the third
    // planet. None is handled apart and takes the first.
    const int position = id == FrontEndScreenId::None ? 0 : int(id) % planets.GetCount();
    Entity& planet = **std::next(planets.begin(), position);

    CameraSystem* cameras = FindActiveCamera();
    const ISpatial* spatial = planet.GetISpatial();
    if (!cameras || !spatial)
        return;
    // The distance grows with the planet's radius, so large and small planets fill a similar part
    // of the view.
    const float distance = float(double(spatial->GetRadius()) * planetZoomInRadii);
    cameras->GetController().SetZoomFocusEntity(&planet, withTransition, true, distance);
}

void FrontEnd::PrintDebugText(DebugTextRender& page) const
{
    const FrontEndScreen* current = GetScreen(currentScreenId);
    const FrontEndScreen* pending = GetScreen(screenToOpenId);
    page.Print("Screen: %s", current ? current->GetName() : StringView(u"N/A"));
    page.Print("ScreenToOpen: %s", pending ? pending->GetName() : StringView(u"N/A"));
    // The line labelled ChangeTime prints the fader's value, the same number that Update applies
    // as alpha.
    page.Print("ChangeTime: %.2f", changeFader ? changeFader->GetValue() : 0.0f);
}

bool FrontEnd::GameLink::AcceptsJoins(bool isGameRunning) const
{
    // Once the screens exist, joining is possible only while one is open or pending, whatever
    // isGameRunning says. Without them the base class decides.
    return frontEnd.changeFader ? frontEnd.IsAnyScreenOpen() : GameFrontEnd::AcceptsJoins(isGameRunning);
}

InputListener* FrontEnd::GameLink::FindRebindingListener()
{
    UserInputSystem& inputs = UserInputSystem::Get();
    // Null outside a rebinding, so the device listener is offered only while the user is choosing
    // a new key.
    return inputs.IsRebinding() ? &inputs.GetDeviceListener() : nullptr;
}

void FrontEnd::GameLink::ShowWaitingForPlayers(bool isShown)
{
    if (HUD* hud = HUD::Find())
        hud->ShowWaitingForPlayers(isShown);
}

void FrontEnd::SessionLink::OpenNetworkStatus()
{
    // The HUD can exist before its children do, and the escape menu is one of the screens opened
    // through it, so both are checked.
    if (HUD* hud = HUD::Find(); hud && hud->AreChildrenCreated())
        hud->OpenScreen(InGameScreenId::EscapeMenu, EscapeMenuTab::NetworkStatus);
}

// Every lobby screen that exists gets the setup, visible or not, so none depends on having been
// open when it arrived.
void FrontEnd::SessionLink::ShowGalaxySetup(const GalaxySetup& setup)
{
    if (MultiPlayerGameLobbyScreen* screen = frontEnd.GetMultiPlayerLobby())
        screen->OnGalaxySetupChanged(setup);
    if (NOXGameLobbyScreen* screen = frontEnd.GetOnlineGameLobby())
        screen->OnGalaxySetupChanged(setup);
    if (FrontEndScreen* screen = frontEnd.GetScreen(FrontEndScreenId::SinglePlayerGameLobby))
        static_cast<SinglePlayerGameLobbyScreen*>(screen)->ShowGalaxySetup(setup);
}

void FrontEnd::SessionLink::ShowPasswordDialog()
{
    if (FrontEndScreen* screen = frontEnd.GetScreen(FrontEndScreenId::MultiPlayerSetup))
        static_cast<MultiPlayerSetupScreen*>(screen)->GetJoinPage().AskForPassword();
}

void FrontEnd::SessionLink::OnLobbyConnected()
{
    if (NOXLoginContentWindow* page = frontEnd.GetLoginPage())
        page->OnLobbyConnected();
}

void FrontEnd::SessionLink::OnLobbyDisconnected()
{
    if (NOXLoginContentWindow* page = frontEnd.GetLoginPage())
        page->OnLobbyDisconnected();
}

void FrontEnd::SessionLink::TakeLoginResult(LoginResult result)
{
    if (NOXLoginContentWindow* page = frontEnd.GetLoginPage())
        page->OnLoginAnswer(result);
}

void FrontEnd::SessionLink::RefreshAccountPlayers()
{
    if (NOXLoginContentWindow* page = frontEnd.GetLoginPage())
        page->RefreshPlayers();
}

void FrontEnd::SessionLink::RefreshFriends()
{
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->GetFriendsPage().RefreshFriendList();
}

void FrontEnd::SessionLink::RefreshCustomGames()
{
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->GetJoinGamePage().OnGameListChanged();
}

void FrontEnd::SessionLink::ShowChannel(StringView channel)
{
    // The lobby's chat page and the game lobby both follow the channel, while ChangeChannelMember
    // reports only to the chat page.
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->GetChatPage().OnJoinedChannel(channel);
    if (NOXGameLobbyScreen* screen = frontEnd.GetOnlineGameLobby())
        screen->OnJoinedChannel(channel);
}

void FrontEnd::SessionLink::ChangeChannelMember(StringView name, bool hasJoined)
{
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->GetChatPage().OnChannelPlayersChanged(hasJoined, name);
}

void FrontEnd::SessionLink::TakePlayerInfo(const NOXPlayerInfo& info)
{
    // Both dialogs get the answer, as nothing here records which of them asked for it.
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->GetChatPage().GetPlayerInfoDialog().TakePlayerInfo(info);
    if (NOXGameLobbyScreen* screen = frontEnd.GetOnlineGameLobby())
        screen->GetPlayerSetupWindow().GetPlayerInfoDialog().TakePlayerInfo(info);
}

void FrontEnd::OnlineLink::ShowJoinGameTab(StringView gameName)
{
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->ShowJoinGameTab(gameName);
}

void FrontEnd::OnlineLink::ShowChatTab()
{
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->ShowChatTab();
}

void FrontEnd::OnlineLink::StartWhisper(StringView playerName)
{
    // The visible screen takes the whisper, the lobby before the game lobby. If neither is
    // visible, nothing happens.
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby(); screen && screen->IsVisible())
        return screen->StartWhisper(playerName);
    NOXGameLobbyScreen* gameLobby = frontEnd.GetOnlineGameLobby();
    if (!gameLobby || !gameLobby->IsVisible())
        return;
    gameLobby->GetChatEntry().StartWhisper(playerName);
}

void FrontEnd::SessionLink::ShowFriendNotice(const NOXPlayerInfo& previous, const NOXPlayerInfo& current,
                                             bool isInitial)
{
    // The formatter needs the network's lobby client, so without a network there is no notice.
    if (!frontEnd.network)
        return;
    const ChatLine line =
        ChatFormatter(frontEnd.network->GetLobbyClient()).FormatFriendStatusChange(previous, current, isInitial);
    // An empty line is the formatter's way of saying that this change deserves no notice.
    if (line.IsEmpty())
        return;
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->AddChatLine(line.text, line.color);
    if (NOXGameLobbyScreen* screen = frontEnd.GetOnlineGameLobby())
        screen->AddChatMessage(line.text, line.color);
    if (HUD* hud = HUD::Find())
        hud->AddChatNotice(line.text, line.color);
}

void FrontEnd::SessionLink::TakeCreatedCustomGame(int pendingCreateRequest, bool onProxyServer)
{
    if (NOXLobbyScreen* screen = frontEnd.GetOnlineLobby())
        screen->OnCreateCustomGameAnswer(pendingCreateRequest, onProxyServer);
}

void FrontEnd::OnNOXChatMessage(StringView sender, StringView text, LobbyChatKind kind)
{
    // A message goes to each place that exists, not just the visible one, so a chat opened later
    // already has it.
    if (NOXLobbyScreen* screen = GetOnlineLobby())
    {
        NOXChatContentWindow& chat = screen->GetChatPage();
        chat.GetChatMessageList().AddLobbyMessage(kind, sender, text);
        // A reply to a whisper finds its partner first.
        if (kind == LobbyChatKind::ReceivedWhisper)
            chat.GetChatTextEntry().AddRecentName(sender);
    }
    if (NOXGameLobbyScreen* screen = GetOnlineGameLobby())
        screen->OnLobbyMessage(kind, sender, text);
    // During a game its chat shows them too.
    if (HUD* hud = HUD::Find())
        hud->ShowLobbyMessage(kind, sender, text);
}

void FrontEnd::CommandLink::AddLobbyChatLine(int slotIndex, StringView text)
{
    if (MultiPlayerGameLobbyScreen* screen = frontEnd.GetMultiPlayerLobby())
        screen->AddChatLine(slotIndex, text);
    // The earlier listener hears the line even when there is no multiplayer lobby. Next is valid
    // here because ConnectLobby sets it before installing the link.
    next->AddLobbyChatLine(slotIndex, text);
}

void FrontEnd::GameLink::UpdateBeforeDrawing()
{
    // Running before the drawing lets the coming picture show the new alpha, or the new screen, at
    // once.
    frontEnd.Update();
}

} // namespace Velk
