/*
 * Returns the stored rotation while both inputs repeat bit for bit, and otherwise rebuilds it in
 * place, so an earlier reference sees the new one.
 */
#include "engine/foundation/math/KeptForwardAndUp.h"

#include <cstring>

namespace Velk
{

const Matrix33& KeptForwardAndUp::For(const Vector3& newForward, const Vector3& newUp)
{
    if (isMade && std::memcmp(&newForward, &forward, sizeof(Vector3)) == 0 &&
        std::memcmp(&newUp, &up, sizeof(Vector3)) == 0)
        return rotation;
    forward = newForward;
    up = newUp;
    rotation = Matrix33::FromForwardAndUp(newForward, newUp);
    isMade = true;
    return rotation;
}

} // namespace Velk
