#pragma once

#include "engine/foundation/math/Matrix33.h"

namespace Velk
{

/// A rotation orthonormalised, kept with the rotation that it was made from, compared by its bits, and made again for
/// any other: a squad that takes the facing of a craft or carrier that holds it orthonormalises it once, to the same
/// bits as Matrix33::Orthonormalize.
class KeptOrthonormal
{
public:
    /// Orthonormalises it unless it is kept for it.
    const Matrix33& For(const Matrix33& rotation);

private:
    // Both start as the identity, which orthonormalises to itself.
    Matrix33 rotation;
    Matrix33 orthonormal;
};

} // namespace Velk
