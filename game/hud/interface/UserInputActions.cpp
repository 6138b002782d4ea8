#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/input/UserInputTable.h"
#include "game/hud/interface/UserInterface.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"

namespace Velk
{
namespace
{

using enum UserInputID;

} // namespace

bool UserInterface::IsUserInputActionBlocked(UserInputID input, bool isFromInput) const
{
    // A text entry or the menu that holds the keyboard lets only the ways out and the menu's own keys through; the
    // developers' menu and the profiler's card let the pause through besides.
    if (isFromInput && IsInputCaptured() && input != DoEscapeAction && input != OpenGameMenuScreen &&
        input != OpenNetworkStatusScreen)
        return true;
    if (isFromInput && IsViewCovered() && input != DoEscapeAction && input != TogglePaused)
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

    if (PerformDispatchedAction(GetUserInputInfo(input), isFromInput))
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

bool UserInterface::PerformDispatchedAction(const UserInputInfo& action, bool isFromInput)
{
    if (action.toggledSetting != SettingKey::Invalid)
        ToggleSettingOfAction(action);
    else if (action.panel)
        ShowPanelOfAction(action);
    else if (action.targeting != TargetingMode::NoTargeting)
        return EnterTargetingOfAction(action);
    else if (action.step)
        (this->*action.step)(action, isFromInput);
    else if (!PerformFamilyAction(action))
        orders->PerformCommandAction(action.id);
    return !action.isSilent;
}

// What the rows name.

void UserInterface::Escape(const UserInputInfo& /*action*/, bool isFromInput)
{
    hud->DoEscapeAction(!isFromInput);
}

void UserInterface::ChangeGameSpeed(const UserInputInfo& action, bool /*isFromInput*/)
{
    game->ChangeSimulationSpeed(action.id == UserInputID::IncreaseGameSpeed);
}

void UserInterface::RespondToGameEvent(const UserInputInfo& /*action*/, bool /*isFromInput*/)
{
    game->GetGameEvents().FocusLastGameEvent();
}

void UserInterface::CycleSubSelection(const UserInputInfo& action, bool /*isFromInput*/)
{
    Selection& selection = Selection::Get();
    selection.CycleSubSelected(action.id == UserInputID::CycleSubSelected, selection.GetSelectedEntities());
}

void UserInterface::ToggleCameraNearFar(const UserInputInfo& /*action*/, bool /*isFromInput*/)
{
    cameraControl.ToggleCameraNearFar();
}

void UserInterface::ToggleScreenShotMode(const UserInputInfo& /*action*/, bool /*isFromInput*/)
{
    Settings::Get().ToggleOverlaySettings();
}

void UserInterface::FocusSelection(const UserInputInfo& /*action*/, bool /*isFromInput*/)
{
    ZoomCameraToSelection();
}

void UserInterface::ToggleRenameWindow(const UserInputInfo& /*action*/, bool /*isFromInput*/)
{
    if (Entity* named = GetEntityForAction(Selection::Get(), ActionKind::Rename))
        hud->ToggleRenameWindow(*named);
}

bool UserInterface::PerformFamilyAction(const UserInputInfo& action)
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
        return true;
    case UserActionFamily::EmpireWindow:
    case UserActionFamily::SelectCategory:
        hud->PerformEmpireWindowAction(action.id);
        return true;
    case UserActionFamily::Screen:
        hud->ToggleScreenOfAction(action.id);
        return true;
    default:
        return false;
    }
}

void UserInterface::ShowPanelOfAction(const UserInputInfo& action)
{
    // One key bound to a planet panel's opening and closing action performs only the first of them in a frame.
    if (!action.changesPanelOncePerFrame || IsNewInputFrame(actionState.lastPanelChangeFrame))
        SetManagementPanel(*action.panel);
}

void UserInterface::ToggleSettingOfAction(const UserInputInfo& action)
{
    Settings& settings = Settings::Get();
    settings.ToggleBool(action.toggledSetting);
    settings.Save();
    // The grid offers the placement of a module by hand only while the automatic placement is off.
    if (action.toggledSetting == SettingKey::IsAutoPlaceModuleActive)
        hud->RebuildActionGrid();
}

bool UserInterface::EnterTargetingOfAction(const UserInputInfo& action)
{
    // Move again while moving is already the mode changes nothing, and says nothing.
    if (action.targeting == TargetingMode::Move && pendingAction.GetMode() == TargetingMode::Move)
        return false;
    SetMode(action.targeting);
    return !action.isSilent;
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
