/*
 * Checks how one Describe function reads, writes and sums a record. Describe lists the values in a
 * fixed order, and the Fields it is handed decide whether that pass reads, writes or adds up a
 * checksum. Text finds a value by its label, so a missing one can be reported and passed over;
 * binary holds no labels, so order and counts alone keep a reader in step. Errors gather until
 * TakeErrors hands them over, so each check sees only those raised since the last one.
 */
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/errors/HeldReports.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/Utf.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <array>
#include <bit>
#include <limits>
#include <string>

namespace Velk
{
namespace
{

using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

using FieldsTest = EngineTest;

// Invalid lies outside the names below and is what an unknown name is read as. Count stands last,
// so that it equals the number of coolants, here 2.
enum class Coolant
{
    Invalid = -1,
    Water,
    Sodium,
    Count
};

// The names stand in the order of the values from 0, so a coolant added before Count needs its
// name at the same place here.
constexpr EnumNames<Coolant> NamesOf(Coolant)
{
    return {"WATER", "SODIUM"};
}

struct Vent
{
    void Describe(Fields& fields)
    {
        fields("heat", heat);
        // Writing and summing leave the address alone, so a vent that was never read keeps null.
        if (fields.IsReading())
            addressWhenRead = this;
    }

    // No test writes -1 as a heat, so finding it after a read means that the value was not read.
    int heat = -1;
    const Vent* addressWhenRead = nullptr;
};

/// A list, and a value behind it that shows whether the reader stayed in step.
template<class Container>
struct ListAndEnd
{
    void Describe(Fields& fields)
    {
        fields.List("count", "item", items);
        fields("end", end);
    }

    Container items;
    int end = 0;
};

using Numbers = ListAndEnd<DynamicVector<int>>;

/// A definition's values that the game builds by and counts with.
struct Construction
{
    void Describe(Fields& fields)
    {
        // The bound leaves out 0 itself, and infinity and NaN fail it too.
        fields("BuildTime", buildTime, positive);
        // Both ends are allowed: 0 and 500 pass, while -1 and 501 are reported.
        fields("slotCount", slotCount, NotNegativeUpTo(500));
    }

