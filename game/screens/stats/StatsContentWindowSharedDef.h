#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// Where the parts of every statistics tab lie and how the graph's labels are framed, shared by the nine tabs. Areas
/// and points are relative to the tab's top-left corner.
struct StatsContentWindowSharedDef : Record
{
    /// Reads only.
    void Describe(Fields& fields) override;

    Rectangle gameStatTypeListArea;
    int gameStatTypeListItemGap = 0; ///< Pixels between rows.
    Rectangle minValueArea;
    Rectangle maxValueArea;
    Rectangle maxTimeArea;
    Rectangle graphArea; ///< Where the lines are drawn.
    Rectangle graphBackdropArea;
    Point showPlayerButtonTopLeft;
    Point showPlayerButtonSize; ///< Width and height.
    Point showPlayerButtonStride;
    int spacingBetweenGraphLines = 0; ///< Pixels upward from one player's line to the next.
    BrushRef minValueUnderlay;
    BrushRef minValueOverlay;
    BrushRef maxValueUnderlay;
    BrushRef maxValueOverlay;
    BrushRef maxTimeUnderlay;
    BrushRef maxTimeOverlay;
    BrushRef graphUnderlay;
    BrushRef graphOverlay;
};

} // namespace Velk
