/*
 * Checks distances between units placed along one axis, and the search that walks a range of
 * entities for the closest one nearer than a starting distance.
 */
#include "game/entity/EntityList.h"
#include "game/entity/SpatialHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestEntities.h"

namespace Velk
{
namespace
{

class EntityListTest : public GalaxyTest
{
protected:
    EntityListTest() : GalaxyTest(AddTestEntityClasses) {}

    TestUnit& MakeUnit(float x, float radius)
    {
        auto& unit = static_cast<TestUnit&>(Create(TestUnit::definitionName));
        unit.basis.position.sectorPosition = Vector3(x, 0.0f, 0.0f);
        unit.radius = radius;
        return unit;
    }
};

TEST_F(EntityListTest, TheDistanceBetweenEntitiesMayLeaveOutTheirRadii)
{
    TestUnit& a = MakeUnit(0.0f, 5.0f);
    TestUnit& b = MakeUnit(8.0f, 5.0f);

    EXPECT_EQ(GetDistanceBetweenEntities(false, a, b), 8.0f);
    // 8 - 5 - 5 = -2: overlapping units get a negative distance, but a unit and itself get 0 and
    // not -10.
    EXPECT_EQ(GetDistanceBetweenEntities(true, a, b), -2.0f);
    EXPECT_EQ(GetDistanceBetweenEntities(true, a, a), 0.0f);
}

TEST_F(EntityListTest, TheClosestEntityIsTheFirstOfTheClosestWithinTheStartingDistance)
{
    TestUnit& from = MakeUnit(0.0f, 1.0f);
    TestUnit& far = MakeUnit(30.0f, 1.0f);
    TestUnit& near = MakeUnit(-10.0f, 1.0f);
    TestUnit& alsoNear = MakeUnit(10.0f, 1.0f);
    // near and alsoNear are both 10 away, so the order in the list decides, and near comes first.
    const EntityList list = {&far, &near, &alsoNear};

    ClosestEntityFinder found = FindClosestEntityInRange(list.begin(), list.end(), {&from, false, 100.0f});
    EXPECT_EQ(found.closest, &near);
    EXPECT_EQ(found.bestDistance, 10.0f);

    // Measured between the surfaces, and only what is strictly closer than the start.
    found = FindClosestEntityInRange(list.begin(), list.end(), {&from, true, 8.0f});
    EXPECT_EQ(found.closest, nullptr);
    EXPECT_EQ(found.bestDistance, 8.0f);
    // The surfaces are 10 - 1 - 1 = 8 apart, which is not below 8 but is below 8.5.
    found = FindClosestEntityInRange(std::next(list.begin()), list.end(), {&from, true, 8.5f});
    EXPECT_EQ(found.closest, &near);

    // An empty range hands the starting distance back unchanged.
    found = FindClosestEntityInRange(list.end(), list.end(), {&from, false, 5.0f});
    EXPECT_EQ(found.closest, nullptr);
    EXPECT_EQ(found.bestDistance, 5.0f);
}

} // namespace
} // namespace Velk
