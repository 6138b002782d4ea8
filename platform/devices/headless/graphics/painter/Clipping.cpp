/*
 * Clips against six planes in turn, each working on what the one before left. Positions are not
 * yet divided by w, so a corner with a negative w is cut away before the division could mirror it.
 */
#include "platform/devices/headless/graphics/painter/Clipping.h"

#include <array>

namespace Velk
{
namespace
{

struct ClipPlane
{
    /// Negative outside.
    double GetDistance(const ShadedVertex& vertex) const
    {
        return x * vertex.x + y * vertex.y + z * vertex.z + w * vertex.w;
    }

    bool Keeps(const ShadedVertex& vertex) const { return GetDistance(vertex) >= 0.0; }

    /// Always works from the inside out, so that two triangles cut the edge that they share at the same point.
    ShadedVertex Cut(const ShadedVertex& inside, const ShadedVertex& outside) const
    {
        // The inside distance is at least 0 and the outside one below 0, so the divisor is
        // positive: distances of 3 and -1 give a share of 0.75.
        const double share = GetDistance(inside) / (GetDistance(inside) - GetDistance(outside));
        return inside * (1.0 - share) + outside * share;
    }

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;
};

std::array<ClipPlane, clipPlaneCount> GetPlanes(const Rectangle& area)
{
    // With w positive, an area whose left is 10 keeps x / w from 8 on. The first two planes keep z
    // from 0 to w.
    constexpr double margin = 2.0;
    return {{{.z = 1.0},
             {.z = -1.0, .w = 1.0},
             {.x = 1.0, .w = margin - area.left},
             {.x = -1.0, .w = margin + area.right},
             {.y = 1.0, .w = margin - area.top},
             {.y = -1.0, .w = margin + area.bottom}}};
}

ClippedPolygon Clip(const ClippedPolygon& polygon, const ClipPlane& plane)
{
    // Corners stay in their order, on which the winding depends. One corner outside turns a
    // triangle into four corners, two leave three, and an empty polygon stays empty.
    ClippedPolygon kept;
    for (int corner = 0; corner < polygon.GetCount(); ++corner)
    {
        const ShadedVertex& current = polygon[corner];
        const ShadedVertex& next = polygon[(corner + 1) % polygon.GetCount()];
        if (plane.Keeps(current))
            kept.PushBack(current);
        if (plane.Keeps(current) != plane.Keeps(next))
            kept.PushBack(plane.Keeps(current) ? plane.Cut(current, next) : plane.Cut(next, current));
    }
    return kept;
}

} // namespace

ClippedPolygon ClipTriangle(const ShadedVertex& a, const ShadedVertex& b, const ShadedVertex& c, const Rectangle& area)
{
    ClippedPolygon polygon = {a, b, c};
    for (const ClipPlane& plane : GetPlanes(area))
        polygon = Clip(polygon, plane);
    return polygon;
}

bool ClipLine(ShadedVertex& from, ShadedVertex& to, const Rectangle& area)
{
    for (const ClipPlane& plane : GetPlanes(area))
    {
        if (!plane.Keeps(from) && !plane.Keeps(to))
            return false;
        // At least one end is inside here, as Cut needs.
        if (!plane.Keeps(from))
            from = plane.Cut(to, from);
        else if (!plane.Keeps(to))
            to = plane.Cut(from, to);
    }
    return true;
}

} // namespace Velk
