/*
 * Puts buttons, labels and a check box in front of the mods service and the user's settings.
 * Actions are passed straight to the service, while labels, enabled states and the check box ask
 * it again at each query, so a change made elsewhere shows without a refresh. The list of names is
 * the exception: it is a copy, rebuilt when the tab opens.
 */
#include "game/screens/setup/ManageModsWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Mods.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "engine/ui/dialogs/MessageWindow.h"
#include "game/view/colors/HUDColor.h"

namespace Velk
{

ManageModsWindow::ManageModsWindow() : FixedIconAndTextTabContentWindow(u"ManageModsWindow")
{
    AddDescribedChildren(*this);
    UseDefinition(*this, windowDefName);
}

void ManageModsWindow::Describe(Fields& fields)
{
    if (fields.IsWriting())
        return;
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("modNameList", modNameList);
    fields("enableModButton", enableModButton);
    fields("disableModButton", disableModButton);
    fields("showModPathButton", showModPathButton);
    fields("modNameListLabel", modNameListLabel);
    fields("enabledModHeaderLabel", enabledModHeaderLabel);
    fields("enabledModValueLabel", enabledModValueLabel);
    fields("enabledModChecksumHeaderLabel", enabledModChecksumHeaderLabel);
    fields("enabledModChecksumValueLabel", enabledModChecksumValueLabel);
    fields("showModPathDialogTitleStringId", showModPathDialogTitleStringId);
    fields("showModPathDialogContentFontId", showModPathDialogContentFontId);
    fields("checkBoxDef", checkBoxDef);
    fields("setEnabledModShouldLoadAtStartupCheckBox", setEnabledModShouldLoadAtStartupCheckBox);
}

void ManageModsWindow::RefreshModList()
{
    modNameList.ClearItems();
    // The old position belonged to the previous items, so the rebuilt list starts from its top.
    modNameList.GetScrollBar().SetPosition(0);
    for (const DynamicString& name : Mods::Get().GetAvailableMods())
        modNameList.AddItem({.text = name});
}

void ManageModsWindow::EnableSelectedMod()
{
    const TextListItem* selected = modNameList.GetFirstSelectedItem();
    // Without a selection an empty name is passed on; IsWindowEnabled keeps the enable button off
    // in that case.
    Mods::Get().ActivateMod(selected ? selected->text.View() : StringView(), true);
}

void ManageModsWindow::DisableMod()
{
    Mods::Get().DeactivateMod(true);
}

void ManageModsWindow::ShowModPath()
{
    // When no message window is found, the button does nothing.
    if (MessageWindow* messages = MessageWindow::Find())
        messages->Show(StringSystem::Get().GetString(showModPathDialogTitleStringId), Mods::GetModsFolder(),
                       showModPathDialogContentFontId);
}

bool ManageModsWindow::ShouldEnabledModLoadAtStartup() const
{
    const Mods& mods = Mods::Get();
    // The setting can name a mod while none is active, so the active state is tested first. With
    // "A" in the setting, the box is checked while A is active and unchecked while B is.
    return mods.IsModActive() && Settings::Get().GetString(SettingKey::ModName) == mods.GetActiveModName();
}

void ManageModsWindow::ToggleLoadAtStartup()
{
    // Passes the opposite of what the check box shows now; nothing is stored in the tab, so the
    // box changes only once the service or the setting does.
    Mods::Get().SetActiveMod(!ShouldEnabledModLoadAtStartup());
}

// Called for the two value labels, which were built with this window as their callback; the header
// labels have texts of their own.
WindowText ManageModsWindow::GetLabelText(const ScreenLabel& label) const
{
    const Mods& mods = Mods::Get();
    if (&label == &enabledModValueLabel)
        return mods.GetActiveModName();
    // With no active mod this falls through to an empty text, so no number is shown beside a
    // missing name.
    if (&label == &enabledModChecksumValueLabel && mods.IsModActive())
        return FormatTempString("%d", int(mods.GetActiveModCheckSum())).View();
    return {};
}

Color ManageModsWindow::GetLabelTextColor(const ScreenLabel& /*label*/) const
{
    return HUDColor::Get().GetPositiveColor(GetAlpha());
}

bool ManageModsWindow::IsWindowEnabled(const Window& child) const
{
    // Follows the list's selection, which RefreshModList clears, so the button is off again after
    // the tab is reopened.
    if (&child == &enableModButton)
        return modNameList.GetFirstSelectedItem() != nullptr;
    if (&child == &disableModButton || &child == &setEnabledModShouldLoadAtStartupCheckBox)
        return Mods::Get().IsModActive();
    return FixedIconAndTextTabContentWindow::IsWindowEnabled(child);
}

} // namespace Velk
