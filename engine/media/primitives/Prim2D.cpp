/*
 * Queues coloured and textured quads in whole pixels and turns them into vertices only when they
 * are drawn. A flush shifts the queue to the current screenshot tile, if there is one, expands it
 * into the buffer and draws that once for each pass of the effect. The queue records neither
 * effect nor texture, so a change of either has to flush first.
 */
#include "engine/media/primitives/Prim2D.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/textures/Texture.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <cmath>

namespace Velk
{
namespace
{

/// Pixel centres lie on whole numbers, so a pixel's edge lies half a unit before it.
constexpr float halfPixel = 0.5f;

Prim2D::Corners GetCorners(const Rectangle& area)
{
    return {area.GetTopLeft(), area.GetTopRight(), area.GetBottomRight(), area.GetBottomLeft()};
}

Point RotateAbout(Point center, Point point, const Matrix33& rotation)
{
    const Point offset = point - center;
    const Vector3 turned = Vector3{float(offset.x), float(offset.y), 0.0f} * rotation;
    return {ToInt(float(center.x) + turned.x), ToInt(float(center.y) + turned.y)};
}

/// Halves go to the even neighbour.
int RoundShare(float fraction, int whole)
{
    // Half of 5 gives 2, and half of 7 gives 4.
    return ToInt(std::nearbyint(fraction * float(whole)));
}

} // namespace

Prim2D::LineCoords Prim2D::BuildLineCoords(const LineCoordGenerator& generator, const Rectangle& area)
{
    const int startX = WrappingAdd(area.left, FloorToInt(float(area.GetWidth()) * generator.GetStartFraction()));
    if (!generator.HasRange())
        return {{startX, area.bottom}, area.GetBottomRight()};

    // One sample for each slot, so the points cannot overflow the fixed vector.
    constexpr int sampleCount = LineCoords::capacity;
    LineCoords points;
    std::optional<int> previousHeight;
    for (int sample = 0; sample < sampleCount; ++sample)
    {
        const float position = float(sample) / sampleCount;
        const int height = RoundShare(generator.GetValue(position), area.GetHeight());
        // Heights of 4, 4, 4 and 7 give points for the first and the fourth. The last sample
        // always gives one, so that a level end is still drawn.
        if (height != previousHeight || sample == sampleCount - 1)
        {
            const int across = RoundShare(position, WrappingSubtract(area.right, startX));
            // Screen y grows downwards, so the height is taken off the bottom. In an area 200 wide
            // and 100 high, with data from the left edge, a value of 0.25 at position 0.5 lies 100
            // across and 25 up.
            points.PushBack(Point{startX, area.bottom} + Point{across, -Max(height, 1)});
        }
        previousHeight = height;
    }
    return points;
}

Prim2D::Prim2D()
{
    D3D9Device::Get().AddListener(*this);
}

Prim2D::~Prim2D()
{
    D3D9Device::Get().RemoveListener(*this);
}

template<class... Arguments>
void Prim2D::Trace(FormatText format, const Arguments&... arguments) const
{
    if (traceFile)
        traceFile->Printf(format, arguments...);
}

void Prim2D::Start(PipelineEffectId effectId, const Texture* firstTexture)
{
    Stop();
    Trace("Prim2D:Start\n");
    // No effect is set at this point, so the flush inside drops any quads that were added outside
    // a batch.
    SetTexture(firstTexture);

    effect = &PipelineEffectSystem::Get().GetEffect(effectId);
    effect->Begin();
}

void Prim2D::Stop()
{
    if (!effect)
        return;

    // Draws with the effect and texture that the quads were added under, so it comes before both
    // are cleared.
    Flush();
    SetTexture(nullptr);
    effect->SetTexture(EffectParameter::DiffuseTexture, nullptr);
    effect->End();
    effect = nullptr;
    Trace("Prim2D:Stop\n");
}

void Prim2D::SetTexture(const Texture* newTexture)
{
    Trace("Prim2D:SetTexture - %s\n", newTexture ? newTexture->GetName() : u"NULL");
    // DrawQueue uses the texture that is current when it runs, so the waiting quads go out before
    // the change.
    Flush();
    texture = newTexture;
}

void Prim2D::AddRectangleWithUV(const Color& color, const Rectangle& area, const QuadTexCoords& texCoords, float depth)
{
    AddQuad(GetCorners(area), color, color, texCoords, depth);
}

void Prim2D::AddRectangleBorder(const Color& color, const Rectangle& area, int thickness)
{
    // For an area from 0 to 10 both ways and a thickness of 2, inner runs from 2 to 8, and the
    // right side covers 8 to 10 over the full height.
    const Rectangle inner = area.Shrink(thickness, thickness, thickness, thickness);
    AddRectangle(color, {area.left, area.top, area.right, inner.top});
    AddRectangle(color, {inner.right, area.top, area.right, area.bottom});
    AddRectangle(color, {area.left, inner.bottom, area.right, area.bottom});
    AddRectangle(color, {area.left, area.top, inner.left, area.bottom});
}

void Prim2D::AddRotatedRectangle(const Color& color, const Rectangle& area, float angle, const QuadTexCoords& texCoords,
                                 float depth)
{
    const Matrix33 rotation = Matrix33::MakeRotationZ(angle);
    Corners corners = GetCorners(area);
    // Each corner lands on a whole pixel, so a turned rectangle may be slightly out of square.
    for (Point& corner : corners)
        corner = RotateAbout(area.GetCenter(), corner, rotation);
    AddQuad(corners, color, color, texCoords, depth);
}

void Prim2D::AddQuad(const Corners& corners, const Color& colorA, const Color& colorB, const QuadTexCoords& texCoords,
                     float depth)
{
    // A full queue is drawn before the new quad joins it, which keeps the order but splits the
    // batch into several draws.
    if (queue.GetCount() == maxQueuedQuads)
        Flush();

    queue.Reserve(maxQueuedQuads);
    queue.PushBack({QueuedQuad<Point>::Make(corners, colorA, colorB, texCoords), depth});
}

void Prim2D::Flush()
{
    Trace("Prim2D:Flush - %d Rectangles\n", queue.GetCount());
    if (effect && !queue.IsEmpty())
    {
        if (const std::optional<ScreenTile> tile = tileSource ? tileSource->GetScreenTile() : std::nullopt)
            MoveQueueToTile(*tile);
        DrawQueue();
    }
    queue.Clear();
}

void Prim2D::MoveQueueToTile(const ScreenTile& tile)
{
    const Size screen = D3D9Device::Get().GetBackBufferSize();
    // Scales the picture up and shifts the wanted tile onto the screen. With 2 tiles a side,
    // column 1 and a width of 800, x 500 becomes 1000 - 800 = 200. The product is a double because
    // it may exceed the range of an int.
    const auto move = [&](int coordinate, int tileIndex, int tileLength) {
        return ToInt(double(coordinate) * tile.tilesPerSide - double(tileIndex) * tileLength);
    };

    for (Quad& quad : queue)
    {
        for (Point& corner : quad.corners)
            corner = {move(corner.x, tile.column, screen.width), move(corner.y, tile.row, screen.height)};
    }
}

void Prim2D::DrawQueue()
{
    for (const Quad& quad : queue)
    {
        // A rectangle from 10 to 12 becomes 9.5 to 11.5 and so covers exactly the pixels 10 and
        // 11.
        buffer.AddQuad(quad.Expand([&](Point corner, std::uint32_t color, TexCoord texCoord) {
            return Vertex2D{
                float(corner.x) - halfPixel, float(corner.y) - halfPixel, quad.depth, color, texCoord.u, texCoord.v};
        }));
    }

    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    effect->SetTexture(EffectParameter::DiffuseTexture, texture);
    effect->ForEachPass([&](EffectPass pass) {
        graphics->Draw2D(pass, PrimitiveKind::Triangles, buffer.GetVertices(), buffer.GetIndices());
    });
    buffer.Clear();
    // Counts once for the whole queue, however many passes the effect has.
    ++drawCount;
}

// Waiting quads are lost, but the effect and texture stay set, so a running batch can go on taking
// quads.
void Prim2D::OnDeviceLost()
{
    queue = {};
    buffer = {};
}

} // namespace Velk
