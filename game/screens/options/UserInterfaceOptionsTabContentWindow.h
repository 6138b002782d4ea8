#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "game/screens/options/OptionTabContentWindow.h"
#include "game/screens/options/ToggleScreenShotModeButton.h"

namespace Velk
{

/// The user interface tab: the screenshot mode, what the map and the empire window show, automatic pins and
/// extractors, the camera's controls and the zoom's sensitivity.
class UserInterfaceOptionsTabContentWindow final : public OptionTabContentWindow
{
public:
    explicit UserInterfaceOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef);

private:
    /// The interface's defaults leave the camera's zoom to the cursor and its free turning as they are, and end the
    /// screenshot mode with the overlays at their defaults.
    FixedIconAndTextScreenButton resetButton{u"resetButton", [] { RestoreDefaults(SettingGroup::UserInterface); }};
    ToggleScreenShotModeButton toggleScreenShotModeButton;
};

} // namespace Velk
