/*
 * Builds the sound tab from its reset button, two check boxes and four volume sliders. The sliders
 * write their settings as they are drawn, so a moved volume needs no apply step, and the reset
 * restores only the Sound group.
 */
#include "game/screens/options/SoundOptionsTabContentWindow.h"

namespace Velk
{

SoundOptionsTabContentWindow::SoundOptionsTabContentWindow(const OptionsScreenSharedDef& sharedDef)
    : OptionTabContentWindow(u"SoundOptionsTabContentWindow", sharedDef)
{
    using enum SettingKey;
    AddControl("resetButton", resetButton);
    AddCheckBox("stopSoundsWhenWindowLosesFocusCheckBox", SoundStopWhenWindowLosesFocus);
    AddCheckBox("changeMusicVolumeInBattleCheckBox", ChangeMusicVolumeInBattle);
    AddPercentageBar("musicVolumeScrollBar", SoundMusicVolume);
    AddPercentageBar("effectVolumeScrollBar", SoundEffectVolume);
    AddPercentageBar("dialogueVolumeScrollBar", SoundDialogueVolume);
    AddPercentageBar("uiVolumeScrollBar", SoundUIVolume);
    UseDefinition(*this, u"SoundOptionsTabContent");
}

} // namespace Velk
