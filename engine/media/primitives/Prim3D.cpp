/*
 * Batches world-space shapes between Start and Stop. Lines and triangles go straight into the
 * vertex buffer, while quads wait in a queue and are expanded when it is full, when the textures
 * change or when the batch ends. A buffer without enough room is drawn to make some, and Stop
 * draws the rest before it ends the effect. Shapes of the wrong kind, or added outside a batch,
 * are dropped silently.
 */
#include "engine/media/primitives/Prim3D.h"

#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <cmath>
#include <numbers>

namespace Velk
{
namespace
{

constexpr auto makeVertex = [](const Vector3& position, std::uint32_t color, TexCoord texCoord = {}) {
    return Vertex3D{position, color, texCoord.u, texCoord.v};
};

} // namespace

Prim3D::Prim3D()
{
    // isEnabled begins false, so no batch starts until the device has called OnDeviceReset.
    D3D9Device::Get().AddListener(*this);
}

Prim3D::~Prim3D()
{
    D3D9Device::Get().RemoveListener(*this);
}

void Prim3D::Start(PipelineEffectId effectId, PrimitiveKind newKind, const Texture* texture)
{
    if (!isEnabled)
        return;

    // The batch before is drawn with its own kind and effect, so it has to end before either is
    // replaced.
    Stop();
    kind = newKind;
    effect = &PipelineEffectSystem::Get().GetEffect(effectId);
    effect->Begin();
    effect->SetMatrix(EffectParameter::ViewProjection, viewProjection);
    effect->SetTexture(EffectParameter::DiffuseTexture, texture);
}

void Prim3D::Stop()
{
    if (!effect)
        return;

    // An effect keeps its values, and its next user may know nothing of a second texture.
    SetTextures(nullptr, nullptr);
    // SetTextures has just drawn what was left, which needs the effect to be still begun.
    effect->End();
    effect = nullptr;
}

void Prim3D::SetTextures(const Texture* first, const Texture* second)
{
    if (!effect)
        return;

    // Both steps come before the new textures, so that earlier shapes keep the old ones. Drawing
    // first would leave the queued quads to be drawn with the new textures.
    FlushQuads();
    DrawBuffered();
    effect->SetTexture(EffectParameter::DiffuseTexture, first);
    effect->SetTexture(EffectParameter::SecondTexture, second);
}

void Prim3D::AddLine(const Vector3& from, const Color& fromColor, const Vector3& to, const Color& toColor)
{
    if (!Accepts(PrimitiveKind::Lines))
        return;

    const std::array ends = {makeVertex(from, fromColor.ToPacked()), makeVertex(to, toColor.ToPacked())};
    MakeRoomFor(int(ends.size()));
    buffer.AddLine(ends);
}

void Prim3D::AddAxes(const Vector3& origin, const Matrix33& orientation, float length, const AxisColors& colors)
{
    for (int axis = 0; axis < std::ssize(colors); ++axis)
        AddLine(origin, origin + orientation[axis] * length, colors[axis]);
}

void Prim3D::AddCircle(const Vector3& center, const Vector3& firstAxis, const Vector3& secondAxis, float radius,
                       const Color& color)
{
    const auto pointAt = [&](int segment) {
        // With 32 segments a step is 11.25 degrees, and segment 8 lies on the second axis. The
        // last line ends at segment 32, a full turn, which closes the circle.
        const double angle = 2.0 * std::numbers::pi * segment / circleSegments;
        return center + firstAxis * float(std::cos(angle) * radius) + secondAxis * float(std::sin(angle) * radius);
    };
    for (int segment = 0; segment < circleSegments; ++segment)
        AddLine(pointAt(segment), pointAt(segment + 1), color);
}

void Prim3D::AddTriangle(const Vector3& first, const Vector3& second, const Vector3& third, const Color& color)
{
    if (!Accepts(PrimitiveKind::Triangles))
        return;

    const std::uint32_t packed = color.ToPacked();
    const std::array corners = {makeVertex(first, packed, {0.0f, 0.0f}), makeVertex(second, packed, {1.0f, 0.0f}),
                                makeVertex(third, packed, {1.0f, 1.0f})};
    MakeRoomFor(int(corners.size()));
    buffer.AddTriangle(corners);
}

void Prim3D::AddQuad(const QuadCorners& corners, const Color& colorA, const Color& colorB,
                     const QuadTexCoords& texCoords)
{
    if (!Accepts(PrimitiveKind::Triangles))
        return;
    // A full queue is emptied before the push, so it never holds more than maxQueuedQuads.
    if (queue.GetCount() == maxQueuedQuads)
        FlushQuads();

    queue.Reserve(maxQueuedQuads);
    queue.PushBack(QueuedQuad<Vector3>::Make(corners, colorA, colorB, texCoords));
}

void Prim3D::AddQuadAroundPoint(const Vector3& center, const QuadCorners& offsets, const Color& color)
{
    AddQuadAroundPointWithUV(center, offsets, color, {});
}

void Prim3D::AddQuadAroundPointWithUV(const Vector3& center, const QuadCorners& offsets, const Color& color,
                                      const QuadTexCoords& texCoords)
{
    const QuadCorners corners = {center + offsets[0], center + offsets[1], center + offsets[2], center + offsets[3]};
    AddQuad(corners, color, color, texCoords);
}

void Prim3D::AddBasisQuad(const Vector3& center, const QuadCorners& offsets, const Color& color, float leftU,
                          float rightU, float topV, float bottomV)
{
    // FromEdges takes left, top, right, bottom, which is not the order of the parameters here.
    AddQuadAroundPointWithUV(center, offsets, color, QuadTexCoords::FromEdges(leftU, topV, rightU, bottomV));
}

void Prim3D::FlushQuads()
{
    // A full queue needs 999 * 4 = 3996 vertices of 4000 and 999 * 6 = 5994 indices of 6000, so it
    // fits once the buffer has been drawn. An empty queue asks for 0 and draws nothing.
    MakeRoomFor(queue.GetCount() * buffer.verticesPerQuad);
    for (const QueuedQuad<Vector3>& quad : queue)
        buffer.AddQuad(quad.Expand(makeVertex));
    queue.Clear();
}

void Prim3D::DrawBuffered()
{
    // The buffer fills only during a batch and Stop empties it, so past this check there is an
    // effect. An empty buffer may also have no storage to view yet.
    if (buffer.IsEmpty())
        return;

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    effect->ForEachPass(
        [&](EffectPass pass) { graphics->Draw3D(pass, kind, buffer.GetVertices(), buffer.GetIndices()); });
    // Each pass draws the same vertices, so they go only after the last one.
    buffer.Clear();
}

void Prim3D::MakeRoomFor(int vertexCount)
{
    if (!buffer.HasRoomFor(vertexCount))
        DrawBuffered();
}

void Prim3D::OnDeviceLost()
{
    // Both are emptied before Stop, which would otherwise flush and draw them on the lost device.
    queue = {};
    buffer = {};
    Stop();
    isEnabled = false;
}

} // namespace Velk
