#pragma once

#include "engine/ui/buttons/FixedIconAndTextScreenButton.h"
#include "engine/ui/widgets/mappings/UIMappingList.h"
#include "game/screens/options/OptionTabContentWindow.h"

namespace Velk
{

/// The key bindings tab: every input that the player may bind, with its bindings. The player adds the next key or
/// button to the selected input, clears its bindings, or restores every default. The bindings are the input system's,
/// which saves each change.
class KeyBindingsTabContentWindow final : public OptionTabContentWindow
{
public:
    explicit KeyBindingsTabContentWindow(const OptionsScreenSharedDef& sharedDef);

    const UIMappingList& GetMappingList() const { return uiMappingList; }

    /// Lists the inputs afresh, with none selected.
    void OnTabOpened() override { uiMappingList.Refill(); }

private:
    bool HasSelectedInput() const { return uiMappingList.GetSelectedInput().has_value(); }

    void AddMapping();
    void ClearMapping();
    static void ResetAllMappings();

    UIMappingList uiMappingList;
    FixedIconAndTextScreenButton resetAllMappingsButton{u"resetAllMappingsButton", [] { ResetAllMappings(); }};
    FixedIconAndTextScreenButton addMappingButton{u"addMappingButton", [this] { AddMapping(); }};
    FixedIconAndTextScreenButton clearMappingButton{u"clearMappingButton", [this] { ClearMapping(); }};
};

} // namespace Velk
