/*
 * Checks the lens flare's arithmetic, which is how much of the star is covered and how it fades
 * towards the screen's edge, and then the quads drawn for halos loaded from a small data file. The
 * halos are held by a singleton, which a reload refills and a release empties.
 */
#include "game/view/space/LensFlare.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

namespace Velk
{
namespace
{

using testing::ElementsAre;

class LensFlareTest : public DrawingTest
{
protected:
    // The three length scales put a halo on the star, opposite it and at the centre of the screen.
    // The texture is twice as wide as high, so a mix-up of the axes would show in the areas.
    void LoadHalos()
    {
        WriteTexture("Halo", {40, 20});
        WriteWholeFile(workingFolder / "GameInfo" / "LensFlare.lensflaredata",
                       "TXT\nplanetModuleSizeScale 0.5\ncapitalShipSizeScale 1\nfrigateSizeScale 1\n"
                       "planetSizeScale 1\nfighterSizeScale 1\nnumHalos 3\n"
                       "halo\n\ttextureName \"Halo\"\n\tlengthScale 1\n\timageScale 1\n\timageColor 80ffffff\n"
                       "halo\n\ttextureName \"Halo\"\n\tlengthScale -1\n\timageScale 0.5\n\timageColor ffffffff\n"
                       "halo\n\ttextureName \"Halo\"\n\tlengthScale 0\n\timageScale 1\n\timageColor ffffffff\n");
        LensFlare::Get().Load();
    }
};

// The star spans a to b and the other body c to d. The result is the overlap over the star's own
// length: for 0 to 10 against -5 to 2 it is 2 / 10. A star of no length gives 0 rather than a
// division by 0.
TEST_F(LensFlareTest, CoverageIsTheShareOfTheStarsIntervalThatTheOtherCovers)
{
    struct Case
    {
        float a, b, c, d;
        float expected;
    };
    const Case cases[] = {
        {0, 10, 0, 10, 1.0f},  // the same
        {0, 10, -5, 20, 1.0f}, // larger on both sides
        {0, 10, 5, 20, 0.5f},  // the right half
        {0, 10, -5, 2, 0.2f},  // the left fifth
        {0, 10, 20, 30, 0.0f}, // apart
        {5, 5, 0, 10, 0.0f},   // a star of no size
    };
    for (const Case& test : cases)
        EXPECT_FLOAT_EQ(LensFlare::GetCoverage(test.a, test.b, test.c, test.d), test.expected) << test.c;
}

TEST_F(LensFlareTest, TheEdgeFadeIsWholeNearTheCenterAndGoneBeyondTheCorners)
{
    // 600 x 800 has a half-diagonal of 500.
    const Size screen = {600, 800};
    EXPECT_EQ(LensFlare::GetEdgeFade({300, 400}, screen), 1.0f);
    EXPECT_EQ(LensFlare::GetEdgeFade({300 + 150, 400 - 200}, screen), 1.0f);       // 250 away: half the half-diagonal
    EXPECT_FLOAT_EQ(LensFlare::GetEdgeFade({300 + 240, 400 + 320}, screen), 0.5f); // 400 away: 0.8
    EXPECT_EQ(LensFlare::GetEdgeFade({300 + 360, 400 + 480}, screen), 0.0f);       // 600 away: 1.2
}

TEST_F(LensFlareTest, HalosLieOnTheLineThroughTheStarWithTheirAlphaSquared)
{
    devices.StartGraphics(screenSize);
    LoadHalos();
    BeginFrame();

    // 640 x 480: the centre is (320, 240), and the star lies 100 to the right of it.
    LensFlare::Get().DrawHalos({420, 240}, 0.5f, screenSize);

    const std::vector<DrawnQuad> quads = GetQuads();
    ASSERT_EQ(quads.size(), 3u);
    // A halo's centre is the screen's centre plus its length scale times the way to the star: 320
    // + 1 x 100 = 420, 320 - 1 x 100 = 220, and 320 for a scale of 0.
    EXPECT_EQ(quads[0].area, Rectangle::FromPositionAndSize({420 - 20, 240 - 10}, {40, 20}));
    EXPECT_EQ(quads[1].area, Rectangle::FromPositionAndSize({220 - 10, 240 - 5}, {20, 10}));
    EXPECT_EQ(quads[2].area, Rectangle::FromPositionAndSize({320 - 20, 240 - 10}, {40, 20}));
    EXPECT_EQ(quads[0].color >> 24, 0x20u); // 0.5 x 0.5 x 0.5
    // An alpha of ff squared is still 1, so only the intensity of 0.5 is left; that one is not
    // squared.
    EXPECT_EQ(quads[1].color >> 24, 0x80u);
    EXPECT_EQ(GetFrame().GetDraws().front().GetEffectName(), u"Particle_Additive.fx");
}

TEST_F(LensFlareTest, AReloadReplacesTheHalos)
{
    LoadHalos();
    LensFlare::Get().Reload();
    // Three rather than six: the old halos are dropped before the file is read again.
    EXPECT_EQ(LensFlare::Get().GetHalos().size(), 3u);
    LensFlare::Get().ReleaseHalos();
    EXPECT_TRUE(LensFlare::Get().GetHalos().empty());
}

} // namespace
} // namespace Velk