    float buildTime = 0.0f;
    int slotCount = 0;
};

// A value beyond its bounds is reported with the place of its line, and kept as it was read, so that a converted file
// says what its source said.
TEST_F(FieldsTest, ABoundedNumberBeyondItsBoundsIsReportedWhereItStandsAndKeptAsRead)
{
    struct Case
    {
        const char* body;
        const char* report; ///< None for a value within the bounds.
        const char* written;
    };
    const Case cases[] = {
        {"BuildTime 12.5\nslotCount 500\n", nullptr, "BuildTime 12.500000\nslotCount 500\n"},
        {"BuildTime 0\nslotCount 3\n",
         "line 2, label 'BuildTime': BuildTime is 0, which the game cannot take; it must "
         "be above 0.",
         "BuildTime 0.000000\nslotCount 3\n"},
        {"BuildTime -2\nslotCount 3\n", "BuildTime is -2, which", "BuildTime -2.000000\nslotCount 3\n"},
        {"BuildTime nan\nslotCount 3\n", "BuildTime is nan, which", "BuildTime nan\nslotCount 3\n"},
        {"BuildTime inf\nslotCount 3\n", "BuildTime is inf, which", "BuildTime inf\nslotCount 3\n"},
        {"BuildTime abc\nslotCount 3\n",
         "line 2, label 'BuildTime': BuildTime is not written as a number that it can hold; it must be above 0.",
         "BuildTime 0.000000\nslotCount 3\n"},
        {"BuildTime 1\nslotCount 501\n",
         "line 3, label 'slotCount': slotCount is 501, which the game cannot take; it "
         "must be from 0 to 500.",
         "BuildTime 1.000000\nslotCount 501\n"},
        {"BuildTime 1\nslotCount 1e30\n", "slotCount is not written as a number", "BuildTime 1.000000\nslotCount 1\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.body);
        Construction read;
        DynamicString report;
        {
            // The held reports last only to the end of this block, so the first one is copied into
            // a string outside it.
            const HeldReports reports;
            ReadFromText(test.body, read);
            EXPECT_EQ(reports.GetCount(), test.report ? 1 : 0);
            report = reports.GetFirstWithSource();
        }
        // Any text contains the empty string, so for a row without a report it is the count above
        // that does the checking.
        EXPECT_THAT(ToUtf8(report), HasSubstr(test.report ? test.report : ""));
        EXPECT_EQ(WriteToText(read), test.written);
    }

    // The binary encoding holds what no text can misspell, and the same bounds.
    Construction endless{.buildTime = std::numeric_limits<float>::infinity(), .slotCount = -1};
    // The record is both source and target. Over the write and the read together each value is
    // reported once.
    CopyThrough(ArchiveType::Binary, endless, endless);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("BuildTime is inf"), HasSubstr("slotCount is -1")));
}

TEST_F(FieldsTest, AListIsACountAndItsItemsAndReplacesTheContents)
{
    using Names = ListAndEnd<DynamicVector<FixedString<256>>>;
    const Names names = {{u"a", u"b"}, 9};
    EXPECT_EQ(WriteToText(names), "count 2\nitem \"a\"\nitem \"b\"\nend 9\n");

    for (ArchiveType type : bothArchiveTypes)
    {
        // The copy starts with three items and must end with two, so a list that appended or
        // overwrote only the front would fail.
        Names copy = {{u"x", u"y", u"z"}};
        CopyThrough(type, names, copy);
        EXPECT_EQ(copy.items, names.items);
    }
}

TEST_F(FieldsTest, AMissingOrNegativeCountIsZero)
{
    // In the last body the search for count must not use up the line of end, or the 9 would be
    // lost.
    for (std::string_view body : {"count -3\nend 9\n", "count many\nend 9\n", "end 9\n"})
    {
        Numbers numbers = {{1, 2}};
        EXPECT_TRUE(ReadFromText(body, numbers));
        EXPECT_TRUE(numbers.items.IsEmpty());
        EXPECT_EQ(numbers.end, 9);
    }
    // Only the body without the label leaves an error. A count of -3 or a word in its place is
    // taken as zero without one.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Label: count")));
}

TEST_F(FieldsTest, SurplusItemsAreReportedReadAndDropped)
{
    for (ArchiveType type : bothArchiveTypes)
    {
        ListAndEnd<FixedVector<int, 2>> kept;
        // The items 3 and 4 have no place in the list but must still be read: in binary, where no
        // label helps, end would otherwise become 3.
        CopyThrough(type, Numbers{{1, 2, 3, 4}, 9}, kept);
        EXPECT_THAT(kept.items, ElementsAre(1, 2));
        EXPECT_EQ(kept.end, 9);
        EXPECT_THAT(TakeErrors(), ElementsAre("count exceeds the maximum allowed. 4 requested but only 2 allowed. "
                                              "If a larger number is needed bug a programmer!\n"));
    }
}

TEST_F(FieldsTest, AGamesStateThatCountsMoreItemsThanItsListKeepsIsRefusedAtTheCount)
{
    for (ArchiveType type : bothArchiveTypes)
    {
        const std::string body = WriteToBody(type, Numbers{{1, 2, 3, 4}, 9});
        ListAndEnd<FixedVector<int, 2>> kept;
        // Requiring finite numbers marks the archive as strict, and the surplus that the previous
        // test drops with a report now fails the read. It has to be set before Describe reaches
        // the count.
        const auto readState = [&](Fields& fields) {
            fields.GetArchive().SetFiniteNumbersRequired(true);
            kept.Describe(fields);
        };
        EXPECT_EQ(ReadFromBody(type, body, readState).failure,
                  u"'count' is 4, more items than the game keeps in that list");
        // Refusal comes before the first item, so not even the two that would fit are kept.
        EXPECT_TRUE(kept.items.IsEmpty());
        EXPECT_THAT(TakeErrors(), Contains(HasSubstr("'count' is 4, more items than the game keeps in that list")));
    }
}

TEST_F(FieldsTest, AnArrayIsWrittenWholeAndKeepsWhatIsNotRead)
{
    std::array numbers = {7, 8};
    // An array has a fixed size: its count is written as 2 whatever was read, and reading changes
    // only the items that the input lists.
    const auto describe = [&](Fields& fields) { fields.Array("count", "item", numbers); };

    EXPECT_TRUE(ReadFromText("count 1\nitem 1\n", describe));
    EXPECT_EQ(WriteToText(describe), "count 2\nitem 1\nitem 8\n");

    // The third item is read and dropped, and the two that fit are kept.
    EXPECT_TRUE(ReadFromText("count 3\nitem 4\nitem 5\nitem 6\n", describe));
    EXPECT_THAT(numbers, ElementsAre(4, 5));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("3 requested but only 2 allowed")));
}

