/*
 * Describes an orientation and turns it into the galaxy's axes.
 */
#include "engine/foundation/coordinates/GalaxyOrientation.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyOrientation::Describe(Fields& fields)
{
    DescribeSpace(fields, "space", space);
    fields("orientation", orientation);
}

void GalaxyOrientation::SetFromDirection(CoordinateSpace newSpace, const Vector3& direction)
{
    space = newSpace;
    orientation = Matrix33::FromForwardAndUp(direction, Vector3::UnitY());
}

Matrix33 GalaxyOrientation::GetGalaxyRotation(const Matrix33& ownerRotation) const
{
    // Vectors multiply from the left, so the left factor acts first: the orientation within the
    // owner, then the owner's own turn.
    return space == CoordinateSpace::Local ? orientation * ownerRotation : orientation;
}

} // namespace Velk
