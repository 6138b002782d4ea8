#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"
#include "platform/devices/graphics/Vertices.h"
#include "platform/devices/headless/graphics/EffectStyle.h"
#include "platform/devices/headless/graphics/EffectValues.h"
#include "platform/devices/headless/graphics/painter/ShadedVertex.h"

namespace Velk
{

/// Places and colours the vertices of one draw.
class VertexShader
{
public:
    /// The values are borrowed.
    VertexShader(const EffectValues& values, EffectStyle::Shading shading, const Rectangle& viewportArea)
        : values(values), shading(shading), viewportArea(viewportArea)
    {}

    ShadedVertex Shade(const Vertex2D& vertex) const;
    ShadedVertex Shade(const Vertex3D& vertex) const;
    ShadedVertex Shade(const MeshVertex& vertex) const;

private:
    ShadedVertex Project(const Vector3& position, const Color& color, float u, float v) const;
    Color Tint(const Color& color) const;
    Color Light(const Vector3& position, const Vector3& normal) const;
    Vector3 GetDirectionToLight(const Vector3& position) const;

    const EffectValues& values;
    EffectStyle::Shading shading;
    Rectangle viewportArea;
};

} // namespace Velk
