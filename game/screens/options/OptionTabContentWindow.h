#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Label.h"
#include "engine/services/settings/SettingKey.h"
#include "engine/ui/tabs/FixedIconAndTextTabContentWindow.h"
#include "game/screens/options/OptionsScreenSharedDef.h"

#include <concepts>
#include <memory>

namespace Velk
{

class BoolSettingCheckBox;
class PercentageSettingScrollBar;

/// The frame of an option tab: every control is a child of one anchor window, which lies at the tab's area moved by
/// the screen's anchor offset, so that a screen can place the same tab elsewhere while its file stays one. A tab adds
/// its controls in the order of its file, and the frame reads each under its label after the tab button's icon and
/// text.
class OptionTabContentWindow : public FixedIconAndTextTabContentWindow
{
public:
    /// The shared definition is borrowed from the screen that owns the tab.
    OptionTabContentWindow(StringView name, const OptionsScreenSharedDef& sharedDef);
    ~OptionTabContentWindow() override;

    void Describe(Fields& fields) override;

    const Window& GetAnchorWindow() const { return anchorWindow; }

protected:
    Window& GetAnchor() { return anchorWindow; }

    /// What a tab's file holds between the tab button's text and the controls.
    virtual void DescribeBeforeControls(Fields& /*fields*/) {}

    /// The control is borrowed; it becomes the anchor window's next child.
    template<class Control>
    requires std::derived_from<Control, Window> && std::derived_from<Control, WindowDef>
    void AddControl(Label label, Control& control)
    {
        anchorWindow.AddChild(control);
        controls.PushBack({label, &control});
    }

    /// A check box or slider of the shared look, owned by the frame, bound to the setting.
    BoolSettingCheckBox& AddCheckBox(Label label, SettingKey key);
    void AddPercentageBar(Label label, SettingKey key);

    /// A reset button's work: the group's defaults, saved at once.
    static void RestoreDefaults(SettingGroup group);

    void OnAreaChanged() override;

private:
    struct Control
    {
        Label label;
        WindowDef* definition = nullptr;
    };

    const OptionsScreenSharedDef& sharedDef;
    Window anchorWindow{u"anchorWindow"};
    DynamicVector<Control> controls;
    DynamicVector<std::unique_ptr<BoolSettingCheckBox>> checkBoxes;
    DynamicVector<std::unique_ptr<PercentageSettingScrollBar>> percentageBars;
};

} // namespace Velk
