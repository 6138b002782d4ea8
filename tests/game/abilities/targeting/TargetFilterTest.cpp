/*
 * Covers the storage of target filters: the mark set by reading, the limits on the three lists,
 * and the string id belonging to each constraint. The list test builds its input and its expected
 * output with the same helper, so the two differ only in their counts.
 */
#include "engine/foundation/text/StringUtilities.h"
#include "game/abilities/targeting/records/TargetFilter.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

using TargetFilterTest = EngineTest;

std::string RepeatedList(const std::string& countLabel, int count, const std::string& line)
{
    std::string text = countLabel + " " + std::to_string(count) + "\n";
    for (int i = 0; i < count; ++i)
        text += line;
    return text;
}

TEST_F(TargetFilterTest, OnlyReadingMarksItAsGiven)
{
    // The mark appears on the copy that was read, while writing leaves the source as it was.
    const TargetFilter filter;
    EXPECT_TRUE(CopyThrough(ArchiveType::Binary, filter).isRead);
    EXPECT_FALSE(filter.isRead);
}

TEST_F(TargetFilterTest, SurplusEntriesAreReportedAndDroppedInStep)
{
    const auto filterText = [](int ownerships, int objects, int constraints) {
        return RepeatedList("numOwnerships", ownerships, "ownership \"Enemy\"\n") +
               RepeatedList("numObjects", objects, "object \"Star\"\n") +
               RepeatedList("numConstraints", constraints, "constraint \"IsPsi\"\n");
    };

    TargetFilter filter;
    // The surplus lines must still be consumed, or the reader would meet a leftover ownership line
    // where numObjects is due.
    ReadFromText(filterText(6, 9, 28), filter);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("numOwnerships exceeds the maximum allowed. 6 requested but only 5"),
                            HasSubstr("numObjects exceeds the maximum allowed. 9 requested but only 7"),
                            HasSubstr("numConstraints exceeds the maximum allowed. 28 requested but only 27")));
    EXPECT_EQ(WriteToText(filter), filterText(5, 7, 27));
}

TEST_F(TargetFilterTest, AConstraintsStringIdIsItsNameInCapitalsWithTwoExceptions)
{
    for (TargetConstraintType type : EnumValues<TargetConstraintType>())
    {
        // By this rule IsPsi gives IDS_TARGETCONSTRAINT_ISPSI. The two ids below depart from it
        // and must match character for character.
        DynamicString expected = StringToUpperCopy(Format("IDS_TargetConstraint_%s", EnumName(type)));
        if (type == TargetConstraintType::HasAntiMatterPool)
            expected = u"IDS_TARGETCONSTRAINT_HASANTMATTERPOOL";
        if (type == TargetConstraintType::HasAntiMatterShortage)
            expected = u"IDS_TARGETCONSTRAINT_ANTIMATTERSHORTAGE";
        EXPECT_EQ(expected, GetTargetConstraintStringId(type));
    }
    EXPECT_TRUE(GetTargetConstraintStringId(TargetConstraintType::Invalid).empty());
}

} // namespace
} // namespace Velk
