#include "game/infocards/CountdownText.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velk
{
namespace
{

TEST(CountdownTextTest, ShowsWholeMinutesAndFlooredSecondsWithoutTheHours)
{
    struct Case
    {
        float seconds;
        const char16_t* text;
    };
    const Case cases[] = {
        {200.0f, u"03:20"},  // a cooldown of 300 s that ended 100 s ago
        {3725.0f, u"02:05"}, // the hour is dropped
        {59.5f, u"00:59"},   // not yet a minute
        {0.0f, u"00:00"},
        {-4.0f, u"00:00"}, // a quest whose time is up
        {std::numeric_limits<float>::quiet_NaN(), u"00:00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatMinutesAndSeconds(c.seconds), c.text) << c.seconds;
}

} // namespace
} // namespace Velk
