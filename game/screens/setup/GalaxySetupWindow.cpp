/*
 * Lets the user pick a scenario and builds a GalaxySetup from the choice. A change of location
 * refills the list, and a selection in the list updates the summary. A selection made by the user
 * is also saved to the settings, from where the next refresh restores it.
 */
#include "game/screens/setup/GalaxySetupWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/galaxy/scenarios/GalaxyScenarioList.h"
#include "game/galaxy/scenarios/GalaxySetup.h"

namespace Velk
{

GalaxySetupWindow::GalaxySetupWindow() : ScreenWindow(u"GalaxySetupWindow")
{
    AddChildren(scenarioListLabel, scenarioList, infoWindow, locationButton, optionsButton);
    // Set before the definition is applied, so a location change reported from then on does
    // refresh the list.
    isBuilt = true;
    UseDefinition(def, windowDefName);
}

GalaxySetupWindow::~GalaxySetupWindow()
{
    // The children are members, destroyed before the base class, so they are removed while they
    // are still alive.
    RemoveAllChildren();
}

void GalaxySetupWindow::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
}

void GalaxySetupWindow::Def::Describe(Fields& fields)
{
    // The definition fills the owner's live widgets directly; Def holds no values of its own
    // beyond its base.
    fields("scenarioListLabel", owner.scenarioListLabel);
    fields.Keyed("scenarioListLabelTextId-%s", owner.labelTextIds);
    fields("scenarioList", owner.scenarioList);
    fields("galaxyInfoWindow", owner.infoWindow);
    fields("scenarioFileLocationButton", owner.locationButton);
    fields("openGameOptionsDialogButton", owner.optionsButton);
}

void GalaxySetupWindow::RefreshScenarioList()
{
    scenarioList.ClearItems();
    GalaxyScenarioList names;
    names.Scan(GetLocation());
    for (const FixedString<260>& name : names)
        scenarioList.AddItem({.text = name.View()});
    if (scenarioList.GetItemCount() == 0)
        return;

    const StringView last = Settings::Get().GetString(SettingKey::LastSelectedScenarioName);
    const std::span<const TextListItem> items = scenarioList.GetItems();
    const auto match = std::ranges::find_if(items, [last](const TextListItem& item) { return item.text == last; });
    // A match on the third item gives 2; no match gives 0, the first item.
    const int index = match == items.end() ? 0 : int(match - items.begin());
    // The selection runs OnScenarioSelected, which must update the summary but not the settings.
    // Otherwise, visiting a location without the remembered scenario would overwrite it with that
    // list's first item.
    isRefreshing = true;
    scenarioList.SelectOnly(index);
    scenarioList.ScrollToItem(index);
    isRefreshing = false;
}

StringView GalaxySetupWindow::GetSelectedName() const
{
    const TextListItem* item = scenarioList.GetFirstSelectedItem();
    // With nothing selected this is an empty view, which HasSelectedScenario and
    // OnScenarioSelected test for.
    return item ? item->text.View() : StringView();
}

bool GalaxySetupWindow::HasSelectedScenario() const
{
    return !GetSelectedName().empty();
}

GalaxySetup GalaxySetupWindow::GetGalaxySetup()
{
    GalaxySetup setup;
    const GalaxyScenarioFileLocation location = GetLocation();
    if (location == GalaxyScenarioFileLocation::UserGenerated)
    {
        setup.useRandomScenario = true;
        // A user's own scenario is loaded here and travels inside the setup, while a built-in one
        // is passed by name and location.
        setup.randomScenario.Load(GetSelectedName(), location);
    }
    else
    {
        setup.scenarioFileName = GetSelectedName();
        setup.scenarioFileLocation = location;
    }
    // Reloading first replaces whatever a cancelled dialog may have left in its options.
    gameOptionsDialog.LoadFromSettings();
    setup.gameOptions = gameOptionsDialog.GetOptions();
    return setup;
}

void GalaxySetupWindow::OnScenarioSelected()
{
    const StringView name = GetSelectedName();
    if (name.empty())
    {
        infoWindow.Clear();
        return;
    }
    infoWindow.SetScenarioByName(name, GetLocation());
    if (isRefreshing)
        return;
    Settings& settings = Settings::Get();
    settings.SetString(SettingKey::LastSelectedScenarioName, name);
    settings.Save();
}

void GalaxySetupWindow::OnStatefulScreenButtonChanged(ScreenButton& button)
{
    // The flag is needed because the button can report its first value before the members declared
    // after it exist.
    if (&button == &locationButton && isBuilt)
        RefreshScenarioList();
}

void GalaxySetupWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::Pink);
}

} // namespace Velk
