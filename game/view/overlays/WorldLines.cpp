/*
 * Builds the line overlays of the galaxy view. The Build methods turn galaxy positions into
 * camera-relative points and cut them into pieces, which ClipToNearPlane trims before they go to
 * the Prim3D line batch. That batch must already be open, since nothing here starts it. Long
 * lines, and those asked for on the screen, are projected to pixels instead and gathered in a
 * list, which DrawScreenLines draws in a Prim2D batch of its own and then empties. The pulsed
 * lines share one clock, so they move in step.
 */
#include "game/view/overlays/WorldLines.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/primitives/Prim3D.h"
#include "game/view/camera/GalaxyCamera.h"

#include <array>
#include <cmath>
#include <optional>

namespace Velk
{
namespace
{

// The pulse: its position runs from before the line's start to past its end in a cycle, its band 0.3 long with a
// tail 0.1 behind the head.
constexpr float pulseCycleSeconds = 1.0f;
// The speed is the line's length plus the lead plus the band, 1 + 0.3 + 0.3, so the band has just
// left the far end when the one-second cycle closes. The four values belong together: a lower
// speed alone would cut the band off before it got there.
constexpr double pulseSpeed = 1.6;
constexpr double pulseLead = 0.3;
constexpr double pulseTailLength = 0.1;
constexpr double pulseBandLength = 0.3;
constexpr int pulseBandPieces = 15;

/// A screen line whose far end does not project runs toward a point this share of the near end's distance along it.
constexpr double substituteShare = 0.9;

constexpr int markerCorners = 3;

// The borders count as outside: a point with x at exactly 0 or at the screen width passes.
bool IsOutsideOpenScreen(const ScreenProjection& point, Size screen)
{
    return point.x <= 0.0f || point.x >= float(screen.width) || point.y <= 0.0f || point.y >= float(screen.height);
}

Point ToPoint(const ScreenProjection& projection)
{
    // Rounds down rather than toward zero, so -0.5 becomes -1 and points left of or above the
    // screen stay outside it.
    return {FloorToInt(projection.x), FloorToInt(projection.y)};
}

// The difference is taken in double, so that precision is lost just once, in the cast back to
// float.
Vector3 Lerp(const Vector3& from, const Vector3& to, double t)
{
    return {float(from.x + (double(to.x) - from.x) * t), float(from.y + (double(to.y) - from.y) * t),
            float(from.z + (double(to.z) - from.z) * t)};
}

} // namespace

WorldLines::WorldLines(const GalaxyCamera& camera) : camera(camera)
{
    pulseClock.Start();
}

WorldLines::Pulse WorldLines::GetPulseAt(float seconds)
{
    // At 0.5 seconds the position is 0.5 * 1.6 - 0.3 = 0.5, which gives start 0.2, tail 0.4 and
    // head 0.5. At 0 seconds all three clamp to 0 and at 1 second all three clamp to 1, so the
    // band is empty at both ends of the cycle and the restart does not show.
    const double position = seconds * pulseSpeed - pulseLead;
    return {Clamp(float(position - pulseBandLength), 0.0f, 1.0f), Clamp(float(position - pulseTailLength), 0.0f, 1.0f),
            Clamp(float(position), 0.0f, 1.0f)};
}

WorldLines::Pulse WorldLines::GetPulse()
{
    float seconds = pulseClock.GetElapsedTime();
    // The time past the second is dropped, not carried over. After a while without pulsed lines
    // the next one therefore begins a fresh cycle instead of appearing midway.
    if (seconds > pulseCycleSeconds)
    {
        pulseClock.Start();
        seconds = 0.0f;
    }
    return GetPulseAt(seconds);
}

// Compares the depth of each sample along the camera's forward axis with the near plane. The cut
// falls on a sample and not on the plane itself, so up to a fifteenth of the segment beyond the
// plane is lost. When a single sample passes, both results are that point; when none does, they
// are left unwritten.
bool WorldLines::ClipToNearPlane(const Vector3& from, const Vector3& to, Vector3& clippedFrom, Vector3& clippedTo) const
{
    const Vector3& forward = camera.GetRotation().forward;
    const float nearPlane = camera.GetNearPlane();
    std::optional<Vector3> first;
    Vector3 last;
    for (int i = 0; i < clipSamples; ++i)
    {
        const Vector3 sample = Lerp(from, to, double(i) / (clipSamples - 1));
        if (Vector3::DotProduct(sample, forward) <= nearPlane)
            continue;
        if (!first)
            first = sample;
        last = sample;
    }
    if (!first)
        return false;
    clippedFrom = *first;
    clippedTo = last;
    return true;
}

void WorldLines::AddPiece(const Vector3& from, const Vector3& to, const Color& color) const
{
    Vector3 clippedFrom;
    Vector3 clippedTo;
    if (ClipToNearPlane(from, to, clippedFrom, clippedTo))
        Prim3D::Get().AddLine(clippedFrom, clippedTo, color);
}

void WorldLines::AddRun(const Vector3& from, const Vector3& to, float startShare, float endShare, int pieces,
                        const Color& startColor, const Color& endColor) const
{
    // A part of the pulse that is clamped away at either end of the line has no length and draws
    // nothing.
    if (endShare <= startShare)
        return;
    for (int i = 0; i < pieces; ++i)
    {
        const double a = startShare + (double(endShare) - startShare) * i / pieces;
        const double b = startShare + (double(endShare) - startShare) * (i + 1) / pieces;
        // Each piece has one colour, taken at its start, so a run of 15 pieces ends at 14/15 of
        // the way to the end colour and the next run takes over from there.
        const Color color = Color::Lerp(startColor, endColor, float(double(i) / pieces));
        AddPiece(Lerp(from, to, a), Lerp(from, to, b), color);
    }
}

void WorldLines::BuildWorldLine(WorldLineMode mode, float startInset, float endInset, bool pulse,
                                const GalaxyPosition& start, const GalaxyPosition& end, const WorldLineColors& colors)
{
    const Vector3 direction = GalaxyPosition::GetVectorTo(start, end).GetNormalized();
    const GalaxyPosition from = start.Add(direction * startInset);
    const GalaxyPosition to = end.Add(direction * -endInset);
    if (mode == WorldLineMode::OnScreen)
    {
        // A screen line has one colour: the pulse flag and the pulse colour have no effect in this
        // mode.
        BuildScreenLine(from, to, colors.base);
        return;
    }

    const Vector3 a = GalaxyPosition::GetVectorTo(camera.GetPosition(), from);
    const Vector3 b = GalaxyPosition::GetVectorTo(camera.GetPosition(), to);
    if (!pulse)
    {
        AddRun(a, b, 0.0f, 1.0f, 1, colors.base, colors.base);
        return;
    }
    // The four runs cover the line without gaps. With the band at 0.2, 0.4 and 0.5 they are base
    // to 0.2, a blend up to the pulse colour at 0.4, full pulse to 0.5 and base again to the end.
    const Pulse band = GetPulse();
    AddRun(a, b, 0.0f, band.start, 1, colors.base, colors.base);
    AddRun(a, b, band.start, band.tail, pulseBandPieces, colors.base, colors.pulse);
    AddRun(a, b, band.tail, band.head, pulseBandPieces, colors.pulse, colors.pulse);
    AddRun(a, b, band.head, 1.0f, 1, colors.base, colors.base);
}

void WorldLines::BuildScreenLine(const GalaxyPosition& start, const GalaxyPosition& end, const Color& color)
{
    const GalaxyPosition& eye = camera.GetPosition();
    const std::optional<ScreenProjection> startPoint = camera.ProjectVector(GalaxyPosition::GetVectorTo(eye, start));
    const std::optional<ScreenProjection> endPoint = camera.ProjectVector(GalaxyPosition::GetVectorTo(eye, end));
    if (startPoint && endPoint)
    {
        screenLines.PushBack({ToPoint(*startPoint), ToPoint(*endPoint), color});
        return;
    }
    if (!startPoint && !endPoint)
        return;

    // One end lies behind the eye: the line runs from the other toward a point on it that still projects, which
    // must lie off the screen for the line to leave it the right way.
    const GalaxyPosition& nearEnd = startPoint ? start : end;
    const GalaxyPosition& farEnd = startPoint ? end : start;
    const ScreenProjection nearPoint = startPoint ? *startPoint : *endPoint;
    const Vector3 along = GalaxyPosition::GetVectorTo(nearEnd, farEnd).GetNormalized();
    const float nearDistance = GalaxyPosition::GetVectorTo(eye, nearEnd).GetLength();
    // With the near end 100 units from the eye the substitute lies 90 units along the line, so it
    // stops short of the eye even when the line runs straight at it.
    GalaxyPosition substitute = nearEnd.Add(along * float(substituteShare * nearDistance));
    std::optional<ScreenProjection> substitutePoint =
        camera.ProjectVector(GalaxyPosition::GetVectorTo(eye, substitute));
    // A line that passes the eye at an angle can still put that point where it does not project,
    // so a second try steps back from the far end by the same share of its own distance.
    if (!substitutePoint)
    {
        const float farDistance = GalaxyPosition::GetVectorTo(eye, farEnd).GetLength();
        substitute = farEnd.Add(along * float(-substituteShare * farDistance));
        substitutePoint = camera.ProjectVector(GalaxyPosition::GetVectorTo(eye, substitute));
    }
    if (!substitutePoint || !IsOutsideOpenScreen(*substitutePoint, camera.GetViewportSize()))
        return;
    screenLines.PushBack({ToPoint(nearPoint), ToPoint(*substitutePoint), color});
}

void WorldLines::DrawScreenLines()
{
    if (screenLines.IsEmpty())
        return;
    Prim2D& batch = Prim2D::Get();
    batch.Start(PipelineEffectId::Prim2D);
    for (const ScreenLine& line : screenLines)
    {
        // A quad two pixels across, along the line.
        const double dx = double(line.to.x) - line.from.x;
        const double dy = double(line.to.y) - line.from.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // Ends that fall on the same pixel give no direction, and the division below would be by
        // zero.
        if (length <= 0.0)
            continue;
        // The unit normal rounded to whole pixels: (0, 1) for a line to the right, (-1, 1) for a
        // diagonal one. The larger part of a unit vector is at least 0.7, so the offset never
        // rounds to nothing.
        const Point across = {int(std::lround(-dy / length)), int(std::lround(dx / length))};
        batch.AddQuad({line.from, line.to, line.to + across, line.from + across}, line.color, line.color);
    }
    batch.Stop();
    screenLines.Clear();
}

void WorldLines::BuildLineByLength(float startInset, float endInset, bool pulse, const GalaxyPosition& start,
                                   const GalaxyPosition& end, const WorldLineColors& colors)
{
    // Measured between the ends as given, before the insets shorten the line.
    const bool isLong = GalaxyPosition::GetVectorToAbsolute(start, end).GetLength() >= screenLineLength;
    BuildWorldLine(isLong ? WorldLineMode::OnScreen : WorldLineMode::InSpace, startInset, endInset, pulse, start, end,
                   colors);
}

void WorldLines::BuildWorldRing(const GalaxyBasis& basis, float radius, const Color& color)
{
    const Vector3 center = GalaxyPosition::GetVectorTo(camera.GetPosition(), basis.position);
    const Matrix33& axes = basis.rotation;
    const auto pointAt = [&](int index) {
        const double angle = 2.0 * pi * index / ringPoints;
        return center + axes.forward * float(std::cos(angle) * radius) + axes.right * float(std::sin(angle) * radius);
    };
    // The last piece ends at index 70, a full turn, which closes the ring on its first point.
    // Pieces are clipped one by one, so a ring around the camera loses just the part behind it.
    for (int i = 0; i < ringPoints; ++i)
        AddPiece(pointAt(i), pointAt(i + 1), color);
}

void WorldLines::BuildTriangleMarker(float size, const GalaxyPosition& position, const Vector3& direction,
                                     const Vector3& normal, const Color& color)
{
    GalaxyBasis basis;
    basis.SetFromPositionAndDirection(position, direction, normal);
    const Vector3 center = GalaxyPosition::GetVectorTo(camera.GetPosition(), position);
    // Corner 0 lies `size` ahead of the centre, the other two at 120 and 240 degrees, half of
    // `size` behind it.
    const auto cornerAt = [&](int index) {
        const double angle = 2.0 * pi * index / markerCorners;
        return center + basis.rotation.forward * float(std::cos(angle) * size) +
               basis.rotation.right * float(std::sin(angle) * size);
    };
    for (int i = 0; i < markerCorners; ++i)
        AddPiece(cornerAt(i), cornerAt(i + 1), color);
}

void WorldLines::BuildPlaneLeg(const GalaxyPosition& start, const GalaxyPosition& end, float size, float startInset,
                               const Vector3& normal, bool pulse, const WorldLineColors& colors)
{
    const Vector3 back = GalaxyPosition::GetVectorTo(end, start);
    // Taking out the part along the normal keeps the marker flat in the plane even when the leg
    // climbs or falls.
    const Vector3 inPlane = (back - back.ProjectOnto(normal)).GetNormalized();
    // Half the size is where the marker's back edge lies: with size 10 the tip is 10 ahead of
    // `end` and the edge 5 behind, where the line meets its middle.
    BuildLineByLength(startInset, 0.0f, pulse, start, end.Add(inPlane * (size / 2.0f)), colors);
    BuildTriangleMarker(size, end, -inPlane, normal, colors.base);
}

} // namespace Velk
