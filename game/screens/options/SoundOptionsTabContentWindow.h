#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "game/screens/options/OptionTabContentWindow.h"

namespace Velk
{

/// The sound tab: whether the game falls silent behind other windows, whether battles change the music's volume, and
/// the four volumes.
class SoundOptionsTabContentWindow final : public OptionTabContentWindow
{
public:
    explicit SoundOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef);

private:
    FixedIconAndTextScreenButton resetButton{u"resetButton", [] { RestoreDefaults(SettingGroup::Sound); }};
};

} // namespace Velk
