/*
 * Converts an offset between its owner's axes and the galaxy's, and records it with its space.
 */
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyPositionOffset::Describe(Fields& fields)
{
    DescribeSpace(fields, "Space", space);
    fields.BoundedInState("Offset", offset, galaxyDistance);
}

Vector3 GalaxyPositionOffset::GetGalaxyVector(const Matrix33& rotation) const
{
    if (IsInert())
        return {};
    return space == CoordinateSpace::Local ? offset * rotation : offset;
}

Vector3 GalaxyPositionOffset::GetLocalVector(const Matrix33& rotation) const
{
    // The inverse undoes the `offset * rotation` of `GetGalaxyVector`. An inert offset comes back
    // as it stands here, not as zero.
    return space == CoordinateSpace::Galaxy ? offset * rotation.GetInverse() : offset;
}

void GalaxyPositionOffset::Extend(float distance)
{
    // (3, 0, 4) extended by 5 gains (0.6, 0, 0.8) * 5 and becomes (6, 0, 8).
    offset += offset.GetNormalized() * distance;
}

} // namespace Velk