TEST_F(FieldsTest, ACountThatTheInputCannotHoldAllocatesNothing)
{
    for (ArchiveType type : bothArchiveTypes)
    {
        // The count is written straight to the archive, since no real list could be made this
        // long. A single int follows it.
        const std::string body = WriteToBody(type, [](Fields& fields) {
            fields.GetArchive().WriteInt("count", maxInt);
            fields.GetArchive().WriteInt("end", 9);
        });

        Numbers numbers;
        EXPECT_EQ(ReadFromBody(type, body, numbers).failure, u"'count' is 2147483647, more items than the input holds");
        // A capacity of 0 shows that the count was refused before room was reserved for it.
        EXPECT_EQ(numbers.items.GetCapacity(), 0);
        EXPECT_THAT(TakeErrors(), SizeIs(1));
    }
}

TEST_F(FieldsTest, ACountOfHugeItemsIsWeighedByTheirSize)
{
    ListAndEnd<DynamicVector<FixedString<100000>>> texts;
    // After the 4 bytes of the count, 400 are left, or 4 for each of the 100 items claimed. A
    // check that asked for only a few bytes an item would pass this and reserve 100 strings of
    // 100000 characters.
    std::string body(404, '\0');
    body[0] = 100; // The count of a little-endian int, then room for far fewer items.
    EXPECT_FALSE(ReadFromBinary(body, texts));
    EXPECT_EQ(texts.items.GetCapacity(), 0);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("more items than the input holds")));
}

TEST_F(FieldsTest, InputThatEndsInsideListsIsReportedOnce)
{
    DynamicVector<DynamicVector<int>> rows;
    const auto describe = [&](Fields& fields) {
        // The outer list has no item label of its own; the function describes each row as a list
        // inside it.
        fields.List("rows", rows, [&](DynamicVector<int>& row) { fields.List("count", "item", row); });
    };
    const std::string report = "Failed to read a list: 'count' is 4, but the input ends inside the list.\n";

    // Both the inner and the outer list are cut short here, yet only the inner one, where the
    // input ran out, is reported.
    EXPECT_EQ(ReadFromText("rows 3\ncount 4\nitem 1\n", describe).failure,
              u"'count' is 4, but the input ends inside the list");
    EXPECT_THAT(TakeErrors(), ElementsAre(report));

    // Blank lines after the item let the search for the next label go on a little, so a missing
    // label is reported before the end of the input is.
    EXPECT_FALSE(ReadFromText("rows 3\ncount 4\nitem 1\n\n\n", describe));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing Label"), report));

    // The s suffix keeps the zero bytes, where a plain literal would end at the first. The bytes
    // are 3 rows, a count of 4 and one item, and then nothing.
    EXPECT_FALSE(ReadFromBinary("\3\0\0\0\4\0\0\0\1\0\0\0"s, describe));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Failed to Read File"), report));
}

TEST_F(FieldsTest, AFewAbsentItemsAreDefaultsButManyFailTheLoad)
{
    Numbers numbers;
    // The two absent items become 0, each with its own error, and the line of end is still there
    // to be read after them.
    EXPECT_TRUE(ReadFromText("count 3\nitem 5\nend 9\n", numbers));
    EXPECT_THAT(numbers.items, ElementsAre(5, 0, 0));
    EXPECT_EQ(numbers.end, 9);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Label: item"), HasSubstr("Label: item")));

    // The 5000 newlines make the input long enough for the count to be believed. Fewer than 300
    // errors show that the read gave up long before it had tried every item.
    EXPECT_FALSE(ReadFromText("count 5000\nend 9\n" + std::string(5000, '\n'), numbers));
    EXPECT_LT(TakeErrors().size(), 300u);
}

