/*
 * Names the values that lay out the empire window, so that one pass over Describe fills the
 * struct, the definitions nested in it included.
 */
#include "game/hud/empire/EmpireWindowDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EmpireWindowDef::Describe(Fields& fields)
{
    fields("width", width);
    fields("maxRowIconCount", maxRowIconCount);
    fields("rowHeight", rowHeight);
    fields("itemOffsetFromTop", itemOffsetFromTop);
    fields("rowScrollBarUnitHeight", rowScrollBarUnitHeight);
    fields("scrollBarOffsetFromLeft", scrollBarOffsetFromLeft);
    fields("scrollBarOffsetFromTop", scrollBarOffsetFromTop);
    fields("scrollBarWidth", scrollBarWidth);
    fields("toggleButtonIndent", toggleButtonIndent);
    fields("parentIconIndent", parentIconIndent);
    fields("childIconIndent", childIconIndent);
    fields("iconTextSpacing", iconTextSpacing);
    fields("iconIconSpacing", iconIconSpacing);
    fields("tutorialAreaHeightOffset", tutorialAreaHeightOffset);
    fields("toggleButtonSize", toggleButtonSize);
    fields("iconSize", iconSize);
    fields("textSize", textSize);
    fields("nameFontId", nameFontId);
    fields("toggleButtonIconOn", toggleButtonIconOn);
    fields("toggleButtonIconOff", toggleButtonIconOff);
    fields("isPinnedIconOverlay", isPinnedIconOverlay);
    fields("iconOverlayDef", iconOverlayDef);
    // The options and selection definitions were constructed with the owning window before this
    // pass and hold those windows' buttons, so reading here fills buttons that already exist and
    // know whom they act for. The name given to a field is the key its value is looked up by, so
    // renaming one means changing the data too.
    fields("optionsWindowDef", optionsWindowDef);
    fields("selectionWindowDef", selectionWindowDef);
    fields("pipCloudEmpireWindowRenderDef", pipCloudEmpireWindowRenderDef);
}

} // namespace Velk
