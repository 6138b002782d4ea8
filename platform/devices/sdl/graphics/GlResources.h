#pragma once

// The textures, meshes and effects of the OpenGL device. Each holds the life of the context that made it, so that one
// destroyed after its device leaves the objects to the context, which freed them already.

#include "engine/foundation/text/DynamicString.h"
#include "platform/devices/graphics/DeviceEffect.h"
#include "platform/devices/graphics/DeviceMesh.h"
#include "platform/devices/graphics/DeviceTexture.h"
#include "platform/devices/headless/graphics/EffectStyle.h"
#include "platform/devices/headless/graphics/EffectValues.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Velk
{

/// One OpenGL context, from its creation until its device releases it.
struct GlContextLife
{
    bool isAlive = true;

    /// Moves on whenever the device is reset or lost: render targets made before then are gone.
    int targetGeneration = 0;
};

using SharedContextLife = std::shared_ptr<GlContextLife>;

/// The objects of a colour texture with, for a render target, a frame buffer and a depth buffer of their own. Effects
/// share them with the handle, so that a texture destroyed while it is set still draws.
struct GlTextureObjects
{
    GlTextureObjects(SharedContextLife life, const TextureDescription& description);
    ~GlTextureObjects();
    GlTextureObjects(const GlTextureObjects&) = delete;
    GlTextureObjects& operator=(const GlTextureObjects&) = delete;

    /// Whether they are of the context that is current, and a render target is of its latest generation.
    bool IsUsable(const GlContextLife* current) const;

    bool IsRenderTarget() const { return frameBuffer != 0; }

    SharedContextLife life;
    TextureDescription description;
    std::uint32_t texture = 0;
    std::uint32_t cubeTexture = 0; ///< For a cube: its faces as one cube map besides, for the lit meshes' reflections.
    std::uint32_t frameBuffer = 0;
    std::uint32_t depthBuffer = 0;
    int generation = 0;

    /// A render target begins each frame black and as deep as can be, as the headless painter's canvas does; this is
    /// the frame in which it last did.
    mutable std::uint64_t clearedFrame = 0;
};

using SharedTextureObjects = std::shared_ptr<const GlTextureObjects>;

class GlTexture final : public DeviceTexture
{
public:
    explicit GlTexture(std::shared_ptr<GlTextureObjects> objects) : objects(std::move(objects)) {}

    /// Null for null.
    static SharedTextureObjects Share(const DeviceTexture* texture)
    {
        return texture ? static_cast<const GlTexture*>(texture)->objects : nullptr;
    }

    const TextureDescription& GetDescription() const override { return objects->description; }

private:
    SharedTextureObjects objects;
};

/// Vertices and indices in buffers of the device, with the layout of their vertices.
class GlMesh final : public DeviceMesh
{
public:
    GlMesh(SharedContextLife life, std::vector<MeshRange> ranges, int faceCount);
    ~GlMesh() override;
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    std::span<const MeshRange> GetRanges() const override { return ranges; }
    bool IsUsable(const GlContextLife* current) const { return life.get() == current; }
    int GetFaceCount() const { return faceCount; }

    std::uint32_t vertexArray = 0;
    std::uint32_t vertexBuffer = 0;
    std::uint32_t indexBuffer = 0;

private:
    SharedContextLife life;
    std::vector<MeshRange> ranges;
    int faceCount = 0;
};

/// An effect whose file gives the names of its techniques, each of one pass, and whose file name gives its style; the
/// device draws each style with a program of its own. The values wait on the processor until a draw takes them.
class GlEffect final : public DeviceEffect
{
public:
    using Textures =
        EffectParameterGroup<SharedTextureObjects, EffectParameter::DiffuseTexture, EffectParameter::Count>;

    GlEffect(SharedContextLife life, StringView fileName, std::vector<DynamicString> techniqueNames);

    std::span<const DynamicString> GetTechniqueNames() const override { return techniqueNames; }
    void SelectTechnique(int index) override;
    int GetPassCount() const override { return techniqueNames.empty() ? 0 : 1; }

    void SetMatrix(EffectParameter parameter, const Matrix44& value) override { values.matrices[parameter] = value; }
    void SetVector(EffectParameter parameter, const Vector3& value) override { values.vectors[parameter] = value; }
    void SetColor(EffectParameter parameter, const Color& value) override { values.colors[parameter] = value; }
    void SetFloat(EffectParameter parameter, float value) override { values.floats[parameter] = value; }
    void SetFloats(EffectParameter parameter, std::span<const float> floats) override;

    void SetTexture(EffectParameter parameter, const DeviceTexture* texture) override;

    int GetTechnique() const { return technique; }
    const EffectStyle& GetStyle() const { return style; }
    const EffectValues& GetValues() const { return values; }
    const Textures& GetTextures() const { return textures; }
    const SharedContextLife& GetLife() const { return life; }

private:
    SharedContextLife life;
    EffectStyle style;
    std::vector<DynamicString> techniqueNames;
    int technique = 0;
    EffectValues values;
    Textures textures;
};

} // namespace Velk
