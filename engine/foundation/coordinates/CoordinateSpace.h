#pragma once

#include "engine/foundation/records/Label.h"

namespace Velk
{

class Fields;

/// The axes in which an offset or an orientation is given. Files hold the number, and any number is kept.
enum class CoordinateSpace
{
    Invalid = -1,
    Local, ///< The axes of an owner, which turn with it.
    Galaxy,
    Count
};

/// Unlike most fields, a space whose label is missing does not keep its value: it becomes `Invalid`. In the state of a
/// game, which requires finite numbers, a number beyond the spaces is reported.
void DescribeSpace(Fields& fields, Label label, CoordinateSpace& space);

} // namespace Velk
