#include "engine/foundation/math/CheckSum.h"

#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"

#include <initializer_list>
#include <numeric>

namespace Velk
{

std::uint32_t CalculateCheckSumOfString(StringView text)
{
    return std::accumulate(text.begin(), text.end(), std::uint32_t(0));
}

std::uint32_t CalculateCheckSumOfVector3(const Vector3& vector)
{
    return CalculateCheckSumOfFloat(vector.x) + 2 * CalculateCheckSumOfFloat(vector.y) +
           3 * CalculateCheckSumOfFloat(vector.z);
}

std::uint32_t CalculateCheckSumOfMatrix33(const Matrix33& matrix)
{
    std::uint32_t sum = 0;
    for (const Vector3& row : {matrix.right, matrix.up, matrix.forward})
        sum += CalculateCheckSumOfValues(row.x, row.y, row.z);
    return sum;
}

} // namespace Velk
