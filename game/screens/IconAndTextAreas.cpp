/*
 * Splits one area at a single x, so that the icon's right edge is the text's left edge.
 */
#include "game/screens/IconAndTextAreas.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IconAndTextAreas::Describe(Fields& fields)
{
    fields("area", area);
    fields("textOffsetFromLeft", textOffsetFromLeft);
}

Rectangle IconAndTextAreas::GetIconArea(Point offset) const
{
    // With left 10, an offset of 5 and a text offset of 20, the icon spans 15 to 35 and the text
    // starts at 35.
    const Rectangle moved = area.Offset(offset);
    return {moved.left, moved.top, moved.left + textOffsetFromLeft, moved.bottom};
}

Rectangle IconAndTextAreas::GetTextArea(Point offset) const
{
    const Rectangle moved = area.Offset(offset);
    return {moved.left + textOffsetFromLeft, moved.top, moved.right, moved.bottom};
}

} // namespace Velk
