/*
 * Puts the page's widgets together, describes their definitions and areas by name, and ties the
 * three video lists to the graphics device. The lists listen to the device from the page's
 * constructor to its destructor, so the device has to be there for both. Text typed into the name
 * entry comes back through OnTextChanged and is noted as UTF-8.
 */
#include "tests/support/WidgetsPage.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/Utf.h"
#include "engine/media/device/D3D9Device.h"

namespace Velk
{

WidgetsPage::WidgetsPage() : FixedIconAndTextTabContentWindow(u"WidgetsPage")
{
    AddChildren(nameEntry, passwordEntry, showNamesBox, readyBox, volumeBar, volumeLabel, mapLabel, mapList, videoLabel,
                resolutionList, refreshRateList, multiSampleTypeList);
    passwordEntry.GetTextEntry().SetMasked(true);
    volumeBar.SetRange(0, 100, 50);
    for (VideoModeList* list : GetVideoLists())
        D3D9Device::Get().AddListener(*list);
    RegisterDef(u"WidgetsTab");
}

WidgetsPage::~WidgetsPage()
{
    // A list that stayed registered would leave the device with a listener that died with the
    // page.
    for (VideoModeList* list : GetVideoLists())
        D3D9Device::Get().RemoveListener(*list);
}

void WidgetsPage::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    fields("textEntryDef", textEntryDef);
    fields("checkBoxDef", checkBoxDef);
    fields("scrollBarDef", scrollBarDef);
    fields("nameEntry", nameEntry);
    fields("passwordEntry", passwordEntry);
    fields("showNamesBox", showNamesBox);
    fields("readyBox", readyBox);
    fields("volumeBar", volumeBar);
    fields("volumeLabel", volumeLabel);
    fields("mapLabel", mapLabel);
    fields("mapList", mapList);
    fields("videoLabel", videoLabel);
    fields("resolutionListArea", resolutionListArea);
    fields("refreshRateListArea", refreshRateListArea);
    fields("multiSampleTypeListArea", multiSampleTypeListArea);
}

void WidgetsPage::OnAreaChanged()
{
    // Describe reads only the areas of these lists, not the lists themselves, so they are placed
    // here by hand.
    resolutionList.PlaceInParent(resolutionListArea);
    refreshRateList.PlaceInParent(refreshRateListArea);
    multiSampleTypeList.PlaceInParent(multiSampleTypeListArea);
}

void WidgetsPage::OnTextChanged(TextEntry& entry)
{
    nameChanges.push_back(ToUtf8(entry.GetText()));
}

} // namespace Velk
