#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "engine/ui/definitions/WindowDef.h"
#include "engine/ui/look/WindowImpl.h"

namespace Velk
{

struct TextEntryDef
{
    void Describe(Fields& fields);

    int caretWidth = 0;
    int selectionAreaShrinkWidth = 0; ///< Despite its name, it widens the highlight on either side.
    BrushRef backdropBrush;
};

struct TextListDef
{
    void Describe(Fields& fields);

    int itemTextOffsetFromLeft = 0;
    Brush::Margins contentMargins;
    int scrollBarWidth = 0;
    int scrollWheelPositionMovement = 0;
    BrushRef backdropBrush;
    BrushRef itemSelectedBackdropBrush;
};

struct ScrollBarDef
{
    void Describe(Fields& fields);

    BrushRef backdrop;
    BrushRef thumb;
    BrushRef thumbDragging;
    BrushRef thumbOverlay;
    BrushRef thumbOverlayDragging;
    BrushRef beginArrow;
    BrushRef endArrow;
};

/// The contents of "Common.window": the brushes and measures of the game's look.
struct ImplDef : WindowDef
{
    void Describe(Fields& fields) override;

    TextEntryDef textEntryDef;
    TextListDef textListDef;
    ScreenButtonDef screenButtonDef;
    ScrollBarDef horizontalScrollBarDef;
    ScrollBarDef verticalScrollBarDef;
};

} // namespace Velk
