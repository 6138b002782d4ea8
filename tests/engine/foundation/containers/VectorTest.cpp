/*
 * Checks three containers by filling them with small lists and comparing contents, counts and
 * room. The cases sit where behaviour changes: a capacity below the count, the push that outgrows
 * the room, a run too long for one record and an insertion into a full vector.
 */
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/containers/RunVector.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

TEST(DynamicVector, SetCapacityKeepsOnlyWhatFits)
{
    DynamicVector<int> numbers = {1, 2, 3};
    numbers.SetCapacity(2);
    EXPECT_THAT(numbers, ElementsAre(1, 2));
    // A negative capacity counts as zero and empties the vector.
    numbers.SetCapacity(-1);
    EXPECT_TRUE(numbers.IsEmpty());
}

TEST(DynamicVector, GrowsToTwiceItsRoomPlusOneAndCopiesKeepTheRoom)
{
    DynamicVector<int> numbers;
    std::vector<int> rooms;
    for (int i = 0; i < 8; ++i)
    {
        numbers.PushBack(numbers.IsEmpty() ? 1 : numbers.Front());
        rooms.push_back(numbers.GetCapacity());
    }
    // Room grows only when a push finds none left: 0 to 1, 1 to 3, 3 to 7, then 7 to 15 at the
    // eighth push.
    EXPECT_THAT(rooms, ElementsAre(1, 3, 3, 7, 7, 7, 7, 15));
    EXPECT_THAT(numbers, testing::Each(1));

    DynamicVector<int> pair = {4, 5};
    pair.Reserve(7);
    const DynamicVector<int> copy = pair;
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetCapacity(), 7);
}

TEST(RunVector, GivesBackEveryElementInOrderAndKeepsEqualNeighboursAsOneRun)
{
    struct Case
    {
        const char* name;
        std::vector<std::uint32_t> elements;
        int runs;
    };
    std::vector<Case> cases = {
        {"empty", {}, 0},
        {"no two neighbours alike", {1, 2, 1, 2}, 4},
        {"a run, then another of another value", {7, 7, 7, 0, 0}, 2},
        {"a run longer than a run length holds", std::vector<std::uint32_t>(600, 9), 3},
    };
    // The 600 nines already need three runs because one run's length is limited; a different value
    // after them must open a fourth.
    cases[3].elements.push_back(4);
    ++cases[3].runs;

    for (const Case& tested : cases)
    {
        RunVector<std::uint32_t> sequence;
        for (const std::uint32_t element : tested.elements)
            sequence.PushBack(element);
        EXPECT_EQ(std::vector<std::uint32_t>(sequence.begin(), sequence.end()), tested.elements) << tested.name;
        EXPECT_EQ(sequence.GetCount(), int(tested.elements.size())) << tested.name;
        EXPECT_EQ(sequence.GetRunCount(), tested.runs) << tested.name;
        sequence.Clear();
        EXPECT_TRUE(sequence.IsEmpty()) << tested.name;
        EXPECT_EQ(sequence.begin(), sequence.end()) << tested.name;
    }
}

TEST(FixedVector, KeepsOrderAndRefusesWhenFull)
{
    FixedVector<int, 4> numbers = {1, 3, 1};
    // The insertion gives 1, 2, 3, 1 and fills all four places, so 5 is refused. Remove then takes
    // a value, not an index, and drops only the first 1.
    EXPECT_TRUE(numbers.Insert(1, 2));
    EXPECT_FALSE(numbers.PushBack(5));
    EXPECT_TRUE(numbers.Remove(1));
    EXPECT_THAT(numbers, ElementsAre(2, 3, 1));
}

TEST(FixedVector, ReleasesWhatItRemoves)
{
    const auto shared = std::make_shared<int>();
    FixedVector<std::shared_ptr<int>, 2> owners = {shared, shared};
    owners.PopBack();
    // One owner is the local pointer, the other the element that stays. The popped element must
    // let go at once, not when the vector dies.
    EXPECT_EQ(shared.use_count(), 2);
}

} // namespace
} // namespace Velk
