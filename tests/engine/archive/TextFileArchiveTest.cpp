/*
 * Pins down the text form of archives: the exact characters written for fields, how leniently a
 * line is read, and what makes a load or save fail. Short bodies pass through ReadX or a describe
 * function into ReadFromText, and the result is compared with a preset chosen to show whether the
 * reader touched the field. Reading moves forward line by line: a label that does not match leaves
 * the line where it is, and several tests turn on what becomes of that line. Tests that raise
 * errors on purpose collect them with TakeErrors before the next check.
 */
#include "engine/foundation/containers/DynamicVector.h"
#include "tests/engine/archive/EveryKind.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <limits>
#include <string>

namespace Velk
{
namespace
{

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

using TextFileArchiveTest = EngineTest;

// The IEEE single-precision pattern of 1.0f: sign 0, exponent field 127, fraction 0, so 127 << 23.
constexpr std::uint32_t bitsOfOne = 0x3f800000;

/// Reads a text whose label is "X" over a preset value.
template<class T>
T ReadX(std::string_view body, T value, FloatForm floatForm = FloatForm::Plain)
{
    const auto describe = [&](Fields& fields) { fields("X", value); };
    // A value that cannot be parsed is no failure of the load: the archive still succeeds and the
    // preset comes back, as with "X apples".
    EXPECT_TRUE(ReadFromText(body, describe, floatForm)) << body;
    return value;
}

struct ThreeInts
{
    // The order matters, since each read looks at the line the previous one left current.
    void Describe(Fields& fields)
    {
        fields("A", a);
        fields("B", b);
        fields("C", c);
    }

    bool operator==(const ThreeInts&) const = default;

    // No test body holds -1, so a field that is still -1 was never read.
    int a = -1;
    int b = -1;
    int c = -1;
};

TEST_F(TextFileArchiveTest, WritesThePlainForms)
{
    // Integer groups are separated by commas and float groups by spaces alone, and the reader
    // insists on the same difference. A matrix puts each row on its own line, one tab deeper than
    // its label, and a nested block indents its fields by one tab. Text goes out as UTF-8, so é
    // becomes the two bytes C3 A9.
    EXPECT_EQ(WriteToText(EveryKind::MakeFilled()), "Bits 5\n"
                                                    "Color ffff0000\n"
                                                    "Rectangle [ 10 , 20 , 100 , 50 ]\n"
                                                    "Size [ 3 , 4 ]\n"
                                                    "Point [ -1 , 2 ]\n"
                                                    "Quaternion [ 0.000000 0.500000 -1.000000 2.000000 ]\n"
                                                    "Matrix44\n"
                                                    "\t [ 1.000000 0.000000 0.000000 0.000000 ]\n"
                                                    "\t [ 0.000000 1.000000 0.000000 0.000000 ]\n"
                                                    "\t [ 0.000000 0.000000 1.000000 0.000000 ]\n"
                                                    "\t [ 2.000000 0.500000 -1.000000 1.000000 ]\n"
                                                    "Inner\n"
                                                    "\tMatrix33\n"
                                                    "\t\t [ 1.000000 0.000000 0.000000 ]\n"
                                                    "\t\t [ 0.500000 2.000000 -1.000000 ]\n"
                                                    "\t\t [ 0.000000 0.000000 1.000000 ]\n"
                                                    "\tVector [ 1.000000 -1.000000 0.500000 ]\n"
                                                    "Text \"a \xC3\xA9\"\n"
                                                    "Flag TRUE\n"
                                                    "Precise -2.500000\n"
                                                    "Scale 1.000000\n"
                                                    "Mask -1\n"
                                                    "Level 9\n"
                                                    "Count -7\n");
}

TEST_F(TextFileArchiveTest, WritesTheExactForms)
{
    // The exact form shortens the decimals to two and adds the bit pattern as a signed integer:
    // 0.5f is 0x3f000000, or 1056964608, while -1.0f has its sign bit set and so prints as
    // -1082130432. A double gets a 64-bit pattern.
    EXPECT_THAT(WriteToText(EveryKind::MakeFilled(), FloatForm::Exact),
                AllOf(HasSubstr("\nQuaternion [ 0.00 0.50 -1.00 2.00 ] "
                                "Bits=[ 0 , 1056964608 , -1082130432 , 1073741824 ]\n"),
                      HasSubstr("\tMatrix33\n\t\t [ 1.00 0.00 0.00 ] Bits=[ 1065353216 , 0 , 0 ]\n"),
                      HasSubstr("\nPrecise -2.50 Bits=-4610560118520545280\nScale 1.00 Bits=1065353216\n")));
}

TEST_F(TextFileArchiveTest, TheReaderDecidesWhichFormOfAFloatCounts)
{
    // The two halves disagree on purpose: 1051372203 is 0x3eaaaaab, the float nearest to one
    // third, while the decimals say 0.33. The result shows which half was used.
    constexpr std::string_view oneThird = "X 0.33 Bits=1051372203\n";
    EXPECT_EQ(ReadX(oneThird, 7.0f, FloatForm::Exact), 1.0f / 3.0f);
    EXPECT_EQ(ReadX(oneThird, 7.0f, FloatForm::Plain), 0.33f);
    // An exact reader does not fall back on the decimals: without Bits the preset 7 stays.
    EXPECT_EQ(ReadX("X 0.500000\n", 7.0f, FloatForm::Exact), 7.0f);
    EXPECT_EQ(ReadX("X 0.500000\n", 7.0, FloatForm::Exact), 7.0);
    EXPECT_EQ(ReadX("X [ 1 2 3 ]\n", Vector3(), FloatForm::Exact), Vector3());
    // With one pattern for three components only x is set, to 1.0f; the 2 and 3 among the decimals
    // are ignored.
    EXPECT_EQ(ReadX("X [ 1 2 3 ] Bits=[ 1065353216 ]\n", Vector3(), FloatForm::Exact), Vector3::UnitX());
}

TEST_F(TextFileArchiveTest, ExtremeFloatsReadBack)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    EveryKind record;
    // Comparing the records themselves would not do, as NaN is unequal to itself and -0.0f equals
    // 0.0f. The binary encodings below are compared instead, which also shows a lost sign of zero.
    record.vector = {infinity, -infinity, std::numeric_limits<float>::quiet_NaN()};
    // In plain form each of these takes 39 digits before the point, so this also tries long lines.
    record.quaternion = {-maxFloat, -maxFloat, -maxFloat, -maxFloat};
    record.precise = std::numeric_limits<double>::lowest();
    record.scale = -0.0f;

