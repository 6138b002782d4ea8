#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/graphics/images/Bitmap.h"
#include "platform/devices/headless/graphics/HeadlessAdapter.h"
#include "platform/devices/headless/graphics/HeadlessResources.h"
#include "platform/devices/headless/graphics/RecordedFrame.h"

namespace Velk
{

/// A graphics device without a display. It records the draws of a frame until the next one begins, and paints them only
/// when a picture is asked for. A render target therefore holds only what the same frame drew into it.
class HeadlessGraphicsDevice final : public GraphicsDevice
{
public:
    struct Cursor
    {
        SharedTexture image;
        Point hotSpot;
        bool isVisible = false;
    };

    /// Of the calls that succeeded.
    struct Counts
    {
        int creations = 0;
        int resets = 0;
        int presentedFrames = 0;
    };

    std::span<const Adapter> GetAdapters() const override { return adapters; }
    DeviceStatus GetStatus() const override { return status; }
    bool Create(const DeviceSettings& newSettings) override;
    bool Reset(const DeviceSettings& newSettings) override;
    void Release() override;

    std::unique_ptr<DeviceTexture> CreateTexture(StringView name, Image image) override;
    std::unique_ptr<DeviceTexture> CreateRenderTarget(StringView name, Size size) override;
    std::unique_ptr<DeviceFont> CreateFont(StringView typeface, int height) override;
    std::unique_ptr<DeviceEffect> CreateEffect(StringView path, bool isDebug) override;
    std::unique_ptr<DeviceMesh> CreateMesh(StringView name, std::span<const MeshVertex> vertices,
                                           std::span<const MeshFace> faces, bool hasValidTangents) override;

    /// Only checks that the file begins as a font file does.
    bool AddTypeface(StringView path) override;

    void BeginFrame() override;
    void Present() override;
    /// It draws as it is called.
    void Finish() override {}
    bool SaveScreenshot(StringView path) override;
    void SetRenderTarget(const DeviceTexture* texture) override;
    void SetViewport(const Viewport& viewport) override { target.viewport = viewport; }
    void Clear(std::optional<Color> color) override;
    void Draw2D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex2D> vertices,
                std::span<const VertexIndex> indices) override;
    void Draw3D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex3D> vertices,
                std::span<const VertexIndex> indices) override;
    void DrawMesh(EffectPass pass, const DeviceMesh& mesh, const MeshRange& range) override;
    void DrawText(const DeviceFont& font, StringView text, Point topLeft, const Color& color,
                  std::optional<Rectangle> clipArea) override;

    void SetCursorImage(const DeviceTexture* image, Point hotSpot) override;
    void SetCursorVisible(bool isVisible) override { cursor.isVisible = isVisible; }
    void SetGamma(float newGamma) override { gamma = newGamma; }

    // What the machine does to a device.

    void SetAdapters(DynamicVector<Adapter> newAdapters) { adapters = std::move(newAdapters); }

    /// Another program takes the display, and gives it back.
    void LoseDisplay();
    void RegainDisplay();

    void FailNextReset() { failsNextReset = true; }

    // Inspection.

    const RecordedFrame& GetFrame() const { return frame; }

    /// The back buffer as a screenshot would show it.
    Bitmap Paint() const;

    const DeviceSettings& GetSettings() const { return settings; }
    const Cursor& GetCursor() const { return cursor; }
    float GetGamma() const { return gamma; }
    const Counts& GetCounts() const { return counts; }

    /// The textures, meshes, fonts and effects whose handles still exist.
    int CountResources() const { return int(token.use_count()) - 1; }

private:
    bool Apply(const DeviceSettings& newSettings);
    bool CanDraw(EffectPass pass) const;

    DynamicVector<Adapter> adapters = {MakeHeadlessAdapter()};
    DeviceStatus status = DeviceStatus::Released;
    DeviceSettings settings;
    bool hasDisplay = true;
    bool failsNextReset = false;
    ResourceToken token = std::make_shared<int>();

    RecordedFrame frame;
    DrawTarget target;
    Cursor cursor;
    float gamma = 1.0f;
    Counts counts;
};

} // namespace Velk
