/*
 * Records, sums and changes a place together with its rotation. A summing pass takes one combined
 * sum and returns before the fields are described. The setters that take a rotation or directions
 * all end in `SetRotation`, so what they store has been orthonormalised.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"

namespace Velk
{

void GalaxyBasis::Describe(Fields& fields)
{
    if (fields.IsSumming())
        return fields.SumOnly(CalculateCheckSumOfGalaxyBasis(*this));

    fields("Pos", position);
    DescribeRotation(fields, "Rot", rotation);
}

void GalaxyBasis::SetRotation(const Matrix33& newRotation)
{
    rotation = newRotation;
    rotation.Orthonormalize();
}

void GalaxyBasis::SetFromPositionAndDirection(const GalaxyPosition& newPosition, const Vector3& forward,
                                              const Vector3& up)
{
    SetPosition(newPosition);
    SetRotation(Matrix33::FromForwardAndUp(forward, up));
}

void GalaxyBasis::AssignOrthonormalized(const GalaxyBasis& source)
{
    SetPosition(source.position);
    SetRotation(source.rotation);
}

Matrix44 GalaxyBasis::GetRelativeMatrix(const GalaxyPosition& viewer) const
{
    // The difference is taken by sectors before it becomes a float, so things near the viewer stay
    // precise however far both lie from the origin.
    return Matrix44::FromRotationAndTranslation(rotation, GalaxyPosition::GetVectorTo(viewer, position));
}

std::uint32_t CalculateCheckSumOfGalaxyBasis(const GalaxyBasis& basis)
{
    // Unsigned addition wraps on overflow, so the sum is well defined for any terms.
    return CalculateCheckSumOfGalaxyPosition(basis.position) + CalculateCheckSumOfVector3(basis.rotation.right) +
           CalculateCheckSumOfVector3(basis.rotation.up) + CalculateCheckSumOfVector3(basis.rotation.forward);
}

} // namespace Velk