    for (FloatForm floatForm : {FloatForm::Plain, FloatForm::Exact})
        EXPECT_EQ(WriteToBinary(CopyThrough(ArchiveType::Text, record, floatForm)), WriteToBinary(record));
}

TEST_F(TextFileArchiveTest, ValuesAreReadAsFarAsTheyMakeSense)
{
    // Blanks before the label and the value are skipped, a plus sign is accepted, and an integer
    // ends at the first character that cannot belong to it, here the point of 12.9.
    EXPECT_EQ(ReadX("  X \t +12.9 apples\r\n", 7), 12);
    EXPECT_EQ(ReadX("X apples\n", 7), 7);
    EXPECT_EQ(ReadX("X\n", 7.0f), 7.0f);
    EXPECT_EQ(ReadX("X 4294967295\n", 7u), 4294967295u);
    // TRUE is found anywhere in the rest of the line and wins over FALSE. The words are
    // case-sensitive, so "false" below leaves the preset.
    EXPECT_EQ(ReadX("X not FALSE but TRUE\n", false), true);
    EXPECT_EQ(ReadX("X FALSE\n", true), false);
    EXPECT_EQ(ReadX("X false\n", true), true);
    // Floats need no blank between them where a sign starts the next: ".5-2." gives 0.5 and -2.
    EXPECT_EQ(ReadX("X [1 .5-2.]\n", Vector3()), (Vector3{1.0f, 0.5f, -2.0f}));
    // A comma ends a list of floats, so only x is read and the other two stay 7. Integer groups
    // are the reverse: "[ 1 2 ]" for a Size stops after the 1 for want of a comma.
    EXPECT_EQ(ReadX("X [ 1, 2, 3 ]\n", Vector3{7.0f, 7.0f, 7.0f}), (Vector3{1.0f, 7.0f, 7.0f}));
    // Without the opening bracket no component is read.
    EXPECT_EQ(ReadX("X 1 2 3\n", Vector3()), Vector3());
    EXPECT_EQ(ReadX("X [1,2]\n", Point{7, 7}), (Point{1, 2}));
    EXPECT_EQ(ReadX("X [ 1 2 ]\n", Size{7, 7}), (Size{1, 7}));
    EXPECT_EQ(ReadX("X [ 5\n", Rectangle()), (Rectangle{5, -1, 4, -2}));
    EXPECT_EQ(ReadX("X 0\n", Color()), Color(0.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_EQ(ReadX("X red\n", Color()), Color());
}

TEST_F(TextFileArchiveTest, StringsLieBetweenQuotes)
{
    // The capacity of 6 includes the terminator, so "abcdefgh" is cut to five characters, and
    // without an error.
    const FixedString<6> preset = u"old";
    EXPECT_EQ(ReadX("X say \"a b\" \"c\"\n", preset), u"a b");
    // An unclosed string runs to the end of its line and takes the line feed with it, but not the
    // carriage return.
    EXPECT_EQ(ReadX("X \"open\r\n", preset), u"open\n");
    EXPECT_EQ(ReadX("X \"abcdefgh\"\n", preset), u"abcde");
    EXPECT_THAT(TakeErrors(), IsEmpty());

    // Unlike a number that does not parse, a string without quotes replaces the preset with an
    // empty one, and reports an error.
    EXPECT_EQ(ReadX("X bare\n", preset), u"");
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(StartsWith("\" not found wrapping data string: bare\n\nFileName: "),
                                                EndsWith("\nLine #: 1\nLine Content: X bare\n"))));

    // E9 opens a three-byte UTF-8 sequence that the quote cuts short, so U+FFFD stands in for it.
    EXPECT_EQ(ReadX("X \"caf\xE9\"\n", preset), u"caf\uFFFD");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not valid UTF-8")));
}

TEST_F(TextFileArchiveTest, AMissingLabelLeavesItsLineForTheNextRead)
{
    WriteWholeFile("gap", "TXT\nA 1\nC 3\n");
    ThreeInts record;
    const ArchiveResult result = LoadFields(u"gap", [&](Fields& fields) { record.Describe(fields); });

    EXPECT_TRUE(result);
    // The sum of the values read, 1 + 3; the missing B adds nothing.
    EXPECT_EQ(result.checkSum, 4u);
    EXPECT_EQ(record, (ThreeInts{1, -1, 3}));
    EXPECT_THAT(TakeErrors(), ElementsAre("Text FileArchive missing Label.\n\n"
                                          "File: gap\nLabel: B\nLine Number:2\nLine Contents:C 3\n\n"));
}

TEST_F(TextFileArchiveTest, TheLastLineIsExaminedAgainAtTheEnd)
{
    int first = 0;
    int second = 0;
    EXPECT_TRUE(ReadFromText("X 5\n", [&](Fields& fields) {
        fields("X", first);
        // Taking the last line does not yet show that nothing follows. Only the next read finds
        // the end, and it is then given the same line again, so second also becomes 5.
        EXPECT_FALSE(fields.GetArchive().HasInputEnded());
        fields("X", second);
        EXPECT_TRUE(fields.GetArchive().HasInputEnded());
    }));
    EXPECT_EQ(second, 5);
}

TEST_F(TextFileArchiveTest, OnlyALineThatNoReadTakesFailsTheLoad)
{
    const struct
    {
        std::string_view body;
        StringView failure;
        // Input left over is not a failure in itself: D 4 lies beyond the last field and no read
        // stumbled over it, so only this flag is set.
        bool hasUnreadInput;
    } cases[] = {
        {"A 1\n", u"", false},
        {"A 1\n\n \t\n", u"", false},
        {"A 1\nB 2\nC 3\n\n\n", u"", false},
        {"A 1\nB 2\nC 3\n\nD 4\n", u"", true},
        {"A 1\n\tBee 2\r\nC 3\n", u"reading stalled on line 3: Bee 2", true},
        {"A 1\nb 2\n", u"reading stalled on line 3: b 2", true},
        {"A 1\n\nB 2\nC 3\n", u"reading stalled on line 3, which is blank", true},
    };
    // In the stalled cases B does not match "Bee", "b" or a blank line, and C is then tried on
    // that same line, so nothing takes it. Blank lines at the end are harmless, and so is a body
    // that stops after A.
    for (const auto& expected : cases)
    {
        ThreeInts record;
        const ArchiveResult result = ReadFromText(expected.body, record);
        EXPECT_EQ(result.failure, expected.failure) << expected.body;
        EXPECT_EQ(result.hasUnreadInput, expected.hasUnreadInput) << expected.body;
        // Drops the missing-label reports that some cases raise, so that they do not pile up for
        // later checks.
        TakeErrors();
    }
}

TEST_F(TextFileArchiveTest, AMistypedLineInALongListIsBlamedRatherThanTheCount)
{
    DynamicVector<int> items;
    items.Resize(1000);
    const auto describe = [&](Fields& fields) { fields.List("Count", "Item", items); };
    std::string body = WriteToText(describe);

    body.insert(body.find("Item"), "Iten 4\n");
    EXPECT_EQ(ReadFromText(body, describe).failure, u"reading stalled on line 3: Iten 4");

    // Appends three zeros to the first line, turning 1000 into 1000000. The count is now refused
    // before the stray line, which is still there, can stall the reading.
    body.insert(body.find('\n'), "000");
    EXPECT_EQ(ReadFromText(body, describe).failure, u"'Count' is 1000000, more items than the input holds");
    TakeErrors();
}

TEST_F(TextFileArchiveTest, ALastLineWithoutAnEndIsUsedWithAWarning)
{
    EXPECT_EQ(ReadX("X 5", 0), 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Missing \\n in ")));
}

TEST_F(TextFileArchiveTest, ALineTooLongIsReportedAndItsStartStandsForIt)
{
    ThreeInts record;
    std::string overlongLine = "A 1";
    // The padding fills the 1023 characters that are read, so "B 2" falls in the dropped rest of
    // the same line. A is still read, B is reported missing, and the load succeeds with one
    // misread.
    overlongLine.resize(1023, ' ');
    const ArchiveResult result = ReadFromText(overlongLine + "B 2\nC 3\n", record);

    EXPECT_TRUE(result);
    EXPECT_EQ(result.misreadCount, 1);
    EXPECT_EQ(result.firstMisread, u"line 2, which is too long");
    EXPECT_EQ(record, (ThreeInts{1, -1, 3}));
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("Text FileArchive line is too long: only its first 1023 "
                                                     "characters are read.\n\nFile: "),
                                          HasSubstr("Label: B\nLine Number:2\nLine Contents:C 3\n")));

