#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Size.h"
#include "engine/foundation/text/StringView.h"
#include "platform/devices/graphics/Adapter.h"
#include "platform/devices/graphics/DeviceEffect.h"
#include "platform/devices/graphics/DeviceFont.h"
#include "platform/devices/graphics/DeviceMesh.h"
#include "platform/devices/graphics/DeviceSettings.h"
#include "platform/devices/graphics/DeviceTexture.h"
#include "platform/devices/graphics/Vertices.h"
#include "platform/devices/graphics/Viewport.h"
#include "platform/devices/graphics/images/Image.h"

#include <memory>
#include <optional>
#include <span>

namespace Velk
{

enum class DeviceStatus
{
    Released, ///< Not created yet, or not any more.
    Ready,
    Lost,      ///< Another program has the display; all there is to do is wait.
    NeedsReset ///< The display is back.
};

/// Draws the frames. Main thread only.
///
/// A resource releases itself, and may do so at any time, even after its device has gone. Render targets must be made
/// again after a reset, and all resources after a release. Drawing does nothing unless the device is ready.
class GraphicsDevice
{
public:
    virtual ~GraphicsDevice() = default;

    virtual std::span<const Adapter> GetAdapters() const = 0;
    virtual DeviceStatus GetStatus() const = 0;

    /// Both fail on settings that no adapter offers, and while the device is lost. A failed reset changes nothing.
    virtual bool Create(const DeviceSettings& settings) = 0;
    virtual bool Reset(const DeviceSettings& settings) = 0;
    virtual void Release() = 0;

    // Each of these gives null when it fails, as it does on a released device. Names are for debugging tools.
    virtual std::unique_ptr<DeviceTexture> CreateTexture(StringView name, Image image) = 0;
    virtual std::unique_ptr<DeviceTexture> CreateRenderTarget(StringView name, Size size) = 0;
    virtual std::unique_ptr<DeviceFont> CreateFont(StringView typeface, int height) = 0;

    /// A file that cannot be read is reported. For debugging, the macro IsDebug is defined as 1.
    virtual std::unique_ptr<DeviceEffect> CreateEffect(StringView path, bool isDebug) = 0;

    /// Groups the faces by material, leaves out those that name a missing vertex, and works out invalid tangents.
    virtual std::unique_ptr<DeviceMesh> CreateMesh(StringView name, std::span<const MeshVertex> vertices,
                                                   std::span<const MeshFace> faces, bool hasValidTangents) = 0;

    /// Makes the typeface of a font file known to this process alone. It needs no created device.
    virtual bool AddTypeface(StringView path) = 0;

    /// A frame begins on the back buffer, with a viewport that covers it.
    virtual void BeginFrame() = 0;
    virtual void Present() = 0;
    /// Returns once the device has drawn everything that it was given.
    virtual void Finish() = 0;

    /// Writes the back buffer as a PNG file when the name ends in ".png", else as a BMP file, at any time before the
    /// next frame begins. A failure is reported.
    virtual bool SaveScreenshot(StringView path) = 0;

    /// Null for the back buffer. Each target has a depth buffer of its own. The viewport becomes the whole target.
    virtual void SetRenderTarget(const DeviceTexture* target) = 0;
    virtual void SetViewport(const Viewport& viewport) = 0;

    /// Fills the viewport with the farthest depth, and with the colour when there is one.
    virtual void Clear(std::optional<Color> color) = 0;

    /// Draws a list of lines or triangles: by the indices, or without any in the order of the vertices.
    /// The device takes a copy, so the caller may fill its buffers again at once.
    virtual void Draw2D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex2D> vertices,
                        std::span<const VertexIndex> indices) = 0;
    virtual void Draw3D(EffectPass pass, PrimitiveKind kind, std::span<const Vertex3D> vertices,
                        std::span<const VertexIndex> indices) = 0;

    virtual void DrawMesh(EffectPass pass, const DeviceMesh& mesh, const MeshRange& range) = 0;

    /// Blends one line over the target; nothing of it is drawn outside the clip area.
    virtual void DrawText(const DeviceFont& font, StringView text, Point topLeft, const Color& color,
                          std::optional<Rectangle> clipArea) = 0;

    // The display applies the cursor and the gamma, so a screenshot shows neither.
    virtual void SetCursorImage(const DeviceTexture* image, Point hotSpot) = 0;
    virtual void SetCursorVisible(bool isVisible) = 0;

    /// 1 leaves the picture as it is; more brightens it.
    virtual void SetGamma(float gamma) = 0;
};

} // namespace Velk
