/*
 * Finds where a ray crosses a triangle by solving for the distance and two edge coordinates
 * together, without first computing the plane.
 */
#include "engine/foundation/math/Triangle.h"

namespace Velk
{

bool RayIntersectsTriangle(const Triangle& triangle, const Vector3& origin, const Vector3& direction, HitList& hits)
{
    // Solves origin + distance * direction = a + u * edgeU + v * edgeV by Cramer's rule.
    const Vector3 edgeU = triangle.b - triangle.a;
    const Vector3 edgeV = triangle.c - triangle.a;
    const Vector3 directionCrossV = Vector3::CrossProduct(direction, edgeV);
    const float determinant = Vector3::DotProduct(edgeU, directionCrossV);

    constexpr float edgeOnDeterminant = 0.01f;
    // Near zero when the ray runs along the plane or the edges span little area; leaving here also
    // keeps zero out of the division below.
    if (Abs(determinant) <= edgeOnDeterminant)
        return hits.HasHits();

    const Vector3 offset = origin - triangle.a;
    const Vector3 offsetCrossU = Vector3::CrossProduct(offset, edgeU);
    const float scale = 1.0f / determinant;
    const float u = Vector3::DotProduct(offset, directionCrossV) * scale;
    const float v = Vector3::DotProduct(direction, offsetCrossU) * scale;
    const float distance = Vector3::DotProduct(edgeV, offsetCrossU) * scale;
    // Inside, u and v are not negative and sum to at most 1: 0.5 and 0.75 lie beyond the edge from
    // b to c.
    if (u >= 0.0f && v >= 0.0f && double(u) + v <= 1.0 && distance > 0.0f)
        hits.Add(distance);
    return hits.HasHits();
}

} // namespace Velk
