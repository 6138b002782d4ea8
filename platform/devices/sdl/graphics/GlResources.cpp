/*
 * Creates and frees the OpenGL names behind textures, meshes and effects. Each object shares the
 * GlContextLife of its context: the destructors delete their names while isAlive holds and do
 * nothing after it. An effect merely stores values, which the device reads when it draws.
 */
#include "platform/devices/sdl/graphics/GlResources.h"

#include "platform/devices/sdl/graphics/OpenGl.h"

#include <cassert>

namespace Velk
{

// The generation is read through this->life because the parameter has been moved from by then.
// This needs life to stay declared before generation.
GlTextureObjects::GlTextureObjects(SharedContextLife life, const TextureDescription& description)
    : life(std::move(life)), description(description), generation(this->life->targetGeneration)
{
    glGenTextures(1, &texture);
}

GlTextureObjects::~GlTextureObjects()
{
    if (!life->isAlive)
        return;
    // OpenGL ignores the name 0, so a plain texture without these objects takes the same path.
    glDeleteFramebuffers(1, &frameBuffer);
    glDeleteRenderbuffers(1, &depthBuffer);
    glDeleteTextures(1, &texture);
    glDeleteTextures(1, &cubeTexture);
}

bool GlTextureObjects::IsUsable(const GlContextLife* current) const
{
    // A plain texture outlives a reset; a render target of generation 1 is refused once the
    // context is at 2.
    return life.get() == current && (!IsRenderTarget() || generation == current->targetGeneration);
}

GlMesh::GlMesh(SharedContextLife life, std::vector<MeshRange> ranges, int faceCount)
    : life(std::move(life)), ranges(std::move(ranges)), faceCount(faceCount)
{
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
}

GlMesh::~GlMesh()
{
    if (!life->isAlive)
        return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertexBuffer);
    glDeleteBuffers(1, &indexBuffer);
}

GlEffect::GlEffect(SharedContextLife life, StringView fileName, std::vector<DynamicString> techniqueNames)
    : life(std::move(life)), style(EffectStyle::Find(fileName)), techniqueNames(std::move(techniqueNames))
{}

void GlEffect::SelectTechnique(int index)
{
    assert(index >= 0 && index < std::ssize(techniqueNames));
    technique = index;
}

void GlEffect::SetFloats(EffectParameter parameter, std::span<const float> floats)
{
    assert(std::ssize(floats) <= maxArrayLength);
    EffectValues::FloatArray array;
    for (const float value : floats)
        array.PushBack(value);
    values.arrays[parameter] = array;
}

void GlEffect::SetTexture(EffectParameter parameter, const DeviceTexture* texture)
{
    textures[parameter] = GlTexture::Share(texture);
}

} // namespace Velk
