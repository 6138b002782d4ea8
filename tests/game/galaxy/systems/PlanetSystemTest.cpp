#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/bodies/Planet.h"
#include "game/entitytypes/bodies/PlanetConnection.h"
#include "game/entitytypes/bodies/ResourceAsteroid.h"
#include "game/entitytypes/bodies/Star.h"
#include "game/galaxy/Galaxy.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/GalaxyTest.h"
#include "tests/support/PlayersTest.h"
#include "tests/support/TestFiles.h"

#include <gtest/gtest.h>

#include <cmath>

// The planet pass on the game's own stars, planets and lanes: culture fills the lanes from the planets that produce
// it, passes on through the lanes that its player holds and turns planets whose population it wins; and the planets
// spin in the orbit pass.

namespace Velk
{
namespace
{

/// The culture player of the tests.
constexpr int culturePlayer = 2;

/// A lane of this length takes culture at twice the speed of the data's reference length of 280000.
constexpr float halfReferenceLength = 140000.0f;

class PlanetSystemTest : public GalaxyTest
{
protected:
    /// A planet whose culture centre produces 4 culture a second per lane for the culture player, a lane to a second
    /// planet, and a lane from that one to a star.
    PlanetSystemTest()
        : GalaxyTest([] { SpreadMoreCulture(); }), source(CreatePlanet()), middle(CreatePlanet()),
          star(static_cast<Star&>(Create("StarYellow"))), near(Connect(source, middle)), far(Connect(middle, star))
    {
        LoadGameplayConstants();
        PlanetModules& modules = source.GetModules();
        GalaxyPosition position;
        EXPECT_TRUE(modules.FindModulePosition(position, RandomStreams::Get().simulation, cultureCentre));
        Entity* centre = modules.BuildModule(position, nullptr, cultureCentre, true, true);
        EXPECT_NE(centre, nullptr);
        if (centre)
            centre->GetIPlayerOwned()->SetPlayerIndex(culturePlayer);
    }

    /// The data's culture centre spreads 0.02 a second. Runs before the data loads, in the working folder.
    static void SpreadMoreCulture()
    {
        const std::filesystem::path path = std::filesystem::path("GameInfo") / "PlanetModuleTechCultureCenter.entity";
        WriteWholeFile(path, Replace(ReadWholeFile(path), "cultureSpreadRate 0.020000", "cultureSpreadRate 4.000000"));
    }

    const EntityDefName cultureCentre{u"PlanetModuleTechCultureCenter"};

    /// Its orbit keeps the planet's rotation, as a new galaxy's planets do.
    Planet& CreatePlanet()
    {
        auto& planet = static_cast<Planet&>(Create("PlanetTerran"));
        planet.SetInitialRotation(planet.GetBasis().rotation);
        return planet;
    }

    PlanetConnection& Connect(Entity& endA, Entity& endB)
    {
        auto& lane = static_cast<PlanetConnection&>(Create("PlanetConnection"));
        lane.Setup(endA, endB, halfReferenceLength, PlanetConnectionType::PhaseLane);
        endA.GetIOrbitBody()->AddConnection(lane);
        endB.GetIOrbitBody()->AddConnection(lane);
        return lane;
    }

    /// The planet pass runs on the ticks that are multiples of 50.
    void RunPlanetPasses(int count) { RunTicks(50 * count); }

