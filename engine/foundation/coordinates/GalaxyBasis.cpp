#include "engine/foundation/coordinates/GalaxyBasis.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyBasis::Describe(Fields& fields)
{
    if (fields.IsSumming())
        return fields.SumOnly(CalculateCheckSumOfGalaxyBasis(*this));

    fields("Pos", position);
    fields("Rot", rotation);
    // A turn in the state of a game, which the play multiplies every offset and velocity by, is a rotation.
    if (!fields.IsReading() || !fields.GetArchive().AreFiniteNumbersRequired())
        return;
    for (const Vector3& row : {rotation.right, rotation.up, rotation.forward})
        if (!row.IsUnitLength())
            return ReportError(
                "Rot holds the row [ %g %g %g ], which the game cannot take; each of its rows must be of "
                "length 1.\n",
                row.x, row.y, row.z);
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
    return Matrix44::FromRotationAndTranslation(rotation, GalaxyPosition::GetVectorTo(viewer, position));
}

std::uint32_t CalculateCheckSumOfGalaxyBasis(const GalaxyBasis& basis)
{
    return CalculateCheckSumOfGalaxyPosition(basis.position) + CalculateCheckSumOfVector3(basis.rotation.right) +
           CalculateCheckSumOfVector3(basis.rotation.up) + CalculateCheckSumOfVector3(basis.rotation.forward);
}

} // namespace Velk
