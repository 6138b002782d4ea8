#pragma once

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

struct MeshPoint;

/// A place on a mesh where something is mounted, such as a gun or a hangar, in the mesh's own coordinates.
struct PointInfo
{
    static PointInfo FromMeshPoint(const MeshPoint& point);

    void Describe(Fields& fields);

    Matrix33 rotation = {Vector3(), Vector3(), Vector3()};
    Vector3 position;
};

} // namespace Velk
