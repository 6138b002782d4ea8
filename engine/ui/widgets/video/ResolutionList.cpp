#include "engine/ui/widgets/video/ResolutionList.h"

#include "engine/services/Settings.h"

namespace Velk
{
namespace
{

constexpr Size smallestSize = {1024, 768};

} // namespace

std::optional<Size> ResolutionList::GetSelectedSize() const
{
    if (const TextListItem* row = GetTextList().GetFirstSelectedItem())
        return Size{row->first, row->second};
    return std::nullopt;
}

void ResolutionList::AddRows()
{
    const int refreshRate = Settings::Get().GetInt(SettingKey::VideoRefreshRate);
    for (const DisplayMode& mode : GetDisplayModes())
    {
        const auto [width, height] = mode.size;
        if (mode.refreshRate != refreshRate || width < smallestSize.width || height < smallestSize.height)
            continue;

        AddRow({.text = Format("%d x %d", width, height), .first = width, .second = height});
        if (mode.size == GetFullScreenSizeSetting())
            ChooseLatestRow();
    }
}

} // namespace Velk
