/*
 * Passes directions and rotations through the ordinary field call, then checks the lengths of what
 * was read. The check runs only when reading from an archive that requires finite numbers, and it
 * reports without altering the value.
 */
#include "engine/foundation/records/TurnFields.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Fields.h"

namespace Velk
{
namespace
{

bool IsReadInState(const Fields& fields)
{
    return fields.IsReading() && fields.GetArchive().AreFiniteNumbersRequired();
}

} // namespace

void DescribeDirection(Fields& fields, Label label, Vector3& direction)
{
    fields(label, direction);
    if (IsReadInState(fields) && direction != Vector3() && !direction.IsUnitLength())
        ReportError("%s is [ %g %g %g ], which the game cannot take; it must be of length 1 or 0.\n", label,
                    direction.x, direction.y, direction.z);
}

void DescribeRotation(Fields& fields, Label label, Matrix33& rotation)
{
    fields(label, rotation);
    if (!IsReadInState(fields))
        return;
    // Stops at the first row that fails, so one bad matrix gives one error, not three.
    for (const Vector3& row : {rotation.right, rotation.up, rotation.forward})
        if (!row.IsUnitLength())
            return ReportError(
                "%s holds the row [ %g %g %g ], which the game cannot take; each of its rows must be of length 1.\n",
                label, row.x, row.y, row.z);
}

} // namespace Velk
