/*
 * Orthonormalises a copy when the input's bits change; the untouched input is stored too, as the
 * key for the next call.
 */
#include "engine/foundation/math/KeptOrthonormal.h"

#include <cstring>

namespace Velk
{

const Matrix33& KeptOrthonormal::For(const Matrix33& newRotation)
{
    if (std::memcmp(&newRotation, &rotation, sizeof(Matrix33)) == 0)
        return orthonormal;
    rotation = newRotation;
    orthonormal = newRotation;
    orthonormal.Orthonormalize();
    return orthonormal;
}

} // namespace Velk
