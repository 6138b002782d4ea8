#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/records/Record.h"
#include "engine/ui/brushes/Brush.h"
#include "engine/ui/brushes/BrushLayout.h"

namespace Velk
{

/// The segments of one type of pip cloud's icon in the main view. They light up in order as the cloud fills.
class PipCloudBrushInfo : public Record
{
public:
    /// Reading also cuts the brushes from their texture.
    void Describe(Fields& fields) override;

    /// Lets go of the texture. The segments remain, blank and without an offset.
    void Clear();

    int GetSegmentCount() const { return segmentOffsets.GetCount(); }
    const Brush& GetSegmentBrush(int segment) const { return segmentBrushes[segment]; }

    /// From the top left corner of the icon.
    Size GetSegmentOffset(int segment) const { return segmentOffsets[segment]; }

private:
    void DescribeSegmentCount(Fields& fields);

    BrushLayout segmentLayout;
    DynamicVector<Brush> segmentBrushes;
    DynamicVector<Size> segmentOffsets; ///< As many as there are brushes.
};

} // namespace Velk
