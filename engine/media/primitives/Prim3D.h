#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "engine/media/primitives/Billboard.h"
#include "engine/media/primitives/PrimitiveBuffer.h"
#include "engine/media/primitives/QueuedQuad.h"

#include <array>

namespace Velk
{

class PipelineEffect;
class Texture;

/// Gathers lines, or triangles and quads, in world space into few draws, with one effect at a time. A batch takes only
/// shapes of the kind that it was started for. While the device cannot draw no batch starts, and nothing is kept.
class Prim3D final : public GlobalSystem<Prim3D>, private D3D9DeviceChangeCallback
{
public:
    /// For right, up and forward.
    using AxisColors = std::array<Color, 3>;

    Prim3D();
    ~Prim3D() override;

    bool IsEnabled() const { return isEnabled; }

    /// The camera's transform, which every later Start hands to its effect.
    void SetViewProjection(const Matrix44& matrix) { viewProjection = matrix; }
    const Matrix44& GetViewProjection() const { return viewProjection; }

    /// Stops the batch before it, if any. Null stands for no texture.
    void Start(PipelineEffectId effectId, PrimitiveKind newKind, const Texture* texture = nullptr);
    void Stop();
    bool IsActive() const { return effect != nullptr; }

    /// Draws what has been added, and uses these for what follows.
    void SetTextures(const Texture* first, const Texture* second);

    void AddLine(const Vector3& from, const Color& fromColor, const Vector3& to, const Color& toColor);
    void AddLine(const Vector3& from, const Vector3& to, const Color& color) { AddLine(from, color, to, color); }
    void AddAxes(const Vector3& origin, const Matrix33& orientation, float length,
                 const AxisColors& colors = {NamedColor::Red, NamedColor::Green, NamedColor::Blue});

    /// A circle of lines in the plane of two perpendicular unit axes, starting on the first and turning toward the
    /// second.
    void AddCircle(const Vector3& center, const Vector3& firstAxis, const Vector3& secondAxis, float radius,
                   const Color& color);
    static constexpr int circleSegments = 32;

    void AddTriangle(const Vector3& first, const Vector3& second, const Vector3& third, const Color& color);

    /// The first two corners take `colorA`, the last two `colorB`.
    void AddQuad(const QuadCorners& corners, const Color& colorA, const Color& colorB,
                 const QuadTexCoords& texCoords = {});
    void AddQuadAroundPoint(const Vector3& center, const QuadCorners& offsets, const Color& color);
    void AddQuadAroundPointWithUV(const Vector3& center, const QuadCorners& offsets, const Color& color,
                                  const QuadTexCoords& texCoords);
    void AddBasisQuad(const Vector3& center, const QuadCorners& offsets, const Color& color, float leftU, float rightU,
                      float topV, float bottomV);

    /// Moves the queued quads into the buffer, behind the triangles, which go there at once.
    void FlushQuads();

    /// Draws and empties the buffer; the quads that are still queued stay.
    void DrawBuffered();

private:
    bool Accepts(PrimitiveKind shapeKind) const { return effect && kind == shapeKind; }
    void MakeRoomFor(int vertexCount);

    void OnDeviceReset() override { isEnabled = true; }
    void OnDeviceLost() override;

    bool isEnabled = false;
    Matrix44 viewProjection;
    PipelineEffect* effect = nullptr;
    PrimitiveKind kind = PrimitiveKind::Triangles;
    DynamicVector<QueuedQuad<Vector3>> queue;
    PrimitiveBuffer<Vertex3D> buffer;
};

} // namespace Velk
