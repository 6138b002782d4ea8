/*
 * Narrows the display modes down to those worth offering and lists their sizes. GetOfferedModes
 * does the narrowing for both AddRows and GetChosenSize, so the size that the refresh rate list
 * asks for is found among the same modes as the rows.
 */
#include "engine/ui/widgets/video/ResolutionList.h"

#include "engine/services/Settings.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr Size smallestSize = {1024, 768};

/// What a display reports for a mode whose rate it does not know, as a virtual display does.
constexpr int unknownRefreshRate = 0;

} // namespace

std::optional<Size> ResolutionList::GetSelectedSize() const
{
    if (const TextListItem* row = GetTextList().GetFirstSelectedItem())
        return Size{row->first, row->second};
    return std::nullopt;
}

DynamicVector<DisplayMode> ResolutionList::GetOfferedModes()
{
    DynamicVector<DisplayMode> modes = GetDisplayModes();
    modes.RemoveIf([](const DisplayMode& mode) {
        // One side that is too small rules a mode out: 1280 x 720 goes because of its height.
        return mode.size.width < smallestSize.width || mode.size.height < smallestSize.height;
    });
    const int refreshRate = Settings::Get().GetInt(SettingKey::VideoRefreshRate);
    // Looked up after the small sizes are gone, so a rate that only they offer does not count.
    const bool hasModeAtRate =
        std::ranges::any_of(modes, [&](const DisplayMode& mode) { return mode.refreshRate == refreshRate; });
    // A copy, because the search for the first mode of a size needs the full list while RemoveIf
    // is changing `modes`.
    const DynamicVector<DisplayMode> candidates = modes;
    modes.RemoveIf([&](const DisplayMode& mode) {
        if (mode.refreshRate == unknownRefreshRate || mode.refreshRate == refreshRate)
            return false;
        // With the setting at 75 and modes of 1024 x 768 at 60 and 70 and 1280 x 1024 at 60, no
        // mode has the rate, so the first of each size stays, both at 60. With the setting at 70,
        // only 1024 x 768 at 70 stays.
        return hasModeAtRate || *std::ranges::find(candidates, mode.size, &DisplayMode::size) != mode;
    });
    return modes;
}

std::optional<Size> ResolutionList::GetChosenSize()
{
    const DynamicVector<DisplayMode> modes = GetOfferedModes();
    if (modes.IsEmpty())
        return std::nullopt;
    const Size setting = GetFullScreenSizeSetting();
    const bool isSettingOffered = std::ranges::find(modes, setting, &DisplayMode::size) != modes.end();
    return isSettingOffered ? setting : modes.Back().size;
}

void ResolutionList::AddRows()
{
    for (const DisplayMode& mode : GetOfferedModes())
    {
        const auto [width, height] = mode.size;
        AddRow({.text = Format("%d x %d", width, height), .first = width, .second = height});
        // When a size has two rows, one at the settings' rate and one at an unreported rate, the
        // later is chosen.
        if (mode.size == GetFullScreenSizeSetting())
            ChooseLatestRow();
    }
}

} // namespace Velk
