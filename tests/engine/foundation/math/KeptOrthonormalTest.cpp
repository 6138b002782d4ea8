/*
 * Feeds one KeptOrthonormal a run of rotations and compares each answer, byte for byte, with the
 * same rotation orthonormalized afresh. The order of the run matters, since what is kept from one
 * call may be reused by the next.
 */
#include "engine/foundation/math/KeptOrthonormal.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace Velk
{
namespace
{

Matrix33 Axes(const Vector3& right, const Vector3& up)
{
    Matrix33 axes;
    axes.right = right;
    axes.up = up;
    // Not normalized, so skewed axes stay skewed.
    axes.forward = Vector3::CrossProduct(right, up);
    return axes;
}

TEST(KeptOrthonormalTest, ItIsTheLastRotationOrthonormalisedToTheBit)
{
    const Matrix33 identity;
    // +0 and -0 compare equal, but a right axis with -0 gives the forward axis a zero of another sign.
    const Matrix33 identityOfNegativeZero = Axes({1.0f, 0.0f, -0.0f}, Vector3::UnitY());
    const Matrix33 skewed = Axes({1.0f, 0.1f, 0.0f}, {0.0f, 1.0f, 0.2f});
    const Matrix33 otherwiseSkewed = Axes({1.0f, 0.0f, 0.3f}, {0.0f, 1.0f, 0.2f});
    const Matrix33 nowhere = Axes({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f}, Vector3::UnitY());
    // Repeats ask for the kept result and changes for a new one. The repeated NaN matters because
    // it never equals itself, and the last entry shows that it leaves no trace.
    const Matrix33 asked[] = {
        identity, identityOfNegativeZero, skewed, skewed, otherwiseSkewed, skewed, identity, nowhere, nowhere, skewed};
    KeptOrthonormal kept;
    for (const Matrix33& rotation : asked)
    {
        SCOPED_TRACE(testing::Message() << "right " << rotation.right.x << " " << rotation.right.y << " "
                                        << rotation.right.z << " up z " << rotation.up.z);
        Matrix33 expected = rotation;
        expected.Orthonormalize();
        const Matrix33& orthonormal = kept.For(rotation);
        // Comparing floats with == would miss the sign of a zero and reject a matching NaN.
        EXPECT_EQ(std::memcmp(&orthonormal, &expected, sizeof(Matrix33)), 0);
    }
}

} // namespace
} // namespace Velk
