/*
 * A press toggles the overlays through the settings, and the text and icon ask the settings for
 * the state on each call, so they also follow a change made elsewhere.
 */
#include "game/screens/options/ToggleScreenShotModeButton.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"

namespace Velk
{

ToggleScreenShotModeButton::ToggleScreenShotModeButton()
    : ScreenButton(u"ToggleScreenShotModeButton", [] { Settings::Get().ToggleOverlaySettings(); })
{}

void ToggleScreenShotModeButton::Describe(Fields& fields)
{
    ScreenButton::Describe(fields);
    fields("onIcon", onIcon);
    fields("offIcon", offIcon);
    fields("onText", onText);
    fields("offText", offText);
}

WindowText ToggleScreenShotModeButton::GetText() const
{
    // The "on" pair belongs to the screenshot mode, so it shows while the overlays are hidden.
    return WindowText(Settings::Get().AreOverlaysHidden() ? onText.GetText() : offText.GetText());
}

const Brush* ToggleScreenShotModeButton::GetIconBrush() const
{
    return Settings::Get().AreOverlaysHidden() ? onIcon.GetBrush() : offIcon.GetBrush();
}

} // namespace Velk
