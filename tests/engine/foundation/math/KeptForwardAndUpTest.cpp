#include "engine/foundation/math/KeptForwardAndUp.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <utility>

namespace Velk
{
namespace
{

TEST(KeptForwardAndUpTest, ItIsTheRotationOfTheLastForwardAndUpToTheBit)
{
    KeptForwardAndUp kept;
    const Vector3 up = Vector3::UnitY();
    const Vector3 ahead{0.0f, 0.0f, 1.0f};
    // +0 and -0 compare equal, but they give the right axis a zero of another sign: only the bits tell them apart.
    const Vector3 aheadOfNegativeZero{-0.0f, 0.0f, 1.0f};
    const Vector3 aside{0.6f, 0.0f, 0.8f};
    const Vector3 nowhere{std::numeric_limits<float>::quiet_NaN(), 0.0f, 1.0f};
    // Nothing is kept before the first: zero vectors make no identity.
    const std::pair<Vector3, Vector3> asked[] = {
        {{}, {}},      {ahead, up},   {ahead, up}, {aheadOfNegativeZero, up}, {ahead, up}, {aside, up}, {aside, ahead},
        {nowhere, up}, {nowhere, up}, {ahead, up},
    };
    for (const auto& [forward, withUp] : asked)
    {
        SCOPED_TRACE(testing::Message() << forward.x << " " << forward.z << " up " << withUp.y);
        const Matrix33 expected = Matrix33::FromForwardAndUp(forward, withUp);
        const Matrix33& rotation = kept.For(forward, withUp);
        EXPECT_EQ(std::memcmp(&rotation, &expected, sizeof(Matrix33)), 0);
    }
}

} // namespace
} // namespace Velk
