#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/SettingToggles.h"
#include "game/hud/interface/UserInterface.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"

#include <algorithm>
#include <iterator>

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

/// A management panel that its action opens or closes.
struct PanelAction
{
    UserInputID input;
    ManagementPanel panel;
    bool isPlanetPanel; ///< A planet's panel changes at most once an input frame.
};

constexpr PanelAction panelActions[] = {
    {OpenManageSquadrons, ManagementPanel::ManageSquadrons, false},
    {OpenManageInternals, ManagementPanel::ManageInternals, false},
    {OpenManageTactics, ManagementPanel::ManageTactics, false},
    {CloseManageSquadrons, ManagementPanel::None, false},
    {CloseManageInternals, ManagementPanel::None, false},
    {CloseManageTactics, ManagementPanel::None, false},
    {OpenCapitalShipManagement, ManagementPanel::PlanetCapitalShips, true},
    {OpenFrigateManagement0, ManagementPanel::PlanetFrigates0, true},
    {OpenFrigateManagement1, ManagementPanel::PlanetFrigates1, true},
    {OpenOrbitManagement0, ManagementPanel::PlanetModulesOrbit0, true},
    {OpenOrbitManagement1, ManagementPanel::PlanetModulesOrbit1, true},
    {PlanetOpenUpgradeManagement, ManagementPanel::PlanetUpgrades, true},
    {CloseCapitalShipManagement, ManagementPanel::None, true},
    {CloseFrigateManagement0, ManagementPanel::None, true},
    {CloseFrigateManagement1, ManagementPanel::None, true},
    {CloseOrbitManagement0, ManagementPanel::None, true},
    {CloseOrbitManagement1, ManagementPanel::None, true},
    {PlanetCloseUpgradeManagement, ManagementPanel::None, true},
};

/// A targeting mode that its action enters, for the next click in the galaxy to aim.
struct TargetingAction
{
    UserInputID input;
    TargetingMode mode;
};

constexpr TargetingAction targetingActions[] = {
    {Attack, TargetingMode::Attack},
    {Move, TargetingMode::Move},
    {UserInputID::Ping, TargetingMode::Ping},
    {UserInputID::PingAllyAttack, TargetingMode::PingAllyAttack},
    {UserInputID::PingAllyDefend, TargetingMode::PingAllyDefend},
    {UserInputID::SetRallyPoint, TargetingMode::SetRallyPoint},
};

} // namespace

bool UserInterface::IsUserInputActionBlocked(UserInputID input, bool isFromInput) const
{
    // A text entry or the menu that holds the keyboard lets only the ways out and the menu's own keys through; the
    // developers' menu and the profiler's card let the pause through besides.
    if (isFromInput && IsInputCaptured() && input != DoEscapeAction && input != OpenGameMenuScreen &&
        input != OpenNetworkStatusScreen)
        return true;
    if (isFromInput && host->IsViewCovered() && input != DoEscapeAction && input != TogglePaused)
        return true;
    if (IsAnyScreenOpen())
        return true;
    if (!IsUserAction(input))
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
    if (game)
        game->GetGalaxy().GetTutorial().NotifyUserInput(input);
    return true;
}

void UserInterface::PerformDispatchedAction(UserInputID input, bool isFromInput, bool& isSilent)
{
    if (PerformFamilyAction(GetUserInputInfo(input), isSilent) || PerformCameraAction(input, isSilent) ||
        PerformPanelAction(input) || PerformSettingToggle(input) || PerformTargetingAction(input, isSilent))
        return;
    Selection& selection = Selection::Get();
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
    case OpenRenameWindow:
        if (Entity* named = GetEntityForAction(selection, ActionKind::Rename))
            hud->ToggleRenameWindow(*named);
        break;
    case PingAllyStop:
        orders->SendPingAllyRequest(nullptr, nullptr, AllyRequestType::Cancel);
        break;
    case ClearRallyPoint:
        orders->SetRallyPointToEntity(nullptr);
        break;
    default:
        orders->PerformCommandAction(input);
        break;
    }
}

bool UserInterface::PerformFamilyAction(const UserInputInfo& action, bool& isSilent)
{
    switch (action.family)
    {
    case UserActionFamily::MapHotKeyGroup:
        AssignHotKeyGroup(action.slot);
        return true;
    case UserActionFamily::SelectHotKeyGroup:
        SelectHotKeyGroup(action.slot);
        return true;
    case UserActionFamily::GridLeftClick:
    case UserActionFamily::GridRightClick:
        PerformGridShortcut(action);
        return true;
    case UserActionFamily::ZoomLevel:
        cameraControl.ZoomCameraToLevel(action.slot);
        isSilent = true;
        return true;
    case UserActionFamily::EmpireWindow:
    case UserActionFamily::SelectCategory:
        hud->PerformEmpireWindowAction(action.id);
        return true;
    case UserActionFamily::Screen:
        ToggleScreenOfAction(action.id);
        isSilent = true;
        return true;
    default:
        return false;
    }
}

bool UserInterface::PerformCameraAction(UserInputID input, bool& isSilent)
{
    switch (input)
    {
    case CameraZoomIn:
    case CameraZoomOut:
    case CameraStrafeLeft:
    case CameraStrafeRight:
    case CameraStrafeUp:
    case CameraStrafeDown:
        // The camera control reads these while they are held.
        break;
    case CameraZoomInstantWithContext:
        cameraControl.ToggleCameraNearFar();
        break;
    case CameraToggleScreenShotMode:
        Settings::Get().ToggleOverlaySettings();
        break;
    case CameraFocus:
        ZoomCameraToSelection();
        break;
    default:
        return false;
    }
    isSilent = true;
    return true;
}

bool UserInterface::PerformPanelAction(UserInputID input)
{
    const auto action = std::ranges::find(panelActions, input, &PanelAction::input);
    if (action == std::end(panelActions))
        return false;
    if (action->isPlanetPanel)
        ChangePanelOncePerFrame(action->panel);
    else
        SetManagementPanel(action->panel);
    return true;
}

bool UserInterface::PerformSettingToggle(UserInputID input)
{
    const std::optional<SettingKey> setting = FindToggledSetting(input);
    if (!setting)
        return false;
    ToggleSetting(*setting);
    // The grid offers the placement of a module by hand only while the automatic placement is off.
    if (input == ToggleIsAutoPlaceModuleActive)
        hud->RebuildActionGrid();
    return true;
}

bool UserInterface::PerformTargetingAction(UserInputID input, bool& isSilent)
{
    const auto action = std::ranges::find(targetingActions, input, &TargetingAction::input);
    if (action == std::end(targetingActions))
        return false;
    // Move again while moving is already the mode changes nothing, and says nothing.
    if (action->mode == TargetingMode::Move && pendingAction.mode == TargetingMode::Move)
        isSilent = true;
    else
        SetMode(action->mode);
    return true;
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

void UserInterface::PerformGridShortcut(const UserInputInfo& shortcut)
{
    const bool isLeftClick = shortcut.family == UserActionFamily::GridLeftClick;
    const UserInputID action = hud->GetGridSlotAction(shortcut.slot, isLeftClick);
    // The shortcut sounds and counts as an action of its own besides what its slot performs.
    if (action != UserInputID::Invalid)
        PerformUserInputAction(action, true);
}

} // namespace Velk
