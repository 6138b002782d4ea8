/*
 * Puts the tab together in its constructor and leaves the rest to the base class. The two buttons
 * are members that are registered by name, while each check box and the percentage bar is made
 * from a name and the setting it stands for. The definition is used at the end, once the controls
 * exist.
 */
#include "game/screens/options/UserInterfaceOptionsTabContentWindow.h"

namespace Velk
{

UserInterfaceOptionsTabContentWindow::UserInterfaceOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"UserInterfaceOptionsTabContentWindow", sharedDef)
{
    using enum SettingKey;
    // Only controls with behaviour of their own need a field in the class; a plain on/off setting
    // takes one AddCheckBox line.
    AddControl("resetButton", resetButton);
    AddControl("toggleScreenShotModeButton", toggleScreenShotModeButton);
    // The text is the control's name and the key its setting; the two are matched by hand, so a
    // wrong key would tie a box to another setting.
    AddCheckBox("showInfoCardsCheckBox", ShowInfoCards);
    AddCheckBox("showGavWellCheckBox", ShowGravWell); // The files spell the label so.
    AddCheckBox("showConnectionsCheckBox", ShowConnections);
    AddCheckBox("showNamesCheckBox", ShowNames);
    AddCheckBox("showTeamColorsCheckBox", ShowTeamColors);
    AddCheckBox("showMainViewIconsCheckBox", ShowMainViewIcons);
    AddCheckBox("showMeshPlayerOwnerIconAlwaysCheckBox", ShowMeshPlayerOwnerIconAlways);
    AddCheckBox("showEmpireWindowAlliesCheckBox", ShowEmpireWindowAllies);
    AddCheckBox("showEmpireWindowBackdropCheckBox", ShowEmpireWindowBackdrop);
    AddCheckBox("showEmpireWindowFleetsCheckBox", ShowEmpireWindowFleets);
    AddCheckBox("alwaysShowEmpireWindowFleetsCheckBox", AlwaysShowEmpireWindowFleets);
    AddCheckBox("autoPinPlanetsCheckBox", AutoPinPlanets);
    AddCheckBox("autoPinCapitalShipsCheckBox", AutoPinCapitalShips);
    AddCheckBox("autoPinFrigatesCheckBox", AutoPinFrigates);
    AddCheckBox("showCargoShipMainViewIconsCheckBox", ShowCargoShipMainViewIcons);
    AddCheckBox("showTacticalGridCheckBox", ShowTacticalGrid);
    AddCheckBox("alwaysAutoPlaceExtractorsCheckBox", AlwaysAutoPlaceExtractors);
    AddCheckBox("invertCameraHorizontalRotationCheckBox", InvertCameraHorizontalRotation);
    AddCheckBox("invertCameraVerticalRotationCheckBox", InvertCameraVerticalRotation);
    AddCheckBox("isCameraZoomToCursorCheckBox", IsCameraZoomToCursor);
    AddCheckBox("isCameraFreeRotateEnabledCheckBox", IsCameraFreeRotateEnabled);
    AddCheckBox("enableAutoStrafeCheckBox", EnableAutoStrafe);
    AddCheckBox("showQuickNPCWindowCheckBox", ShowQuickNPCWindow);
    AddPercentageBar("zoomSensitivityScrollBar", ZoomSensitivity);
    // Keep this after the last control, so that the definition meets the full set.
    UseDefinition(*this, u"UserInterfaceOptionsTabContent");
}

} // namespace Velk
