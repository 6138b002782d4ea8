/*
 * Pins the exact text that numbers and times turn into, with a table of cases for each formatting
 * function. A row is formatted, converted to UTF-8 and compared with a literal, so a change in
 * rounding, sign or digit count shows as a changed string. The tests share no state.
 */
#include "engine/foundation/text/NumberFormat.h"
#include "engine/foundation/text/Utf.h"

#include <gmock/gmock.h>

#include <limits>
#include <utility>

namespace Velk
{
namespace
{

constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// Nearest sends a tie to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and -0.25 prints
// without a minus sign. Floor goes down rather than toward zero, and holds infinity at the largest
// int.
TEST(NumberFormat, PrintsEveryStyle)
{
    const struct
    {
        NumberStyle style;
        float value;
        const char* text;
    } cases[] = {
        {NumberStyle::Floor, -0.5f, "-1"},
        {NumberStyle::Floor, infinity, "2147483647"},
        {NumberStyle::Nearest, 2.5f, "2"},
        {NumberStyle::Nearest, 3.5f, "4"},
        {NumberStyle::Nearest, -0.25f, "0"},
        {NumberStyle::NoDecimals, 1e10f, "10000000000"},
        {NumberStyle::OneDecimal, 1.26f, "1.3"},
        {NumberStyle::TwoDecimals, 1.5f, "1.50"},
        {NumberStyle::Percent, 0.25f, "25%"},
        {NumberStyle::SignedPercent, 0.25f, "+25%"},
        {NumberStyle::PercentTwoDecimals, 0.125f, "12.50%"},
        {NumberStyle::SignedPercentTwoDecimals, 0.125f, "+12.50%"},
    };
    for (const auto& [style, value, text] : cases)
        EXPECT_EQ(ToUtf8(FormatNumber(style, value)), text);
}

TEST(NumberFormat, PrintsEveryDisplayType)
{
    const std::pair<NumberDisplayType, const char*> cases[] = {
        {NumberDisplayType::Floor, "1"},        {NumberDisplayType::Nearest, "2"},
        {NumberDisplayType::Percent, "188%"},   {NumberDisplayType::PercentTwoDecimals, "187.50%"},
        {NumberDisplayType::OneDecimal, "1.9"},
    };
    for (const auto& [type, text] : cases)
        EXPECT_EQ(ToUtf8(FormatNumberByDisplayType(type, 1.875f)), text);
}

// A positive whole number of days reads 24:00:00, and one second more starts again at 0:00:01.
// Infinity and NaN become zero.
TEST(NumberFormat, SplitsAnyTimeIntoATimeOfDay)
{
    // 2^100 seconds are 59,776 more than a whole number of days.
    const std::pair<float, const char*> cases[] = {
        {3725.0f, "1:02:05"}, {86400.0f, "24:00:00"}, {86401.0f, "0:00:01"}, {172800.0f, "24:00:00"},
        {-1.0f, "-1:59:59"},  {0x1p100f, "16:36:16"}, {infinity, "0:00:00"}, {notANumber, "0:00:00"},
        {3599.5f, "0:59:59"}, {59.99f, "0:00:59"},
    };
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ToUtf8(FormatTimeOfDay(SplitTimeOfDay(seconds))), text) << seconds;

    // The split keeps the fraction of a second; it is the text that drops it.
    EXPECT_EQ(SplitTimeOfDay(61.25f).seconds, 1.25f);
}

} // namespace
} // namespace Velk
