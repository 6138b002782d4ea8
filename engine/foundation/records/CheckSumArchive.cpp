/*
 * Turns each written value into a 32-bit number and adds it to one running sum, which wraps.
 * Labels are dropped, and nested records write into the same archive, so the total depends on the
 * values alone. The sum is also open to direct adding through GetSumTarget, so both routes must
 * follow the same rule for a type.
 */
#include "engine/foundation/records/CheckSumArchive.h"

#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Quaternion.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"

namespace Velk
{

// The whole value counts, whatever the bit count says.
void CheckSumArchive::WriteBits(Label, std::uint32_t value, int)
{
    sum += value;
}

void CheckSumArchive::WriteColor(Label, const Color& value)
{
    sum += CalculateCheckSumOfValues(value.red, value.green, value.blue, value.alpha);
}

void CheckSumArchive::WriteRectangle(Label, const Rectangle& value)
{
    sum += CalculateCheckSumOfValues(value.left, value.top, value.right, value.bottom);
}

void CheckSumArchive::WriteSize(Label, const Size& value)
{
    sum += CalculateCheckSumOfValues(value.width, value.height);
}

void CheckSumArchive::WritePoint(Label, const Point& value)
{
    sum += CalculateCheckSumOfValues(value.x, value.y);
}

void CheckSumArchive::WriteQuaternion(Label, const Quaternion& value)
{
    sum += CalculateCheckSumOfValues(value.x, value.y, value.z, value.w);
}

void CheckSumArchive::WriteMatrix44(Label, const Matrix44& value)
{
    // Addition wraps and commutes, so the order of the elements does not affect the sum.
    for (const Matrix44::Row& row : value.rows)
        for (float element : row)
            sum += CalculateCheckSumOfFloat(element);
}

void CheckSumArchive::WriteMatrix33(Label, const Matrix33& value)
{
    sum += CalculateCheckSumOfMatrix33(value);
}

void CheckSumArchive::WriteVector3(Label, const Vector3& value)
{
    sum += CalculateCheckSumOfVector3(value);
}

void CheckSumArchive::WriteString(Label, StringView value)
{
    sum += CalculateCheckSumOfString(value);
}

void CheckSumArchive::WriteBool(Label, bool value)
{
    sum += value ? 1 : 0;
}

void CheckSumArchive::WriteDouble(Label, double value)
{
    sum += CalculateCheckSumOfDouble(value);
}

void CheckSumArchive::WriteFloat(Label, float value)
{
    sum += CalculateCheckSumOfFloat(value);
}

void CheckSumArchive::WriteUnsignedInt(Label, std::uint32_t value)
{
    sum += value;
}

void CheckSumArchive::WriteInt(Label, int value)
{
    // A negative number wraps: -1 adds 0xFFFFFFFF, which lowers the sum by one.
    sum += std::uint32_t(value);
}

void CheckSumArchive::WriteArchivable(Label, const Archivable& record)
{
    // Nothing marks where the nested record begins or ends; its values count as if they were the
    // outer record's own.
    record.Write(*this);
}

} // namespace Velk
