#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushAnimationId.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// How the action grid lays out and marks its slots: their size and gaps, where a slot's bars and animated marks sit,
/// and the badge over passive abilities. Read with the grid window's definition; written by nothing.
struct UserInputGridDef : Record
{
    void Describe(Fields& fields) override;

    Size slotSize;
    Size slotGap;
    int barOffsetFromTop = 0; ///< Pixels from a slot's top edge down to its lowest bar's bottom.
    int barWidthModifier = 0; ///< Added to the slot's width for its bars' width.
    Point actionInProgressIconOffsetFromCenter;
    Point autoCastIconOffsetFromCenter;
    BrushAnimationId actionInProgressBrushAnimation = BrushAnimationId::Invalid;
    BrushAnimationId autoCastBrushAnimation = BrushAnimationId::Invalid;
    BrushRef passiveAbilityOverlay;
};

} // namespace Velk
