#include "game/hud/root/HUD.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/definitions/WindowDefs.h"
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
#include "game/screens/research/ResearchScreen.h"
#include "game/session/Game.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/view/camera/NearestStarOrPlanet.h"
#include "game/view/scene/CameraInfo.h"
#include "game/view/scene/CameraSystem.h"

namespace Velk
{
namespace
{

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
    DestroyChildWindows();
}

void HUD::CreateChildWindows(Galaxy& newGalaxy, CommandSystem& commands, GameEventSystem& events,
                             const GameStats* stats)
{
    if (AreChildrenCreated())
        return;
    galaxy = &newGalaxy;
    HUDIconDef::Get().Register();
    empireWindowInfoCard = std::make_unique<EmpireWindowInfoCard>(*galaxy);
    marketInfoCard = std::make_unique<MarketScreenInfoCard>(*galaxy);
    CreateWindows(commands, events);
    RegisterWindowDefs();
    playerScreen->CreatePlayerTabs();
    Settings::Get().AddCallback(*quickMarketWindow);
    if (UserInterface* userInterface = UserInterface::Find())
        userInterface->SetHud(this);
    EmpireWindowNode::SetThemeIcons(&themeIcons);
    galaxy->GetTutorial().SetPresentation(&tutorial);
    if (DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find())
    {
        card->Connect(newGalaxy, commands, events, stats);
        AddChild(*card);
    }
    RebuildActionGrid();
}

void HUD::CreateChildWindows(Game& game)
{
    CreateChildWindows(game.GetGalaxy(), game.GetCommands(), game.GetGameEvents(), &game.GetStats());
    if (escapeMenu)
        escapeMenu->SetGame(&game);
    if (playbackWindow)
        playbackWindow->SetGame(&game);
}

void HUD::SetEscapeMenuSession(EscapeMenuSession* session)
{
    escapeMenuSession = session;
    if (escapeMenu)
        escapeMenu->SetSession(session);
}

void HUD::SetLobbyClient(NOXClient* client)
{
    lobbyClient = client;
    if (chatWindow)
        chatWindow->SetLobbyClient(client);
}

void HUD::CreateWindows(CommandSystem& commands, GameEventSystem& events)
{
    playbackWindow = std::make_unique<PlaybackWindow>(*galaxy, [this] { FollowViewedPlayer(); });
    AddChild(*playbackWindow);
    topBar = std::make_unique<TopWindow>(*galaxy, commands);
    AddChild(*topBar);
    empireWindow = std::make_unique<EmpireWindow>(*galaxy, *empireWindowInfoCard);
    AddChild(*empireWindow);
    bottomBar = std::make_unique<BottomWindow>(*galaxy, events);
    AddChild(*bottomBar);
    renameWindow = std::make_unique<ChangeNameWindow>(commands, *this);
    AddChild(*renameWindow);
    scuttleWindow = std::make_unique<ScuttleWindow>(*renameWindow);
    AddChild(*scuttleWindow);
    // The quick market reads its steps from the NPC screen, which is drawn over it.
    npcScreen = std::make_unique<NPCScreen>(*galaxy);
    quickMarketWindow = std::make_unique<QuickMarketWindow>(*galaxy, topBar.get(), npcScreen.get());
    AddChild(*quickMarketWindow);
    playerScreen = std::make_unique<PlayerScreen>(*galaxy, commands);
    AddChild(*playerScreen);
    AddChild(*npcScreen);
    researchScreen = std::make_unique<ResearchScreen>();
    researchScreen->Connect(galaxy, &commands);
    AddChild(*researchScreen);
    tutorialWindow = std::make_unique<TutorialWindow>(*galaxy);
    AddChild(*tutorialWindow);
    chatWindow = std::make_unique<ChatWindow>(*galaxy, commands);
    chatWindow->SetLobbyClient(lobbyClient);
    AddChild(*chatWindow);
    gameEventWindow = std::make_unique<GameEventWindow>(events);
    AddChild(*gameEventWindow);
    bottomBar->GetPictureWindow().SetGameEventWindow(gameEventWindow.get());
    escapeMenu = std::make_unique<EscapeMenuScreen>();
    escapeMenu->SetSession(escapeMenuSession);
    AddChild(*escapeMenu);
    gameOverWindow =
        std::make_unique<GameOverWindow>(*galaxy, [this] { escapeMenu->GetSession().ExitGameToFrontEnd(); });
    AddChild(*gameOverWindow);
}

void HUD::RegisterWindowDefs()
{
    escapeMenu->RegisterWindowDefs();
    playerScreen->RegisterWindowDefs();
    npcScreen->RegisterWindowDefs();
    researchScreen->RegisterWindowDefs();
    WindowDefs& defs = WindowDefs::Get();
    defs.AddWindowDef(*renameWindow, renameWindow.get(), u"ChangeNameWindow");
    defs.AddWindowDef(*playbackWindow, playbackWindow.get(), u"Playback");
    defs.AddWindowDef(scuttleWindow->GetDef(), scuttleWindow.get(), u"ScuttleWindow");
    defs.AddWindowDef(tutorialWindow->GetDef(), tutorialWindow.get(), u"TutorialWindow");
    defs.AddWindowDef(*quickMarketWindow, quickMarketWindow.get(), u"QuickMarket");
}

void HUD::DestroyChildWindows()
{
    if (quickMarketWindow)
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
    if (escapeMenu)
    {
        escapeMenu->Hide();
        escapeMenu->UnregisterWindowDefs();
        researchScreen->UnregisterWindowDefs();
        playerScreen->UnregisterWindowDefs();
        npcScreen->UnregisterWindowDefs();
    }
    RemoveAllChildren();
    gameOverWindow.reset();
    escapeMenu.reset();
    gameEventWindow.reset();
    chatWindow.reset();
    tutorialWindow.reset();
    researchScreen.reset();
    npcScreen.reset();
    playerScreen.reset();
    quickMarketWindow.reset();
    scuttleWindow.reset();
    renameWindow.reset();
    bottomBar.reset();
    empireWindow.reset();
    topBar.reset();
    playbackWindow.reset();
    marketInfoCard.reset();
    empireWindowInfoCard.reset();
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
    RebuildActionGrid();
    if (renameWindow && renameWindow->IsVisible())
        renameWindow->Close();
    if (empireWindow)
        empireWindow->OnSelectionChanged();
}

void HUD::FollowViewedPlayer()
{
    OnSelectionChanged();
    researchScreen->Refresh();
    playerScreen->CreatePlayerTabs();
}

void HUD::RebuildActionGrid()
{
    if (bottomBar)
        bottomBar->GetGridWindow().UpdateSlots();
}

void HUD::RefreshActionGridForEntity(Entity& capitalShip)
{
    UserInterface* userInterface = UserInterface::Find();
    const ICapitalShip* ship = capitalShip.GetICapitalShip();
    if (!bottomBar || !userInterface || !ship ||
        userInterface->GetManagementPanel() != ManagementPanel::ManageInternals)
        return;
    // The ship is not compared with the selection: the page closes for whichever ship ran out.
    if (ship->GetUnspentAbilityPoints(userInterface->ArePendingValuesShown()) == 0)
        userInterface->SetManagementPanel(ManagementPanel::None);
}

UserInputID HUD::GetGridSlotAction(int slot, bool isLeftClick) const
{
    if (!bottomBar || slot < 0 || slot >= UserInputGrid::columnCount * UserInputGrid::rowCount)
        return UserInputID::Invalid;
    const UserInputGrid::SlotInfo& info =
        bottomBar->GetGridWindow().GetGrid().GetSlot(UserInputGrid::GetSlotPosition(slot));
    return isLeftClick ? info.leftClickAction : info.rightClickAction;
}

UserInputID HUD::GetGridSlotInput(UserInputID action) const
{
    if (!bottomBar || action == UserInputID::Invalid)
        return UserInputID::Invalid;
    const UserInputGrid& grid = bottomBar->GetGridWindow().GetGrid();
    Point position = {-1, -1};
    grid.FindSlotPosition(action, position);
    if (position.x < 0 || !UserInputGrid::IsInUse(position))
        return UserInputID::Invalid;
    const int slot = position.y * UserInputGrid::columnCount + position.x;
    const bool isLeftClick = grid.GetSlot(position).leftClickAction == action;
    const UserInputID first =
        isLeftClick ? UserInputID::LeftClickActionGridButton00 : UserInputID::RightClickActionGridButton00;
    return UserInputID(int(first) + slot);
}

void HUD::OnEntityRemoved(Entity& entity)
{
    if (renameWindow && renameWindow->GetTarget() == &entity)
        renameWindow->Close();
    if (empireWindow)
        empireWindow->Unpin(entity);
}

void HUD::ToggleRenameWindow(Entity& entity)
{
    if (!renameWindow)
        return;
    if (renameWindow->IsVisible())
        renameWindow->Close();
    else
        renameWindow->Open(entity);
}

void HUD::RestorePinnedEntities()
{
    if (empireWindow)
        empireWindow->RestorePinnedFlags();
}

bool HUD::IsFoldedInEmpireWindow(Entity& entity) const
{
    return empireWindow && empireWindow->IsFolded(entity);
}

void HUD::PinIfAutoPinned(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    if (!empireWindow || !galaxy || !owned ||
        owned->GetPlayerIndex() != galaxy->GetPlayerSystem().GetActivePlayerIndex())
        return;
    const SettingKey setting = entity.GetIPlanet()        ? SettingKey::AutoPinPlanets
                               : entity.GetICapitalShip() ? SettingKey::AutoPinCapitalShips
                               : entity.GetIFrigate()     ? SettingKey::AutoPinFrigates
                                                          : SettingKey::Invalid;
    if (setting != SettingKey::Invalid && Settings::Get().GetBool(setting))
        empireWindow->SetIsPinned(entity, true);
}

void HUD::PerformEmpireWindowAction(UserInputID input)
{
    using enum UserInputID;
    if (!empireWindow)
        return;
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
    return bottomBar ? bottomBar->GetHoveredGameEventEntity() : nullptr;
}

bool HUD::IsInsideTopBar(Point point) const
{
    if (!topBar || !topBar->IsVisibleInTree())
        return false;
    const Rectangle& area = topBar->GetArea();
    return point.x > area.left && point.x < area.right && point.y > area.top && point.y < area.bottom;
}

void HUD::DoEscapeAction(bool fromButton)
{
    if (!AreChildrenCreated())
        return;
    // From the keyboard, a way out with nothing left to step back from is the way into the menu.
    if (!fromButton && StepBack())
        return;
    if (escapeMenu->IsVisible())
        return escapeMenu->Hide();
    CloseScreens(true);
    escapeMenu->Show();
}

bool HUD::StepBack()
{
    UserInterface* userInterface = UserInterface::Find();
    if (gameOverWindow->IsVisible())
        gameOverWindow->Close();
    else if (chatWindow->IsTextEntryOpen())
        chatWindow->CloseTextEntry();
    else if (FrontEndScreen* screen = FindOpenScreen())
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

FrontEndScreen* HUD::FindOpenScreen() const
{
    for (FrontEndScreen* screen :
         {static_cast<FrontEndScreen*>(researchScreen.get()), static_cast<FrontEndScreen*>(playerScreen.get()),
          static_cast<FrontEndScreen*>(npcScreen.get()), static_cast<FrontEndScreen*>(escapeMenu.get())})
    {
        if (screen->IsVisible())
            return screen;
    }
    return nullptr;
}

void HUD::CloseScreens(bool includingEscapeMenu)
{
    if (!AreChildrenCreated())
        return;
    empireWindow->CloseSelectionWindow();
    researchScreen->Hide();
    playerScreen->Hide();
    npcScreen->Hide();
    if (includingEscapeMenu)
        escapeMenu->Hide();
}

void HUD::OpenEscapeMenu(EscapeMenuTab tab)
{
    CloseScreens(true);
    escapeMenu->SelectTab(tab);
    escapeMenu->Show();
}

void HUD::ShowWaitingForPlayers(bool isShown)
{
    if (!AreChildrenCreated())
        return;
    if (isShown)
    {
        OpenEscapeMenu(EscapeMenuTab::NetworkStatus);
        escapeMenu->SetOpenedForNetworkWait(true);
    }
    else if (escapeMenu->IsOpenedForNetworkWait())
        escapeMenu->Hide();
}

void HUD::OpenPlayerScreen(int playerIndex)
{
    CloseScreens(true);
    playerScreen->SelectPlayerTab(playerIndex);
    playerScreen->Show();
}

void HUD::OpenResearchScreen(ResearchField field)
{
    CloseScreens(true);
    researchScreen->SelectFieldTab(field);
    researchScreen->Show();
}

void HUD::OpenNPCScreen(NPCScreenPage page)
{
    CloseScreens(true);
    npcScreen->SelectPage(page);
    npcScreen->Show();
}

void HUD::ToggleEscapeMenu(EscapeMenuTab tab)
{
    if (!AreChildrenCreated())
        return;
    if (escapeMenu->IsVisible())
        escapeMenu->Hide();
    else
        OpenEscapeMenu(tab);
}

void HUD::TogglePlayerScreen()
{
    if (!AreChildrenCreated())
        return;
    if (playerScreen->IsVisible())
        playerScreen->Hide();
    else
        OpenPlayerScreen(PlayerScreen::noPlayer);
}

void HUD::ToggleResearchScreen(ResearchField field)
{
    if (!AreChildrenCreated())
        return;
    if (researchScreen->IsVisible() && (field == ResearchField::Invalid || field == researchScreen->GetCurrentField()))
        researchScreen->Hide();
    else
        OpenResearchScreen(field);
}

void HUD::ToggleNPCScreen(NPCScreenPage page)
{
    if (!AreChildrenCreated())
        return;
    // A page that the screen does not hold would open nothing else.
    if (npcScreen->IsVisible() &&
        (page == NPCScreenPage::Invalid || page == npcScreen->GetOpenTabKind() || !npcScreen->HoldsPage(page)))
        npcScreen->Hide();
    else
        OpenNPCScreen(page);
}

void HUD::ToggleScreen(InGameScreen screen)
{
    if (!AreChildrenCreated())
        return;
    if (screen == InGameScreen::Research)
        ToggleScreenWindow(*researchScreen);
    else
        ToggleScreenWindow(*npcScreen);
}

void HUD::ToggleScreenWindow(FrontEndScreen& screen)
{
    if (screen.IsVisible())
        return screen.Hide();
    CloseScreens(true);
    screen.Show();
}

bool HUD::IsAnyScreenOpen() const
{
    return AreChildrenCreated() && (escapeMenu->IsVisible() || researchScreen->IsVisible() ||
                                    playerScreen->IsVisible() || npcScreen->IsVisible());
}

void HUD::HighlightPlayerTab(int playerIndex)
{
    if (playerScreen)
        playerScreen->HighlightPlayerTab(playerIndex);
}

void HUD::OpenGameOverDialog()
{
    const GameModeSystem* mode = GameModeSystem::Find();
    if (!gameOverWindow || gameOverWindow->IsVisible() || (mode && mode->IsPlayback()))
        return;
    CloseScreens(true);
    gameOverWindow->Open();
    if (gameOverNotices)
        gameOverNotices->OnGameOverDialogOpened();
}

void HUD::ShowPlayerChatMessage(int messageType, int fromPlayerIndex, StringView text)
{
    if (chatWindow)
        chatWindow->AddPlayerChatMessage(fromPlayerIndex, text, ChatCommand(messageType));
}

void HUD::ShowLobbyMessage(LobbyChatKind kind, StringView sender, StringView text)
{
    if (chatWindow)
        chatWindow->AddLobbyMessage(kind, sender, text);
}

void HUD::CreatePlayerTabs()
{
    if (playerScreen)
        playerScreen->CreatePlayerTabs();
}

bool HUD::IsInputCaptured() const
{
    return AreChildrenCreated() && (escapeMenu->IsVisible() || IsTextEntryActive());
}

bool HUD::IsTextEntryActive() const
{
    return AreChildrenCreated() &&
           (escapeMenu->IsFileTabOpen() || chatWindow->IsTextEntryOpen() || renameWindow->IsVisible());
}

void HUD::ResetForNewGame()
{
    if (!AreChildrenCreated())
        return;
    chatWindow->Reset();
    empireWindow->Reset();
    CloseScreens(true);
    tutorialWindow->Close();
    // The trees hold the subjects of the local player, whose game this is now.
    researchScreen->Refresh();
}

void HUD::ToggleQuickNPCWindow()
{
    Settings::Get().ToggleBool(SettingKey::ShowQuickNPCWindow);
}

void HUD::ShowTaunt(int speakerIndex, StringView line)
{
    if (chatWindow)
        chatWindow->AddPlayerChatMessage(speakerIndex, line, ChatCommand::Whisper);
}

void HUD::AddGameSystemMessage(StringView text)
{
    if (chatWindow)
        chatWindow->AddGameSystemMessage(text);
}

void HUD::AddChatNotice(StringView text, const Color& color)
{
    if (!AreChildrenCreated())
        return;
    chatWindow->AddMessage(text, color);
    SoundSystem::Get().PlaySound(u"UI_COMMON_DEFAULTNOTICE");
}

bool HUD::OnKeyEvent(const KeyEvent& event)
{
    // The chat's walk up its parents reaches here first; while a name is typed, the accept key is the name's.
    if (event.kind != KeyEvent::Kind::Enter || !AreChildrenCreated() || renameWindow->IsVisible())
        return false;
    chatWindow->OpenTextEntry();
    return true;
}

void HUD::Render(Point /*cursor*/)
{
    UpdateChildVisibility();
    RenderFog();
}

void HUD::UpdateChildVisibility()
{
    const DebugSwitches& switches = DebugSwitches::Get();
    ShowWhen(chatWindow.get(), !switches.showChatWindow);
    ShowWhen(bottomBar.get(), !switches.showBottomBar);
    ShowWhen(topBar.get(), !switches.showTopBar);
    const GameModeSystem* mode = GameModeSystem::Find();
    const bool isPlayback = mode && mode->IsPlayback();
    ShowWhen(playbackWindow.get(), isPlayback && !switches.showPlaybackWindow);
    ShowWhen(quickMarketWindow.get(), !isPlayback && Settings::Get().GetBool(SettingKey::ShowQuickNPCWindow));
    if (chatWindow)
        chatWindow->SetEmbedded(IsAnyScreenOpen());
}

void HUD::RenderFog()
{
    fogFader.Update(fogFadeRate);
    if ((fogFader.IsRising() || fogFader.GetValue() > 0.0f) && galaxy)
    {
        const Brush* fog = HUDBrushes(galaxy->GetPlayerSystem()).GetHUDBrush(HUDBrushId::FogOfWar);
        BrushItem item = MakeBrushItem(fog, GetArea(), BrushDrawMode::StretchBoth);
        item.color.alpha *= fogFader.GetValue();
        WindowPainter::Get().PaintBrushItem(item);
    }

    if (IsCameraNearHiddenPlanet())
    {
        if (!fogFader.IsRising())
            fogFader.FadeIn();
    }
    else if (fogFader.IsRising())
        fogFader.FadeOut();
}

bool HUD::IsCameraNearHiddenPlanet() const
{
    CameraSystem* cameras = CameraSystem::Find();
    if (!galaxy || !cameras)
        return false;

    const CameraInfo& camera = cameras->GetCameraInfo();
    Entity* body = FindNearestStarOrPlanet(*galaxy, camera.GetPosition());
    if (!body || !body->GetIPlanet())
        return false;

    const IRender* render = body->GetIRender();
    const bool isDrawn = render && render->GetVisibility(camera.GetIndex()).meshListFrame == camera.GetFrame();
    const GalaxyPosition& position = body->GetISpatial()->GetBasis().position;
    const float distance = GalaxyPosition::GetVectorTo(camera.GetPosition(), position).GetLength();
    const float moveAreaRadius = body->GetIOrbitBody()->GetDefinition().moveAreaRadius;
    return isDrawn && distance < fogDistanceInMoveAreas * moveAreaRadius &&
           !galaxy->GetSensorSystem().IsVisibleToActivePlayer(*body);
}

} // namespace Velk
