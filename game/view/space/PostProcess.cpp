/*
 * Renders the scene into two off-screen targets, once plain and once for the bloom, shrinks and
 * blurs the bloom image through a chain of smaller targets, and combines both in a final pass.
 * Targets and quads follow the graphics device: a reset builds them and a loss drops them, so the
 * drawing code tests for null before using them. Start has to come first, since it loads the
 * settings and registers for those events. The selection box and the debug tiles are drawn
 * separately from that chain.
 */
#include "game/view/space/PostProcess.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/fonts/FontSystem.h"
#include "engine/media/primitives/ClampedViewport.h"
#include "engine/media/textures/RenderTargetTexture.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "engine/ui/painter/WindowPainter.h"
#include "game/view/colors/HUDColor.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <cmath>
#include <numbers>

namespace Velk
{
namespace
{

/// The divisor of the back buffer's width and height for each quad size.
constexpr int quadDivisors[] = {1, 4, 8};

// Measured in texels of the source image, like the reach.
constexpr float downSampleDeviation = 1.0f;
// The diamond has 1 + 3 + 5 + 3 + 1 = 13 taps.
constexpr int downSampleReach = 2; ///< Taps with |x| + |y| up to this.
// Gives 1 + 2 * 7 = 15 taps. The weight array in RunBloomPasses must have room for them, so raise
// its size together with this.
constexpr int blurReach = 7;       ///< Taps on each side of the centre.

/// The two triangles of a quad in strip order.
constexpr VertexIndex quadIndices[] = {0, 1, 2, 2, 1, 3};

constexpr Size bloomTileSize = {240, 200};
// Leaves a gap of 10 pixels between tiles that are 240 wide.
constexpr int bloomTileStride = 250;
constexpr int bloomCaptionInset = 5;

// Null unless the device is ready. Callers take null as the sign to draw nothing, which covers a
// lost device as well.
GraphicsDevice* GetReadyGraphics()
{
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    return graphics && graphics->GetStatus() == DeviceStatus::Ready ? graphics : nullptr;
}

PipelineEffect& GetEffect(PipelineEffectId id)
{
    return PipelineEffectSystem::Get().GetEffect(id);
}

// The half-pixel shift is there because Direct3D 9 puts pixel centres at whole coordinates;
// without it the texels would fall between pixels and blur. A size of 100 x 50 runs from -0.5 to
// 99.5 and 49.5. BeginTarget reads the size back from the last vertex, so that one must stay the
// bottom right corner.
PostProcess::ScreenQuad MakeQuad(Size size)
{
    const float right = float(size.width) - 0.5f;
    const float bottom = float(size.height) - 0.5f;
    const std::uint32_t white = 0xFFFFFFFF;
    return {Vertex2D{-0.5f, -0.5f, 0.0f, white, 0.0f, 0.0f}, Vertex2D{right, -0.5f, 0.0f, white, 1.0f, 0.0f},
            Vertex2D{-0.5f, bottom, 0.0f, white, 0.0f, 1.0f}, Vertex2D{right, bottom, 0.0f, white, 1.0f, 1.0f}};
}

} // namespace

// At a deviation of 1 the centre weighs about 0.399 and a tap one step away about 0.242. The
// deviation must not be 0, because its square is a divisor.
float GaussianWeight(float x, float y, float deviation)
{
    const double variance = double(deviation) * deviation;
    const double exponent = -(double(x) * x + double(y) * y) / (2.0 * variance);
    return float(std::exp(exponent) / std::sqrt(2.0 * std::numbers::pi * variance));
}

PostProcess::PostProcess() = default;

PostProcess::~PostProcess()
{
    if (isListening)
    {
        // Find can give null here when the device has gone first, and then there is no
        // registration left to remove.
        if (D3D9Device* device = D3D9Device::Find())
            device->RemoveListener(*this);
    }
}

void PostProcess::Describe(Fields& fields)
{
    fields("gaussianMultiplier", gaussianMultiplier);
    fields("gaussianStdDev", gaussianStdDev);
    fields("particleColorMultiplier", particleColorMultiplier);
    fields("beamColorMultiplier", beamColorMultiplier);
    fields("shipColorMultiplier", shipColorMultiplier);
    fields("asteroidColorMultiplier", asteroidColorMultiplier);
    fields("planetCoronaColorMultiplier", planetCoronaColorMultiplier);
    fields("starCoronaColorMultiplier", starCoronaColorMultiplier);
    fields("skyboxColorMultiplier", skyboxColorMultiplier);
    fields("skyboxIntensityThreshold", skyboxIntensityThreshold);
}

void PostProcess::Load()
{
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
}

void PostProcess::Start()
{
    Load();
    D3D9Device& device = D3D9Device::Get();
    // A second Start reloads the settings but does not register again, which matches the single
    // removal in the destructor.
    if (!isListening)
        device.AddListener(*this);
    isListening = true;
    // A device that already exists may have sent its events before this object was listening, so
    // they are replayed here to build the quads and targets.
    if (device.GetGraphics() && device.GetGraphics()->GetStatus() != DeviceStatus::Released)
    {
        OnDeviceCreated();
        OnDeviceReset();
    }
}

// Tests the two full-size targets that the scene is drawn into. The smaller ones are not tested,
// since each bloom pass acquires its own surface when it begins.
bool PostProcess::IsActive() const
{
    return Settings::Get().GetBool(SettingKey::IsPostProcessSceneEnabled) &&
           GetEffect(PipelineEffectId::PostProcessFinal).HasValidTechnique() && GetTarget(Target::SceneSrc) &&
           GetTarget(Target::BloomSceneSrc);
}

bool PostProcess::IsFancyBandBoxActive() const
{
    return IsActive() && GetEffect(PipelineEffectId::BandBox).GetTechnique() == Technique::WithPixelShader;
}

void PostProcess::OnDeviceReset()
{
    const Size backBuffer = D3D9Device::Get().GetBackBufferSize();
    for (int size = 0; size < int(QuadSize::Count); ++size)
    {
        const int divisor = quadDivisors[size];
        // The division drops the remainder: 1366 x 768 becomes 341 x 192 at a quarter and 170 x 96
        // at an eighth.
        quads[size] = MakeQuad({int(unsigned(backBuffer.width) / divisor), int(unsigned(backBuffer.height) / divisor)});
    }
    CreateTargets(backBuffer);
}

void PostProcess::OnDeviceLost()
{
    // With the quads gone as well, BeginTarget and DrawQuad refuse to work until the next reset.
    for (std::optional<ScreenQuad>& quad : quads)
        quad.reset();
    for (std::unique_ptr<RenderTargetTexture>& target : targets)
        target.reset();
}

void PostProcess::CreateTargets(Size backBuffer)
{
    // Indexed by the value of Target, so the names must follow the order of that enum and cover
    // its Count.
    static constexpr StringView names[] = {u"Bloom:Scene",      u"Bloom:SceneDst", u"Bloom:SceneSrc",
                                           u"Bloom:DownSample", u"Bloom:HBlur",    u"Bloom:VBlur"};
    // The scene and the bloom source are of the back buffer's size; each bloom pass makes its own of its quad's size.
    for (int target = 0; target < int(Target::Count); ++target)
        targets[target] = std::make_unique<RenderTargetTexture>(names[target]);
    for (const Target full : {Target::SceneSrc, Target::SceneDst, Target::BloomSceneSrc})
    {
        // A target that gets no surface is dropped, so that a null pointer stands for the failure
        // and IsActive can see it.
        if (!targets[int(full)]->AcquireSurface(backBuffer))
            targets[int(full)].reset();
    }
}

PostProcess::Kernel PostProcess::MakeDownSampleKernel(Size sourceSize)
{
    Kernel kernel;
    for (int y = -downSampleReach; y <= downSampleReach; ++y)
    {
        for (int x = -downSampleReach; x <= downSampleReach; ++x)
        {
            if (std::abs(x) + std::abs(y) > downSampleReach)
                continue;
            // Offsets are texture coordinates, two floats a tap, while weights are one a tap. One
            // texel of a source 800 wide is 1 / 800 = 0.00125.
            kernel.offsets.PushBack(float(x) / float(sourceSize.width));
            kernel.offsets.PushBack(float(y) / float(sourceSize.height));
            kernel.weights.PushBack(GaussianWeight(float(x), float(y), downSampleDeviation));
        }
    }
    return kernel;
}

PostProcess::Kernel PostProcess::MakeBlurKernel(bool isHorizontal, int texels) const
{
    const float texel = 1.0f / float(texels);
    Kernel kernel;
    // Adds both coordinates and the weight together, so that tap n keeps its offset at 2n and 2n +
    // 1. The axis that is not blurred gets 0.
    const auto addTap = [&](float offset, float weight) {
        kernel.offsets.PushBack(isHorizontal ? offset : 0.0f);
        kernel.offsets.PushBack(isHorizontal ? 0.0f : offset);
        kernel.weights.PushBack(weight);
    };
    addTap(0.0f, GaussianWeight(0.0f, 0.0f, gaussianStdDev));
    // The centre was added once above, so the sides start at 1 and do not count it again. On 160
    // texels, tap 3 of the negative side sits at -3 / 160 = -0.01875.
    for (const float side : {1.0f, -1.0f})
    {
        for (int tap = 1; tap <= blurReach; ++tap)
            addTap(side * float(tap) * texel, GaussianWeight(float(tap), 0.0f, gaussianStdDev));
    }
    return kernel;
}

void PostProcess::Render(GamePostProcessRenderSceneCallback& scene)
{
    if (!GetReadyGraphics())
        return;
    // The scene is drawn only if its target was set; otherwise it would land in whichever target
    // was bound before.
    if (BeginTarget(Target::SceneSrc, QuadSize::Full))
        scene.RenderScene(false);
    if (BeginTarget(Target::BloomSceneSrc, QuadSize::Full))
    {
        SetBloomColorMultipliers(true);
        scene.RenderScene(true);
        // Has to follow the bloom scene at once: the additive effects keep their values, and the
        // next plain scene must find them back at 1.
        SetBloomColorMultipliers(false);
    }
    RunBloomPasses();
    Compose();
}

bool PostProcess::BeginTarget(Target target, QuadSize size)
{
    GraphicsDevice* graphics = GetReadyGraphics();
    RenderTargetTexture* texture = targets[int(target)].get();
    const std::optional<ScreenQuad>& quad = quads[int(size)];
    if (!graphics || !texture || !quad)
        return false;
    // Adding the half pixel back turns 99.5 into 100. Taking the size from the quad keeps the
    // target and the quad drawn into it in step.
    const Size targetSize = {int((*quad)[3].x + 0.5f), int((*quad)[3].y + 0.5f)};
    const DeviceTexture* surface = texture->AcquireSurface(targetSize);
    if (!surface)
        return false;
    graphics->SetRenderTarget(surface);
    graphics->Clear(Color(0.0f, 0.0f, 0.0f, 1.0f));
    return true;
}

void PostProcess::SetBloomColorMultipliers(bool isBloomPass) const
{
    // The particles and beams share their effects with the scene pass, so they glow only while the bloom is drawn.
    GetEffect(PipelineEffectId::ParticleAdditive)
        .SetFloat(EffectParameter::ColorMultiplier, isBloomPass ? particleColorMultiplier : 1.0f);
    GetEffect(PipelineEffectId::BeamAdditive)
        .SetFloat(EffectParameter::ColorMultiplier, isBloomPass ? beamColorMultiplier : 1.0f);
    // The effects below get their values for the bloom scene only and are not set back afterwards.
    if (!isBloomPass)
        return;
    GetEffect(PipelineEffectId::ShipBloom).SetFloat(EffectParameter::ColorMultiplier, shipColorMultiplier);
    GetEffect(PipelineEffectId::AsteroidBloom).SetFloat(EffectParameter::ColorMultiplier, asteroidColorMultiplier);
    GetEffect(PipelineEffectId::PlanetBloom).SetFloat(EffectParameter::ColorMultiplier, planetCoronaColorMultiplier);
    GetEffect(PipelineEffectId::StarBloom).SetFloat(EffectParameter::ColorMultiplier, starCoronaColorMultiplier);
    PipelineEffect& skybox = GetEffect(PipelineEffectId::SkyboxBloom);
    skybox.SetFloat(EffectParameter::ColorMultiplier, skyboxColorMultiplier);
    skybox.SetFloat(EffectParameter::IntensityThreshold, skyboxIntensityThreshold);
}

void PostProcess::RunBloomPasses()
{
    struct Pass
    {
        Target source;
        Target target;
        QuadSize size;
    };
    // Down to a quarter, then blurred across and up at an eighth.
    static constexpr Pass passes[] = {{Target::BloomSceneSrc, Target::BloomDownSample, QuadSize::Quarter},
                                      {Target::BloomDownSample, Target::BloomBlurH, QuadSize::Eighth},
                                      {Target::BloomBlurH, Target::BloomBlurV, QuadSize::Eighth}};

    PipelineEffect& bloom = GetEffect(PipelineEffectId::PostProcessBloom);
    bloom.Begin();
    for (int index = 0; index < std::ssize(passes); ++index)
    {
        const Pass& pass = passes[index];
        const RenderTargetTexture* source = GetTarget(pass.source);
        // Each pass reads what the one before it wrote, so a missing source or target ends the
        // chain. The break leaves just the loop, and End below still matches Begin.
        if (!source || !BeginTarget(pass.target, pass.size))
            break;
        const Size sourceSize = source->GetSize();
        // The offsets step over the image being read, so the size is the source's, not the
        // target's. The blur across needs its width and the blur up and down its height.
        const Kernel kernel = index == 0
                                  ? MakeDownSampleKernel(sourceSize)
                                  : MakeBlurKernel(index == 1, index == 1 ? sourceSize.width : sourceSize.height);
        std::array<float, blurTapCount> weights = {};
        // The multiplier enters in every pass and so compounds: 1.2 over the three passes
        // brightens the result by 1.728.
        for (int tap = 0; tap < kernel.weights.GetCount(); ++tap)
            weights[tap] = float(double(kernel.weights[tap]) * gaussianMultiplier);
        bloom.SetFloats(EffectParameter::SampleOffsets, kernel.offsets);
        // Passes just the weights in use, 13 or 15, so that their count matches the offset pairs.
        bloom.SetFloats(EffectParameter::SampleWeights, std::span(weights).first(kernel.weights.GetCount()));
        bloom.SetTexture(EffectParameter::DiffuseTexture, source);
        DrawQuad(bloom, pass.size);
    }
    bloom.End();
}

// Draws into the target and with the parameters that are set at the time, so both must be in place
// before the call.
void PostProcess::DrawQuad(PipelineEffect& effect, QuadSize size) const
{
    GraphicsDevice* graphics = GetReadyGraphics();
    const std::optional<ScreenQuad>& quad = quads[int(size)];
    if (!graphics || !quad)
        return;
    effect.ForEachPass([&](EffectPass pass) { graphics->Draw2D(pass, PrimitiveKind::Triangles, *quad, quadIndices); });
}

void PostProcess::Compose()
{
    GraphicsDevice* graphics = GetReadyGraphics();
    if (!graphics)
        return;
    // Leaves the last bloom target before its texture is read below, since Direct3D 9 does not
    // support sampling a texture that is still being rendered to.
    graphics->SetRenderTarget(nullptr);
    PipelineEffect& final = GetEffect(PipelineEffectId::PostProcessFinal);
    final.Begin();
    final.SetTexture(EffectParameter::DiffuseTexture, GetTarget(Target::SceneSrc));
    final.SetTexture(EffectParameter::SecondTexture, GetTarget(Target::BloomBlurV));
    DrawQuad(final, QuadSize::Full);
    final.End();
}

void PostProcess::DrawSelectionBox(const Rectangle& area)
{
    GraphicsDevice* graphics = GetReadyGraphics();
    if (!graphics)
        return;
    // The quad is built from the clamped area, so a box dragged past the screen's edge still gets
    // the full texture range over its visible part.
    const Viewport viewport = MakeClampedViewport(area);
    const Rectangle& box = viewport.area;
    graphics->SetViewport(viewport);
    // The same half-pixel shift as in MakeQuad, but at the box's own place on the screen.
    const float right = float(box.right) - 0.5f;
    const float bottom = float(box.bottom) - 0.5f;
    const float left = float(box.left) - 0.5f;
    const float top = float(box.top) - 0.5f;
    const std::uint32_t white = 0xFFFFFFFF;
    const ScreenQuad quad = {
        Vertex2D{left, top, 0.0f, white, 0.0f, 0.0f}, Vertex2D{right, top, 0.0f, white, 1.0f, 0.0f},
        Vertex2D{left, bottom, 0.0f, white, 0.0f, 1.0f}, Vertex2D{right, bottom, 0.0f, white, 1.0f, 1.0f}};
    PipelineEffect& bandBox = GetEffect(PipelineEffectId::BandBox);
    bandBox.Begin();
    bandBox.ForEachPass([&](EffectPass pass) { graphics->Draw2D(pass, PrimitiveKind::Triangles, quad, quadIndices); });
    bandBox.End();
    // The viewport stays set on the device, so the full one is put back; otherwise later drawing
    // would be cut to the box. The border is added after that and uses the area as given, not the
    // clamped one.
    graphics->SetViewport(
        MakeClampedViewport(Rectangle::FromPositionAndSize({}, D3D9Device::Get().GetBackBufferSize())));
    WindowPainter::Get().AddRectangleBorder(area, HUDColor::Get().fancyBandBoxOutlineColor, 1);
}

void PostProcess::DrawBloomTargets() const
{
    struct Tile
    {
        Target target;
        const char* label;
    };
    static constexpr Tile tiles[] = {{Target::BloomSceneSrc, "Bloom:SceneSrc"},
                                     {Target::BloomDownSample, "Bloom:DownSample"},
                                     {Target::BloomBlurH, "Bloom:HBlur"},
                                     {Target::BloomBlurV, "Bloom:VBlur"}};
    WindowPainter& painter = WindowPainter::Get();
    const Font& font = FontSystem::Get().GetFont(FontId::Debugger);
    for (int index = 0; index < std::ssize(tiles); ++index)
    {
        // Tiles run from the left edge along the top: index 2 starts at 500 pixels.
        const Rectangle tile = Rectangle::FromPositionAndSize({bloomTileStride * index, 0}, bloomTileSize);
        const RenderTargetTexture* texture = GetTarget(tiles[index].target);
        const Size size = texture ? texture->GetSize() : Size();
        painter.PaintRectangle(tile, NamedColor::Black);
        // A missing target keeps its black tile, border and caption, which shows where the chain
        // has a gap.
        if (texture)
            painter.PaintRectangle(tile, NamedColor::White, texture);
        painter.AddRectangleBorder(tile, NamedColor::Red, 1);
        const Rectangle caption = {tile.left + bloomCaptionInset, tile.top + bloomCaptionInset, tile.right,
                                   tile.bottom};
        FixedString<256> text;
        text.Format("%s [%d x %d]", tiles[index].label, size.width, size.height);
        font.DrawText(text, caption, NamedColor::Red, {});
    }
}

} // namespace Velk
