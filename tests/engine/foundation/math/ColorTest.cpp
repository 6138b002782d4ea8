/*
 * Takes colors through their packed, text, blended and named forms. A packed color holds alpha in
 * its top byte, then red, green and blue, and hex text spells that same number. Packed values and
 * text are compared exactly, so rounding and parsing cannot drift unnoticed.
 */
#include "engine/foundation/math/Color.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string_view>

namespace Velk
{
namespace
{

TEST(ColorTest, PackingRoundsAndClampsEachChannel)
{
    EXPECT_EQ(Color(1.5f, 0.5f, -0.2f, 1.0f).ToPacked(), 0xffff8000);
    // NaN packs as 0, and 0.0019 * 255 = 0.48 rounds down to 0 while 0.002 * 255 = 0.51 rounds up
    // to 1.
    EXPECT_EQ(Color(std::numeric_limits<float>::quiet_NaN(), 0.0019f, 0.002f, 0.998f).ToPacked(), 0xfe000001);
}

TEST(ColorTest, EveryChannelValueSurvivesUnpacking)
{
    for (std::uint32_t channel = 0; channel <= 255; ++channel)
    {
        // The multiplier copies the channel into all four bytes.
        const std::uint32_t packed = channel * 0x01010101;
        EXPECT_EQ(Color::FromPacked(packed).ToPacked(), packed);
        EXPECT_EQ(Color::FromPacked(packed).red, float(channel) * 0.003921568859368563f);
    }
}

TEST(ColorTest, ReadsHexTextLooselyAndWritesItPlainly)
{
    EXPECT_EQ(Color::FromHexText("ff0000ff"), Color(0, 0, 1, 1));

    struct Case
    {
        std::string_view read;
        std::string_view written;
    };
    // Reading skips leading blanks, stops at the first character that is no hex digit and keeps
    // the low 32 bits, so ten digits lose their first two.
    const Case cases[] = {
        {"80402010", "80402010"}, {"00000000", "0"},  {" \t0x00AbCdEf", "abcdef"}, {"12 34", "12"},
        {"+7fgh", "7f"},          {"-1", "ffffffff"}, {"123456789a", "3456789a"},
    };
    for (const Case& test : cases)
        EXPECT_EQ(Color::FromHexText(test.read).value().ToHexText(), test.written);

    for (const std::string_view text : {"", "  ", "white", "-", "#ffffff"})
        EXPECT_FALSE(Color::FromHexText(text)) << text;
}

TEST(ColorTest, Lerp3PassesThroughItsMiddleAndExtrapolates)
{
    const auto colorAt = [](float t) { return Color::Lerp3({1, 0, 0, 0}, {0, 1, 0, 1}, {0, 0, 1, 1}, t); };
    EXPECT_EQ(colorAt(0.125f), Color(0.75f, 0.25f, 0, 0.25f));
    EXPECT_EQ(colorAt(0.5f), Color(0, 1, 0, 1));
    // The second half runs from t = 0.5 at double rate: 1.5 lies 2 steps along it, so green is 1 -
    // 2 = -1.
    EXPECT_EQ(colorAt(1.5f), Color(0, -1, 2, 1));
}

TEST(ColorTest, NamedColorsKeepTheirNumbers)
{
    EXPECT_EQ(Color(NamedColor(7)), Color(0, 0, 0));
    EXPECT_EQ(Color(NamedColor(135)), Color(1, 1, 1));
    EXPECT_EQ(Color::FromNamedColorAlpha(NamedColor::DarkSeaGreen, 0.5f), Color(0.56f, 0.74f, 0.55f, 0.5f));
    // A number that names no color yields the fallback.
    EXPECT_EQ(Color::FromNamedColor(NamedColor(139), NamedColor::Red), Color(1, 0, 0));
    EXPECT_EQ(Color::FromNamedColor(NamedColor::Invalid, NamedColor::Red), Color(1, 0, 0));
}

} // namespace
} // namespace Velk
