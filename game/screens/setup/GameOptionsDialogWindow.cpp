/*
 * Turns eight stateful buttons into a GameOptions record and back, and moves that record between
 * the dialog, its holder and the user's settings. Loading and saving both go through SetOptions
 * and GetOptions, so the buttons alone hold the values being edited. Opening the dialog or reading
 * its definition loads the settings; accepting tells the holder and then saves. The holder's
 * callback decides whether settings are used at all and whether the option buttons can be pressed.
 */
#include "game/screens/setup/GameOptionsDialogWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"

#include <algorithm>

namespace Velk
{

GameOptionsDialogWindow::GameOptionsDialogWindow(GameOptionsDialogWindowCallback& callback)
    : DialogWindow(u"GameOptionsDialogWindow", DialogButtons::Both), callback(callback)
{
    // Done before the definition is used, because OnAreaChanged places these buttons itself,
    // relative to the content area.
    for (ScreenButton* button : optionButtons)
        button->SetPlaceFromDefinition(false);
    AddDescribedChildren(*this);
    UseDefinition(*this, windowDefName);
}

GameOptionsDialogWindow::~GameOptionsDialogWindow()
{
    // The buttons are members and are destroyed before the base window, so they are detached while
    // both still exist.
    for (ScreenButton* button : optionButtons)
        RemoveChild(*button);
}

bool GameOptionsDialogWindow::IsOptionButton(const Window& child) const
{
    // Compares addresses, so a button counts only if optionButtons lists it. A button for a new
    // option must be added there to be placed, detached and made read-only with the others.
    return std::ranges::find(optionButtons, &child) != optionButtons.end();
}

void GameOptionsDialogWindow::Describe(Fields& fields)
{
    DialogWindow::Describe(fields);
    fields("titleStringId", titleStringId);
    fields("areTeamsLockedButton", areTeamsLockedButton);
    fields("arePiratesActiveButton", arePiratesActiveButton);
    fields("buildSpeedButton", buildSpeedButton);
    fields("cultureSpeedButton", cultureSpeedButton);
    fields("researchSpeedButton", researchSpeedButton);
    fields("incomeSpeedButton", incomeSpeedButton);
    fields("shipPhysicsSpeedButton", shipPhysicsSpeedButton);
    fields("fleetSupplyScalarButton", fleetSupplyScalarButton);
}

// Builds a new record from the buttons as they stand, accepted or not. A field added to
// GameOptions needs a line here, in SetOptions and in both settings methods to make the whole
// round trip.
GameOptions GameOptionsDialogWindow::GetOptions() const
{
    GameOptions options;
    options.areTeamsLocked = areTeamsLockedButton.GetValue();
    options.arePiratesActive = arePiratesActiveButton.GetValue();
    options.buildSpeed = buildSpeedButton.GetState();
    options.cultureSpeed = cultureSpeedButton.GetState();
    options.researchSpeed = researchSpeedButton.GetState();
    options.incomeSpeed = incomeSpeedButton.GetState();
    options.shipPhysicsSpeed = shipPhysicsSpeedButton.GetState();
    options.fleetSupplyScalar = fleetSupplyScalarButton.GetState();
    return options;
}

void GameOptionsDialogWindow::SetOptions(const GameOptions& options)
{
    // The dialog is the listener of its buttons and ignores their changes, so setting them tells nobody else.
    areTeamsLockedButton.SetValue(options.areTeamsLocked);
    arePiratesActiveButton.SetValue(options.arePiratesActive);
    buildSpeedButton.SetState(options.buildSpeed);
    cultureSpeedButton.SetState(options.cultureSpeed);
    researchSpeedButton.SetState(options.researchSpeed);
    incomeSpeedButton.SetState(options.incomeSpeed);
    shipPhysicsSpeedButton.SetState(options.shipPhysicsSpeed);
    fleetSupplyScalarButton.SetState(options.fleetSupplyScalar);
}

void GameOptionsDialogWindow::LoadFromSettings()
{
    // For a holder without settings, such as the game lobby, opening the dialog changes nothing
    // and the buttons keep their values.
    if (!callback.UsesSettings())
        return;
    const Settings& settings = Settings::Get();
    GameOptions options;
    options.areTeamsLocked = settings.GetBool(SettingKey::LastSelectedAreTeamsLocked);
    options.arePiratesActive = settings.GetBool(SettingKey::LastSelectedArePiratesActive);
    // Speeds and supply are stored as the integers of their enumerations, so renumbering one
    // changes what saved settings mean.
    options.buildSpeed = GameSpeed(settings.GetInt(SettingKey::LastSelectedBuildSpeed));
    options.cultureSpeed = GameSpeed(settings.GetInt(SettingKey::LastSelectedCultureSpeed));
    options.researchSpeed = GameSpeed(settings.GetInt(SettingKey::LastSelectedResearchSpeed));
    options.incomeSpeed = GameSpeed(settings.GetInt(SettingKey::LastSelectedIncomeSpeed));
    options.shipPhysicsSpeed = GameSpeed(settings.GetInt(SettingKey::LastSelectedShipPhysicsSpeed));
    options.fleetSupplyScalar = FleetSupply(settings.GetInt(SettingKey::LastSelectedFleetSupply));
    SetOptions(options);
}

void GameOptionsDialogWindow::SaveToSettings() const
{
    if (!callback.UsesSettings())
        return;
    // Each setter tells the settings' listeners only of a value that changed.
    Settings& settings = Settings::Get();
    const GameOptions options = GetOptions();
    settings.SetBool(SettingKey::LastSelectedAreTeamsLocked, options.areTeamsLocked);
    settings.SetBool(SettingKey::LastSelectedArePiratesActive, options.arePiratesActive);
    settings.SetInt(SettingKey::LastSelectedBuildSpeed, int(options.buildSpeed));
    settings.SetInt(SettingKey::LastSelectedCultureSpeed, int(options.cultureSpeed));
    settings.SetInt(SettingKey::LastSelectedResearchSpeed, int(options.researchSpeed));
    settings.SetInt(SettingKey::LastSelectedIncomeSpeed, int(options.incomeSpeed));
    settings.SetInt(SettingKey::LastSelectedShipPhysicsSpeed, int(options.shipPhysicsSpeed));
    settings.SetInt(SettingKey::LastSelectedFleetSupply, int(options.fleetSupplyScalar));
    settings.Save();
}

bool GameOptionsDialogWindow::OnAccept()
{
    // The holder reads the result back through GetOptions, so it is told while the buttons hold
    // the accepted values. The save that follows does nothing for a holder without settings.
    callback.OnOptionsAccepted();
    SaveToSettings();
    return true;
}

bool GameOptionsDialogWindow::IsWindowEnabled(const Window& child) const
{
    // Only the option buttons lock for a viewer; the dialog's other children follow the base
    // class's rule.
    if (IsOptionButton(child))
        return !callback.AreOptionsReadOnly();
    return DialogWindow::IsWindowEnabled(child);
}

void GameOptionsDialogWindow::OnAreaChanged()
{
    const Point contentTopLeft = GetContentArea().GetTopLeft();
    // Each button's own area is taken as relative to the content: with the content's corner at
    // (100, 50), a button at (10, 20) lands at (110, 70).
    for (ScreenButton* button : optionButtons)
        button->SetArea(button->GetInternals().area.Offset(contentTopLeft));
}

} // namespace Velk
