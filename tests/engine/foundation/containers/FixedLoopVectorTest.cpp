#include "engine/foundation/containers/FixedLoopVector.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using Ring = FixedLoopVector<int, 3>;

std::vector<int> GetValues(const Ring& ring)
{
    std::vector<int> values;
    for (int i = 0; i < ring.GetCount(); ++i)
        values.push_back(ring[i]);
    return values;
}

TEST(FixedLoopVector, DropsTheOldestWhenFull)
{
    Ring ring;
    for (int value = 1; value <= 9; ++value)
        EXPECT_EQ(ring.Push(value), value > 3);
    EXPECT_THAT(GetValues(ring), ElementsAre(7, 8, 9));
}

} // namespace
} // namespace Velk
