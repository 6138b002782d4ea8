/*
 * Checks the arithmetic behind the statistics graph without a game or a window: the top of its
 * scale, the label of the time covered and the place where its line begins.
 */
#include "engine/foundation/text/Utf.h"
#include "game/screens/stats/StatsLineCoordGenerator.h"

#include <gtest/gtest.h>

#include <string>

namespace Velk
{
namespace
{

TEST(StatsLineCoordGeneratorTest, AScaleEndsAtTheFirstStepThatHoldsTheValue)
{
    struct Case
    {
        float value;
        float step;
    };
    // Between steps the value goes up, as 10.5 to 20, while a value on a step, as 10, keeps it.
    // Zero and negative values give 0. From 2.0e6 the next step is already 1.0e7, and 2.5e8 is
    // returned unchanged.
    const Case cases[] = {{37.0f, 50.0f},    {0.0f, 0.0f},     {-12.0f, 0.0f},   {10.0f, 10.0f},  {10.5f, 20.0f},
                          {501.0f, 1000.0f}, {2.0e6f, 1.0e7f}, {1.0e8f, 1.0e8f}, {2.5e8f, 2.5e8f}};
    for (const Case& c : cases)
        EXPECT_EQ(StatsLineCoordGenerator::NextScaleStep(c.value), c.step) << c.value;
}

TEST(StatsLineCoordGeneratorTest, TheTimeLabelFloorsItsSecondsWithinOneDay)
{
    struct Case
    {
        int sampleCount;
        float firstSampleTime;
        std::string text;
    };
    // A sample counts for one minute and the first sample's time is added: 60 + 59.5 = 119.5
    // seconds, shown as 0:01:59. Whole days drop out, so 1440 samples read as zero.
    const Case cases[] = {
        {125, 0.0f, "2:05:00"}, {500, 60000.0f, "1:00:00"}, // 1000 samples dropped: 25 hours covered.
        {1, 59.5f, "0:01:59"},  {0, 0.0f, "0:00:00"},       {1440, 0.0f, "0:00:00"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ToUtf8(StatsLineCoordGenerator::FormatCoveredTime(c.sampleCount, c.firstSampleTime)), c.text)
            << c.sampleCount << " samples from " << c.firstSampleTime;
    }
}

TEST(StatsLineCoordGeneratorTest, TheLineStartsWhereTheOldestKeptSampleLies)
{
    EXPECT_EQ(StatsLineCoordGenerator::GetStartFraction(0.0f, 7500.0), 0.0f);
    // 600 / 2400 = 0.25. A covered time of zero gives 0 instead of a division by zero.
    EXPECT_EQ(StatsLineCoordGenerator::GetStartFraction(600.0f, 2400.0), 0.25f);
    EXPECT_EQ(StatsLineCoordGenerator::GetStartFraction(600.0f, 0.0), 0.0f);
}

} // namespace

} // namespace Velk
