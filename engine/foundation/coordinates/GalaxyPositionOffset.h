#pragma once

#include "engine/foundation/coordinates/CoordinateSpace.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"

namespace Velk
{

/// A displacement from something in the galaxy, along that thing's axes or along the galaxy's.
struct GalaxyPositionOffset : Record
{
    GalaxyPositionOffset() = default;
    GalaxyPositionOffset(CoordinateSpace space, const Vector3& offset) : space(space), offset(offset) {}

    void Describe(Fields& fields) override;

    bool operator==(const GalaxyPositionOffset&) const = default;

    /// An offset in neither space moves nothing.
    bool IsInert() const { return !IsValid(space); }

    // The offset along either set of axes, given its owner's rotation.
    Vector3 GetGalaxyVector(const Matrix33& rotation) const;
    Vector3 GetLocalVector(const Matrix33& rotation) const;

    /// Lengthens the offset, unless it is too short to have a direction.
    void Extend(float distance);

    CoordinateSpace space = CoordinateSpace::Local;
    Vector3 offset;
};

} // namespace Velk
