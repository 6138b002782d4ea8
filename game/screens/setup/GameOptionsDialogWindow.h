#pragma once

#include "engine/ui/buttons/StatefulEnumScreenButton.h"
#include "engine/ui/buttons/StatefulScreenButton.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/dialogs/DialogWindow.h"
#include "game/rules/records/GameOptions.h"

#include <array>
#include <optional>

namespace Velk
{

/// What the game options dialog asks of the window that holds it, and tells it.
class GameOptionsDialogWindowCallback
{
public:
    virtual ~GameOptionsDialogWindowCallback() = default;

    /// Whether the options are remembered in the user's settings between runs.
    virtual bool UsesSettings() const = 0;

    /// A peer that is not the host only views the options.
    virtual bool AreOptionsReadOnly() const = 0;

    virtual void OnOptionsAccepted() = 0;
};

/// The options of a new game: whether teams are locked and pirates active, the five speeds and the fleet supply. It
/// knows nothing of games or peers; its holder says whether the options are the user's settings and whether they can
/// be changed. Cancelling leaves the buttons as the user set them; a holder that uses the settings sees them again at
/// the next opening.
class GameOptionsDialogWindow final : public DialogWindow, private StatefulScreenButtonCallback
{
public:
    static constexpr const char16_t* windowDefName = u"GameOptionsDialog";

    /// Borrowed.
    explicit GameOptionsDialogWindow(GameOptionsDialogWindowCallback& callback);
    ~GameOptionsDialogWindow() override;

    /// The dialog's own labels, "titleStringId", then the eight buttons.
    void Describe(Fields& fields) override;

    GameOptions GetOptions() const;
    void SetOptions(const GameOptions& options);

    /// Only while the holder uses the settings.
    void LoadFromSettings();
    /// Only while the holder uses the settings; the file is written even when nothing changed.
    void SaveToSettings() const;

    bool IsWindowEnabled(const Window& child) const override;
    void OnAreaChanged() override;

    StatefulBoolScreenButton& GetAreTeamsLockedButton() { return areTeamsLockedButton; }
    StatefulEnumScreenButton<BuildSpeed>& GetBuildSpeedButton() { return buildSpeedButton; }
    StatefulEnumScreenButton<FleetSupply>& GetFleetSupplyButton() { return fleetSupplyScalarButton; }

private:
    std::optional<WindowText> GetTitleText() const override { return titleStringId.GetText(); }
    bool CanAccept() const override { return true; }
    bool OnAccept() override;
    void OnOpened() override { LoadFromSettings(); }
    void OnDefinitionsRead() override { LoadFromSettings(); }
    void OnStatefulScreenButtonChanged(ScreenButton& /*button*/) override {}

    bool IsOptionButton(const Window& child) const;

    GameOptionsDialogWindowCallback& callback;
    StringId titleStringId;
    StatefulBoolScreenButton areTeamsLockedButton{this};
    StatefulBoolScreenButton arePiratesActiveButton{this};
    StatefulEnumScreenButton<BuildSpeed> buildSpeedButton{this};
    StatefulEnumScreenButton<CultureSpeed> cultureSpeedButton{this};
    StatefulEnumScreenButton<ResearchSpeed> researchSpeedButton{this};
    StatefulEnumScreenButton<IncomeSpeed> incomeSpeedButton{this};
    StatefulEnumScreenButton<ShipPhysicsSpeed> shipPhysicsSpeedButton{this};
    StatefulEnumScreenButton<FleetSupply> fleetSupplyScalarButton{this};
    /// In the order of the definition.
    const std::array<ScreenButton*, 8> optionButtons = {
        &areTeamsLockedButton, &arePiratesActiveButton, &buildSpeedButton,       &cultureSpeedButton,
        &researchSpeedButton,  &incomeSpeedButton,      &shipPhysicsSpeedButton, &fleetSupplyScalarButton};
};

} // namespace Velk
