/*
 * Checks that Format follows printf for well-formed input and still gives a defined result for
 * wrong types, missing arguments, huge widths and strings that format themselves.
 */
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <limits>

namespace Velk
{
namespace
{

TEST(Format, PrintsIntegersAsPrintfDoes)
{
    EXPECT_EQ(Format("%d|%5d|%-5d|%05d|%+d|%.3d", -7, 42, 42, -42, 3, 5), u"-7|   42|42   |-0042|+3|005");
    // The conversion decides how the bits are read: 0xFFFFFFFF prints as -1 under %d, and -1 as
    // 4294967295 under %u.
    EXPECT_EQ(Format("%d|%u|%x|%08X", 0xFFFFFFFFu, -1, 0xFF00u, 0xABCu), u"-1|4294967295|ff00|00000ABC");
    EXPECT_EQ(Format("%lld", std::numeric_limits<std::int64_t>::min()), u"-9223372036854775808");
}

TEST(Format, PrintsRealsAsPrintfDoes)
{
    EXPECT_EQ(Format("%f|%.2f|%-6.1f|%02.0f|%.*f", 1.0f, -0.001, 2.25, 5.0, 3, 0.5), u"1.000000|-0.00|2.2   |05|0.500");
    EXPECT_EQ(Format("%+-.0f%%|%f", 25.0, -std::numeric_limits<float>::infinity()), u"+25%|-inf");
    // The largest double has 309 digits before the point, and the precision of 100 is held to 64.
    EXPECT_EQ(Format("%.100f", std::numeric_limits<double>::max()).GetLength(), 309 + 1 + 64);
}

TEST(Format, TakesTextOfEitherWidth)
{
    const FixedString<8> name = u"Ωmega";
    EXPECT_EQ(Format("%s|%6s|%-*s|%.2s|%c", name, "né", 4, u"ab", "xyz", u'ß'), u"Ωmega|    né|ab  |xy|ß");
    // Text put in is not searched for conversions again.
    EXPECT_EQ(Format(u"é%s", "%d"), u"é%d");
}

TEST(Format, SurvivesAWrongFormat)
{
    EXPECT_EQ(Format(u"%s %d %d %f", 12, "twelve", 1.5, 2), u"12 twelve 1.5 2.000000");
    // A conversion with no argument left stays as it is written.
    EXPECT_EQ(Format(u"%d %s %n 100%", 1), u"1 %s %n 100%");
    EXPECT_EQ(Format(u"%99999999999d", 1).GetLength(), 4096);
}

TEST(Format, CutsAtTheCapacityAndSaysSo)
{
    FixedString<6> text;
    EXPECT_TRUE(text.Format("%d", 123));
    // Five characters fit, so 45 is still appended before the cut is reported.
    EXPECT_FALSE(text.AppendFormat("%d", 456));
    EXPECT_EQ(text, u"12345");
}

TEST(Format, AStringMayBeItsOwnFormatOrArgument)
{
    FixedString<16> fixed = u"%d ships";
    fixed.Format(fixed, 1200);
    fixed.Format("[%s]", fixed);
    EXPECT_EQ(fixed, u"[1200 ships]");

    DynamicString dynamic = u"ab";
    // Each pass doubles the text while reading from it: 2 * 2^9 = 1024.
    for (int i = 0; i < 9; ++i)
        dynamic.AppendFormat("%s", dynamic);
    EXPECT_EQ(dynamic.GetLength(), 1024);
    EXPECT_EQ(dynamic.View().find_first_not_of(u"ab"), StringView::npos);
}

} // namespace
} // namespace Velk
