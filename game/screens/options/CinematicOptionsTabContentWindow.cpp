#include "game/screens/options/CinematicOptionsTabContentWindow.h"

namespace Velk
{

CinematicOptionsTabContentWindow::CinematicOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"CinematicOptionsTabContentWindow", sharedDef)
{
    AddCheckBox("showOpeningCinematicCheckBox", SettingKey::ShowOpeningCinematic);
    RegisterDef(u"CinematicOptionsTabContent");
}

} // namespace Velk
