#pragma once

#include "engine/services/Settings.h"
#include "engine/ui/widgets/scrollbars/ScreenScrollBar.h"

namespace Velk
{

/// A slider over a fraction setting from 0 to 1, shown in whole percents. It follows the setting while it is changed
/// elsewhere, and stores its own position each frame; it never writes the settings file.
class PercentageSettingScrollBar : public ScreenScrollBar, private SettingsCallback
{
public:
    /// The look is borrowed.
    PercentageSettingScrollBar(StringView name, const ScreenScrollBarDef& def, SettingKey key);
    ~PercentageSettingScrollBar() override;

    /// The whole percent that shows a fraction: a little is added before truncating, so that showing a stored
    /// fraction such as 0.7, held as 0.69999..., and storing it back never lowers it.
    static int ToPercent(float fraction);

protected:
    void Render(Point cursor) override;

private:
    void OnSettingChanged(SettingKey changedKey) override;

    SettingKey key;
    bool isWritingSetting = false; ///< While the bar stores its value, so that it ignores the news of its own write.
};

} // namespace Velk
