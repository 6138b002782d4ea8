/*
 * Gathers one widget of each sort on a page and records what they report, so that a test can read
 * it from public fields. Callbacks given to the widgets change isReady, volume and mapSelections,
 * while the overrides at the end fill activatedMaps and nameChanges. Nothing here empties the
 * recorded lists, so they hold the events of the page's whole life in order.
 */
#pragma once

#include "engine/ui/labels/FixedTextScreenLabel.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"
#include "engine/ui/widgets/lists/ScreenTextList.h"
#include "engine/ui/widgets/scrollbars/ScreenScrollBar.h"
#include "engine/ui/widgets/textentries/ScreenTextEntry.h"
#include "engine/ui/widgets/video/MultiSampleTypeList.h"
#include "engine/ui/widgets/video/RefreshRateList.h"
#include "engine/ui/widgets/video/ResolutionList.h"

#include <array>
#include <string>
#include <vector>

namespace Velk
{

/// A page with one of each widget, whose definition is "WidgetsTab.window". It notes what they tell it.
class WidgetsPage final : public FixedIconAndTextTabContentWindow, private TextEntryCallback
{
public:
    WidgetsPage();
    ~WidgetsPage() override;

    void Describe(Fields& fields) override;

    bool isReady = false;
    int volume = 0;
    std::vector<std::string> nameChanges;
    std::vector<int> mapSelections;
    std::vector<int> activatedMaps;

    // The widgets below are constructed from these definitions, and members are initialised in the
    // order of declaration, so these must stay above them.
    ScreenTextEntryDef textEntryDef;
    ScreenCheckBoxDef checkBoxDef;
    ScreenScrollBarDef scrollBarDef;

    ScreenTextEntry nameEntry{u"nameEntry", textEntryDef, this};
    ScreenTextEntry passwordEntry{u"passwordEntry", textEntryDef};
    BoolSettingCheckBox showNamesBox{u"showNamesBox", checkBoxDef, SettingKey::ShowNames};
    // The box asks for isReady and flips it when clicked, so a test may also set the field
    // directly.
    ScreenCheckBox readyBox{u"readyBox", checkBoxDef, [this] { return isReady; }, [this] { isReady = !isReady; }};
    ScreenScrollBar volumeBar{u"volumeBar", scrollBarDef, [this] { volume = volumeBar.GetPosition(); }};
    // Formats the page's own volume, not the bar's position: a volume of 50 shows as "50%".
    ScreenLabel volumeLabel{u"volumeLabel", [this] { return FormatTempString("%d%%", volume); }};
    FixedTextScreenLabel mapLabel{u"mapLabel"};
    ScreenTextList mapList{u"mapList", [this] { mapSelections.push_back(mapList.GetFirstSelected()); }};
    FixedTextScreenLabel videoLabel{u"videoLabel"};
    ResolutionList resolutionList;
    RefreshRateList refreshRateList;
    MultiSampleTypeList multiSampleTypeList;

private:
    std::array<VideoModeList*, 3> GetVideoLists() { return {&resolutionList, &refreshRateList, &multiSampleTypeList}; }

    void OnAreaChanged() override;
    // Whichever child was activated, the entry noted is the map list's first selection.
    void OnChildActivated(Window& /*child*/) override { activatedMaps.push_back(mapList.GetFirstSelected()); }
    // Concerns nameEntry alone, since passwordEntry is not given the page as its callback.
    bool IsCharAllowed(const TextEntry& /*entry*/, char16_t character) const override { return character != u'#'; }
    void OnTextChanged(TextEntry& entry) override;

    Rectangle resolutionListArea;
    Rectangle refreshRateListArea;
    Rectangle multiSampleTypeListArea;
};

} // namespace Velk
