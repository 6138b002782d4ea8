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
    int lightDiffuse = -1;
    int lightPosition = -1;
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
/// a vertex's colour times the diffuse texture, times the second one for sprites, and a lit mesh gets one light.
class GlPrograms
{
public:
    static constexpr int kindCount = 3;
    static constexpr int shadingCount = 3;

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
