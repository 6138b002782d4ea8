#pragma once

#include "engine/services/settings/SettingKey.h"
#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"

namespace Velk
{

/// Shows one of the user's settings. A press flips it and saves the settings at once.
class BoolSettingCheckBox : public ScreenCheckBox
{
public:
    BoolSettingCheckBox(StringView name, const ScreenCheckBoxDef& def, SettingKey key);

    /// For a child that its owner describes, which is named by its label.
    BoolSettingCheckBox(const ScreenCheckBoxDef& def, SettingKey key) : BoolSettingCheckBox(StringView(), def, key) {}
};

} // namespace Velk
