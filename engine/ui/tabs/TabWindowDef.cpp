/*
 * Ties the layout and look of a TabWindow to their names in a definition. TabWindow reads these
 * values whenever it places or draws its parts.
 */
#include "engine/ui/tabs/TabWindowDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void TabWindowDef::Describe(Fields& fields)
{
    fields("topLeftOffset", topLeftOffset);
    fields("buttonTopLeftOffset", buttonTopLeftOffset);
    fields("buttonSize", buttonSize);
    // Measured from each button's own corner, unlike the title, backdrop and content areas, which
    // are measured from the window's.
    fields("buttonIndicatorArea", buttonIndicatorArea);
    fields("buttonIndicatorBackdrop", buttonIndicatorBackdrop);
    fields("titleStringId", titleStringId);
    fields("titleFontId", titleFontId);
    fields("titleArea", titleArea);
    fields("titleOverlayArea", titleOverlayArea);
    fields("titleOverlay", titleOverlay);
    fields("buttonsBackdropArea", buttonsBackdropArea);
    fields("buttonsBackdropDetailArea", buttonsBackdropDetailArea);
    fields("contentArea", contentArea);
    fields("buttonsBackdrop", buttonsBackdrop);
    fields("buttonsBackdropDetail", buttonsBackdropDetail);
    fields("contentBackdrop", contentBackdrop);
    // The buttons are given the addresses of these two, so they must stay in place while buttons
    // exist.
    fields("nonActiveButtonInternals", nonActiveButtonInternals);
    fields("activeButtonInternals", activeButtonInternals);
}

} // namespace Velk
