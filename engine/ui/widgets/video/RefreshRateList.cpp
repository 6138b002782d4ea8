/*
 * Lists the rates of the display modes that have the size chosen by ResolutionList, and keeps each
 * rate in its row's `first` for GetSelectedRate.
 */
#include "engine/ui/widgets/video/RefreshRateList.h"

#include "engine/services/Settings.h"
#include "engine/ui/widgets/video/ResolutionList.h"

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
    const std::optional<Size> size = ResolutionList::GetChosenSize();
    for (const DisplayMode& mode : GetDisplayModes())
    {
        // Without a chosen size, each mode compares as different and the list stays empty.
        if (mode.size != size)
            continue;

        AddRow({.text = Format("%d Hz", mode.refreshRate), .first = mode.refreshRate});
        if (mode.refreshRate == Settings::Get().GetInt(SettingKey::VideoRefreshRate))
            ChooseLatestRow();
    }
}

} // namespace Velk
