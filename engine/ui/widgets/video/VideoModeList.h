#pragma once

#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/ui/widgets/lists/TextList.h"
#include "platform/devices/graphics/Adapter.h"

#include <utility>

namespace Velk
{

/// The choices that the graphics device offers for one part of the video mode. Its owner sets its area, adds it to the
/// device's listeners and removes it again, and has it refill when the video settings change.
class VideoModeList : public Window, public D3D9DeviceChangeCallback
{
public:
    /// Lists the choices anew, and selects the one in the user's settings, or else the last.
    void Refill();

    /// The row that the latest refill selected, whatever the user has picked since; noSelection for an empty list.
    int GetChosenRow() const { return chosenRow; }

    TextList& GetTextList() { return textList; }
    const TextList& GetTextList() const { return textList; }

protected:
    VideoModeList(StringView name, StringView textListName);

    virtual void AddRows() = 0;

    // For AddRows.
    void AddRow(TextListItem row) { textList.AddItem(std::move(row)); }
    void ChooseLatestRow() { chosenRow = textList.GetItemCount() - 1; }

    /// Those of the adapter in use that have its format.
    static DynamicVector<DisplayMode> GetDisplayModes();
    static Size GetFullScreenSizeSetting();

private:
    void OnDeviceCreated() override { Refill(); }
    void OnAreaChanged() override { textList.SetArea(GetArea()); }

    TextList textList;
    int chosenRow = TextList::noSelection;
};

} // namespace Velk
