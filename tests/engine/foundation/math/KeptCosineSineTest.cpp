#include "engine/foundation/math/KeptCosineSine.h"
#include "engine/foundation/math/Scalar.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace Velk
{
namespace
{

TEST(KeptCosineSineTest, TheyAreThoseOfTheLastAngleToTheBit)
{
    const auto bits = [](float value) { return std::bit_cast<std::uint32_t>(value); };
    KeptCosineSine kept;
    // +0 and -0 compare equal, but the sine of -0 is -0: only the angle's bits tell them apart.
    for (const float angle : {0.0f, 0.6f, 0.6f, -0.6f, -0.0f, 0.0f, std::numeric_limits<float>::quiet_NaN(), 1.3f})
    {
        SCOPED_TRACE(angle);
        kept.For(angle);
        EXPECT_EQ(bits(kept.GetCosine()), bits(Cos(angle)));
        EXPECT_EQ(bits(kept.GetSine()), bits(Sin(angle)));
    }
}

} // namespace
} // namespace Velk
