#include "engine/ui/widgets/video/RefreshRateList.h"

#include "engine/services/Settings.h"

namespace Velk
{

std::optional<int> RefreshRateList::GetSelectedRate() const
{
    if (const TextListItem* row = GetTextList().GetFirstSelectedItem())
        return row->first;
    return std::nullopt;
}

void RefreshRateList::AddRows()
{
    for (const DisplayMode& mode : GetDisplayModes())
    {
        if (mode.size != GetFullScreenSizeSetting())
            continue;

        AddRow({.text = Format("%d Hz", mode.refreshRate), .first = mode.refreshRate});
        if (mode.refreshRate == Settings::Get().GetInt(SettingKey::VideoRefreshRate))
            ChooseLatestRow();
    }
}

} // namespace Velk
