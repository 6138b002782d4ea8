/*
 * Pairs each kind of mesh with a constant set of load settings and sends every request through one
 * shared loader. The public functions differ only in the set they pass, so a change to a set
 * reaches every mesh loaded through its function, and a change to the loader reaches them all.
 */
#include "game/entity/MeshLoadPresets.h"

#include "engine/media/meshes/MeshSystem.h"

namespace Velk
{
namespace
{

// The setting for ship data governs the self-illumination texture, and the one for bump governs
// the normal texture.
constexpr MeshLoadSettings shipMeshSettings = {.useMipMaps = true,
                                               .diffuseQuality = SettingKey::TextureQualityForShipColor,
                                               .selfIlluminationQuality = SettingKey::TextureQualityForShipData,
                                               .normalQuality = SettingKey::TextureQualityForShipBump};
constexpr MeshLoadSettings moduleMeshSettings = {.useMipMaps = true,
                                                 .diffuseQuality = SettingKey::TextureQualityForModuleColor,
                                                 .selfIlluminationQuality = SettingKey::TextureQualityForModuleData,
                                                 .normalQuality = SettingKey::TextureQualityForModuleBump};
// Asks for mip maps but names no quality setting, so the three qualities stay at the defaults of
// `MeshLoadSettings`.
constexpr MeshLoadSettings shieldMeshSettings = {.useMipMaps = true};
// Overrides nothing: mip maps too are left to the default.
constexpr MeshLoadSettings plainMeshSettings = {};
constexpr MeshLoadSettings starMeshSettings = {.useMipMaps = true,
                                               .diffuseQuality = SettingKey::TextureQualityForPlanetColor,
                                               .selfIlluminationQuality = SettingKey::TextureQualityForPlanetColor,
                                               .normalQuality = SettingKey::TextureQualityForPlanetColor};

MeshRef LoadMesh(StringView name, const MeshLoadSettings& settings)
{
    // Looked up anew on each call, so a null result from before the mesh system ran does not bind
    // later calls.
    MeshSystem* meshes = MeshSystem::Find();
    return meshes && !name.empty() ? meshes->FindOrLoadMesh(name, settings) : nullptr;
}

} // namespace

MeshRef LoadShipMesh(StringView name)
{
    return LoadMesh(name, shipMeshSettings);
}

MeshRef LoadModuleMesh(StringView name)
{
    return LoadMesh(name, moduleMeshSettings);
}

MeshRef LoadShieldMesh(StringView name)
{
    return LoadMesh(name, shieldMeshSettings);
}

MeshRef LoadPlainMesh(StringView name)
{
    return LoadMesh(name, plainMeshSettings);
}

MeshRef LoadStarMesh(StringView name)
{
    return LoadMesh(name, starMeshSettings);
}

} // namespace Velk
