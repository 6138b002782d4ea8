#include "engine/foundation/coordinates/CoordinateSpace.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void DescribeSpace(Fields& fields, Label label, CoordinateSpace& space)
{
    if (fields.IsReading())
        space = CoordinateSpace::Invalid;
    // Data keeps the number it was written with; the state of a game, whose offsets are turned by their space, holds
    // one of the spaces.
    if (fields.GetArchive().AreFiniteNumbersRequired())
        fields.Number(label, space, numbersOf<CoordinateSpace>);
    else
        fields.Number(label, space);
}

} // namespace Velk
