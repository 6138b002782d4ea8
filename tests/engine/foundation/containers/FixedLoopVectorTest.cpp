/*
 * Tests a ring that holds at most three values: how it drops old ones, how it is stored, and what
 * it makes of stored numbers that cannot be right. GetValues reads it by index, where 0 is the
 * oldest.
 */
#include "engine/foundation/containers/FixedLoopVector.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using FixedLoopVectorTest = EngineTest;
using Ring = FixedLoopVector<int, 3>;

std::vector<int> GetValues(const Ring& ring)
{
    std::vector<int> values;
    for (int i = 0; i < ring.GetCount(); ++i)
        values.push_back(ring[i]);
    return values;
}

TEST_F(FixedLoopVectorTest, DropsTheOldestWhenFull)
{
    Ring ring;
    // Push tells whether it had to drop a value, which first happens with the fourth.
    for (int value = 1; value <= 9; ++value)
        EXPECT_EQ(ring.Push(value), value > 3);
    EXPECT_THAT(GetValues(ring), ElementsAre(7, 8, 9));
}

TEST_F(FixedLoopVectorTest, IsStoredFromTheOldestRoundTheEnd)
{
    // A beginning of 3 fits, since the results show four slots for three values: 4 lies in slot 3
    // and 5 in slot 0. Pushing 6 fills the ring, and 7 drops the 4 and moves the beginning round
    // to 0.
    const std::string text = "beginIndex 3\ncurrentSize 2\nmaxSize 3\nvalue 4\nvalue 5\n";
    Ring ring;
    ASSERT_TRUE(ReadFromText(text, ring));
    EXPECT_THAT(GetValues(ring), ElementsAre(4, 5));
    EXPECT_EQ(WriteToText(ring), text);

    ring.Push(6);
    ring.Push(7);
    EXPECT_EQ(WriteToText(ring), "beginIndex 0\ncurrentSize 3\nmaxSize 3\nvalue 5\nvalue 6\nvalue 7\n");
}

TEST_F(FixedLoopVectorTest, KeepsItsValuesAndStaysInStepWhenTheStoredRingIsImpossible)
{
    for (const std::string numbers : {
             "beginIndex -1\ncurrentSize 2\nmaxSize 3\n",
             "beginIndex 4\ncurrentSize 2\nmaxSize 3\n",
             "beginIndex 0\ncurrentSize 2\nmaxSize 1\n",
             "beginIndex 0\ncurrentSize 2\nmaxSize -1\n",
             "beginIndex 9\ncurrentSize 2\nmaxSize 2147483647\n",
         })
    {
        SCOPED_TRACE(numbers);
        Ring ring;
        // The values that follow are still read to their end, so whatever comes next in an archive
        // would be found in its place.
        EXPECT_FALSE(ReadFromText(numbers + "value 4\nvalue 5\n", ring).hasUnreadInput);
        EXPECT_THAT(GetValues(ring), ElementsAre(4, 5));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("A ring of 3 values cannot have")));
    }
}

TEST_F(FixedLoopVectorTest, DropsValuesBeyondItsCapacity)
{
    Ring ring;
    const char* text = "beginIndex 0\ncurrentSize 4\nmaxSize 4\nvalue 1\nvalue 2\nvalue 3\nvalue 4\n";
    EXPECT_FALSE(ReadFromText(text, ring).hasUnreadInput);
    // Unlike Push, reading keeps the first values and drops the later ones.
    EXPECT_THAT(GetValues(ring), ElementsAre(1, 2, 3));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("exceeds the maximum"), HasSubstr("cannot have")));
}

} // namespace
} // namespace Velk