TEST_F(FieldsTest, ItemsAreReadWhereTheyStay)
{
    ListAndEnd<DynamicVector<Vent>> vents;
    // With 100 items, a list that grew while it was being read would have to move the earlier
    // ones.
    vents.items.Resize(100);
    ListAndEnd<DynamicVector<Vent>> copy;
    CopyThrough(ArchiveType::Binary, vents, copy);

    ASSERT_EQ(copy.items.GetCount(), 100);
    // Each vent noted its address while it was read. A vent read into a temporary, or moved
    // afterwards, would still hold the old one.
    for (const Vent& vent : copy.items)
        EXPECT_EQ(vent.addressWhenRead, &vent);
}

// Reads twice into a list that already holds three vents, first a shorter list and then a longer
// one. It is a template so that fixed and growing storage are held to the same rules.
template<class Container>
void ExpectReadInPlace()
{
    ListAndEnd<Container> vents;
    for (int heat : {5, 6, 7})
        vents.items.EmplaceBack().heat = heat;
    // Kept to show below that the first vent is updated where it lies and not built anew
    // elsewhere.
    const Vent* first = &vents.items[0];
    const auto readInPlace = [&vents](Fields& fields) {
        // The flag belongs to the archive, which is first within reach when the read calls this
        // function, so it is set ahead of Describe.
        fields.GetArchive().SetReadingInPlace(true);
        vents.Describe(fields);
    };

    // The second item lacks its heat, and keeps the one it had; the third is no longer listed.
    ReadFromText("count 2\nitem\n\theat 1\nitem\nend 9\n", readInPlace);
    ASSERT_EQ(vents.items.GetCount(), 2);
    EXPECT_EQ(vents.items[0].heat, 1);
    EXPECT_EQ(vents.items[1].heat, 6);
    EXPECT_EQ(&vents.items[0], first);
    EXPECT_EQ(vents.end, 9);

    // A new item starts from its defaults.
    ReadFromText("count 3\nitem\nitem\nitem\nend 9\n", readInPlace);
    ASSERT_EQ(vents.items.GetCount(), 3);
    EXPECT_EQ(vents.items[0].heat, 1);
    // The third vent once held 7 and was dropped by the shorter list. Getting -1 shows that it was
    // built afresh and that nothing of the old one came back.
    EXPECT_EQ(vents.items[2].heat, -1);
}

TEST_F(FieldsTest, ReadingInPlaceKeepsWhatItemsHeldForLabelsThatTheInputLacks)
{
    ExpectReadInPlace<FixedVector<Vent, 4>>();
    ExpectReadInPlace<DynamicVector<Vent>>();
    // Keeping the old value does not silence the report of the missing label.
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("Label: heat")));
}

TEST_F(FieldsTest, ANestedRecordWhoseLabelIsMissingIsSkipped)
{
    Vent vent;
    int heat = 0;
    // Vent has a heat too. If it were described although its own label is missing, it would take
    // the 4 meant for the outer heat.
    EXPECT_TRUE(ReadFromText("heat 4\n", [&](Fields& fields) {
        fields("vent", vent);
        fields("heat", heat);
    }));
    EXPECT_EQ(vent.heat, -1);
    EXPECT_EQ(heat, 4);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Label: vent")));
}

TEST_F(FieldsTest, EnumerationsAreStoredByExactName)
{
    Coolant coolant = Coolant::Water;
    const auto describe = [&](Fields& fields) { fields("coolant", coolant); };

    // Invalid is stored under its own name although NamesOf does not list it, so a record that
    // holds no coolant survives being written and read.
    for (std::string_view line : {"coolant \"Invalid\"\n", "coolant \"SODIUM\"\n"})
    {
        EXPECT_TRUE(ReadFromText(line, describe));
        EXPECT_EQ(WriteToText(describe), line);
    }
    EXPECT_EQ(coolant, Coolant::Sodium);

    // Case matters: Water is not WATER, and the Sodium held before is replaced by Invalid, not
    // kept.
    EXPECT_TRUE(ReadFromText("coolant \"Water\"\n", describe));
    EXPECT_EQ(coolant, Coolant::Invalid);
    EXPECT_THAT(TakeErrors(), ElementsAre("Failed to convert 'Water' to an enum value.\n"));
}

