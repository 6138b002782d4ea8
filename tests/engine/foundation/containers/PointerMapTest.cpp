#include "engine/foundation/containers/PointerMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velk
{
namespace
{

TEST(PointerMapTest, KeepsEachAddressesValueThroughGrowthErasureAndClear)
{
    // Dense addresses, side by side as a pool lays them out, collide into long runs of slots that growth rehashes and
    // each erasure must leave whole.
    std::vector<int> objects(3000);
    PointerMap<int> map;
    for (int index = 0; index < 3000; ++index)
        map.Set(&objects[index], index);
    map.Set(&objects[5], -5);
    EXPECT_EQ(map.GetCount(), 3000);
    for (int index = 0; index < 3000; index += 3)
        EXPECT_TRUE(map.Erase(&objects[index]));
    EXPECT_FALSE(map.Erase(&objects[0]));
    EXPECT_EQ(map.GetCount(), 2000);
    for (int index = 0; index < 3000; ++index)
    {
        const int* value = map.Find(&objects[index]);
        if (index % 3 == 0)
            EXPECT_EQ(value, nullptr) << index;
        else
            EXPECT_EQ(value ? *value : 0, index == 5 ? -5 : index) << index;
    }

    const int outside = 0;
    EXPECT_EQ(map.Find(&outside), nullptr);
    map.Set(nullptr, 1);
    EXPECT_EQ(map.Find(nullptr), nullptr);

    map.Clear();
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.Find(&objects[1]), nullptr);
    map.Set(&objects[1], 7);
    ASSERT_NE(map.Find(&objects[1]), nullptr);
    EXPECT_EQ(*map.Find(&objects[1]), 7);
}

} // namespace
} // namespace Velk
