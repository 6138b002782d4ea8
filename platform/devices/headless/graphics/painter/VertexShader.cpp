#include "platform/devices/headless/graphics/painter/VertexShader.h"

#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Scalar.h"
#include "platform/devices/headless/graphics/painter/Canvas.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// The share of the team's colour that a hull takes where the colour is wholly opaque.
constexpr float teamColorShare = 0.5f;

/// The share of the sky that a wholly specular surface reflects.
constexpr float reflectionShare = 0.15f;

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
    const Lighting lighting = Light(position, normal.GetDirection());
    ShadedVertex shaded = Project(position, lighting.color, vertex.u0, vertex.v0);
    shaded.added = Tint(lighting.added);
    return shaded;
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

/// The material's colour in its light, tinted by the team's colour, with the light that the material gives of itself;
/// and the shine and the sky that it adds.
VertexShader::Lighting VertexShader::Light(const Vector3& position, const Vector3& normal) const
{
    const Vector3 toLight = GetDirectionToLight(position);
    const Vector3 toEye = (values.vectors[EffectParameter::CameraPosition] - position).GetDirection();
    const Color light = GetLight(Vector3::DotProduct(normal, toLight));
    const Color& material = values.colors[EffectParameter::MaterialDiffuse];
    const Color& emissive = values.colors[EffectParameter::MaterialEmissive];
    const Color& team = values.colors[EffectParameter::TeamColor];
    const float teamShare = Clamp(team.alpha, 0.0f, 1.0f) * teamColorShare;
    const auto channel = [&](float materialPart, float lightPart, float teamPart, float emissivePart) {
        return materialPart * lightPart * Lerp(1.0f, teamPart, teamShare) + emissivePart;
    };
    const Color color(channel(material.red, light.red, team.red, emissive.red),
                      channel(material.green, light.green, team.green, emissive.green),
                      channel(material.blue, light.blue, team.blue, emissive.blue), material.alpha);
    return {color, GetShine(normal, toLight, toEye)};
}

/// The side that faces the light takes the lit diffuse colour, the side turned from it the dark one, and each the
/// ambient colour between its lit and its dark value as it turns; no side takes less than the shadow value.
Color VertexShader::GetLight(float facing) const
{
    const auto& colors = values.colors;
    const Color& lite = colors[EffectParameter::LightDiffuseLite];
    const Color& dark = colors[EffectParameter::LightDiffuseDark];
    const Color& ambientLite = colors[EffectParameter::LightAmbientLite];
    const Color& ambientDark = colors[EffectParameter::LightAmbientDark];
    const float towardLight = std::max(facing, 0.0f);
    const float awayFromLight = std::max(-facing, 0.0f);
    const float ambientShare = (facing + 1.0f) / 2.0f;
    const float least = values.floats[EffectParameter::Shadow];
    const auto channel = [&](float litPart, float darkPart, float ambientLitPart, float ambientDarkPart) {
        const float sum =
            Lerp(ambientDarkPart, ambientLitPart, ambientShare) + litPart * towardLight + darkPart * awayFromLight;
        return Clamp(std::max(sum, least), 0.0f, 1.0f);
    };
    return {channel(lite.red, dark.red, ambientLite.red, ambientDark.red),
            channel(lite.green, dark.green, ambientLite.green, ambientDark.green),
            channel(lite.blue, dark.blue, ambientLite.blue, ambientDark.blue)};
}

/// The light's highlight, sharper for a glossier material, and the sky mirrored in the surface, both as strong as the
/// material is specular. A material without gloss has no highlight.
Color VertexShader::GetShine(const Vector3& normal, const Vector3& toLight, const Vector3& toEye) const
{
    const float facing = Vector3::DotProduct(normal, toLight);
    const float glossiness = values.floats[EffectParameter::MaterialGlossiness];
    float highlight = 0.0f;
    if (facing > 0.0f && glossiness > 0.0f)
    {
        const Vector3 mirroredLight = normal * (2.0f * facing) - toLight;
        highlight = std::pow(std::max(Vector3::DotProduct(mirroredLight, toEye), 0.0f), glossiness);
    }
    const Vector3 mirroredView = normal * (2.0f * Vector3::DotProduct(normal, toEye)) - toEye;
    const Color sky = reflection.Sample(mirroredView);
    const Color& material = values.colors[EffectParameter::MaterialSpecular];
    const Color& specular = values.colors[EffectParameter::LightSpecular];
    const auto channel = [&](float materialPart, float specularPart, float skyPart) {
        return materialPart * (specularPart * highlight + skyPart * reflectionShare);
    };
    return {channel(material.red, specular.red, sky.red), channel(material.green, specular.green, sky.green),
            channel(material.blue, specular.blue, sky.blue), 0.0f};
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
