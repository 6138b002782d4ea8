/*
 * Makes a PointInfo from a mesh point's orientation and position, and describes the two as the
 * fields "rot" and "pos", the position as a galaxyDistance.
 */
#include "game/entity/records/PointInfo.h"

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"
#include "engine/media/meshes/MeshData.h"

namespace Velk
{

PointInfo PointInfo::FromMeshPoint(const MeshPoint& point)
{
    return {.rotation = point.orientation, .position = point.position};
}

void PointInfo::Describe(Fields& fields)
{
    DescribeRotation(fields, "rot", rotation);
    fields("pos", position, galaxyDistance);
}

} // namespace Velk
