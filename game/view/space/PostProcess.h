#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "game/session/GameDrawing.h"
#include "platform/devices/graphics/Vertices.h"

#include <array>
#include <memory>
#include <optional>

namespace Velk
{

class RenderTargetTexture;

/// The weight of a tap at (x, y) texels from the centre of a Gaussian of deviation `deviation`. Both kernels are
/// scaled by the one-dimensional factor 1 / sqrt(2 pi s^2).
float GaussianWeight(float x, float y, float deviation);

/// The bloom of the galaxy view: the scene is drawn into a target of its own, then once more as the bloom source,
/// which the bloom passes shrink and blur before the final composition lays the glow over the scene on the back
/// buffer. Its tuning values come from "PostProcessData.postprocessdata". It also draws the selection box in its own
/// way, and shows developers its bloom targets.
class PostProcess final : public GlobalSystem<PostProcess>,
                          public GamePostProcess,
                          public Record,
                          private D3D9DeviceChangeCallback
{
public:
    static constexpr StringView fileName = u"PostProcessData.postprocessdata";
    static constexpr int downSampleTapCount = 13;
    static constexpr int blurTapCount = 15;

    /// A kernel's taps: an offset in texture coordinates and a weight for each.
    struct Kernel
    {
        FixedVector<float, 2 * blurTapCount> offsets; ///< A u and a v for each tap.
        FixedVector<float, blurTapCount> weights;
    };

    /// The screen quads of the full back buffer, a quarter and an eighth of it.
    enum class QuadSize
    {
        Full,
        Quarter,
        Eighth,
        Count
    };
    using ScreenQuad = std::array<Vertex2D, 4>;

    PostProcess();
    ~PostProcess() override;

    void Describe(Fields& fields) override;

    /// Reads the tuning values. A missing file is reported and leaves them as they were.
    void Load();

    /// At the game's start-up: loads the values and hears the device from now on; a device that exists already is
    /// announced as created and reset.
    void Start();

    /// The setting "IsPostProcessSceneEnabled" is on, the final composition has a technique, and the scene's targets
    /// exist.
    bool IsActive() const;
    bool IsEnabled() const override { return IsActive(); }

    /// The scene into its target, then the bloom source, the bloom passes and the final composition onto the back
    /// buffer.
    void Render(GamePostProcessRenderSceneCallback& scene) override;

    /// The band box of the effect that draws it: active, and its technique the one with a pixel shader.
    bool IsFancyBandBoxActive() const;
    bool DrawsSelectionBoxes() const override { return IsFancyBandBoxActive(); }
    void DrawSelectionBox(const Rectangle& area) override;

    /// For developers: the four bloom targets in tiles along the top of the screen.
    void DrawBloomTargets() const;

    static Kernel MakeDownSampleKernel(Size sourceSize);

    /// Along x for a horizontal blur, else along y; `texels` is the size of the source along that axis.
    Kernel MakeBlurKernel(bool isHorizontal, int texels) const;

    /// None before the device's first reset, or after a loss.
    const std::optional<ScreenQuad>& GetQuad(QuadSize size) const { return quads[int(size)]; }

    float GetGaussianStdDev() const { return gaussianStdDev; }

private:
    enum class Target
    {
        SceneSrc,
        SceneDst,
        BloomSceneSrc,
        BloomDownSample,
        BloomBlurH,
        BloomBlurV,
        Count
    };

    void OnDeviceReset() override;
    void OnDeviceLost() override;

    void CreateTargets(Size backBuffer);
    const RenderTargetTexture* GetTarget(Target target) const { return targets[int(target)].get(); }

    /// Draws into the target, which is made of the quad's size when it has none.
    bool BeginTarget(Target target, QuadSize size);
    void SetBloomColorMultipliers(bool isBloomPass) const;
    void RunBloomPasses();
    void DrawQuad(class PipelineEffect& effect, QuadSize size) const;
    void Compose();

    float gaussianMultiplier = 0.0f;
    float gaussianStdDev = 1.0f; ///< Texels.
    float particleColorMultiplier = 0.0f;
    float beamColorMultiplier = 0.0f;
    float shipColorMultiplier = 0.0f;
    float asteroidColorMultiplier = 0.0f;
    float planetCoronaColorMultiplier = 0.0f;
    float starCoronaColorMultiplier = 0.0f;
    float skyboxColorMultiplier = 0.0f;
    float skyboxIntensityThreshold = 0.0f;

    FixedArray<std::optional<ScreenQuad>, int(QuadSize::Count)> quads;
    FixedArray<std::unique_ptr<RenderTargetTexture>, int(Target::Count)> targets;
    bool isListening = false;
};

} // namespace Velk