    Planet& source;
    Planet& middle;
    Star& star;
    PlanetConnection& near;
    PlanetConnection& far;
};

TEST_F(PlanetSystemTest, CultureFillsALaneAtItsRateAndPassesOnOnceItsPlayerHoldsIt)
{
    RunPlanetPasses(1);
    // 4 x 4 / 4 a second, for 0.5 s, at twice the reference speed.
    const IPlanetConnection::PlayerCultureInfo& entering = near.GetCultureInfoFromA()[culturePlayer];
    EXPECT_EQ(entering.cultureRate, 4.0f);
    EXPECT_EQ(entering.culturePoints, 4.0f);
    EXPECT_EQ(near.GetDominantCulturePlayer(), -1);

    RunPlanetPasses(24);
    EXPECT_EQ(entering.culturePoints, 100.0f);
    EXPECT_EQ(near.GetDominantCulturePlayer(), culturePlayer);
    EXPECT_TRUE(source.GetModules().DoesPlayerHaveFullCultureConnection(culturePlayer));
    EXPECT_TRUE(middle.GetModules().DoesPlayerHaveFullCultureConnection(culturePlayer));
    EXPECT_EQ(far.GetCultureInfoFromA()[culturePlayer].cultureRate, 0.0f) << "not passed on before the lane is held";

    RunPlanetPasses(1);
    // 0.7 of the 4 passes through the middle planet, which has one lane besides the one it came by.
    const IPlanetConnection::PlayerCultureInfo& passedOn = far.GetCultureInfoFromA()[culturePlayer];
    EXPECT_EQ(passedOn.cultureRate, 2.8f);
    EXPECT_EQ(passedOn.culturePoints, 2.8f);
    EXPECT_EQ(near.GetCultureInfoFromB()[culturePlayer].cultureRate, 2.8f) << "and back into the lane it came by";
    // The two ends of the held lane together keep 100 points: 104 and 2.8 lose 6.8 by the other end's share.
    EXPECT_EQ(entering.culturePoints, 100.0f);
    EXPECT_EQ(near.GetCultureInfoFromB()[culturePlayer].culturePoints, 0.0f);
    EXPECT_EQ(star.GetIPlanet(), nullptr) << "a star produces no culture";
}

TEST_F(PlanetSystemTest, CultureThatHoldsALaneTurnsAPlanetOfAnotherPlayer)
{
    RunPlanetPasses(25);
    ASSERT_EQ(near.GetDominantCulturePlayer(), culturePlayer);

    middle.SetPlayerIndex(1);
    middle.SetHealth(100.0f);
    middle.SetAllegiance(0.0001f);
    RunPlanetPasses(1);
    // Of its two lanes one is all the enemy's: -0.5 of the loss rate of -0.0006 a second, for 0.5 s.
    EXPECT_FLOAT_EQ(middle.GetAllegianceRate(), -0.0003f);
    EXPECT_EQ(middle.GetPlayerIndex(), -1);
    EXPECT_EQ(source.GetPlayerIndex(), -1);
}

TEST_F(PlanetSystemTest, PlanetsSpinADegreeASecond)
{
    GalaxyBasis basis;
    basis.SetFromPositionAndDirection(GalaxyPosition(), Vector3{0.0f, 0.0f, 1.0f}, Vector3{0.0f, 1.0f, 0.0f});
    middle.GetModifiableBasis() = basis;
    const GalaxyBasis starBasis = star.GetBasis();

    RunTicks(200); // four orbit passes of half a second
    const Matrix33& turned = middle.GetBasis().rotation;
    EXPECT_NEAR(turned.up.y, 1.0f, 1e-6f);
    const double degrees =
        std::acos(double(Vector3::DotClamped(turned.forward, basis.rotation.forward))) / radiansPerDegree;
    EXPECT_NEAR(degrees, 2.0, 1e-3);
    EXPECT_EQ(star.GetBasis(), starBasis) << "stars do not spin";
}

TEST_F(PlanetSystemTest, AGalaxyOfBodiesWithCultureUnderWayKeepsTheSaveRule)
{
    for (Planet* planet : {&source, &middle})
    {
        star.AddChild(*planet);
        planet->SetupMesh();
        auto& asteroid = static_cast<ResourceAsteroid&>(Create("ResourceAsteroidMetal"));
        planet->AddChild(asteroid);
        planet->GetResources().AddResourceAsteroid(asteroid);
        asteroid.SetupMesh();
    }
    // The owner is a player of the galaxy, as a saved galaxy must name it.
    AddPlayersToGalaxy(GetGalaxy(), 0);
    middle.SetPlayerIndex(1);
    middle.SetHealth(100.0f);
    middle.SetAllegiance(0.5f);
    star.SetName(u"Sol");
    star.SetPlanetExtentsRadius(90000.0f);
    RunPlanetPasses(20);
    // The loads replace every entity, so the lane is read before them.
    const float points = near.GetCultureInfoFromA()[culturePlayer].culturePoints;
    EXPECT_TRUE(points > 0.0f && points < 100.0f) << "culture under way: " << points;

    for (ArchiveType type : bothArchiveTypes)
        ExpectSaveRuleHolds(type, 400);
}

} // namespace
} // namespace Velk
