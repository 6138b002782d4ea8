/*
 * Stores the last turn with its three inputs and its answer, and repeats both while the inputs
 * stay the same bit for bit.
 */
#include "engine/foundation/math/KeptTurnToward.h"

#include <cstring>

namespace Velk
{

const Matrix33& KeptTurnToward::For(const Matrix33& newRotation, const Vector3& newForward, float newMaxAngle,
                                    bool& isFacing)
{
    if (!isMade || std::memcmp(&newRotation, &rotation, sizeof(Matrix33)) != 0 ||
        std::memcmp(&newForward, &forward, sizeof(Vector3)) != 0 ||
        std::memcmp(&newMaxAngle, &maxAngle, sizeof(float)) != 0)
    {
        rotation = newRotation;
        forward = newForward;
        maxAngle = newMaxAngle;
        const Matrix33 facing = Matrix33::FromForwardAndUp(newForward, newRotation[1]);
        // RotateTowards leaves its result alone when the rotation already agrees with the facing,
        // so the result must start as the rotation.
        turned = newRotation;
        faces = Matrix33::RotateTowards(newRotation, facing, newMaxAngle, turned);
        turned.Orthonormalize();
        isMade = true;
    }
    isFacing = faces;
    return turned;
}

} // namespace Velk