TEST_F(FieldsTest, AnEnumerationByNumberKeepsAnyNumber)
{
    Coolant coolant = Coolant::Sodium;
    const auto describe = [&](Fields& fields) { fields.Number("coolant", coolant); };

    EXPECT_EQ(WriteToText(describe), "coolant 1\n");
    // No coolant has the number 12. By number nothing is looked up, so it passes through
    // unchanged.
    EXPECT_TRUE(ReadFromText("coolant 12\n", describe));
    EXPECT_EQ(int(coolant), 12);
}

TEST_F(FieldsTest, AnglesAreStoredInDegrees)
{
    float arc = halfPi;
    DegreesRead read;
    const auto describe = [&](Fields& fields) { fields.Degrees("arc", arc, read); };

    EXPECT_EQ(WriteToText(describe), "arc 90.000000\n");
    // Writing converts a copy; the angle held stays in radians.
    EXPECT_EQ(arc, halfPi);
    EXPECT_TRUE(ReadFromText("arc -180\n", describe));
    EXPECT_EQ(arc, -pi);
}

TEST_F(FieldsTest, AnAngleIsWrittenWithTheDegreesThatItWasReadWith)
{
    float turn = 0.0f;
    DegreesRead read;
    const auto describe = [&](Fields& fields) { fields.Degrees("turn", turn, read, lowDegreesPerRadian); };

    // Radians give back 63.421867 with this factor and 63.421871 with the other, and every conversion would drift on.
    const float degrees = 63.421875f;
    // These are the bytes of the float as it lies in memory, which the binary form must match
    // exactly.
    const std::string bytes(reinterpret_cast<const char*>(&degrees), sizeof(degrees));
    // Each round goes from text to binary and back to text, so a loss in either direction would
    // show by the third.
    for (int conversion = 0; conversion < 3; ++conversion)
    {
        EXPECT_TRUE(ReadFromText("turn 63.421875\n", describe));
        EXPECT_EQ(WriteToBinary(describe), bytes);
        EXPECT_TRUE(ReadFromBinary(bytes, describe));
        EXPECT_EQ(WriteToText(describe), "turn 63.421875\n");
    }

    // An angle set by code no longer belongs to the degrees that were read, so it is converted
    // anew: 1 radian gives 57.295776.
    turn = 1.0f;
    EXPECT_EQ(WriteToText(describe), "turn 57.295776\n");
    EXPECT_TRUE(ReadFromText("turn 90\n", describe));
    // Turning the sign after a read must still give the degrees that were read, with the sign
    // turned.
    turn = -turn;
    EXPECT_EQ(WriteToText(describe), "turn -90.000000\n");
}

TEST_F(FieldsTest, ALabelIsItsFormatWithTheArgumentsPutIn)
{
    EXPECT_EQ(Label(FormattedLabel("ability:%d", 12)), "ability:12");
    EXPECT_EQ(Label(FormattedLabel("%d", -7)), "-7");
    EXPECT_EQ(Label(FormattedLabel("Damage:%s", std::string_view("KINETIC"))), "Damage:KINETIC");
    EXPECT_EQ(Label(FormattedLabel("%s", std::string_view(""))), "");
    EXPECT_EQ(Label(FormattedLabel("row%dEnd", 3)), "row3End");
    // A doubled percent sign stands for one and takes no argument, so the 7 goes to the %d after
    // it.
    EXPECT_EQ(Label(FormattedLabel("a%%b%d", 7)), "a%b7");
    EXPECT_EQ(Label(FormattedLabel("slot%3d", 5)), "slot  5");
    EXPECT_EQ(Label(FormattedLabel("%s:%d", std::string_view("x"), 2)), "x:2");
    EXPECT_EQ(Label(FormattedLabel("none")), "none");
    const std::string longName(200, 'n');
    EXPECT_EQ(Label(FormattedLabel("%s", std::string_view(longName))).size(), 128u) << "cut at the longest label";
}

