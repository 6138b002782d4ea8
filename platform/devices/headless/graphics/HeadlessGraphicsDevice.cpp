/*
 * Plays the part of a graphics device by recording draws instead of carrying them out. Create or
 * Reset applies the settings and makes the device ready; from then on the draw calls add to the
 * frame, together with the current target and viewport, until BeginFrame empties it. Paint turns
 * the recorded frame into a picture on request. The status decides what works: draws are dropped
 * without an error unless the device is ready, and a released device creates no resources.
 */
#include "platform/devices/headless/graphics/HeadlessGraphicsDevice.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FilePath.h"
#include "platform/devices/ByteReader.h"
#include "platform/devices/MediaFile.h"
#include "platform/devices/graphics/EffectTechniques.h"
#include "platform/devices/graphics/images/ImageFile.h"
#include "platform/devices/headless/graphics/HeadlessEffect.h"
#include "platform/devices/headless/graphics/painter/FramePainter.h"

#include <algorithm>
#include <cassert>
#include <string_view>
#include <utility>

namespace Velk
{
namespace
{

using namespace std::string_view_literals;

// The first tag needs the sv suffix: it starts with a zero byte, at which a plain literal would
// end and give an empty view.
constexpr std::string_view fontFileTags[] = {"\0\1\0\0"sv, "true", "OTTO", "ttcf"};

const HeadlessEffect& GetEffect(EffectPass pass)
{
    // The cast is unchecked, so a pass must come from an effect that this kind of device created.
    return static_cast<const HeadlessEffect&>(pass.effect);
}

} // namespace

bool HeadlessGraphicsDevice::Create(const DeviceSettings& newSettings)
{
    if (!Apply(newSettings))
        return false;
    ++counts.creations;
    return true;
}

bool HeadlessGraphicsDevice::Reset(const DeviceSettings& newSettings)
{
    // The exchange comes first, so a requested failure is used up by the next call even if the
    // device is released and would refuse anyway.
    if (std::exchange(failsNextReset, false) || status == DeviceStatus::Released)
        return false;
    if (!settings.CanResetTo(newSettings) || !Apply(newSettings))
        return false;
    ++counts.resets;
    return true;
}

bool HeadlessGraphicsDevice::Apply(const DeviceSettings& newSettings)
{
    // Tested before anything changes, so a refused call leaves the settings, status and frame as
    // they were.
    if (!hasDisplay || !OffersSettings(adapters, newSettings))
        return false;
    settings = newSettings;
    status = DeviceStatus::Ready;
    // This must follow the new settings, as the viewport takes its size from their back buffer.
    BeginFrame();
    return true;
}

void HeadlessGraphicsDevice::Release()
{
    status = DeviceStatus::Released;
    cursor = {};
    BeginFrame();
}

void HeadlessGraphicsDevice::LoseDisplay()
{
    hasDisplay = false;
    // A released device has nothing to lose and stays released; the missing display still makes
    // Create fail.
    if (status != DeviceStatus::Released)
        status = DeviceStatus::Lost;
}

void HeadlessGraphicsDevice::RegainDisplay()
{
    hasDisplay = true;
    // The display alone does not make the device ready again: that takes a Reset that succeeds.
    if (status == DeviceStatus::Lost)
        status = DeviceStatus::NeedsReset;
}

std::unique_ptr<DeviceTexture> HeadlessGraphicsDevice::CreateTexture(StringView name, Image image)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    // Braces evaluate from left to right, so the description is read before the image is moved
    // away.
    return std::make_unique<HeadlessTexture>(token, TextureContents{name, image.GetDescription(), std::move(image)});
}

std::unique_ptr<DeviceTexture> HeadlessGraphicsDevice::CreateRenderTarget(StringView name, Size size)
{
    // Stricter than CreateTexture, which also works while the display is lost.
    if (status != DeviceStatus::Ready || !IsSurfaceSize(size))
        return nullptr;
    // The missing image is what marks a render target; SetRenderTarget asserts on it.
    return std::make_unique<HeadlessTexture>(token, TextureContents{name, {.size = size}, std::nullopt});
}

std::unique_ptr<DeviceFont> HeadlessGraphicsDevice::CreateFont(StringView, int height)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    // The typeface is ignored, so fonts of equal height are alike.
    return std::make_unique<HeadlessFont>(token, height);
}

