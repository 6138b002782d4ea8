#pragma once

#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/BrushRef.h"

namespace Velk
{

/// How the empire window lays out pip clouds: side by side, each a block of columns that fill from the bottom.
struct PipCloudEmpireWindowRenderDef : Record
{
    void Describe(Fields& fields) override;

    Size pipRootOffset; ///< Of the first cloud.
    Point pipSize;
    int pipSpacing = 0; ///< The gap after each cloud that is not empty.
    Point borderSize;
    int minHPips = 0; ///< The fewest columns that a cloud takes up.
    int maxVPips = 0; ///< Pips in a column.
    BrushRef cloudBackdropCursorOver;
    BrushRef cloudBackdropSelected; ///< When all of the cloud's entities are selected.
};

} // namespace Velk
