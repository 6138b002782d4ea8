#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/buttons/StatefulEnumScreenButton.h"
#include "engine/ui/definitions/ScreenWindow.h"
#include "engine/ui/definitions/StringId.h"
#include "engine/ui/labels/ScreenLabel.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "game/galaxy/scenarios/records/GalaxyScenarioFileLocation.h"
#include "game/screens/setup/GalaxyInfoWindow.h"
#include "game/screens/setup/GameOptionsDialogWindow.h"

namespace Velk
{

struct GalaxySetup;

/// Where a new game's galaxy is chosen: the location of the scenarios (the built-in small, medium and large maps, or
/// the user's own), the list of that location's scenarios, the summary of the selected one, and the game options,
/// which the user's settings remember between runs. So does the last scenario picked by hand.
class GalaxySetupWindow final : public ScreenWindow,
                                private StatefulScreenButtonCallback,
                                private GameOptionsDialogWindowCallback
{
public:
    static constexpr const char16_t* windowDefName = u"GalaxySetup";

    GalaxySetupWindow();
    ~GalaxySetupWindow() override;

    /// Its "area" in the holder's definition.
    void Describe(Fields& fields) override;

    /// Lists the location's scenarios again, and selects the one last picked or else the first.
    void RefreshScenarioList();

    bool HasSelectedScenario() const;

    /// The new game of the selection and the options that were last accepted, which the settings hold: a change that
    /// the dialog cancelled is not played. Only while a scenario is selected.
    GalaxySetup GetGalaxySetup();

    /// The holding screen adds it above its pages.
    GameOptionsDialogWindow& GetGameOptionsDialog() { return gameOptionsDialog; }

    GalaxyScenarioFileLocation GetLocation() const { return locationButton.GetState(); }
    ScreenButton& GetLocationButton() { return locationButton; }
    ScreenButton& GetOptionsButton() { return optionsButton; }
    ScreenTextList& GetScenarioList() { return scenarioList; }
    GalaxyInfoWindow& GetInfoWindow() { return infoWindow; }

private:
    /// "GalaxySetup": the parts' own definitions and the label's text for each location.
    struct Def : WindowDef
    {
        explicit Def(GalaxySetupWindow& owner) : owner(owner) {}
        void Describe(Fields& fields) override;

        GalaxySetupWindow& owner;
    };

    StringView GetSelectedName() const;
    void OnScenarioSelected();
    void Render(Point cursor) override;

    void OnStatefulScreenButtonChanged(ScreenButton& button) override;
    bool UsesSettings() const override { return true; }
    bool AreOptionsReadOnly() const override { return false; }
    /// The dialog saves the options to the settings itself.
    void OnOptionsAccepted() override {}

    Def def{*this};
    /// Set while the window selects the scenario itself, which is no choice of the user's.
    bool isRefreshing = false;
    /// The location button tells of its first value while the window is still being made.
    bool isBuilt = false;
    EnumArray<GalaxyScenarioFileLocation, StringId> labelTextIds;
    ScreenLabel scenarioListLabel{u"scenarioListLabel",
                                  [this] { return WindowText(labelTextIds[GetLocation()].GetText()); }};
    ScreenTextList scenarioList{u"scenarioList", [this] { OnScenarioSelected(); }};
    GalaxyInfoWindow infoWindow{true};
    StatefulEnumScreenButton<GalaxyScenarioFileLocation> locationButton{u"ScenarioFileLocationButton", this};
    FixedIconAndTextScreenButton optionsButton{u"openGameOptionsDialogButton", [this] { gameOptionsDialog.Open(); }};
    GameOptionsDialogWindow gameOptionsDialog{*this};
};

} // namespace Velk
