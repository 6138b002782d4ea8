/*
 * Drives the headless device through its calls and checks what they return and what its recorded
 * frame holds. Its settings and the state of the display decide whether a draw is recorded at all;
 * effects, textures and fonts supply what a recorded draw keeps. TakeErrors is compared as a whole
 * list, so an extra error fails a test as a missing one does.
 */
#include "tests/platform/devices/headless/GraphicsFixture.h"
#include "tests/support/AllocationCounter.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace Velk
{
namespace
{

using namespace std::string_literals;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

using HeadlessGraphicsDeviceTest = GraphicsFixture;

TEST_F(HeadlessGraphicsDeviceTest, AcceptsOnlySettingsThatItsAdapterOffers)
{
    DeviceSettings fullScreen = MakeHeadlessWindowSettings({1024, 768});
    fullScreen.isWindowed = false;
    fullScreen.refreshRate = 75;
    ASSERT_TRUE(graphics.Reset(fullScreen));

    // Each entry spoils settings that were just accepted, so the refusal comes from that change
    // alone. The last one puts in a whole new window with a width of 0.
    void (*const faults[])(DeviceSettings&) = {
        [](DeviceSettings& settings) { settings.refreshRate = 61; },
        [](DeviceSettings& settings) { settings.backBufferFormat = SurfaceFormat::R5G6B5; },
        [](DeviceSettings& settings) { settings.multiSampleType = MultiSampleType::EightSamples; },
        [](DeviceSettings& settings) { settings.hasAutoDepthStencil = true; },
        [](DeviceSettings& settings) { settings.behaviorFlags = 1; },
        [](DeviceSettings& settings) {
            settings = MakeHeadlessWindowSettings({0, 480});
        },
    };
    for (const auto addFault : faults)
    {
        DeviceSettings settings = fullScreen;
        addFault(settings);
        EXPECT_FALSE(graphics.Reset(settings));
        // A refused Reset must leave the last accepted settings in force.
        EXPECT_EQ(graphics.GetSettings(), fullScreen);
    }
}

TEST_F(HeadlessGraphicsDeviceTest, DrawsNothingFromTheLossOfTheDisplayUntilAReset)
{
    const auto effect = MakeEffect(u"Prim2D.fx");
    const DeviceSettings settings = graphics.GetSettings();

    graphics.LoseDisplay();
    EXPECT_EQ(graphics.GetStatus(), DeviceStatus::Lost);
    EXPECT_FALSE(graphics.Reset(settings));
    EXPECT_FALSE(graphics.SaveScreenshot(u"Lost.bmp"));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not ready")));

    graphics.RegainDisplay();
    EXPECT_EQ(graphics.GetStatus(), DeviceStatus::NeedsReset);
    // The display is back but no Reset has been made, so this draw must leave no trace in the
    // frame.
    DrawRectangle(*effect, screen, red);
    EXPECT_TRUE(graphics.GetFrame().GetDraws().empty());

    ASSERT_TRUE(graphics.Reset(settings));
    // The effect was made before the loss and serves again after the Reset.
    DrawRectangle(*effect, screen, red);
    ASSERT_TRUE(graphics.SaveScreenshot(u"Back.bmp"));
    // The suffix s keeps the zero bytes. The file stores a pixel as blue, green, red, and a row of
    // 16 pixels takes 48 bytes, a multiple of four, so no padding follows the last red pixel.
    EXPECT_THAT(ReadWholeFile("Back.bmp"), testing::EndsWith("\0\0\xFF"s));

    graphics.Release();
    EXPECT_FALSE(graphics.Reset(settings));
    EXPECT_EQ(graphics.CreateFont(u"Any", 12), nullptr);
}

TEST_F(HeadlessGraphicsDeviceTest, TakesTechniqueNamesFromTheEffectFile)
{
    // Comments and strings are skipped, and the keyword must be a whole word, so my_technique does
    // not count. The empty comment parts the keyword from Second_2 as a space would, a technique
    // without a name gives an empty one, and a comment left open runs to the end.
    const auto effect = MakeEffect(u"Any.fx", "// technique Commented\n"
                                              "string note = \"technique Quoted\"; float my_technique;\n"
                                              "technique First { pass P {} } /* technique Hidden */\n"
                                              "technique/**/Second_2<int a = 1;>{}\n"
                                              "technique {} /* technique Unclosed");
    EXPECT_THAT(effect->GetTechniqueNames(), ElementsAre(u"First", u"Second_2", u""));

    const auto empty = MakeEffect(u"Empty.fx", "");
    EXPECT_EQ(empty->GetPassCount(), 0);
    // An effect without passes draws nothing, so no draw is recorded.
    DrawRectangle(*empty, screen, red);
    EXPECT_TRUE(graphics.GetFrame().GetDraws().empty());

    EXPECT_EQ(graphics.CreateEffect(u"Missing.fx", false), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Missing.fx")));
}

TEST_F(HeadlessGraphicsDeviceTest, EachDrawKeepsTheParametersOfItsMoment)
{
    auto first = MakeEffect(u"Prim2D.fx");
    auto second = MakeEffect(u"Prim2DAdditive.fx");
    auto texture = MakeTexture(u"Hull", MakeTgaFile({1, 1}, red));
    first->SetFloat(EffectParameter::Time, 1.0f);
    second->SetFloat(EffectParameter::Time, 2.0f);

    DrawRectangle(*first, screen, white);
    DrawRectangle(*second, screen, white);
    second->SetTexture(EffectParameter::DiffuseTexture, texture.get());
    DrawRectangle(*second, screen, white);
    second->SetFloat(EffectParameter::Time, 3.0f);
    DrawRectangle(*second, {1, 2, 3, 4}, blue);

    EXPECT_EQ(graphics.CountResources(), 3);
    // The resources go before the frame is read, so a recorded draw must hold its names and values
    // itself.
    first = nullptr;
    second = nullptr;
    texture = nullptr;
    EXPECT_EQ(graphics.CountResources(), 0);

    const RecordedFrame& frame = graphics.GetFrame();
    std::vector<float> times;
    std::vector<StringView> textures;
    for (const RecordedDraw& draw : frame.GetDraws())
    {
        times.push_back(frame.GetValues(draw).floats[EffectParameter::Time]);
        textures.push_back(draw.GetTextureName());
    }
    EXPECT_THAT(times, ElementsAre(1.0f, 2.0f, 2.0f, 3.0f));
    EXPECT_THAT(textures, ElementsAre(u"", u"", u"Hull", u"Hull"));

    const RecordedDraw& last = frame.GetDraws().back();
    EXPECT_EQ(last.GetEffectName(), u"Prim2DAdditive.fx");
    // The corner (1, 2) less the half pixel that DrawRectangle takes off.
    EXPECT_EQ(frame.GetVertices2D(last).front(), (Vertex2D{0.5f, 1.5f, 0.0f, blue}));
    EXPECT_THAT(frame.GetIndices(last), ElementsAreArray(quadIndices));
    EXPECT_EQ(frame.CountPrimitives(RecordedDraw::Kind::Vertices2D), 8);
}

TEST_F(HeadlessGraphicsDeviceTest, ASteadyFrameAllocatesNothing)
{
    const auto effect = MakeEffect(u"Prim2D.fx");
    const auto texture = MakeTexture(u"Hull", MakeTgaFile({1, 1}, red));
    const auto font = graphics.CreateFont(u"Any", 12);
    const auto drawFrame = [&] {
        graphics.BeginFrame();
        graphics.Clear(Color());
        for (int i = 0; i < 100; ++i)
        {
            effect->SetFloat(EffectParameter::Time, float(i));
            effect->SetTexture(EffectParameter::DiffuseTexture, texture.get());
            DrawRectangle(*effect, screen, white);
            graphics.DrawText(*font, u"A line too long for a small-string buffer", {}, Color(), std::nullopt);
        }
        graphics.Present();
    };

    // The first frame may allocate while the record grows. The counter starts after it, and the
    // second frame must fit in the storage already there.
    drawFrame();
    const AllocationCounter allocations;
    drawFrame();
    EXPECT_EQ(allocations.GetCount(), 0);
    // One clear and, 100 times, a rectangle and a text: 1 + 100 * 2. Had the first frame's steps
    // stayed, there would be 402.
    EXPECT_EQ(graphics.GetFrame().GetSteps().size(), 201u);
}

TEST_F(HeadlessGraphicsDeviceTest, MeasuresTextByCharactersAndRefusesWhatIsNoFontFile)
{
    const auto font = graphics.CreateFont(u"Any", 15);
    EXPECT_EQ(font->GetLineHeight(), 15);
    // U+1F680 takes two UTF-16 units but counts as one character: 3 characters of 8 pixels make
    // 24, where 4 units would make 32.
    EXPECT_EQ(font->GetTextWidth(u"a\U0001F680 "), 24);
    EXPECT_EQ(graphics.CreateFont(u"", -1)->GetLineHeight(), 12);

    WriteWholeFile("Good.ttf", "\0\1\0\0 tables"s);
    // Holds just the first two bytes of the good file.
    WriteWholeFile("Bad.ttf", "\0\1"s);
    EXPECT_TRUE(graphics.AddTypeface(u"Good.ttf"));
    EXPECT_FALSE(graphics.AddTypeface(u"Bad.ttf"));
}

} // namespace
} // namespace Velk
