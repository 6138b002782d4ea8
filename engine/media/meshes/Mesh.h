#pragma once

#include "engine/foundation/text/DynamicString.h"
#include "engine/media/meshes/MeshData.h"
#include "engine/media/textures/TextureRef.h"
#include "engine/services/settings/SettingKey.h"
#include "platform/devices/graphics/DeviceEffect.h"
#include "platform/devices/graphics/DeviceMesh.h"

#include <cstdint>
#include <memory>
#include <span>

namespace Velk
{

class PipelineEffect;

/// How the textures of a mesh are loaded. Without a setting, a texture has the best quality.
struct MeshLoadSettings
{
    bool useMipMaps = false;
    SettingKey diffuseQuality = SettingKey::Invalid;
    SettingKey selfIlluminationQuality = SettingKey::Invalid;
    SettingKey normalQuality = SettingKey::Invalid;
};

/// The data of a mesh file, with the device mesh and the textures that it is drawn with. MeshSystem makes these.
class Mesh : public std::enable_shared_from_this<Mesh>
{
public:
    using Data = MeshData;
    using Vertex = MeshVertex;
    using Material = MeshMaterial;
    using Triangle = MeshTriangle;
    using Point = MeshPoint;

    /// Null where the material names none.
    using MaterialTextures = EnumArray<MeshTextureKind, TextureRef>;

    /// Empty until it is loaded.
    Mesh(StringView path, const MeshLoadSettings& settings) : path(path), settings(settings) {}

    /// A mock, which stands for a file without reading it.
    Mesh(StringView name, Data data);

    StringView GetPath() const { return path; }
    const Data& GetData() const { return data; }
    float GetBoundingRadius() const { return data.boundingRadius; }
    std::span<const Point> GetPoints() const { return data.points; }

    bool IsMock() const { return isMock; }

    /// True once a load was attempted, whatever came of it.
    bool IsLoaded() const { return isLoaded; }

    /// Of what was last read from the file.
    std::uint32_t GetCheckSum() const { return checkSum; }

    /// The handles that its users hold; 0 for a mock, which is not shared.
    int GetReferenceCount() const;

    /// Reads the file, again if need be. The render data go, since they no longer match.
    void Load();

    /// Does nothing for a mesh that has them already or has no vertices, or without a device.
    void CreateRenderData();
    void ReleaseRenderData();
    bool HasRenderData() const { return deviceMesh != nullptr; }

    /// By material; empty without render data.
    std::span<const MaterialTextures> GetTextures() const { return textures; }

    /// Fetches whatever textures still wait for the background loader, for a mesh that is about to be seen closely.
    void CompleteTextureLoads();

    /// Draws every pass of a begun effect, whose other parameters the caller has set.
    void Draw(PipelineEffect& effect);

    /// Draws one pass: the faces of each material, with its textures and colours.
    void BindMaterialTextures(PipelineEffect& effect, EffectPass pass);

    // For developers. Each is a batch of Prim3D, for the mesh as it stands at a position and in an orientation.

    /// The axes of each point: right in red, up in green and forward in blue.
    void DrawPoints(const Vector3& position, const Matrix33& orientation, float axisLength) const;

    /// Filled; nothing for an index without a whole triangle.
    void DrawTriangle(const Vector3& position, const Matrix33& orientation, int index, const Color& color) const;

private:
    MaterialTextures LoadTextures(const Material& material) const;
    void BindMaterial(PipelineEffect& effect, int materialIndex) const;

    DynamicString path;
    MeshLoadSettings settings;
    Data data;
    std::uint32_t checkSum = 0;
    bool isLoaded = false;
    bool isMock = false;

    std::unique_ptr<DeviceMesh> deviceMesh;
    DynamicVector<MaterialTextures> textures;
};

} // namespace Velk
