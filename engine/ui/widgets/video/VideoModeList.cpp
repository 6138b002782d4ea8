/*
 * Holds the steps that the lists of video choices share. Refill empties the list and calls the
 * derived class's AddRows, which adds rows and marks the one that matches the settings; only then
 * is a row selected.
 */
#include "engine/ui/widgets/video/VideoModeList.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"

namespace Velk
{

VideoModeList::VideoModeList(StringView name, StringView textListName) : Window(name), textList(textListName)
{
    AddChild(textList);
}

void VideoModeList::Refill()
{
    textList.ClearItems();
    // A row left from the former fill would keep the fallback to the last row from working.
    chosenRow = TextList::noSelection;
    AddRows();

    if (chosenRow == TextList::noSelection)
        ChooseLatestRow();
    if (chosenRow != TextList::noSelection)
        textList.SetItemSelected(chosenRow, true);
}

DynamicVector<DisplayMode> VideoModeList::GetDisplayModes()
{
    const D3D9Device& device = D3D9Device::Get();
    const DeviceSettings& current = device.GetSettings();
    const Adapter* adapter = FindAdapter(device.GetAdapters(), current.adapterOrdinal);
    if (!adapter)
        return {};

    DynamicVector<DisplayMode> modes = adapter->displayModes;
    // Works on a copy, so the adapter keeps its full list.
    modes.RemoveIf([&](const DisplayMode& mode) { return mode.format != current.adapterFormat; });
    return modes;
}

Size VideoModeList::GetFullScreenSizeSetting()
{
    const Settings& settings = Settings::Get();
    return {settings.GetInt(SettingKey::VideoFullScreenWidth), settings.GetInt(SettingKey::VideoFullScreenHeight)};
}

} // namespace Velk
