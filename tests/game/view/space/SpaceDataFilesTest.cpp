/*
 * Writes small corona and far star data files into a working folder, loads them through the
 * CoronaSystem and FarStarSystem singletons and checks what their getters then return. The tests
 * write a file before the Load or Reload that is to read it. Two of the far star tests also
 * compare the state of the RandomStream before and after a load, which fixes how many values the
 * load draws as well as the points it makes.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/media/textures/FileTexture.h"
#include "game/view/space/CoronaSystem.h"
#include "game/view/space/FarStarSystem.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/MathMatchers.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <cmath>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

/// The data files of the galaxy view that hold only numbers and the names of textures.
class SpaceDataFilesTest : public DrawingTest
{
protected:
    void WriteGameInfo(std::string_view name, std::string_view text)
    {
        WriteWholeFile(workingFolder / "GameInfo" / name, text);
    }

    // Replays the stream from an earlier copy until its state matches the later one, and returns
    // how many values that took. Equal states give 0, and -1 means that the limit was reached
    // without a match. `before` is passed by value, so the caller's copy is not advanced.
    static int CountDraws(RandomStream before, const RandomStream& after, int limit = 5000)
    {
        for (int draws = 0; draws <= limit; ++draws)
        {
            if (before.GetState() == after.GetState())
                return draws;
            before.GetFloat();
        }
        return -1;
    }
};

// The five icon numbers and the two multipliers all differ, so a value read into a neighbouring
// field fails an expectation.
constexpr std::string_view coronaFile = "TXT\n"
                                        "starInfo\n\ttextureName \"StarGlow\"\n\tradiusMultiplier 1.5\n"
                                        "planetInfo\n\ttextureName \"PlanetGlow\"\n\tradiusMultiplier 1.25\n"
                                        "colonizePlanetInfo\n\tsolidDuration 4\n\tfadeInDuration 1\n"
                                        "\tfadeOutDuration 2\n\tsize 300\n\tdistanceOffset 50\n";

TEST_F(SpaceDataFilesTest, CoronasReadTheIconTimesInTheFileOrderAndHoldOneReferenceAfterReloads)
{
    WriteTexture("StarGlow", {4, 4});
    WriteTexture("PlanetGlow", {4, 4});
    WriteGameInfo("Corona.coronadata", coronaFile);
    CoronaSystem& coronas = CoronaSystem::Get();
    coronas.Load();

    const CoronaSystem::ColonizePlanetInfo& icon = coronas.GetColonizePlanetInfo();
    EXPECT_EQ(icon.solidDuration, 4.0f);
    EXPECT_EQ(icon.fadeInDuration, 1.0f);
    EXPECT_EQ(icon.fadeOutDuration, 2.0f);
    EXPECT_EQ(icon.size, 300.0f);
    EXPECT_EQ(icon.distanceOffset, 50.0f);
    EXPECT_EQ(coronas.GetStarInfo().radiusMultiplier, 1.5f);
    ASSERT_TRUE(coronas.GetStarCoronaTexture());
    EXPECT_EQ(coronas.GetPlanetCoronaTexture()->GetName(), u"PlanetGlow");

    // The count depends on who else holds the texture, so it is compared with itself rather than
    // with a fixed number. A reload that kept its old reference would raise it.
    const long referencesAfterLoad = coronas.GetStarCoronaTexture().use_count();
    coronas.Reload();
    coronas.Reload();
    EXPECT_EQ(coronas.GetStarCoronaTexture().use_count(), referencesAfterLoad);
}

TEST_F(SpaceDataFilesTest, ACoronaReloadWithoutItsFileKeepsTheNumbersAndNoTextures)
{
    WriteTexture("StarGlow", {4, 4});
    WriteGameInfo("Corona.coronadata", coronaFile);
    CoronaSystem& coronas = CoronaSystem::Get();
    coronas.Load();
    // The first load has already taken the numbers in, so the 1.25 expected below can only be what
    // that load left behind.
    std::filesystem::remove(workingFolder / "GameInfo" / "Corona.coronadata");

    coronas.Reload();

    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Corona.coronadata")));
    EXPECT_EQ(coronas.GetPlanetInfo().radiusMultiplier, 1.25f);
    EXPECT_FALSE(coronas.GetStarCoronaTexture());
    EXPECT_FALSE(coronas.GetPlanetCoronaTexture());
}

std::string MakeFarStarFile(int arms, int points, float randomDist, float angleMult)
{
    return "TXT\nnumArms " + std::to_string(arms) + "\nnumPointsOnArm " + std::to_string(points) +
           "\ndeltaAngle 0.5\ndeltaAngleMult " + std::to_string(angleMult) +
           "\ndeltaDist 10\ndeltaDistMult 1\nrandomDist " + std::to_string(randomDist) +
           "\nmaxPointWidth 8\nminPointWidth 2\nstarPseudoCameraSpaceMultiplier 1\n"
           "planetPseudoCameraSpaceMultiplier 1\nstarCoronaWidth 1\nstarIconWidth 20\n";
}

TEST_F(SpaceDataFilesTest, FarStarSetsHoldFortyPointsEachAndDrawFourValuesForEveryPoint)
{
    WriteGameInfo("FarStar.data", MakeFarStarFile(4, 50, 3.0f, 1.0f));
    RandomStream random(11);
    // Copied before Load, which advances the caller's stream.
    const RandomStream before = random;
    FarStarSystem::Get().Load(random);

    for (int set = 0; set < FarStarSystem::setCount; ++set)
        EXPECT_EQ(FarStarSystem::Get().GetPoints(set).GetCount(), 40) << set;
    // Four arms of 50 points make 200 points, and four values for each make 800 draws, well within
    // the default limit.
    EXPECT_EQ(CountDraws(before, random), 4 * 200);
}

TEST_F(SpaceDataFilesTest, FarStarArmsWithoutJitterAreArchimedeanSpiralsTurnedByTheirArmAngle)
{
    WriteGameInfo("FarStar.data", MakeFarStarFile(2, 3, 0.0f, 1.0f));
    RandomStream random(3);
    FarStarSystem::Get().Load(random);

    // The points of all sets are pooled, because the test does not care which set a point lands
    // in.
    std::vector<FarStarPoint> points;
    for (int set = 0; set < FarStarSystem::setCount; ++set)
        for (const FarStarPoint& point : FarStarSystem::Get().GetPoints(set))
            points.push_back(point);
    ASSERT_EQ(points.size(), 6u);
    for (const FarStarPoint& point : points)
    {
        EXPECT_EQ(point.position.y, 0.0f);
        // Arm 0 is unturned and arm 1 turned by half a circle, so each point lies at its step's distance and angle,
        // or opposite it.
        const float distance = point.position.GetLength();
        // With no jitter a point lies 10 units out for each step, so its distance gives its step
        // back: a distance of 20 is step 2, at an angle of 1 radian, or about (10.8, 0, 16.8) on
        // arm 0.
        const int step = int(std::lround(distance / 10.0f));
        ASSERT_GE(step, 1);
        const float angle = 0.5f * float(step);
        const Vector3 onArm0 = {10.0f * step * std::cos(angle), 0.0f, 10.0f * step * std::sin(angle)};
        const bool isOnArm0 = (point.position - onArm0).GetLength() < 0.01f;
        const bool isOnArm1 = (point.position + onArm0).GetLength() < 0.01f;
        EXPECT_TRUE(isOnArm0 || isOnArm1) << point.position.x << " " << point.position.z;
        // The width falls from 8 towards 2 by (8 - 2) / 3 = 2 a step, so the last of the three
        // points is still 4 wide.
        const float expectedWidth = step == 1 ? 8.0f : step == 2 ? 6.0f : 4.0f;
        EXPECT_FLOAT_EQ(point.width, expectedWidth);
    }
}

TEST_F(SpaceDataFilesTest, AFarStarReloadMakesThePointsAfreshAndNoArmsMakeNone)
{
    WriteGameInfo("FarStar.data", MakeFarStarFile(1, 30, 1.0f, 1.0f));
    RandomStream random(5);
    FarStarSystem& farStars = FarStarSystem::Get();
    farStars.Load(random);
    farStars.Reload(random);
    int total = 0;
    for (int set = 0; set < FarStarSystem::setCount; ++set)
        total += farStars.GetPoints(set).GetCount();
    // A reload that added to the old points instead of replacing them would give 60.
    EXPECT_EQ(total, 30);

    WriteGameInfo("FarStar.data", MakeFarStarFile(0, 30, 1.0f, 1.0f));
    const RandomStream before = random;
    farStars.Reload(random);
    for (int set = 0; set < FarStarSystem::setCount; ++set)
        EXPECT_EQ(farStars.GetPoints(set).GetCount(), 0);
    EXPECT_EQ(CountDraws(before, random), 0);
}

} // namespace
} // namespace Velk
