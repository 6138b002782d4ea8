#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Point.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/time/Timer.h"

namespace Velk
{

class GalaxyCamera;
struct GalaxyBasis;
struct GalaxyPosition;

/// Where a line of the world overlays is drawn: in space, clipped at the camera's near plane, or as a line on the
/// screen between the projections of its ends.
enum class WorldLineMode
{
    InSpace,
    OnScreen,
};

/// The colours of a line: its own, and that of the pulse that runs along it once a second.
struct WorldLineColors
{
    Color base;
    Color pulse;
};

/// The primitives of the overlays that the galaxy view lays in space: lines between two galaxy positions, rings
/// around a point in a plane and flat triangle markers, each drawn at once in its colours. Lines in space are drawn
/// relative to the camera and clipped where they pass behind its near plane, in the batch of lines that the caller
/// keeps open; screen lines wait for DrawScreenLines, which draws them in 2D over what the pass drew in space.
class WorldLines
{
public:
    /// Ends at least this far apart are drawn as screen lines, which float precision can no longer draw in space.
    static constexpr float screenLineLength = 250000.0f;

    /// A piece is clipped by sampling it at this many points.
    static constexpr int clipSamples = 16;

    static constexpr int ringPoints = 70;

    /// Borrowed.
    explicit WorldLines(const GalaxyCamera& camera);

    /// The line from `start` moved `startInset` toward `end`, to `end` moved `endInset` back. With the pulse, a band
    /// of the pulse colour runs from its start to its end once a second.
    void BuildWorldLine(WorldLineMode mode, float startInset, float endInset, bool pulse, const GalaxyPosition& start,
                        const GalaxyPosition& end, const WorldLineColors& colors);

    /// On the screen when the ends lie `screenLineLength` apart or more, else in space.
    void BuildLineByLength(float startInset, float endInset, bool pulse, const GalaxyPosition& start,
                           const GalaxyPosition& end, const WorldLineColors& colors);

    /// Around the basis position, in the plane of its right and forward axes.
    void BuildWorldRing(const GalaxyBasis& basis, float radius, const Color& color);

    /// A triangle of the size about the position, lying in the plane of the normal, one corner along the direction.
    void BuildTriangleMarker(float size, const GalaxyPosition& position, const Vector3& direction,
                             const Vector3& normal, const Color& color);

    /// The last leg of a path: a line that stops half the marker short of `end`, and the marker at `end` pointing
    /// the way of travel within the plane of the normal.
    void BuildPlaneLeg(const GalaxyPosition& start, const GalaxyPosition& end, float size, float startInset,
                       const Vector3& normal, bool pulse, const WorldLineColors& colors);

    /// Draws and forgets the screen lines gathered since the last call.
    void DrawScreenLines();

    /// Where the pulse lies along a line, as shares of its length: its band starts at `start`, its tail at `tail` and
    /// its head at `head`.
    struct Pulse
    {
        float start = 0.0f;
        float tail = 0.0f;
        float head = 0.0f;
    };

    /// From the pulse clock, which starts a new cycle once it has run a second.
    Pulse GetPulse();
    static Pulse GetPulseAt(float seconds);

    /// The part of the segment between two camera-relative points that lies beyond the near plane, bounded by the
    /// first and last of its samples there; false when none is.
    bool ClipToNearPlane(const Vector3& from, const Vector3& to, Vector3& clippedFrom, Vector3& clippedTo) const;

private:
    void AddPiece(const Vector3& from, const Vector3& to, const Color& color) const;
    void AddRun(const Vector3& from, const Vector3& to, float startShare, float endShare, int pieces,
                const Color& startColor, const Color& endColor) const;
    void BuildScreenLine(const GalaxyPosition& start, const GalaxyPosition& end, const Color& color);

    struct ScreenLine
    {
        Point from;
        Point to;
        Color color;
    };

    const GalaxyCamera& camera;
    Timer pulseClock;
    DynamicVector<ScreenLine> screenLines;
};

} // namespace Velk