TEST_F(FieldsTest, IndexesAndKeysBecomeLabels)
{
    std::array<Vent, 2> vents;
    EnumArray<Coolant, int> stocks = {};
    const auto describe = [&](Fields& fields) {
        fields.Indexed("vent:%d", vents);
        fields.Keyed("stock:%s", stocks);
    };
    // Indexed fills in the position and Keyed the name of the enumerator, so renaming a coolant
    // also changes the labels of saved text.
    constexpr std::string_view body = "vent:0\n\theat 1\nvent:1\n\theat 2\nstock:WATER 3\nstock:SODIUM 4\n";

    EXPECT_TRUE(ReadFromText(body, describe));
    EXPECT_EQ(vents[1].heat, 2);
    EXPECT_EQ(stocks[Coolant::Sodium], 4);
    EXPECT_EQ(WriteToText(describe), body);

    // The binary encoding writes no label, and reads back what it wrote.
    const std::string bytes = WriteToBinary(describe);
    // Both are cleared first, so the values checked below can only have come from the bytes.
    vents = {};
    stocks = {};
    EXPECT_TRUE(ReadFromBinary(bytes, describe));
    EXPECT_EQ(vents[1].heat, 2);
    EXPECT_EQ(stocks[Coolant::Sodium], 4);

    // Summing runs the same describe function as reading and writing, with an archive that only
    // adds up.
    CheckSumArchive sums;
    Fields summing = Fields::Summing(sums);
    describe(summing);
    EXPECT_EQ(sums.GetSum(), 1u + 2u + 3u + 4u) << "every item is summed, under a label or not";
}

struct Core : Record
{
    void Describe(Fields& fields) override { fields("heat", heat); }

    int heat = 0;
};

// Unlike Core, a Grade is handed its label and stores its single value right under it, with no
// nested record around it.
struct Grade : SingleLineRecord
{
    void Describe(Label label, Fields& fields) override { fields(label, level); }

    int level = 0;
};

/// Rows of numbers, a name, records of both kinds and a text, each of which the binary encoding may take at once.
struct Plant
{
    // The order of these calls is the layout of the binary form. Moving, adding or removing one
    // changes the bytes that the test below spells out.
    void Describe(Fields& fields)
    {
        fields.Keyed("flow:%s", flows);
        fields.Indexed("rod:%d", rods);
        fields.List("spareCount", "spare", spares);
        fields.List("drainedCount", "drained", drained);
        fields.Array("marginCount", "margin", margins);
        fields("coolant", coolant);
        fields("core", core);
        fields("grade", grade);
        // Nested groups values under a label without a type of their own.
        fields.Nested("inner", [&] { fields("isOn", isOn); });
        fields.String("name", name, 8);
    }

    EnumArray<Coolant, float> flows = {};
    std::array<int, 3> rods = {};
    DynamicVector<int> spares;
    DynamicVector<int> drained;
    std::array<float, 2> margins = {};
    Coolant coolant = Coolant::Invalid;
    Core core;
    Grade grade;
    bool isOn = false;
    DynamicString name;
};

TEST_F(FieldsTest, TheBinaryEncodingHoldsRowsNamesAndRecordsAsTheirValuesOneByOne)
{
    Plant plant;
    plant.flows[Coolant::Water] = 1.0f;
    plant.flows[Coolant::Sodium] = -1.0f;
    plant.rods = {1, 2, -3};
    plant.spares = {4, 5};
    plant.margins = {0.5f, 2.0f};
    plant.coolant = Coolant::Sodium;
    plant.core.heat = 6;
    plant.grade.level = 7;
    plant.isOn = true;
    plant.name = u"Hi";

    // The rows given by key and by index have a fixed size, so no count is written before them.
    std::string expected = "\0\0\x80\x3F\0\0\x80\xBF"s;
    expected += "\x01\0\0\0\x02\0\0\0\xFD\xFF\xFF\xFF"s;
    expected += "\x02\0\0\0\x04\0\0\0\x05\0\0\0"s;
    // An empty list is still a count of 0; without it the reader would take the next count for its
    // own.
    expected += "\0\0\0\0"s;
    expected += "\x02\0\0\0\0\0\0\x3F\0\0\0\x40"s;
    // The enumeration is stored by name even here. The length counts characters and not bytes:
    // SODIUM is 6 and takes 12 bytes.
    expected += "\x06\0\0\0S\0O\0D\0I\0U\0M\0"s;
    expected += "\x06\0\0\0\x07\0\0\0\x01"s;
    expected += "\x02\0\0\0H\0i\0"s;
    EXPECT_EQ(WriteToBinary(plant), expected);

    Plant copy;
    // Reading starts from the bytes spelled out above, so a mistake shared by writer and reader
    // cannot cancel itself out.
    EXPECT_TRUE(ReadFromBinary(expected, copy));
    EXPECT_EQ(copy.flows, plant.flows);
    EXPECT_EQ(copy.rods, plant.rods);
    EXPECT_EQ(copy.spares, plant.spares);
    EXPECT_TRUE(copy.drained.IsEmpty());
    EXPECT_EQ(copy.margins, plant.margins);
    EXPECT_EQ(copy.coolant, Coolant::Sodium);
    EXPECT_EQ(copy.core.heat, 6);
    EXPECT_EQ(copy.grade.level, 7);
    EXPECT_TRUE(copy.isOn);
    EXPECT_EQ(copy.name, u"Hi");
}

} // namespace
} // namespace Velk

