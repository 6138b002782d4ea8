#include "platform/devices/headless/graphics/painter/VertexShader.h"

#include "engine/foundation/math/Matrix44.h"
#include "platform/devices/headless/graphics/painter/Canvas.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr float ambientLight = 0.25f;

/// For a scene that sets no light: above and behind the viewer's left shoulder, in the axes of the view.
constexpr Vector3 defaultDirectionToLight = {-0.4f, 0.6f, -0.7f};

Vector3 GetColumn(const Matrix44& matrix, int column)
{
    return {matrix[0][column], matrix[1][column], matrix[2][column]};
}

} // namespace

ShadedVertex VertexShader::Shade(const Vertex2D& vertex) const
{
    return {vertex.x, vertex.y, vertex.z, 1.0, vertex.u, vertex.v, Tint(Color::FromPacked(vertex.color))};
}

ShadedVertex VertexShader::Shade(const Vertex3D& vertex) const
{
    return Project(vertex.position, Color::FromPacked(vertex.color), vertex.u, vertex.v);
}

ShadedVertex VertexShader::Shade(const MeshVertex& vertex) const
{
    const Matrix44& world = values.matrices[EffectParameter::World];
    Vector3 position = vertex.position;
    position.TransformPoint(world);
    if (shading != EffectStyle::Shading::Lit)
        return Project(position, Color(), vertex.u0, vertex.v0);

    Vector3 normal;
    for (const int axis : {0, 1, 2})
        normal[axis] = Vector3::DotProduct(vertex.normal, GetColumn(world, axis));
    return Project(position, Light(position, normal.GetDirection()), vertex.u0, vertex.v0);
}

ShadedVertex VertexShader::Project(const Vector3& position, const Color& color, float u, float v) const
{
    const Matrix44& matrix = values.matrices[EffectParameter::ViewProjection];
    const auto transform = [&](int column) {
        return double(position.x) * matrix[0][column] + double(position.y) * matrix[1][column] +
               double(position.z) * matrix[2][column] + matrix[3][column];
    };
    const double w = transform(3);

    // The viewport's edges lie half a pixel before the centres of its first row and column.
    const double x = (w + transform(0)) / 2.0 * viewportArea.GetWidth() + (viewportArea.left - 0.5) * w;
    const double y = (w - transform(1)) / 2.0 * viewportArea.GetHeight() + (viewportArea.top - 0.5) * w;
    return {x, y, transform(2), w, u, v, Tint(color)};
}

Color VertexShader::Tint(const Color& color) const
{
    return Modulate(color, values.colors[EffectParameter::Tint]);
}

Color VertexShader::Light(const Vector3& position, const Vector3& normal) const
{
    const float facing = std::max(Vector3::DotProduct(normal, GetDirectionToLight(position)), 0.0f);
    const float brightness = std::max(Lerp(ambientLight, 1.0f, facing), values.floats[EffectParameter::Shadow]);
    const Color light = Modulate(values.colors[EffectParameter::LightDiffuseLite].WithAlpha(1.0f),
                                 {brightness, brightness, brightness});
    return Modulate(values.colors[EffectParameter::MaterialDiffuse], light);
}

Vector3 VertexShader::GetDirectionToLight(const Vector3& position) const
{
    const Vector3& lightPosition = values.vectors[EffectParameter::LightPosition];
    if (lightPosition != Vector3{})
        return (lightPosition - position).GetDirection();

    Vector3 direction;
    for (const int axis : {0, 1, 2})
    {
        const Vector3 viewAxis = GetColumn(values.matrices[EffectParameter::ViewProjection], axis).GetDirection();
        direction += viewAxis * defaultDirectionToLight[axis];
    }
    return direction.GetDirection();
}

} // namespace Velk
