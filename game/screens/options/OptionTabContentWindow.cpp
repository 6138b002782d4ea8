/*
 * Gives the option tabs their shared frame: controls hang from the anchor window and are also
 * listed with their labels, and Describe walks that list. A derived constructor adds its controls
 * first and calls UseDefinition last.
 */
#include "game/screens/options/OptionTabContentWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "engine/ui/widgets/checkboxes/BoolSettingCheckBox.h"
#include "game/screens/options/PercentageSettingScrollBar.h"

namespace Velk
{

OptionTabContentWindow::OptionTabContentWindow(StringView name, const OptionsScreenSharedDef& sharedDef)
    : FixedIconAndTextTabContentWindow(name), sharedDef(sharedDef)
{
    AddChild(anchorWindow);
}

// Defined here, where the check box and slider types are complete; the header only declares them,
// and unique_ptr must delete them.
OptionTabContentWindow::~OptionTabContentWindow() = default;

void OptionTabContentWindow::Describe(Fields& fields)
{
    FixedIconAndTextTabContentWindow::Describe(fields);
    DescribeBeforeControls(fields);
    for (const Control& control : controls)
        fields(control.label, *control.definition);
}

BoolSettingCheckBox& OptionTabContentWindow::AddCheckBox(Label label, SettingKey key)
{
    // Each check box lives on the heap, so the pointers held by the anchor and the control list
    // survive growth of this vector.
    checkBoxes.PushBack(std::make_unique<BoolSettingCheckBox>(u"checkBox", sharedDef.screenCheckBoxDef, key));
    AddControl(label, *checkBoxes.Back());
    return *checkBoxes.Back();
}

void OptionTabContentWindow::AddPercentageBar(Label label, SettingKey key)
{
    percentageBars.PushBack(
        std::make_unique<PercentageSettingScrollBar>(u"scrollBar", sharedDef.screenScrollBarDef, key));
    AddControl(label, *percentageBars.Back());
}

void OptionTabContentWindow::RestoreDefaults(SettingGroup group)
{
    Settings::Get().SetDefaults(group);
    Settings::Get().Save();
}

void OptionTabContentWindow::OnAreaChanged()
{
    // Computed afresh from the tab's area, so offsets never add up: a tab at (100, 50) with offset
    // (10, 20) puts the anchor at (110, 70).
    anchorWindow.SetArea(GetArea().Offset(sharedDef.anchorOffset));
}

} // namespace Velk
