#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/media/fonts/FontId.h"
#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/buttons/ScreenButtonInternals.h"
#include "engine/ui/definitions/StringId.h"

namespace Velk
{

/// The layout and the skin of a TabWindow. Places are relative to its top-left corner unless they say otherwise.
struct TabWindowDef
{
    void Describe(Fields& fields);

    Point topLeftOffset; ///< From the parent's top-left corner.
    Point buttonTopLeftOffset;
    Size buttonSize;
    Rectangle buttonIndicatorArea; ///< Relative to each tab's button.
    BrushRef buttonIndicatorBackdrop;

    StringId titleStringId;
    FontId titleFontId = FontId::Invalid;
    Rectangle titleArea;
    Rectangle titleOverlayArea;
    BrushRef titleOverlay;

    Rectangle buttonsBackdropArea;
    Rectangle buttonsBackdropDetailArea;
    Rectangle contentArea;
    BrushRef buttonsBackdrop;
    BrushRef buttonsBackdropDetail;
    BrushRef contentBackdrop;

    ScreenButtonInternals nonActiveButtonInternals = {.hasArea = false};
    ScreenButtonInternals activeButtonInternals = {.hasArea = false};
};

} // namespace Velk
