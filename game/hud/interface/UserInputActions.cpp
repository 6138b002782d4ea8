#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/interface/UserInterface.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"

namespace Velk
{
namespace
{

using enum UserInputID;

void ToggleSetting(SettingKey key)
{
    Settings& settings = Settings::Get();
    settings.ToggleBool(key);
    settings.Save();
}

bool IsEmpireWindowAction(UserInputID input)
{
    return IsInputIn(input, ToggleIsPinned, ExpandSelectedEmpireWindowNode) ||
           IsInputIn(input, SelectOwnedColonyShips, SelectPlanetsWithArtifacts);
}

} // namespace

bool UserInterface::IsUserInputActionBlocked(UserInputID input, bool isFromInput) const
{
    // A text entry or menu that holds the keyboard lets only the way out through; the developers' menu and the
    // profiler's card let the pause through besides.
    if (isFromInput && IsInputCaptured() && input != DoEscapeAction && input != OpenGameMenuScreen)
        return true;
    if (isFromInput && host->IsViewCovered() && input != DoEscapeAction && input != TogglePaused)
        return true;
    if (IsAnyScreenOpen())
        return true;
    if (!IsActionInput(input))
        return true;
    return !IsUserInputActionAvailable(input, false) || !IsUserInputActionEnabled(input, true);
}

bool UserInterface::IsNewInputFrame(int& frame)
{
    const int current = InputState::Get().GetFrameCount();
    if (frame == current)
        return false;
    frame = current;
    return true;
}

bool UserInterface::PerformUserInputAction(UserInputID input, bool isFromInput)
{
    if (IsUserInputActionBlocked(input, isFromInput))
        return false;

    bool isSilent = false;
    PerformDispatchedAction(input, isFromInput, isSilent);
    if (!isSilent)
        SoundSystem::Get().PlayUISoundEvent(UISoundEvent::ButtonPress);

    const int localIndex = LocalPlayer::Get().GetIndex();
    Entity* localPlayer = game && game->IsGameRunning() && localIndex != LocalPlayer::none
                              ? game->GetGalaxy().GetPlayerSystem().GetNormalPlayer(localIndex)
                              : nullptr;
    if (localPlayer)
        localPlayer->GetIPlayer()->userActionCount += 1.0f;
    if (game && IsActionInput(input))
        game->GetGalaxy().GetTutorial().NotifyUserInput(input);
    return true;
}

void UserInterface::PerformDispatchedAction(UserInputID input, bool isFromInput, bool& isSilent)
{
    Selection& selection = Selection::Get();
    if (IsInputIn(input, MapHotKeyGroup0, MapHotKeyGroup9))
        AssignHotKeyGroup(GetInputOffset(input, MapHotKeyGroup0));
    else if (IsInputIn(input, SelectHotKeyGroup0, SelectHotKeyGroup9))
        SelectHotKeyGroup(GetInputOffset(input, SelectHotKeyGroup0));
    else if (IsInputIn(input, LeftClickActionGridButton00, RightClickActionGridButton41))
        PerformGridShortcut(input);
    else if (IsInputIn(input, CameraZoomInstant0, CameraZoomInstant2))
    {
        cameraControl.ZoomCameraToLevel(GetInputOffset(input, CameraZoomInstant0));
        isSilent = true;
    }
    else if (IsEmpireWindowAction(input))
        hud->PerformEmpireWindowAction(input);
    else if (IsInputIn(input, OpenGameMenuScreen, OpenNetworkStatusScreen))
    {
        ToggleScreenOfAction(input);
        isSilent = true;
    }
    else
        switch (input)
        {
        case DoEscapeAction:
            hud->DoEscapeAction(!isFromInput);
            isSilent = true;
            break;
        case IncreaseGameSpeed:
        case DecreaseGameSpeed:
            game->ChangeSimulationSpeed(input == IncreaseGameSpeed);
            break;
        case RespondToGalaxyEvent:
            game->GetGameEvents().FocusLastGameEvent();
            break;
        case CycleSubSelected:
        case CycleSubSelectedReverse:
            selection.CycleSubSelected(input == CycleSubSelected, selection.GetSelectedEntities());
            break;
        case CameraZoomIn:
        case CameraZoomOut:
        case CameraStrafeLeft:
        case CameraStrafeRight:
        case CameraStrafeUp:
        case CameraStrafeDown:
            // The camera control reads these while they are held.
            isSilent = true;
            break;
        case CameraZoomInstantWithContext:
            cameraControl.ToggleCameraNearFar();
            isSilent = true;
            break;
        case CameraToggleScreenShotMode:
            Settings::Get().ToggleOverlaySettings();
            isSilent = true;
            break;
        case CameraFocus:
            ZoomCameraToSelection();
            isSilent = true;
            break;
        case CameraToggleZoomToCursor:
            ToggleSetting(SettingKey::IsCameraZoomToCursor);
            break;
        case OpenManageSquadrons:
            SetManagementPanel(ManagementPanel::ManageSquadrons);
            break;
        case OpenManageInternals:
            SetManagementPanel(ManagementPanel::ManageInternals);
            break;
        case OpenManageTactics:
            SetManagementPanel(ManagementPanel::ManageTactics);
            break;
        case CloseManageSquadrons:
        case CloseManageInternals:
        case CloseManageTactics:
            SetManagementPanel(ManagementPanel::None);
            break;
        case OpenCapitalShipManagement:
            ChangePanelOncePerFrame(ManagementPanel::PlanetCapitalShips);
            break;
        case OpenFrigateManagement0:
            ChangePanelOncePerFrame(ManagementPanel::PlanetFrigates0);
            break;
        case OpenFrigateManagement1:
            ChangePanelOncePerFrame(ManagementPanel::PlanetFrigates1);
            break;
        case OpenOrbitManagement0:
            ChangePanelOncePerFrame(ManagementPanel::PlanetModulesOrbit0);
            break;
        case OpenOrbitManagement1:
            ChangePanelOncePerFrame(ManagementPanel::PlanetModulesOrbit1);
            break;
        case PlanetOpenUpgradeManagement:
            ChangePanelOncePerFrame(ManagementPanel::PlanetUpgrades);
            break;
        case CloseCapitalShipManagement:
        case CloseFrigateManagement0:
        case CloseFrigateManagement1:
        case CloseOrbitManagement0:
        case CloseOrbitManagement1:
        case PlanetCloseUpgradeManagement:
            ChangePanelOncePerFrame(ManagementPanel::None);
            break;
        case OpenRenameWindow:
            if (Entity* named = GetEntityForAction(selection, ActionKind::Rename))
                hud->ToggleRenameWindow(*named);
            break;
        case Attack:
            SetMode(TargetingMode::Attack);
            break;
        case Move:
            if (pendingAction.mode == TargetingMode::Move)
                isSilent = true;
            else
                SetMode(TargetingMode::Move);
            break;
        case UserInputID::Ping:
            SetMode(TargetingMode::Ping);
            break;
        case UserInputID::PingAllyAttack:
            SetMode(TargetingMode::PingAllyAttack);
            break;
        case UserInputID::PingAllyDefend:
            SetMode(TargetingMode::PingAllyDefend);
            break;
        case PingAllyStop:
            orders->SendPingAllyRequest(nullptr, nullptr, 2);
            break;
        case UserInputID::SetRallyPoint:
            SetMode(TargetingMode::SetRallyPoint);
            break;
        case ClearRallyPoint:
            orders->SetRallyPointToEntity(nullptr);
            break;
        case ToggleShowInfoCards:
            ToggleSetting(SettingKey::ShowInfoCards);
            break;
        case ToggleIsAutoPlaceModuleActive:
            ToggleSetting(SettingKey::IsAutoPlaceModuleActive);
            hud->RebuildActionGrid();
            break;
        case ToggleShowConnections:
            ToggleSetting(SettingKey::ShowConnections);
            break;
        case ToggleShowNames:
            ToggleSetting(SettingKey::ShowNames);
            break;
        case ToggleEmpireWindowStacked:
            ToggleSetting(SettingKey::IsEmpireWindowStacked);
            break;
        case ToggleShowMainViewIcons:
            ToggleSetting(SettingKey::ShowMainViewIcons);
            break;
        case ToggleTeamColors:
            ToggleSetting(SettingKey::ShowTeamColors);
            break;
        default:
            orders->PerformCommandAction(input);
            break;
        }
}

void UserInterface::ToggleScreenOfAction(UserInputID input)
{
    switch (input)
    {
    case OpenGameMenuScreen:
        return hud->ToggleEscapeMenu(EscapeMenuTab::QuitGame);
    case OpenNetworkStatusScreen:
        return hud->ToggleEscapeMenu(EscapeMenuTab::NetworkStatus);
    case OpenPlayerScreen:
        return hud->TogglePlayerScreen();
    case OpenResearchScreen:
        return hud->ToggleScreen(InGameScreen::Research);
    case OpenResearchCombatScreen:
        return hud->ToggleResearchScreen(ResearchField::Combat);
    case OpenResearchNonCombatScreen:
        return hud->ToggleResearchScreen(ResearchField::NonCombat);
    case OpenResearchFleetScreen:
        return hud->ToggleResearchScreen(ResearchField::Fleet);
    case OpenResearchArtifactScreen:
        return hud->ToggleResearchScreen(ResearchField::Artifact);
    case OpenNpcScreen:
        return hud->ToggleScreen(InGameScreen::NPC);
    case OpenMarketScreen:
        return hud->ToggleNPCScreen(NPCScreenPage::Market);
    case OpenPirateScreen:
        return hud->ToggleNPCScreen(NPCScreenPage::Pirates);
    default:
        return;
    }
}

void UserInterface::ChangePanelOncePerFrame(ManagementPanel panel)
{
    // One key bound to a planet panel's opening and closing action performs only the first of them in a frame.
    if (IsNewInputFrame(actionState.lastPanelChangeFrame))
        SetManagementPanel(panel);
}

void UserInterface::PerformGridShortcut(UserInputID input)
{
    const bool isLeftClick = IsInputIn(input, LeftClickActionGridButton00, LeftClickActionGridButton41);
    const int slot = GetInputOffset(input, isLeftClick ? LeftClickActionGridButton00 : RightClickActionGridButton00);
    const UserInputID action = hud->GetGridSlotAction(slot, isLeftClick);
    // The shortcut sounds and counts as an action of its own besides what its slot performs.
    if (action != UserInputID::Invalid)
        PerformUserInputAction(action, true);
}

} // namespace Velk