namespace Velk
{
namespace
{

/// Every kind of value, a nested record, a list, and the marks where the sum and the saved values part.
struct Reactor
{
    void Describe(Fields& fields)
    {
        fields("coolant", coolant);
        fields("temperature", temperature);
        fields("rods", rods);
        fields("isCritical", isCritical);
        fields("direction", direction);
        fields.Degrees("tilt", tilt, tiltRead);
        fields("vent", vent);
        fields.List("numVents", "vent", vents);
        // The label is saved but left out of the sum, so changing it does not change the checksum.
        fields.Unsummed("label", label);
        // The reverse of the line above: both arguments enter the sum, 7 + 7 = 14, and neither is
        // saved.
        fields.SumOnly(rods, rods);
    }

    Coolant coolant = Coolant::Sodium;
    float temperature = -2.0f;
    int rods = 7;
    bool isCritical = true;
    Vector3 direction = {1.0f, 0.0f, 0.5f};
    float tilt = 1.0f;
    DegreesRead tiltRead;
    Vent vent{40};
    DynamicVector<Vent> vents = {Vent{2}, Vent{3}};
    FixedString<8> label{u"core"};
};

TEST_F(FieldsTest, SumsEachValueByItsRuleAndNoLabelOrCount)
{
    Reactor reactor;
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    reactor.Describe(fields);

    // Floats enter the sum as their bit patterns. The unsigned arithmetic wraps at 2^32, so twice
    // 0xC0000000 leaves 0x80000000.
    const std::uint32_t expected = 1u                               // the enumeration by its number
                                   + 2u * 0xC0000000u               // a negative float counts twice
                                   + 7u + 1u                        // the int and the bool
                                   + 0x3F800000u + 3u * 0x3F000000u // x + 2y + 3z
                                   + 0x3F800000u                    // the angle in radians, as held
                                   + 40u + 2u + 3u                  // the nested record and the items
                                   + 14u;                           // summed and not saved
    EXPECT_EQ(sums.GetSum(), expected);
    EXPECT_TRUE(fields.IsSumming());
    // Summing counts as writing, so a part of Describe that is meant for reading only, as in Vent,
    // is passed over.
    EXPECT_TRUE(fields.IsWriting());

    EXPECT_EQ(WriteToText(reactor).find("numVents 2\n") != std::string::npos, true) << "the count is still saved";
    EXPECT_NE(WriteToText(reactor).find("label \"core\""), std::string::npos) << "unsummed, but saved";
}

TEST_F(FieldsTest, NegativeZeroAndNotANumberCountOnce)
{
    // Negative zero is not below zero, so it is not doubled; doubling its pattern would wrap to 0.
    // Comparisons with NaN are false, so it counts once too.
    EXPECT_EQ(CalculateCheckSumOfFloat(-0.0f), 0x80000000u);
    EXPECT_EQ(CalculateCheckSumOfFloat(-std::numeric_limits<float>::quiet_NaN()),
              std::bit_cast<std::uint32_t>(-std::numeric_limits<float>::quiet_NaN()));
    // Twice 0xBF800000, the pattern of -1, wraps to 0x7F000000, which is 2130706432.
    EXPECT_EQ(CalculateCheckSumOfVector3({-1.0f, 0.0f, 0.0f}), 2130706432u);
    // A string is the sum of its characters: 97 + 98 + 99.
    EXPECT_EQ(CalculateCheckSumOfString(u"abc"), 294u);
}

} // namespace
} // namespace Velk
