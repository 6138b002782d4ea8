/*
 * Builds the sums of strings, vectors, matrices and galaxy coordinates out of the plain-value sums
 * of the header, all wrapping at 32 bits. Peers compare the results, so a changed weight or term
 * makes them disagree.
 */
#include "engine/foundation/records/CheckSum.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"

#include <numeric>

namespace Velk
{
namespace
{

std::uint32_t SumComponents(const Vector3& vector)
{
    return CalculateCheckSum(vector.x, vector.y, vector.z);
}

} // namespace

// Order does not count: "AB" and "BA" both give 65 + 66 = 131.
std::uint32_t CalculateCheckSumOfString(StringView text)
{
    return std::accumulate(text.begin(), text.end(), std::uint32_t(0));
}

std::uint32_t CalculateCheckSumOfVector3(const Vector3& vector)
{
    // The weights tell swapped components apart: (1, 0, 0) gives 0x3F800000, (0, 1, 0) gives
    // 0x7F000000.
    return CalculateCheckSum(vector.x) + 2 * CalculateCheckSum(vector.y) + 3 * CalculateCheckSum(vector.z);
}

std::uint32_t CalculateCheckSumOfMatrix33(const Matrix33& matrix)
{
    return SumComponents(matrix.right) + SumComponents(matrix.up) + SumComponents(matrix.forward);
}

std::uint32_t CalculateCheckSumOfGalaxyPosition(const GalaxyPosition& position)
{
    return CalculateCheckSum(position.sectorIndexX, position.sectorIndexY, position.sectorIndexZ) +
           SumComponents(position.sectorPosition);
}

std::uint32_t CalculateCheckSumOfGalaxyBasis(const GalaxyBasis& basis)
{
    // Weights apply within each row, not between rows.
    return CalculateCheckSumOfGalaxyPosition(basis.position) + CalculateCheckSumOfVector3(basis.rotation.right) +
           CalculateCheckSumOfVector3(basis.rotation.up) + CalculateCheckSumOfVector3(basis.rotation.forward);
}

} // namespace Velk
