#include "engine/foundation/containers/PointerSet.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

TEST(PointerSetTest, HoldsEachAddressOnceThroughGrowthAndClear)
{
    // Enough objects to make the set grow several times, side by side as a pool lays them out.
    std::vector<int> objects(5000);
    PointerSet set;
    for (int& object : objects)
        EXPECT_TRUE(set.Insert(&object));
    EXPECT_EQ(set.GetCount(), 5000);
    for (int index = 0; index < 5000; index += 7)
        EXPECT_FALSE(set.Insert(&objects[index]));
    EXPECT_EQ(set.GetCount(), 5000);
    for (const int& object : objects)
        EXPECT_TRUE(set.Contains(&object));
    const int outside = 0;
    EXPECT_FALSE(set.Contains(&outside));

    set.Clear();
    EXPECT_TRUE(set.IsEmpty());
    EXPECT_FALSE(set.Contains(&objects[0]));
    EXPECT_TRUE(set.Insert(&objects[0]));
    EXPECT_TRUE(set.Contains(&objects[0]));
    EXPECT_FALSE(set.Contains(&objects[1]));
}

TEST(PointerSetTest, ErasingKeepsEveryOtherAddressFound)
{
    // Dense addresses collide into long runs of slots, which each erasure must leave whole.
    std::vector<int> objects(3000);
    PointerSet set;
    for (int& object : objects)
        set.Insert(&object);
    for (int index = 0; index < 3000; index += 3)
        EXPECT_TRUE(set.Erase(&objects[index]));
    EXPECT_FALSE(set.Erase(&objects[0]));
    EXPECT_EQ(set.GetCount(), 2000);
    for (int index = 0; index < 3000; ++index)
        EXPECT_EQ(set.Contains(&objects[index]), index % 3 != 0) << index;
    EXPECT_TRUE(set.Insert(&objects[0]));
    EXPECT_TRUE(set.Contains(&objects[0]));
}

TEST(PointerSetTest, NeverHoldsNull)
{
    PointerSet set;
    EXPECT_FALSE(set.Contains(nullptr));
    EXPECT_FALSE(set.Insert(nullptr));
    EXPECT_TRUE(set.IsEmpty());
}

} // namespace
} // namespace Velk
