#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/ui/widgets/checkboxes/ScreenCheckBox.h"
#include "engine/ui/widgets/scrollbars/ScreenScrollBar.h"

namespace Velk
{

/// The look that every check box and slider of the option tabs shares, and where a screen places the tabs' controls.
struct OptionsScreenSharedDef
{
    void Describe(Fields& fields);

    ScreenCheckBoxDef screenCheckBoxDef;
    ScreenScrollBarDef screenScrollBarDef;
    Point anchorOffset; ///< From the tab's own area to where its controls begin.
};

} // namespace Velk
