#pragma once

#include "engine/foundation/coordinates/CoordinateSpace.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

/// Which way something faces, relative to an owner or to the galaxy.
struct GalaxyOrientation : Record
{
    void Describe(Fields& fields) override;

    bool operator==(const GalaxyOrientation&) const = default;

    /// Faces along the direction, with +y as up.
    void SetFromDirection(CoordinateSpace newSpace, const Vector3& direction);

    /// The owner's rotation counts only for a local orientation.
    Matrix33 GetGalaxyRotation(const Matrix33& ownerRotation) const;

    CoordinateSpace space = CoordinateSpace::Galaxy;
    Matrix33 orientation;
};

} // namespace Velk
