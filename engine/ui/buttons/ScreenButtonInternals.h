#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// The place and the skin of a ScreenButton.
struct ScreenButtonInternals
{
    void Describe(Fields& fields);

    bool hasArea = true; ///< False for a skin that several buttons share; its record then has no "area".
    Rectangle area;      ///< Relative to the parent's top-left corner.
    FontId fontId = FontId::Invalid;
    int iconOffsetFromLeft = 0;
    int textOffsetFromLeft = 0; ///< Unless it is 0, the icon's area ends there.
    BrushRef underlay;
    BrushRef overlay;
};

} // namespace Velk
