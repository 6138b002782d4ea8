#pragma once

#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/records/Record.h"

#include <cstdint>

namespace Velk
{

/// Where something is in the galaxy and how it is turned.
/// The setters orthonormalise the rotation, which can change its last bits; plain assignment copies it exactly.
struct GalaxyBasis : Record
{
    void Describe(Fields& fields) override;

    bool operator==(const GalaxyBasis&) const = default;

    void SetPosition(const GalaxyPosition& newPosition) { position = newPosition; }
    void SetRotation(const Matrix33& newRotation);
    void SetFromPositionAndDirection(const GalaxyPosition& newPosition, const Vector3& forward, const Vector3& up);
    void AssignOrthonormalized(const GalaxyBasis& source);

    /// From this frame to the space that is drawn in, which has the galaxy's axes and the viewer at its origin.
    Matrix44 GetRelativeMatrix(const GalaxyPosition& viewer) const;

    GalaxyPosition position;
    Matrix33 rotation;
};

/// The position, and each row of the rotation weighed as a vector.
std::uint32_t CalculateCheckSumOfGalaxyBasis(const GalaxyBasis& basis);

} // namespace Velk