    // The limit includes the line end: 1022 characters and a line feed fit exactly, and B is read
    // again.
    overlongLine.resize(1022);
    EXPECT_TRUE(ReadFromText(overlongLine + "\nB 2\nC 3\n", record));
    EXPECT_EQ(record, (ThreeInts{1, 2, 3}));
}

TEST_F(TextFileArchiveTest, TheLongestLineIsCountedInUnitsAndReadsBack)
{
    // With a tab, the label, a space, two quotes and the line end, this makes 1023.
    DynamicString longest = std::u16string(1017, u'€');
    DynamicString copy;
    // The returned function refers to the caller's string, so it sees later changes and must not
    // outlive it. The bound of 2000 is well above both lengths tried, which leaves the line as the
    // only limit.
    const auto describe = [](DynamicString& text) {
        return [&](Fields& fields) { fields.Nested("Block", [&] { fields.String("X", text, 2000); }); };
    };
    CopyThrough(ArchiveType::Text, describe(longest), describe(copy));
    EXPECT_EQ(copy, longest);

    // One unit more makes 1024. The euro sign takes three bytes in UTF-8, so a limit counted in
    // bytes would have refused the shorter string as well.
    longest.Append(u'a');
    EXPECT_EQ(SaveFields(u"long", ArchiveType::Text, describe(longest)).failure,
              u"text cannot hold the string of 'X', which is too long for a line");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too long")));
}

