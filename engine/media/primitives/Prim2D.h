#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/text/Format.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/effects/PipelineEffectId.h"
#include "engine/media/primitives/PrimitiveBuffer.h"
#include "engine/media/primitives/QueuedQuad.h"

#include <array>
#include <optional>

namespace Velk
{

class File;
class PipelineEffect;
class Texture;

/// One screenful of a picture that is several screens wide and high.
struct ScreenTile
{
    int column = 0;
    int row = 0;
    int tilesPerSide = 1;
};

/// Knows whether the frame shows a tile, as it does during a tiled screenshot.
class ScreenTileSource
{
public:
    virtual ~ScreenTileSource() = default;
    virtual std::optional<ScreenTile> GetScreenTile() const = 0;
};

/// Gathers quads in screen pixels into few draws, with one effect and one texture at a time. Quads are added between
/// Start and Stop, and reach the screen in that order.
class Prim2D final : public GlobalSystem<Prim2D>, private D3D9DeviceChangeCallback
{
public:
    /// The data of a graph's line. Positions and values are fractions of the graph's width and height.
    class LineCoordGenerator
    {
    public:
        virtual ~LineCoordGenerator() = default;

        /// Where the data begin.
        virtual float GetStartFraction() const = 0;
        /// Whether the values vary at all; a line without a range runs flat along the bottom.
        virtual bool HasRange() const = 0;

        /// `position` runs from 0, where the data begin, to 1.
        virtual float GetValue(float position) const = 0;
    };

    using LineCoords = FixedVector<Point, 100>;
    using Corners = std::array<Point, 4>;

    /// The points of a line through the data; a level stretch has only its first.
    static LineCoords BuildLineCoords(const LineCoordGenerator& generator, const Rectangle& area);

    Prim2D();
    ~Prim2D() override;

    /// Stops the batch before it, if any. A texture is borrowed while it is current; null stands for none.
    void Start(PipelineEffectId effectId, const Texture* firstTexture = nullptr);
    void Stop();
    bool IsActive() const { return effect != nullptr; }

    /// Ends the current draw, even when the texture stays the same.
    void SetTexture(const Texture* newTexture);
    const Texture* GetTexture() const { return texture; }

    void AddRectangle(const Color& color, const Rectangle& area) { AddRectangleWithUV(color, area, {}); }
    void AddRectangleWithUV(const Color& color, const Rectangle& area, const QuadTexCoords& texCoords,
                            float depth = 0.0f);

    /// Inside the area. The sides overlap at the corners.
    void AddRectangleBorder(const Color& color, const Rectangle& area, int thickness);

    /// Turned about its centre; a positive angle is clockwise on the screen.
    void AddRotatedRectangle(const Color& color, const Rectangle& area, float angle,
                             const QuadTexCoords& texCoords = {}, float depth = 0.0f);

    /// The first two corners take `colorA`, the last two `colorB`.
    void AddQuad(const Corners& corners, const Color& colorA, const Color& colorB, const QuadTexCoords& texCoords = {},
                 float depth = 0.0f);

    void Flush();

    /// How many flushes have had something to draw.
    int GetDrawCount() const { return drawCount; }

    // Both are borrowed; null for none.
    void SetTileSource(const ScreenTileSource* source) { tileSource = source; }
    void SetTraceFile(File* file) { traceFile = file; }

private:
    struct Quad : QueuedQuad<Point>
    {
        float depth = 0.0f;
    };

    void MoveQueueToTile(const ScreenTile& tile);
    void DrawQueue();

    template<class... Arguments>
    void Trace(FormatText format, const Arguments&... arguments) const;

    void OnDeviceLost() override;

    PipelineEffect* effect = nullptr;
    const Texture* texture = nullptr;
    DynamicVector<Quad> queue;
    PrimitiveBuffer<Vertex2D> buffer;
    int drawCount = 0;

    const ScreenTileSource* tileSource = nullptr;
    File* traceFile = nullptr;
};

} // namespace Velk
