#include "engine/foundation/coordinates/CoordinateSpace.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void DescribeSpace(Fields& fields, Label label, CoordinateSpace& space)
{
    if (fields.IsReading())
        space = CoordinateSpace::Invalid;
    fields.Number(label, space);
}

} // namespace Velk
