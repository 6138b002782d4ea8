/*
 * Drives one helper through a series of distances, since each answer depends on the one before: a
 * mesh changes between hidden and shown only outside a band of 10 on either side of the limit.
 */
#include "game/entity/MeshVisibilityHelper.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

constexpr float limit = 1000.0f;

TEST(MeshVisibilityHelperTest, ShowsAndHidesTheMeshOutsideABandAroundTheLimit)
{
    struct Case
    {
        float distance;
        bool expected;
    };
    // From hidden: it appears only below the band, and stays until it is beyond it.
    const Case approachAndLeave[] = {
        {995.0f, false}, {990.0f, false},   {989.0f, true},   {1005.0f, true},
        {1010.0f, true}, {1010.01f, false}, {1000.0f, false},
    };
    MeshVisibilityHelper helper;
    for (const Case& test : approachAndLeave)
        EXPECT_EQ(helper.UpdateIsVisible(0, test.distance, limit), test.expected) << test.distance;
    EXPECT_FLOAT_EQ(helper.GetInfo(0).distanceRatio, 1.0f);
}

TEST(MeshVisibilityHelperTest, LimitOfZeroOrLessKeepsTheDecisionAndTheRatio)
{
    MeshVisibilityHelper helper;
    ASSERT_TRUE(helper.UpdateIsVisible(0, 500.0f, limit));
    for (const float noLimit : {0.0f, -5.0f})
    {
        // Over the last limit this distance would give a ratio of 5; instead the 500 / 1000 of the
        // first call stays.
        EXPECT_TRUE(helper.UpdateIsVisible(0, 5000.0f, noLimit));
        EXPECT_FLOAT_EQ(helper.GetInfo(0).distanceRatio, 0.5f);
    }
}

} // namespace
} // namespace Velk
