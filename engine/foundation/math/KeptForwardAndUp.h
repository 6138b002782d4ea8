#pragma once

#include "engine/foundation/math/Matrix33.h"

namespace Velk
{

/// A rotation that looks along a forward with an up, kept with the two that it was made from, compared by their bits,
/// and made again for any others: a craft that keeps aligning with the same heading makes it once, to the same bits
/// as Matrix33::FromForwardAndUp.
class KeptForwardAndUp
{
public:
    /// Makes it for these two unless it is kept for them.
    const Matrix33& For(const Vector3& forward, const Vector3& up);

private:
    Vector3 forward;
    Vector3 up;
    Matrix33 rotation;
    bool isMade = false;
};

} // namespace Velk
