#pragma once

#include "engine/foundation/math/Matrix33.h"

namespace Velk
{

/// A rotation turned toward the one that looks along a forward with the rotation's own up, by at most an angle, kept
/// with the rotation, the forward and the angle that it was made from, compared by their bits, and made again for any
/// others: a module that holds its facing turns once, to the same bits as the turn made afresh.
class KeptTurnToward
{
public:
    /// The turned rotation, orthonormal; `faces` tells whether it reached the facing. `maxAngle` is half the angle of
    /// the turn, as Matrix33::RotateTowards measures it.
    const Matrix33& For(const Matrix33& rotation, const Vector3& forward, float maxAngle, bool& faces);

private:
    Matrix33 rotation;
    Vector3 forward;
    float maxAngle = 0.0f;
    Matrix33 turned;
    bool faces = false;
    bool isMade = false;
};

} // namespace Velk
