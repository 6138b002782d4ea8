#include "engine/ui/look/ImplDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void TextEntryDef::Describe(Fields& fields)
{
    fields("caretWidth", caretWidth);
    fields("selectionAreaShrinkWidth", selectionAreaShrinkWidth);
    fields("backdropBrush", backdropBrush);
}

void TextListDef::Describe(Fields& fields)
{
    fields("itemTextOffsetFromLeft", itemTextOffsetFromLeft);
    fields("contentMarginTop", contentMargins.top);
    fields("contentMarginBottom", contentMargins.bottom);
    fields("contentMarginLeft", contentMargins.left);
    fields("contentMarginRight", contentMargins.right);
    fields("scrollBarWidth", scrollBarWidth);
    fields("scrollWheelPositionMovement", scrollWheelPositionMovement);
    fields("backdropBrush", backdropBrush);
    fields("itemSelectedBackdropBrush", itemSelectedBackdropBrush);
}

void ScrollBarDef::Describe(Fields& fields)
{
    fields("backdrop", backdrop);
    fields("thumb", thumb);
    fields("thumbDragging", thumbDragging);
    fields("thumbOverlay", thumbOverlay);
    fields("thumbOverlayDragging", thumbOverlayDragging);
    fields("beginArrow", beginArrow);
    fields("endArrow", endArrow);
}

void ImplDef::Describe(Fields& fields)
{
    fields("textEntryDef", textEntryDef);
    fields("textListDef", textListDef);
    fields("screenButtonDef", screenButtonDef);
    fields("horizontalScrollBarDef", horizontalScrollBarDef);
    fields("verticalScrollBarDef", verticalScrollBarDef);
}

} // namespace Velk
