#pragma once

#include "engine/foundation/math/Rectangle.h"
#include "engine/foundation/math/Vector3.h"
#include "platform/devices/graphics/Vertices.h"
#include "platform/devices/headless/graphics/EffectStyle.h"
#include "platform/devices/headless/graphics/EffectValues.h"
#include "platform/devices/headless/graphics/painter/CubeSampler.h"
#include "platform/devices/headless/graphics/painter/ShadedVertex.h"

namespace Velk
{

/// Places and colours the vertices of one draw.
class VertexShader
{
public:
    /// The values and the sky that lit meshes reflect are borrowed.
    VertexShader(const EffectValues& values, EffectStyle::Shading shading, const Rectangle& viewportArea,
                 const CubeSampler& reflection)
        : values(values), shading(shading), viewportArea(viewportArea), reflection(reflection)
    {}

    ShadedVertex Shade(const Vertex2D& vertex) const;
    ShadedVertex Shade(const Vertex3D& vertex) const;
    ShadedVertex Shade(const MeshVertex& vertex) const;

private:
    /// What a lit vertex takes from its light: the colour that its textures multiply, and what is added after them.
    struct Lighting
    {
        Color color;
        Color added;
    };

    ShadedVertex Project(const Vector3& position, const Color& color, float u, float v) const;
    Color Tint(const Color& color) const;
    Lighting Light(const Vector3& position, const Vector3& normal) const;
    Color GetLight(float facing) const;
    Color GetShine(const Vector3& normal, const Vector3& toLight, const Vector3& toEye) const;
    Vector3 GetDirectionToLight(const Vector3& position) const;

    const EffectValues& values;
    EffectStyle::Shading shading;
    Rectangle viewportArea;
    const CubeSampler& reflection;
};

} // namespace Velk
