/*
 * Builds a tab with a single check box bound to ShowOpeningCinematic, then attaches the definition
 * that lays the tab out.
 */
#include "game/screens/options/CinematicOptionsTabContentWindow.h"

namespace Velk
{

CinematicOptionsTabContentWindow::CinematicOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"CinematicOptionsTabContentWindow", sharedDef)
{
    AddCheckBox("showOpeningCinematicCheckBox", SettingKey::ShowOpeningCinematic);
    UseDefinition(*this, u"CinematicOptionsTabContent");
}

} // namespace Velk
