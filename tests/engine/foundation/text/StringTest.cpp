/*
 * Checks the string helpers where they are most easily broken: a fixed buffer that is full,
 * malformed text in both encodings, letters outside ASCII, replacement that grows the string, and
 * numbers beyond a limit.
 */
#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"
#include "tests/support/Printers.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

TEST(FixedString, CutsWhatDoesNotFit)
{
    // Five units of storage hold four characters here.
    FixedString<5> text = u"abcdefg";
    EXPECT_EQ(text, u"abcd");

    // The source is a view into the string's own buffer, so Assign has to cope with overlap.
    EXPECT_TRUE(text.Assign(text.View().substr(2)));
    EXPECT_TRUE(text.Append(u'!'));
    // One place is left after "cd!", so the first dash is kept although the call reports failure.
    EXPECT_FALSE(text.GetBuffer().AppendRepeated(u"-", 2));
    EXPECT_EQ(text, u"cd!-");
}

TEST(Utf, ConvertsEveryLengthBothWays)
{
    const std::string utf8 = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x9A\x80";
    const std::u16string utf16 = {u'a', 0xE9, 0x20AC, 0xD83D, 0xDE80};
    EXPECT_EQ(ToUtf16(utf8), utf16);
    EXPECT_EQ(ToUtf8(utf16), utf8);
}

TEST(Utf, ReplacesWhatIsMalformed)
{
    // In order: a lone continuation byte, a cut sequence, an overlong slash, an encoded surrogate,
    // a value above U+10FFFF and a byte that UTF-8 does not use.
    for (const char* bytes : {"\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"})
        EXPECT_FALSE(IsWellFormed(bytes)) << testing::PrintToString(bytes);

    // 0xE9 opens a three-byte sequence, but the space after it must survive.
    EXPECT_EQ(ToUtf16("caf\xE9 noir"), u"caf\uFFFD noir");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\xEF\xBF\xBDx");
}

TEST(StringUtilities, OnlyAsciiLettersHaveCase)
{
    EXPECT_TRUE(StringEqualsNoCase(u"Frigate_1", u"fRIGATE_1"));
    EXPECT_FALSE(StringEqualsNoCase(u"é", u"É"));
    EXPECT_FALSE(StringEqualsNoCase(u"ab", u"abc"));
    EXPECT_EQ(StringToUpperCopy(u"aé{z"), u"Aé{Z");
}

TEST(StringUtilities, DistanceSumsEveryPosition)
{
    EXPECT_EQ(StringCompareNoCase(u"bob", u"BOB"), 0);
    EXPECT_EQ(StringCompareNoCase(u"cob", u"bob"), 1);
    // A missing character counts as zero, which leaves the whole code of the upper-case B.
    EXPECT_EQ(StringCompareNoCase(u"bo", u"bob"), int('B'));
}

TEST(StringUtilities, ReplaceNeitherOverlapsNorRescans)
{
    FixedString<8> text = u"aaa.";
    StringReplace(text, u"aa", u"aaa");
    EXPECT_EQ(text, u"aaaa.");
    StringReplace(text, u"a", u"xy");
    // The full result would be nine characters, "xyxyxyxy.", and is cut to the seven that fit.
    EXPECT_EQ(text, u"xyxyxyx");
}

TEST(StringUtilities, ReadsADecimalNumberUpToTheLargest)
{
    struct Case
    {
        StringView text;
        int largest;
        std::optional<int> number;
    };
    for (const Case& c : {
             Case{u"0", 9, 0},
             Case{u"0042", 99, 42},
             Case{u"5", 3, std::nullopt},
             Case{u"65535", 65535, 65535},
             Case{u"65536", 65535, std::nullopt},
             Case{u"2147483647", std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
             Case{u"2147483648", std::numeric_limits<int>::max(), std::nullopt},
             Case{u"99999999999999999999", std::numeric_limits<int>::max(), std::nullopt},
             Case{u"", 9, std::nullopt},
             Case{u"-1", 9, std::nullopt},
             Case{u"1 2", 99, std::nullopt},
             Case{u"\uff11", 9, std::nullopt},
         })
        EXPECT_EQ(ReadDecimal(c.text, c.largest), c.number) << ToUtf8(c.text);
}

} // namespace
} // namespace Velk
