/*
 * Puts the binding list and its buttons on the tab and passes the player's choices to
 * UserInputSystem. Adding and clearing take the list's selected input as their target, while the
 * reset covers every mapping and needs no selection.
 */
#include "game/screens/options/KeyBindingsTabContentWindow.h"

#include "game/hud/input/UserInputSystem.h"

namespace Velk
{

KeyBindingsTabContentWindow::KeyBindingsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"KeyBindingsTabContentWindow", sharedDef), uiMappingList(UserInputSystem::Get())
{
    AddControl("uiMappingList", uiMappingList);
    AddControl("resetAllMappingsButton", resetAllMappingsButton);
    AddControl("addMappingButton", addMappingButton);
    AddControl("clearMappingButton", clearMappingButton);
    AddCheckBox("showMappingsOnInfoCardsCheckBox", SettingKey::ShowUserInputOnInfoCards);
    // The condition reads the list's current selection, so refilling the list on opening the tab
    // disables both buttons again.
    for (Window* button : {&addMappingButton, &clearMappingButton})
        button->EnableWhen([this] { return HasSelectedInput(); });
    UseDefinition(*this, u"KeyBindingsTabContent");
}

void KeyBindingsTabContentWindow::AddMapping()
{
    // With no row selected the optional is empty and no rebinding begins.
    if (const std::optional<int> input = uiMappingList.GetSelectedInput())
        UserInputSystem::Get().BeginRebinding(UserInputID(*input));
}

void KeyBindingsTabContentWindow::ClearMapping()
{
    if (const std::optional<int> input = uiMappingList.GetSelectedInput())
        UserInputSystem::Get().ClearMappings(UserInputID(*input));
}

void KeyBindingsTabContentWindow::ResetAllMappings()
{
    UserInputSystem::Get().RestoreDefaultMappings();
}

} // namespace Velk
