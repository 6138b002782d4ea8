#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "platform/devices/graphics/GraphicsDevice.h"
#include "platform/devices/sdl/graphics/GlPrograms.h"
#include "platform/devices/sdl/graphics/GlResources.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct SDL_Cursor;

namespace Velk
{

class FreeTypeLibrary;
class SdlWindow;

/// A graphics device on OpenGL 3.3 core, drawing into an SDL window. Frames are drawn into a back buffer of the
/// settings' size, which the display shows, scaled to the window, with the gamma; each effect style is a program with
/// the blend, depth and cull state of the headless painter's, so both devices draw the same picture from the same
/// calls.
///
/// Minimising the window loses the device; restoring it asks for a reset. A reset or a loss drops the render targets
/// and the dynamic buffers, which a reset makes again.
class SdlGraphicsDevice final : public GraphicsDevice
{
public:
    /// The draws and the changes of program, texture and blend, depth or cull state in one frame.
    struct FrameCounts
    {
        int draws = 0;
        int stateChanges = 0;
    };

    /// SDL's video must be open, and the window must outlive the device.
    explicit SdlGraphicsDevice(SdlWindow& window);
    ~SdlGraphicsDevice() override;
    SdlGraphicsDevice(const SdlGraphicsDevice&) = delete;
    SdlGraphicsDevice& operator=(const SdlGraphicsDevice&) = delete;

    std::span<const Adapter> GetAdapters() const override { return adapters; }
    DeviceStatus GetStatus() const override;
    bool Create(const DeviceSettings& settings) override;
    bool Reset(const DeviceSettings& settings) override;
    void Release() override;

    std::unique_ptr<DeviceTexture> CreateTexture(StringView name, Image image) override;
    std::unique_ptr<DeviceTexture> CreateRenderTarget(StringView name, Size size) override;
    std::unique_ptr<DeviceFont> CreateFont(StringView typeface, int height) override;
    std::unique_ptr<DeviceEffect> CreateEffect(StringView path, bool isDebug) override;
    std::unique_ptr<DeviceMesh> CreateMesh(StringView name, std::span<const MeshVertex> vertices,
                                           std::span<const MeshFace> faces, bool hasValidTangents) override;
    bool AddTypeface(StringView path) override;

    void BeginFrame() override;
    void Present() override;
    void Finish() override;

    /// A file whose name ends in ".png" is a PNG file, any other a BMP file.
    bool SaveScreenshot(StringView path) override;

    void SetRenderTarget(const DeviceTexture* target) override;
    void SetViewport(const Viewport& viewport) override;
    void Clear(std::optional<Color> color) override;
    void Draw2D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex2D> vertices,
                std::span<const VertexIndex> indices) override;
    void Draw3D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex3D> vertices,
                std::span<const VertexIndex> indices) override;
    void DrawMesh(EffectPass pass, const DeviceMesh& mesh, const MeshRange& range) override;
    void DrawText(const DeviceFont& font, StringView text, Point topLeft, const Color& color,
                  std::optional<Rectangle> clipArea) override;

    void SetCursorImage(const DeviceTexture* image, Point hotSpot) override;
    void SetCursorVisible(bool isVisible) override;
    void SetGamma(float newGamma) override { gamma = newGamma; }

    /// On by default, a frame waits for the display to show the one before. A host that keeps its own pace turns it
    /// off; the next creation or reset applies it.
    void SetVerticalSync(bool isOn) { isVerticalSyncOn = isOn; }

    /// The back buffer as a screenshot shows it, read back from OpenGL.
    Bitmap ReadBackBuffer();

    const DeviceSettings& GetSettings() const { return settings; }

    /// Of the latest frame that was presented.
    const FrameCounts& GetFrameCounts() const { return presentedCounts; }

private:
    /// A buffer of vertices and one of indices, filled again for each draw.
    struct StreamBuffers
    {
        std::uint32_t vertexArray = 0;
        std::uint32_t vertexBuffer = 0;
        std::uint32_t indexBuffer = 0;
    };

    /// What OpenGL has been told, so that a draw changes only what differs.
    struct DrawState
    {
        std::uint32_t program = 0;
        std::optional<EffectStyle::Blend> blend;
        std::optional<EffectStyle::Depth> depth;
        std::optional<EffectStyle::Cull> cull;
        // Of texture units 0 and 1, and of the reflection's cube on unit 2; ~0 where the binding is not known.
        std::array<std::uint32_t, 3> textures = {~0u, ~0u, ~0u};
        std::array<std::uint32_t, 3> samplers = {~0u, ~0u, ~0u};
    };

    bool CreateContext();
    void DestroyContext();
    bool ApplyDisplayMode(const DeviceSettings& newSettings);
    void MakeFrameObjects();
    void DropFrameObjects();
    bool MakeRenderTarget(GlTextureObjects& objects, Size size);
    void UploadImage(GlTextureObjects& objects, const Image& image);
    void UploadLevel(const Image& image, int level);
    bool IsDrawing() const;
    bool CanDraw(EffectPass pass) const;
    void BindTarget();
    void ClearTargetForFrame(const GlTextureObjects& objects);
    void ClearBuffers(std::optional<Color> color);

    void UseProgram(const GlProgram& program);
    void UseStyle(const EffectStyle& style);
    void UseTexture(int unit, std::uint32_t texture, std::uint32_t sampler);
    void UseReflectionCube(std::uint32_t cube);
    void ForgetTextureBindings();
    void UseEffect(const GlEffect& effect, GlVertexKind kind);
    std::uint32_t GetTextureName(const SharedTextureObjects& texture);
    /// Black for none, for a texture that is no cube and for one of another context.
    std::uint32_t GetCubeTextureName(const SharedTextureObjects& texture) const;
    static void UploadCube(GlTextureObjects& objects, const Image& image);

    template<class Vertex>
    void DrawVertices(EffectPass pass, GlVertexKind kind, PrimitiveKind primitiveKind, std::span<const Vertex> vertices,
                      std::span<const VertexIndex> indices);
    void SetViewportUniform(int location) const;
    void Upload(const StreamBuffers& buffers, const void* vertices, std::size_t vertexBytes,
                std::span<const VertexIndex> indices);

    SdlWindow& window;
    DynamicVector<Adapter> adapters;
    DeviceSettings settings;
    mutable DeviceStatus status = DeviceStatus::Released;
    void* context = nullptr;
    SharedContextLife life;
    std::shared_ptr<FreeTypeLibrary> fonts;
    std::set<std::u16string> unreadTypefaces; ///< Reported once each.
    bool hasBlockCompression = false;

    GlPrograms programs;
    std::uint32_t whiteTexture = 0;
    std::uint32_t blackCube = 0;
    std::uint32_t clampSampler = 0;
    std::uint32_t wrapSampler = 0;
    std::array<StreamBuffers, GlPrograms::kindCount> streams = {};
    std::shared_ptr<GlTextureObjects> backBuffer;
    std::vector<Vertex2D> glyphVertices;
    std::vector<VertexIndex> checkedIndices;

    SharedTextureObjects target;
    Viewport viewport;
    std::uint64_t frameNumber = 1; ///< Of the frame that began last.
    DrawState drawState;
    FrameCounts counts;
    FrameCounts presentedCounts;

    SDL_Cursor* cursor = nullptr;
    float gamma = 1.0f;
    bool isVerticalSyncOn = true;
};

} // namespace Velk
