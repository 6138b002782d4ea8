/*
 * Checks the bloom from its Gaussian kernels to the draws of a whole frame. The scene is drawn
 * once as usual and once for the bloom; the second picture is shrunk, blurred along each axis and
 * laid over the first. The tests write a data file with a deviation of 3 and a multiplier of 2,
 * start the singleton, and compare the recorded draws with weights worked out from those values.
 * They also cover a lost device, the setting that turns the bloom off, and a missing file.
 */
#include "engine/media/device/D3D9Device.h"
#include "engine/media/textures/RenderTargetTexture.h"
#include "engine/services/Settings.h"
#include "game/view/space/PostProcess.h"
#include "tests/support/DrawingTest.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace Velk
{
namespace
{

using testing::ElementsAre;

/// Remembers the passes that it was asked to draw, and draws nothing.
class RecordingScene final : public GamePostProcessRenderSceneCallback
{
public:
    void RenderScene(bool isPostProcessPass) override { passes.push_back(isPostProcessPass); }
    std::vector<bool> passes;
};

class PostProcessTest : public DrawingTest
{
protected:
    static constexpr Size backBuffer = {1024, 768};

    // The file and the setting have to be in place before Start, and so does the graphics device,
    // from whose back buffer of 1024 x 768 the smaller sizes follow.
    void StartBloom()
    {
        WriteWholeFile(workingFolder / "GameInfo" / "PostProcessData.postprocessdata",
                       "TXT\ngaussianMultiplier 2\ngaussianStdDev 3\nparticleColorMultiplier 1\n"
                       "beamColorMultiplier 1\nshipColorMultiplier 1\nasteroidColorMultiplier 1\n"
                       "planetCoronaColorMultiplier 1\nstarCoronaColorMultiplier 1\nskyboxColorMultiplier 1\n"
                       "skyboxIntensityThreshold 0.5\n");
        Settings::Get().SetBool(SettingKey::IsPostProcessSceneEnabled, true);
        devices.StartGraphics(backBuffer);
        PostProcess::Get().Start();
    }

    // Takes the size from the quad's last corner. Adding 0.5 before the cut to an integer gives
    // 256 for a corner at 255.5 as well as at 256. Without a quad the size is empty.
    static Size GetQuadSize(PostProcess::QuadSize size)
    {
        const std::optional<PostProcess::ScreenQuad>& quad = PostProcess::Get().GetQuad(size);
        if (!quad)
            return {};
        return {int((*quad)[3].x + 0.5f), int((*quad)[3].y + 0.5f)};
    }

    // Keeps the order of drawing, so an index into the result is the number of the pass. The
    // pointers refer to the frame's own draws and must not outlive them.
    std::vector<const RecordedDraw*> GetDrawsOf(StringView effect) const
    {
        std::vector<const RecordedDraw*> found;
        for (const RecordedDraw& draw : GetFrame().GetDraws())
        {
            if (draw.GetEffectName() == effect)
                found.push_back(&draw);
        }
        return found;
    }
};

// The function takes two coordinates but scales by 1 / sqrt(2 pi) = 0.3989, not by the 1 / (2 pi)
// = 0.159 of a two-dimensional Gaussian, and divides by the deviation once. At (1, 1) the exponent
// is -(1 + 1) / 2 = -1.
TEST_F(PostProcessTest, GaussianWeightsTakeTheOneDimensionalFactor)
{
    EXPECT_NEAR(GaussianWeight(0.0f, 0.0f, 1.0f), 0.3989423f, 1e-6f);
    EXPECT_NEAR(GaussianWeight(1.0f, 1.0f, 1.0f), 0.3989423f * std::exp(-1.0f), 1e-6f);
    EXPECT_NEAR(GaussianWeight(0.0f, 0.0f, 2.0f), 0.3989423f / 2.0f, 1e-6f);
}

TEST_F(PostProcessTest, KernelsHaveThirteenAndFifteenTapsAndTheBlursAreSymmetric)
{
    StartBloom();
    const PostProcess::Kernel downSample = PostProcess::MakeDownSampleKernel({100, 50});
    ASSERT_EQ(downSample.weights.GetCount(), 13);
    // The first tap is (0, -2) and the middle one (0, 0).
    EXPECT_FLOAT_EQ(downSample.offsets[0], 0.0f);
    EXPECT_FLOAT_EQ(downSample.offsets[1], -2.0f / 50.0f);
    // Shrinking uses a deviation of 1, whatever the file says; only the blurs take the file's 3.
    EXPECT_FLOAT_EQ(downSample.weights[6], GaussianWeight(0.0f, 0.0f, 1.0f));

    const PostProcess::Kernel blur = PostProcess::Get().MakeBlurKernel(true, 128);
    ASSERT_EQ(blur.weights.GetCount(), 15);
    // Offsets are pairs of x and y. Tap 0 is the centre, taps 1 to 7 go one way and 8 to 14 mirror
    // them: tap 3 has its x at index 6 as 3 / 128, and its mirror, tap 10, at index 20 as -3 /
    // 128.
    for (int tap = 1; tap <= 7; ++tap)
    {
        EXPECT_FLOAT_EQ(blur.offsets[2 * tap], float(tap) / 128.0f);
        EXPECT_FLOAT_EQ(blur.offsets[2 * (tap + 7)], -float(tap) / 128.0f);
        EXPECT_EQ(blur.offsets[2 * tap + 1], 0.0f);
        EXPECT_EQ(blur.weights[tap], blur.weights[tap + 7]);
        // The kernel itself leaves out the file's multiplier, which appears only in the weights
        // given to the effect.
        EXPECT_FLOAT_EQ(blur.weights[tap], GaussianWeight(float(tap), 0.0f, 3.0f));
    }
    const PostProcess::Kernel vertical = PostProcess::Get().MakeBlurKernel(false, 96);
    EXPECT_EQ(vertical.offsets[2], 0.0f);
    EXPECT_FLOAT_EQ(vertical.offsets[3], 1.0f / 96.0f);
}

TEST_F(PostProcessTest, TheBloomDrawsTheSceneTwiceThenShrinksAndBlursIt)
{
    StartBloom();
    ASSERT_TRUE(PostProcess::Get().IsActive());
    EXPECT_EQ(GetQuadSize(PostProcess::QuadSize::Full), backBuffer);
    EXPECT_EQ(GetQuadSize(PostProcess::QuadSize::Quarter), (Size{256, 192}));
    EXPECT_EQ(GetQuadSize(PostProcess::QuadSize::Eighth), (Size{128, 96}));

    BeginFrame();
    RecordingScene scene;
    PostProcess::Get().Render(scene);

    EXPECT_THAT(scene.passes, ElementsAre(false, true));
    const std::vector<const RecordedDraw*> bloom = GetDrawsOf(u"PostProcessBloom.fx");
    ASSERT_EQ(bloom.size(), 3u);
    // One pass shrinks to a quarter of each side, then two passes blur at an eighth. With two
    // offsets to a tap, they pass 26, 30 and 30 offset values.
    const int expectedTaps[] = {13, 15, 15};
    const Size expectedTargets[] = {{256, 192}, {128, 96}, {128, 96}};
    for (int pass = 0; pass < 3; ++pass)
    {
        const EffectValues& values = GetFrame().GetValues(*bloom[pass]);
        EXPECT_EQ(values.arrays[EffectParameter::SampleWeights].GetCount(), expectedTaps[pass]) << pass;
        EXPECT_EQ(values.arrays[EffectParameter::SampleOffsets].GetCount(), 2 * expectedTaps[pass]) << pass;
        ASSERT_TRUE(bloom[pass]->target.texture) << pass;
        EXPECT_EQ(bloom[pass]->target.viewport.area.GetSize(), expectedTargets[pass]) << pass;
    }
    // The weights are scaled by the multiplier of the file.
    EXPECT_FLOAT_EQ(GetFrame().GetValues(*bloom[1]).arrays[EffectParameter::SampleWeights][0],
                    2.0f * GaussianWeight(0.0f, 0.0f, 3.0f));

    const std::vector<const RecordedDraw*> final = GetDrawsOf(u"PostProcessFinal.fx");
    ASSERT_EQ(final.size(), 1u);
    // No target texture means that the last pass goes to the back buffer, where the plain scene
    // and the blurred one are joined.
    EXPECT_FALSE(final[0]->target.texture);
    EXPECT_EQ(final[0]->GetTextureName(EffectParameter::DiffuseTexture), u"Bloom:Scene");
    EXPECT_EQ(final[0]->GetTextureName(EffectParameter::SecondTexture), u"Bloom:VBlur");
}

TEST_F(PostProcessTest, ALostDeviceTurnsTheBloomOffAndItsResetBringsItBack)
{
    StartBloom();
    devices.graphics.LoseDisplay();
    // The loss is noticed while a frame is rendered, and the quads go with it. The frame after the
    // display returns brings the bloom back without another Start.
    D3D9Device::Get().RenderFrame();
    EXPECT_FALSE(PostProcess::Get().IsActive());
    EXPECT_FALSE(PostProcess::Get().GetQuad(PostProcess::QuadSize::Quarter));

    devices.graphics.RegainDisplay();
    D3D9Device::Get().RenderFrame();
    ASSERT_TRUE(PostProcess::Get().IsActive());
    EXPECT_EQ(GetQuadSize(PostProcess::QuadSize::Eighth), (Size{128, 96}));
    BeginFrame();
    RecordingScene scene;
    PostProcess::Get().Render(scene);
    EXPECT_EQ(GetDrawsOf(u"PostProcessBloom.fx").size(), 3u);
}

TEST_F(PostProcessTest, WithTheSettingOffTheBloomAndItsBandBoxAreNeverUsed)
{
    StartBloom();
    // Both answers follow the setting at once, though the bloom was started and is not stopped
    // here.
    Settings::Get().SetBool(SettingKey::IsPostProcessSceneEnabled, false);
    EXPECT_FALSE(PostProcess::Get().IsEnabled());
    EXPECT_FALSE(PostProcess::Get().DrawsSelectionBoxes());
    Settings::Get().SetBool(SettingKey::IsPostProcessSceneEnabled, true);
    EXPECT_TRUE(PostProcess::Get().DrawsSelectionBoxes());
}

TEST_F(PostProcessTest, TheValuesStartAtZeroWithADeviationOfOneAndAMissingFileKeepsThem)
{
    devices.StartGraphics(backBuffer);
    PostProcess::Get().Load();
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("PostProcessData.postprocessdata")));
    // The weights are divided by the deviation, so a start at 0 like the other values would leave
    // them undefined when the file is missing.
    EXPECT_EQ(PostProcess::Get().GetGaussianStdDev(), 1.0f);
}

} // namespace
} // namespace Velk
