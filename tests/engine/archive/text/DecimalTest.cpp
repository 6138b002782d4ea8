/*
 * Checks the engine's decimal printing and parsing against std::to_chars and std::from_chars, then
 * pins down the parser's own rules with tables of cases. In the first test a float is printed, its
 * text is matched with the library's, and both parsers read that text back. ParseNumber moves the
 * front of the view it is given past what it has read, so the tests look at the rest of the text
 * as well as the value.
 */
#include "engine/archive/text/DecimalParsing.h"
#include "engine/archive/text/DecimalPrinting.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr float infinity = std::numeric_limits<float>::infinity();

std::string Print(float value, Decimals decimals)
{
    std::array<char, maxNumberLength> text;
    return std::string(text.data(), PrintDecimal(text.data(), value, decimals));
}

// Takes a double because a midpoint between two floats needs one bit more than a float holds.
// Widening a float is exact, so its text stays the same.
std::string PrintWithLibrary(double value, int decimals)
{
    std::array<char, maxNumberLength> text;
    return std::string(text.data(),
                       std::to_chars(text.begin(), text.end(), value, std::chars_format::fixed, decimals).ptr);
}

testing::AssertionResult ParsesAsTheLibraryDoes(std::string_view text)
{
    float expected = 0.0f;
    std::from_chars(text.data(), text.data() + text.size(), expected);

    float actual = 0.0f;
    std::string_view rest = text;
    // Comparing bits tells -0 from 0, which == would not, and an unread tail counts as a failure
    // even when the value is right.
    if (ParseNumber(rest, actual) && rest.empty() && std::bit_cast<int>(actual) == std::bit_cast<int>(expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << text << " reads as " << actual;
}

/// Bit patterns from the whole range, then numbers as files hold them, then exact ties with their neighbours.
std::vector<float> MakeFloats()
{
    constexpr int countOfEach = 30000;
    std::mt19937 random;
    std::vector<float> floats = {0.0f, -0.0f, infinity, -infinity, 0.9999995f, 4e9f, std::nextafter(4e9f, 0.0f)};
    for (int i = 0; i < countOfEach; ++i)
    {
        // Multiples of 1/128 are exact in a float and include true ties: 16/128 = 0.125 lies
        // halfway between 0.12 and 0.13, and 1/128 = 0.0078125 is a tie at six decimals.
        const float tie = float(i) / 128.0f;
        floats.push_back(std::bit_cast<float>(std::uint32_t(random())));
        floats.push_back(std::ldexp(float(int(random())), -i % 56));
        floats.insert(floats.end(), {tie, std::nextafter(tie, infinity), std::nextafter(tie, -infinity)});
    }
    return floats;
}

TEST(DecimalTest, PrintsAndParsesAsTheLibraryDoes)
{
    for (float value : MakeFloats())
    {
        for (Decimals decimals : {Decimals::Two, Decimals::Six})
        {
            const std::string text = Print(value, decimals);
            ASSERT_EQ(text, PrintWithLibrary(value, int(decimals)));
            // The text of a NaN does not carry its bits, so only its printing is compared.
            if (!std::isnan(value))
            {
                ASSERT_TRUE(ParsesAsTheLibraryDoes(text));
            }
        }
    }
}

TEST(DecimalTest, NumbersNearlyHalfwayBetweenFloatsAreRoundedOnlyOnce)
{
    constexpr int count = 30000;
    std::mt19937 random;
    std::uniform_real_distribution<float> distribution(1.0f, 100.0f);
    for (int i = 0; i < count; ++i)
    {
        const float below = distribution(random);
        // The midpoint is exact in a double. Above 1.0 it is 1.000000059604644775390625: cut to 12
        // decimals it becomes 1.000000059605 and must round up, cut to 13 it becomes
        // 1.0000000596046 and must round down. Rounding to a double on the way could lose that
        // difference.
        const double halfway = (double(below) + std::nextafter(below, infinity)) / 2.0;
        for (int decimals : {12, 13, 14, 15, 24})
            ASSERT_TRUE(ParsesAsTheLibraryDoes(PrintWithLibrary(halfway, decimals)));
    }
}

TEST(DecimalTest, FloatsAreAsTolerantAsScanf)
{
    // Shows whether the value was left alone. A case that expects the preset also expects
    // ParseNumber to fail, so no readable text in the table may mean 7.
    constexpr float preset = 7.0f;
    const std::string zeros(60, '0');
    const struct
    {
        std::string text;
        float value;
        std::string_view rest;
    } cases[] = {
        {"+1.5", 1.5f, ""},
        {"1.", 1.0f, ""},
        {"-.5f", -0.5f, "f"},
        {"1.2.3", 1.2f, ".3"},
        {"1,5", 1.0f, ",5"},
        {"25E-2 ]", 0.25f, " ]"},
        {"3em", 3.0f, "em"},
        {"-Infinity", -infinity, ""},
        {"1e39", infinity, ""},
        {"-1" + zeros, -infinity, ""},
        {"1" + zeros + "e-5", infinity, ""},
        {"0.001e+99999999999999999999", infinity, ""},
        {"1e-45", std::numeric_limits<float>::denorm_min(), ""},
        {"100e-60", 0.0f, ""},
        {"0." + zeros + "1e5", 0.0f, ""},
        {"", preset, ""},
        {".", preset, "."},
        {"-", preset, "-"},
        {"+-1", preset, "+-1"},
        {"e5", preset, "e5"},
    };
    for (const auto& expected : cases)
    {
        std::string_view text = expected.text;
        float value = preset;
        EXPECT_EQ(ParseNumber(text, value), expected.value != preset) << expected.text;
        EXPECT_EQ(value, expected.value) << expected.text;
        EXPECT_EQ(text, expected.rest) << expected.text;
    }
}

TEST(DecimalTest, IntegersAreTakenWholeAndNeverWrap)
{
    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    // Values out of range stop at the nearest limit. 18446744073709551621 is 2^64 + 5, which would
    // come out as 5 if a 64-bit sum wrapped, and "+010" is ten, not octal eight.
    const std::pair<std::string_view, int> cases[] = {
        {"-2147483648", lowest},
        {"2147483647", highest},
        {"-2147483649", lowest},
        {"4294967295", highest},
        {"18446744073709551621", highest},
        {"-99999999999999999999999", lowest},
        {"+010", 10},
    };
    for (auto [text, expected] : cases)
    {
        int value = 0;
        EXPECT_TRUE(ParseNumber(text, value)) << text;
        EXPECT_EQ(value, expected) << text;
        EXPECT_EQ(text, "");
    }

    std::string_view wide = "-9223372036854775809 ";
    std::int64_t value = 0;
    EXPECT_TRUE(ParseNumber(wide, value));
    EXPECT_EQ(value, std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(wide, " ");
}

} // namespace
} // namespace Velk
