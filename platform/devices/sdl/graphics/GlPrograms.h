#pragma once

#include "platform/devices/headless/graphics/EffectStyle.h"

#include <array>
#include <cstdint>

namespace Velk
{

/// What a draw's vertices are.
enum class GlVertexKind
{
    Pixels,   ///< Vertex2D: in pixels of the render target.
    World,    ///< Vertex3D: placed by ViewProjection alone.
    MeshSpace ///< MeshVertex: placed by World, then ViewProjection.
};

/// Where a program takes its uniforms.
struct GlUniforms
{
    int viewProjection = -1;
    int world = -1;
    int tint = -1;
    int viewportArea = -1;
    int materialDiffuse = -1;
    int materialEmissive = -1;
    int materialSpecular = -1;
    int glossiness = -1;
    int lightDiffuseLite = -1;
    int lightDiffuseDark = -1;
    int lightAmbientLite = -1;
    int lightAmbientDark = -1;
    int lightSpecular = -1;
    int teamColor = -1;
    int lightPosition = -1;
    int cameraPosition = -1;
    int shadow = -1;
    int isOpaque = -1;
    int gamma = -1;
};

struct GlProgram
{
    std::uint32_t name = 0;
    GlUniforms uniforms;
};

/// The shaders of every effect style, compiled once for a context: one program for each kind of vertex and way of
/// shading, and one that shows the back buffer on the display with its gamma. They work as the headless painter does:
/// a vertex's colour times the diffuse texture, times the second one for sprites, and a lit mesh lit by the scene's
/// light, its dark side, its ambient light and its shine, with its team's colour and the sky that it reflects.
class GlPrograms
{
public:
    static constexpr int kindCount = 3;
    static constexpr int shadingCount = 3;
    /// The texture unit of the cube that lit meshes reflect; the diffuse texture is on unit 0, the second on unit 1.
    static constexpr int reflectionUnit = 2;

    /// False, with a report, when a shader does not compile.
    bool Build();
    void Destroy();

    const GlProgram& Get(GlVertexKind kind, EffectStyle::Shading shading) const
    {
        return programs[int(kind) * shadingCount + int(shading)];
    }
    const GlProgram& GetPresent() const { return present; }

private:
    std::array<GlProgram, kindCount* shadingCount> programs = {};
    GlProgram present;
};

} // namespace Velk
