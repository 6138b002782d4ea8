/*
 * Checks the buildings and elevator cars that decorate a planet, and how its dust fades with
 * distance. Wanted counts per type are worked out from a number of cars and handed to the planet's
 * elevator state, which adds or removes buildings and reports explosions to a view that counts
 * them. Car paths come from a data file that the tests write and reload, and a car's position
 * follows from its path and the tick alone. The random streams have fixed seeds, so each run
 * starts from the same numbers.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/dust/DustCloudDefs.h"
#include "game/planets/elevators/PlanetElevatorState.h"
#include "game/view/meshes/PlanetElevators.h"
#include "game/view/space/DustCloudRenderer.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <set>
#include <string>

namespace Velk
{
namespace
{

using Type = PlanetElevatorType;

/// Counts the buildings that explode, and numbers them as the view does.
class WatchingElevatorView final : public PlanetElevatorView
{
public:
    void ExplodeBuilding(Entity&, const PlanetElevatorBuilding&) override { ++explosions; }
    int explosions = 0;
};

/// A planet of "PlanetTerran" in the galaxy of the data.
class PlanetDecorationsDrawingTest : public GalaxyTest
{
protected:
    PlanetDecorationsDrawingTest() = default;

    // Writes the elevators' data with the given times and loads it in place of what the shared
    // PlanetElevators held, so it has to be called before paths are read.
    void WriteElevators(float maxTravelTime, float minDelta = 0.2f)
    {
        WriteWholeFile(workingFolder / "GameInfo" / "PlanetElevators.data",
                       "TXT\ncarWidth 4\ncarHeight 8\nnumCars 4\ncarPathMinTDelta " + std::to_string(minDelta) +
                           "\ncarPathOffsetDist 2\ncarPathMaxTravelTimeOffset 3\nexplosionEffectName \"\"\n"
                           "maxTravelTime " +
                           std::to_string(maxTravelTime) + "\n");
        RandomStream random(9);
        PlanetElevators::Get().Reload(random);
        TakeErrors(); // The data may lack the cars' animation.
    }

    // Counts the buildings that stand on the planet now, which is not the same as the counts asked
    // for.
    int CountBuildings(Type type) const
    {
        int count = 0;
        for (const PlanetElevatorBuilding& building : planet.GetIPlanet()->GetElevators().GetBuildings())
            count += building.type == type ? 1 : 0;
        return count;
    }

    Entity& planet = Create("PlanetTerran");
    RandomStream random{3};
    WatchingElevatorView view;
};

TEST_F(PlanetDecorationsDrawingTest, CarsAreDealtOverTheSevenTypesInTurn)
{
    const PlanetElevatorState::TypeCounts four = PlanetElevatorState::GetWantedCounts(4);
    // Four cars give one to each of the first four types and none to the rest.
    EXPECT_EQ(four[Type::TaxCenter], 1);
    EXPECT_EQ(four[Type::CrystalExtractor], 1);
    EXPECT_EQ(four[Type::Bunker], 0);
    const PlanetElevatorState::TypeCounts nine = PlanetElevatorState::GetWantedCounts(9);
    // Nine is one round of seven and two more, so the first two types get a second car and the
    // others keep one.
    EXPECT_EQ(nine[Type::TaxCenter], 2);
    EXPECT_EQ(nine[Type::CultureCenter], 2);
    EXPECT_EQ(nine[Type::ProductionCenter], 1);
}

TEST_F(PlanetDecorationsDrawingTest, BuildingsStandApartOnTheirSphereAndLinkToAtMostFiveNeighbours)
{
    PlanetElevatorState& elevators = planet.GetIPlanet()->GetElevators();
    elevators.Update(PlanetElevatorState::GetWantedCounts(20), 0.0f, random, view);

    const auto buildings = elevators.GetBuildings();
    ASSERT_EQ(buildings.size(), 20u);
    const float radius = elevators.GetSiteRadius();
    // The buildings stand 3 percent above the mesh's radius.
    EXPECT_FLOAT_EQ(radius, 1.03f * planet.GetIMesh()->GetMeshRadius());
    std::set<int> ids;
    for (const PlanetElevatorBuilding& building : buildings)
    {
        // The tolerance grows with the radius, as the rounding of a float does.
        EXPECT_NEAR(building.position.GetLength(), radius, radius * 1e-5f);
        EXPECT_LE(building.neighbours.GetCount(), 5);
        ids.insert(building.id);
        for (const PlanetElevatorBuilding& other : buildings)
        {
            // Told apart by address: a building's distance to itself is 0 and would fail the
            // check.
            if (&other != &building)
            {
                EXPECT_GE((other.position - building.position).GetLength(), 0.3f * radius);
            }
        }
    }
    // The set drops repeats, so a size of 20 means that no two buildings share an id.
    EXPECT_EQ(ids.size(), 20u);
    // Twenty is two rounds of seven and six more, so the first type gets 2 + 1 = 3.
    EXPECT_EQ(elevators.GetTypeCount(Type::TaxCenter), 3);
}

TEST_F(PlanetDecorationsDrawingTest, BuildingsExplodeOnlyWhenWatchedWithoutABreak)
{
    PlanetElevatorState& elevators = planet.GetIPlanet()->GetElevators();
    elevators.Update(PlanetElevatorState::GetWantedCounts(7), 0.0f, random, view);
    elevators.Update(PlanetElevatorState::GetWantedCounts(5), 0.5f, random, view);
    // Going from seven to five takes the one building from each of the last two types, and
    // ProductionCenter is among those.
    EXPECT_EQ(view.explosions, 2);
    EXPECT_EQ(CountBuildings(Type::ProductionCenter), 0);

    // An unowned planet wants none: after a pause of more than a second they vanish silently.
    elevators.Update(PlanetElevatorState::GetWantedCounts(0), 2.0f, random, view);
    // The count stays at 2 although the five buildings left have gone.
    EXPECT_EQ(view.explosions, 2);
    EXPECT_TRUE(elevators.GetBuildings().empty());
}

TEST_F(PlanetDecorationsDrawingTest, APathRepeatsWithItsPeriodAndLeavesOutItsEnds)
{
    WriteElevators(10.0f);
    const PlanetElevators& elevators = PlanetElevators::Get();
    ASSERT_EQ(elevators.GetCarPaths().size(), 100u);
    for (const PlanetElevatorCarPath& path : elevators.GetCarPaths())
    {
        EXPECT_GE(path.startT, 0.0f);
        // A start beyond 0.8 would leave less than the least length of 0.2 before the end of the
        // line at 1.
        EXPECT_LE(path.startT, 0.8f);
        // The small allowance covers the rounding of the float sum.
        EXPECT_GE(path.endT, path.startT + 0.2f - 1e-6f);
        EXPECT_LE(path.endT, 1.0f);
    }
    const PlanetElevatorCarPath& path = elevators.GetCarPaths()[0];
    // A travel time of 10 comes round after 1000 ticks, which makes a tick 0.01. Adding one whole
    // period must give the same position, or again no car.
    for (const int tick : {0, 137, 512})
        EXPECT_EQ(elevators.GetCarPosition(path, tick), elevators.GetCarPosition(path, tick + 1000)) << tick;

    // A forward path whose ends are 0.25 and 0.75 runs from the start of the period; its ends show no car.
    const PlanetElevatorCarPath fixed = {.startT = 0.25f, .endT = 0.75f, .reverse = true, .travelTimeOffset = 0.0f};
    // Tick 250 of 1000 is 0.25, exactly on an end of the path, where the result is empty. Tick 500
    // is 0.5, midway between the ends.
    EXPECT_FALSE(elevators.GetCarPosition(fixed, 250));
    EXPECT_FLOAT_EQ(*elevators.GetCarPosition(fixed, 500), 0.5f);
    EXPECT_FALSE(elevators.GetCarPosition(fixed, 750));
}

TEST_F(PlanetDecorationsDrawingTest, AConnectionTimeShorterThanATickMovesNoCar)
{
    // At 0.01 a tick this is half a tick, so there is no whole tick for a car to travel in, and
    // each path gives an empty result.
    WriteElevators(0.005f);
    for (const PlanetElevatorCarPath& path : PlanetElevators::Get().GetCarPaths())
        EXPECT_FALSE(PlanetElevators::Get().GetCarPosition(path, 42));
}

TEST_F(PlanetDecorationsDrawingTest, DustIsWholeUpToItsNearDistanceAndGoneFromItsFarOne)
{
    DustCloudDefs& defs = DustCloudDefs::Get();
    // Both distances count in move-area radii from the planet's surface. For a radius r and a move
    // area m, the dust is whole up to r + m and gone from r + 2m, with a straight fall between
    // them.
    defs.fullVisibilityDistance = 1.0f;
    defs.fullAlphaDistance = 2.0f;
    const float radius = planet.GetISpatial()->GetRadius();
    const float moveArea = planet.GetIOrbitBody()->GetDefinition().moveAreaRadius;
    // With a move area of 0, near and far would be the same and there would be no fade to check.
    ASSERT_GT(moveArea, 0.0f);
    // Summed in double and rounded to float once, as the ends are compared for exact equality.
    const float near = float(double(moveArea) + radius);
    const float far = float(2.0 * moveArea + radius);
    EXPECT_EQ(GetDustCloudAlpha(planet, near), 1.0f);
    EXPECT_FLOAT_EQ(GetDustCloudAlpha(planet, (near + far) / 2.0f), 0.5f);
    EXPECT_EQ(GetDustCloudAlpha(planet, far), 0.0f);
    // Closer than near, the alpha stays at 1 and does not grow further.
    EXPECT_EQ(GetDustCloudAlpha(planet, 10.0f), 1.0f);
}

} // namespace
} // namespace Velk