std::unique_ptr<DeviceEffect> HeadlessGraphicsDevice::CreateEffect(StringView path, bool isDebug)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    auto techniqueNames = ReadTechniqueNames(path);
    // No list means failure, but an empty list still makes an effect, one without passes.
    if (!techniqueNames)
        return nullptr;
    return std::make_unique<HeadlessEffect>(token, GetFileNameWithExtension(path), std::move(*techniqueNames), isDebug);
}

std::unique_ptr<DeviceMesh> HeadlessGraphicsDevice::CreateMesh(StringView name, std::span<const MeshVertex> vertices,
                                                               std::span<const MeshFace> faces, bool hasValidTangents)
{
    if (status == DeviceStatus::Released)
        return nullptr;
    return std::make_unique<HeadlessMesh>(token,
                                          MeshContents{name, MeshGeometry::Build(vertices, faces, hasValidTangents)});
}

bool HeadlessGraphicsDevice::AddTypeface(StringView path)
{
    const auto bytes = ReadMediaFile(path);
    // A file that cannot be read gives no bytes, and the test stops before it looks at them.
    return bytes && std::ranges::count(fontFileTags, ByteReader(*bytes).ReadTag()) > 0;
}

void HeadlessGraphicsDevice::BeginFrame()
{
    frame.Restart();
    SetRenderTarget(nullptr);
}

void HeadlessGraphicsDevice::Present()
{
    // The frame is kept, so it can still be painted after it is presented, until the next one
    // begins.
    if (status == DeviceStatus::Ready)
        ++counts.presentedFrames;
}

Bitmap HeadlessGraphicsDevice::Paint() const
{
    return PaintFrame(frame, settings.backBufferSize);
}

bool HeadlessGraphicsDevice::SaveScreenshot(StringView path)
{
    if (status == DeviceStatus::Ready)
        return SaveScreenshotFile(path, Paint());
    ReportError("Failed to save the screenshot '%s': the graphics device is not ready.\n", path);
    return false;
}

void HeadlessGraphicsDevice::SetRenderTarget(const DeviceTexture* texture)
{
    target.texture = HeadlessTexture::Share(texture);
    assert(!(target.texture && target.texture->image) && "Only a render target can be drawn into.");
    // No texture means the back buffer.
    const Size size = texture ? texture->GetDescription().size : settings.backBufferSize;
    // The viewport is replaced as a whole, so SetViewport has to come after SetRenderTarget to
    // have an effect.
    target.viewport = {.area = Rectangle::FromPositionAndSize({}, size)};
}

void HeadlessGraphicsDevice::Clear(std::optional<Color> color)
{
    if (status == DeviceStatus::Ready)
        frame.AddClear(target, color);
}

bool HeadlessGraphicsDevice::CanDraw(EffectPass pass) const
{
    // With one pass at most, index 0 is the one that can be drawn, and none if the effect has no
    // techniques.
    return status == DeviceStatus::Ready && pass.index < GetEffect(pass).GetPassCount();
}

void HeadlessGraphicsDevice::Draw2D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex2D> vertices,
                                    std::span<const VertexIndex> indices)
{
    if (CanDraw(pass))
        frame.AddDraw(target, GetEffect(pass), kind, vertices, indices);
}

void HeadlessGraphicsDevice::Draw3D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex3D> vertices,
                                    std::span<const VertexIndex> indices)
{
    if (CanDraw(pass))
        frame.AddDraw(target, GetEffect(pass), kind, vertices, indices);
}

void HeadlessGraphicsDevice::DrawMesh(EffectPass pass, const DeviceMesh& mesh, const MeshRange& range)
{
    if (CanDraw(pass))
        frame.AddDraw(target, GetEffect(pass), HeadlessMesh::Share(mesh), range);
}

void HeadlessGraphicsDevice::DrawText(const DeviceFont& font, StringView text, Point topLeft, const Color& color,
                                      std::optional<Rectangle> clipArea)
{
    // Text uses no effect, so the status is all there is to check.
    if (status == DeviceStatus::Ready)
        frame.AddText({target, font.GetLineHeight(), {}, topLeft, color, clipArea}, text);
}

void HeadlessGraphicsDevice::SetCursorImage(const DeviceTexture* image, Point hotSpot)
{
    // Accepted in any status, but Release clears the whole cursor, so the image and visibility
    // must be set again afterwards.
    cursor.image = HeadlessTexture::Share(image);
    cursor.hotSpot = hotSpot;
}

} // namespace Velk
