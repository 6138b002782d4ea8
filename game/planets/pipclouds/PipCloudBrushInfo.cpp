/*
 * Describes the icon segments of a pip cloud: their count first, then the layout, then one offset
 * per segment. Reading sizes both arrays from the count before the offsets are read, and cuts the
 * brushes last, when the layout is known.
 */
#include "game/planets/pipclouds/PipCloudBrushInfo.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"

#include <algorithm>

namespace Velk
{

void PipCloudBrushInfo::Describe(Fields& fields)
{
    DescribeSegmentCount(fields);
    fields("segmentLayout", segmentLayout);
    for (Size& offset : segmentOffsets)
        fields("segmentOffset", offset);

    if (fields.IsReading())
        segmentLayout.SetupBrushes(segmentBrushes);
}

void PipCloudBrushInfo::Clear()
{
    for (Brush& brush : segmentBrushes)
        brush.ReleaseTextures();
    std::ranges::fill(segmentOffsets, Size());
}

// The layout stands between the count and its items, so this cannot be a plain list.
void PipCloudBrushInfo::DescribeSegmentCount(Fields& fields)
{
    constexpr Label label = "segmentCount";
    // Writing has to leave here, since Clear below would wipe the offsets that Describe is about
    // to write.
    if (fields.IsWriting())
        return fields.GetArchive().WriteInt(label, GetSegmentCount());

    Clear();
    const ListReader segments(fields.GetArchive(), label, ListReader::unlimited, sizeof(Brush));
    segmentBrushes.Resize(segments.GetCount());
    segmentOffsets.Resize(segments.GetCount());
}

} // namespace Velk
