#include "engine/media/input/InputState.h"
#include "engine/media/sound/SoundSystem.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/hud/interface/UserInterface.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"

namespace Velk
{
namespace
{

using enum UserInputID;

/// The actions that the input system hands over: those before are the cursor, the overlays and the HUD's own.
constexpr UserInputID firstAction = TogglePaused;

bool IsIn(UserInputID input, UserInputID first, UserInputID last)
{
    return input >= first && input <= last;
}

int OffsetIn(UserInputID input, UserInputID first)
{
    return int(input) - int(first);
}

void ToggleSetting(SettingKey key)
{
    Settings& settings = Settings::Get();
    settings.ToggleBool(key);
    settings.Save();
}

} // namespace

bool UserInterface::IsUserInputActionBlocked(UserInputID input, bool isFromInput) const
{
    // A text entry or menu that holds the keyboard lets only the way out through.
    if (isFromInput && host->IsInputCaptured() && input != DoEscapeAction && input != OpenGameMenuScreen)
        return true;
    if (IsAnyScreenOpen())
        return true;
    if (!IsIn(input, firstAction, RightClickActionGridButton41))
        return true;
    return !orders->IsUserInputActionAvailable(input) || !orders->IsUserInputActionEnabled(input, true);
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
    return true;
}

void UserInterface::PerformDispatchedAction(UserInputID input, bool /*isFromInput*/, bool& isSilent)
{
    Selection& selection = Selection::Get();
    if (IsIn(input, MapHotKeyGroup0, MapHotKeyGroup9))
        AssignHotKeyGroup(OffsetIn(input, MapHotKeyGroup0));
    else if (IsIn(input, SelectHotKeyGroup0, SelectHotKeyGroup9))
        SelectHotKeyGroup(OffsetIn(input, SelectHotKeyGroup0));
    else if (IsIn(input, LeftClickActionGridButton00, RightClickActionGridButton41))
    {
        // The bottom bar's action grid gives its slots their actions; with no grid shown every slot is empty, and
        // the shortcut only sounds and counts as every action does.
    }
    else if (IsIn(input, CameraZoomInstant0, CameraZoomInstant2))
    {
        cameraControl.ZoomCameraToLevel(OffsetIn(input, CameraZoomInstant0));
        isSilent = true;
    }
    else
        switch (input)
        {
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

} // namespace Velk