TEST_F(TextFileArchiveTest, AStringThatWouldNotReadBackFailsTheSave)
{
    // A quote would end the string early, and the line after the break would pass for the Flag
    // field that follows Text.
    const std::pair<StringView, std::string_view> cases[] = {
        {u"say \"no\"", "has a double quote"},
        {u"one\nFlag TRUE", "has a line break"},
        {u"one\r", "has a line break"},
        {u"half \xD83D", "has an unpaired surrogate"},
    };
    for (const auto& [text, fault] : cases)
    {
        EveryKind record;
        record.text = text;
        EXPECT_THAT(ToUtf8(SaveRecord(u"refused", ArchiveType::Text, record).failure), EndsWith(std::string(fault)));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(std::string(fault))));
        // A refused save leaves no file behind.
        EXPECT_FALSE(std::filesystem::exists("refused"));
        // The limits belong to the text form alone: the binary form carries the same strings
        // unchanged.
        EXPECT_EQ(CopyThrough(ArchiveType::Binary, record), record);
    }
}

TEST_F(TextFileArchiveTest, AValueThatDoesNotParseAddsItsOldValueToTheCheckSum)
{
    float value = 1.0f;
    // The sum is taken over what the field holds after the read, here the bits of the untouched
    // 1.0f.
    EXPECT_EQ(ReadFromText("X ?\n", [&](Fields& fields) { fields("X", value); }).checkSum, bitsOfOne);
}

} // namespace
} // namespace Velk
