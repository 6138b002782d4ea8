#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"

#include <gmock/gmock.h>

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
    EXPECT_THAT(rooms, ElementsAre(1, 3, 3, 7, 7, 7, 7, 15));
    EXPECT_THAT(numbers, testing::Each(1));

    DynamicVector<int> pair = {4, 5};
    pair.Reserve(7);
    const DynamicVector<int> copy = pair;
    EXPECT_EQ(copy.GetCount(), 2);
    EXPECT_EQ(copy.GetCapacity(), 7);
}

TEST(FixedVector, KeepsOrderAndRefusesWhenFull)
{
    FixedVector<int, 4> numbers = {1, 3, 1};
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
    EXPECT_EQ(shared.use_count(), 2);
}

} // namespace
} // namespace Velk
