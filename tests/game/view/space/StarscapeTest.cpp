/*
 * Checks the stars of the Starscape singleton from data files written for each case: where they
 * lie, how their blinks start and fade, and how they are split among textures when drawn. Load or
 * Reload takes the file in, Update moves the blinks on by a given time, and Render records draws
 * that the test can count. The random stream is handed in by the tests, so its state also shows
 * whether an update drew from it.
 */
#include "engine/foundation/math/RandomStream.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/space/Starscape.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;

// One step of the tests that advance time in small ticks; 50 of them come to about half a second.
constexpr float tickSeconds = 0.01f;

class StarscapeTest : public DrawingTest
{
protected:
    /// Textures 0 to `textureCount` - 1 are named, the rest empty.
    void WriteStarscape(float blinksPerSecond, int textureCount = 0, float fadeSeconds = 1.0f)
    {
        std::string text = "TXT\nstarWidth 4\nstarHeight 6\nstarDistance 1000\nstarBlinksPerSecond " +
                           std::to_string(blinksPerSecond) + "\nstarFadeDuration " + std::to_string(fadeSeconds) + "\n";
        // Every slot gets a line, with an empty name from `textureCount` on, and a texture file is
        // written just for the named ones.
        for (int index = 0; index < Starscape::maxTextureCount; ++index)
        {
            const std::string name = index < textureCount ? "Star" + std::to_string(index) : "";
            if (!name.empty())
                WriteTexture(name, {2, 2});
            text += "starTextureName:" + std::to_string(index) + " \"" + name + "\"\n";
        }
        WriteWholeFile(workingFolder / "GameInfo" / "Starscape.starscapedata", text);
    }

    int CountBlinking() const
    {
        int count = 0;
        for (int index = 0; index < Starscape::starCount; ++index)
            count += Starscape::Get().GetStar(index).isBlinking ? 1 : 0;
        return count;
    }

    // The fixed seed makes each run see the same stars and blinks.
    RandomStream random{7};
};

TEST_F(StarscapeTest, StarsLieOnTheirSphereWithTheSizeOfTheFile)
{
    WriteStarscape(1.0f);
    Starscape::Get().Load(random);
    for (int index = 0; index < Starscape::starCount; ++index)
    {
        const Starscape::Star& star = Starscape::Get().GetStar(index);
        EXPECT_NEAR(star.position.GetLength(), 1000.0f, 0.01f) << index;
        EXPECT_EQ(star.width, 4.0f);
        EXPECT_EQ(star.height, 6.0f);
    }
}

TEST_F(StarscapeTest, WithoutAFileTheStarsSitAtTheCamera)
{
    Starscape::Get().Load(random);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Starscape.starscapedata")));
    EXPECT_EQ(Starscape::Get().GetStar(0).position.GetLength(), 0.0f);
    EXPECT_EQ(Starscape::Get().GetTextureCount(), 0);
}

TEST_F(StarscapeTest, TwoBlinksASecondStartOneOnlyOnceTheAccumulatorPassesHalfASecond)
{
    WriteStarscape(2.0f);
    Starscape& starscape = Starscape::Get();
    starscape.Load(random);
    // Two blinks a second are half a second apart. Fifty ticks bring the accumulator to about 0.5
    // s, which must not yet count as passed; the next tick brings it to 0.51 s.
    for (int tick = 0; tick < 50; ++tick)
        starscape.Update(random, tickSeconds);
    EXPECT_EQ(CountBlinking(), 0);
    starscape.Update(random, tickSeconds);
    EXPECT_EQ(CountBlinking(), 1);
}

TEST_F(StarscapeTest, ABlinkFadesInAndOutOverTwiceTheFadeTimeAndThenShowsWhole)
{
    WriteStarscape(0.4f);
    Starscape& starscape = Starscape::Get();
    starscape.Load(random);
    // The first blink starts on the update that passes 2.5 s and moves on by that update's time at once; no other
    // starts in the next 2.5 s.
    starscape.Update(random, 2.4f);
    EXPECT_EQ(CountBlinking(), 0);
    starscape.Update(random, 0.3f);
    // Stays -1 if no star blinks, which the assertion below turns into a failure before the index
    // is used.
    int blinking = -1;
    for (int index = 0; index < Starscape::starCount; ++index)
        blinking = starscape.GetStar(index).isBlinking ? index : blinking;
    ASSERT_GE(blinking, 0);
    const Starscape::Star& star = starscape.GetStar(blinking);
    EXPECT_FLOAT_EQ(star.blinkAlpha, 0.3f);

    // The fade time is 1 s, so 0.8 s into the blink the alpha is 0.8. At 1.3 s it is on its way
    // down, at 2 - 1.3 = 0.7, and at 2.1 s the blink is over.
    starscape.Update(random, 0.5f);
    EXPECT_FLOAT_EQ(star.blinkAlpha, 0.8f);
    starscape.Update(random, 0.5f);
    EXPECT_FLOAT_EQ(star.blinkAlpha, 0.7f);
    starscape.Update(random, 0.8f);
    EXPECT_FALSE(star.isBlinking);
}

TEST_F(StarscapeTest, ARateNotAboveZeroStartsNoBlinkAndDrawsNothing)
{
    for (const float rate : {0.0f, -2.0f})
    {
        WriteStarscape(rate);
        Starscape& starscape = Starscape::Get();
        starscape.Load(random);
        // Copied after Load, so that just the updates are compared.
        const RandomStream before = random;
        for (int tick = 0; tick < 500; ++tick)
            starscape.Update(random, tickSeconds);
        EXPECT_EQ(CountBlinking(), 0) << rate;
        EXPECT_EQ(random.GetState(), before.GetState()) << rate;
    }
}

TEST_F(StarscapeTest, EachTextureDrawsAGroupOfStarsAndTheRemainderIsLeftOut)
{
    devices.StartGraphics(screenSize);
    GalaxyCamera camera;
    struct Case
    {
        int textureCount;
        int drawnStars;
    };
    // The 50 stars are shared out by whole division: three textures take 16 each, which draws 48,
    // and seven take 7 each, which draws 49. Without textures there is no draw at all.
    for (const Case& test : {Case{1, 50}, Case{3, 48}, Case{7, 49}, Case{0, 0}})
    {
        WriteStarscape(1.0f, test.textureCount);
        Starscape& starscape = Starscape::Get();
        starscape.Reload(random);
        BeginFrame();
        starscape.Render(camera);

        const RecordedFrame& frame = GetFrame();
        EXPECT_EQ(int(frame.GetDraws().size()), test.textureCount);
        // Each star is a quad of two triangles.
        EXPECT_EQ(frame.CountPrimitives(RecordedDraw::Kind::Vertices3D), 2 * test.drawnStars) << test.textureCount;
        for (const RecordedDraw& draw : frame.GetDraws())
            EXPECT_EQ(draw.GetEffectName(), u"Particle_Additive.fx");
    }
}

} // namespace
} // namespace Velk
