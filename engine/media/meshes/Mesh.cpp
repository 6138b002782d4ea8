/*
 * Keeps the data of a mesh file together with the device mesh and textures made from it, and draws
 * them. Load replaces the data and drops the render data; CreateRenderData builds them again, at
 * the latest when a pass is drawn. Draw runs BindMaterialTextures for each pass, which sets one
 * material at a time and draws its range of faces. The developer drawings work from the data
 * alone, through Prim3D.
 */
#include "engine/media/meshes/Mesh.h"

#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/media/effects/PipelineEffect.h"
#include "engine/media/meshes/MeshSystem.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/TextureSystem.h"
#include "platform/devices/graphics/GraphicsDevice.h"

#include <utility>

namespace Velk
{
namespace
{

/// Triangles that name a missing vertex are left out. The device takes the low 16 bits of each index.
DynamicVector<MeshFace> MakeFaces(const MeshData& data)
{
    DynamicVector<MeshFace> faces;
    faces.Reserve(data.triangles.GetCount());
    for (int index = 0; index < data.triangles.GetCount(); ++index)
    {
        // A skipped triangle shifts the later ones, so a face's position here is not always its
        // index in data.triangles.
        if (!data.GetTriangle(index))
            continue;

        const MeshTriangle& triangle = data.triangles[index];
        faces.PushBack(
            {{VertexIndex(triangle.iVertex0), VertexIndex(triangle.iVertex1), VertexIndex(triangle.iVertex2)},
             triangle.iMaterial});
    }
    return faces;
}

SettingKey GetQualitySetting(const MeshLoadSettings& settings, MeshTextureKind kind)
{
    switch (kind)
    {
    case MeshTextureKind::Diffuse:
        return settings.diffuseQuality;
    case MeshTextureKind::SelfIllumination:
        return settings.selfIlluminationQuality;
    case MeshTextureKind::Normal:
        return settings.normalQuality;
    // Displacement and team colour maps have no setting of their own, so they load at the best
    // quality.
    default:
        return SettingKey::Invalid;
    }
}

} // namespace

// Within the initialisers, data names the parameter, so the move takes from the argument and not
// from the member.
Mesh::Mesh(StringView name, Data data) : path(name), data(std::move(data)), isLoaded(true), isMock(true) {}

int Mesh::GetReferenceCount() const
{
    constexpr int cacheReferences = 1;
    // MeshSystem's own handle is taken off: with two users the count is 3, and the result 2. A
    // mock has no shared owner, so the subtraction would give -1.
    return isMock ? 0 : int(weak_from_this().use_count()) - cacheReferences;
}

void Mesh::Load()
{
    // Textures are found by material index and the device mesh was built from the old vertices, so
    // neither may outlive the data they came from.
    ReleaseRenderData();
    isLoaded = true;
    checkSum = data.Load(path).checkSum;
}

void Mesh::CreateRenderData()
{
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    // The device mesh alone tells whether render data exist. After a failed creation it stays
    // null, so the next call tries again.
    if (deviceMesh || !graphics || data.vertices.IsEmpty())
        return;

    const Timer timer = Timer::Started();
    deviceMesh = graphics->CreateMesh(path, data.vertices, MakeFaces(data), data.hasValidTangents);
    if (!deviceMesh)
        return;

    // One entry for each material, in the same order and even if it has no maps, because
    // BindMaterial uses one index for both lists.
    for (const Material& material : data.materials)
        textures.PushBack(LoadTextures(material));
    MeshSystem::Get().AddRenderDataTime(timer.GetElapsedTime());
}

Mesh::MaterialTextures Mesh::LoadTextures(const Material& material) const
{
    MaterialTextures loaded;
    for (const MeshTextureKind kind : EnumValues<MeshTextureKind>())
    {
        const StringView name = material.textureFileNames[kind];
        if (!name.empty())
            loaded[kind] = TextureSystem::Get().FindOrLoadMeshTexture(settings.useMipMaps, name,
                                                                      GetQualitySetting(settings, kind));
    }
    return loaded;
}

void Mesh::ReleaseRenderData()
{
    textures.Clear();
    deviceMesh.reset();
}

void Mesh::CompleteTextureLoads()
{
    for (const MaterialTextures& materialTextures : textures)
    {
        for (const TextureRef& texture : materialTextures)
        {
            if (texture)
                TextureSystem::Get().GetBackgroundLoader().CompleteNow(*texture);
        }
    }
}

void Mesh::Draw(PipelineEffect& effect)
{
    effect.ForEachPass([&](EffectPass pass) { BindMaterialTextures(effect, pass); });
}

void Mesh::BindMaterialTextures(PipelineEffect& effect, EffectPass pass)
{
    // The first draw after a load or a release may therefore create the device mesh and load
    // textures.
    CreateRenderData();
    GraphicsDevice* graphics = D3D9Device::Get().GetGraphics();
    if (!deviceMesh || !graphics)
        return;

    for (const MeshRange& range : deviceMesh->GetRanges())
    {
        // MakeFaces passes on a triangle's iMaterial unchecked. Faces with an invalid one are not
        // drawn, and BindMaterial can index both its lists without a test.
        if (!data.materials.IsValidIndex(range.material))
            continue;

        BindMaterial(effect, range.material);
        graphics->DrawMesh(pass, *deviceMesh, range);
    }
}

void Mesh::BindMaterial(PipelineEffect& effect, int materialIndex) const
{
    const Material& material = data.materials[materialIndex];
    const MaterialTextures& maps = textures[materialIndex];

    effect.SetTexture(EffectParameter::DiffuseTexture, maps[MeshTextureKind::Diffuse].get());
    effect.SetTexture(EffectParameter::SelfIlluminationTexture, maps[MeshTextureKind::SelfIllumination].get());
    effect.SetTexture(EffectParameter::NormalTexture, maps[MeshTextureKind::Normal].get());
    // For a team logo the parameter keeps what was set last, be it by the caller or by an earlier
    // material of this mesh.
    if (!material.isTeamLogo)
        effect.SetTexture(EffectParameter::TeamColorTexture, maps[MeshTextureKind::TeamColor].get());

    effect.SetColor(EffectParameter::MaterialAmbient, material.ambient);
    effect.SetColor(EffectParameter::MaterialDiffuse, material.diffuse);
    effect.SetColor(EffectParameter::MaterialSpecular, material.specular);
    effect.SetColor(EffectParameter::MaterialEmissive, material.emissive);
    effect.SetFloat(EffectParameter::MaterialGlossiness, material.glossiness);
}

void Mesh::DrawPoints(const Vector3& position, const Matrix33& orientation, float axisLength) const
{
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    // Vectors multiply from the left, so a point is turned first and then moved. At position {10,
    // 0, 0} without rotation, {1, 2, 3} lands on {11, 2, 3}.
    for (const Point& point : data.points)
        batch.AddAxes(position + point.position * orientation, point.orientation * orientation, axisLength);
    batch.Stop();
}

void Mesh::DrawTriangle(const Vector3& position, const Matrix33& orientation, int index, const Color& color) const
{
    // The index counts data.triangles, not the device's faces. Leaving before Start means that no
    // batch is left open.
    const auto corners = data.GetTriangle(index);
    if (!corners)
        return;

    const auto place = [&](const Vector3& corner) { return position + corner * orientation; };
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Triangles);
    batch.AddTriangle(place(corners->a), place(corners->b), place(corners->c), color);
    batch.Stop();
}

} // namespace Velk
