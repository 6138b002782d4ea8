#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/media/device/D3D9DeviceChangeCallback.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshRef.h"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace Velk
{

/// Finds mesh files, loads each once and shares the meshes. A mesh stays cached when its last user lets it go.
class MeshSystem final : public GlobalSystem<MeshSystem>, private D3D9DeviceChangeCallback
{
public:
    /// Follows a batch of meshes, as the loading screen does.
    class RenderInfoCreatedFunctor
    {
    public:
        virtual ~RenderInfoCreatedFunctor() = default;
        virtual void OnRenderInfoCreated() = 0;
    };

    /// What stands for every mesh in mock mode.
    struct Mock
    {
        float boundingRadius = 0.0f;
        DynamicVector<DynamicString> pointNames;
    };

    MeshSystem();
    ~MeshSystem() override;

    /// The sub-folder of the data roots that is searched. While it is empty, a name may also be the path of a file.
    void SetMeshFolder(StringView folder);
    bool HasMeshFolder() const { return !meshFolder.IsEmpty(); }

    /// In mock mode no file is touched, and each request gets a mesh of its own. An empty value ends the mode.
    void SetMockMode(std::optional<Mock> newMock);
    bool IsMockMode() const { return mock.has_value(); }

    /// While it is off, new meshes stay empty until LoadPendingMeshes.
    void SetLoadImmediately(bool isOn) { loadImmediately = isOn; }

    /// Null, after a report, when there is no such file. The first request for a mesh decides its settings. A name
    /// that was found once gives the same file, without a search, until the folder changes or the cache is flushed.
    MeshRef FindOrLoadMesh(StringView name, const MeshLoadSettings& settings = {});

    std::optional<DynamicString> FindMeshFile(StringView name, IfMissing ifMissing = IfMissing::Report) const;
    bool MeshFileExists(StringView name, IfMissing ifMissing = IfMissing::Report) const;

    static ArchiveResult SaveMesh(ArchiveType type, const FilePath& path, const Mesh::Data& data);

    void LoadPendingMeshes();

    /// Reads the file of a cached mesh again. The sum that peers compare stays as it is.
    void ReloadMesh(StringView path);

    /// For each cached mesh that has none.
    void CreatePendingRenderData(RenderInfoCreatedFunctor& functor);

    /// Takes the mesh out of the cache and off the device. Its data last as long as any handle to it.
    void DestroyMesh(Mesh& mesh);

    /// Destroys every cached mesh, used or not, and starts the sum of checksums afresh.
    void FlushPendingReleases();

    /// In the order of their first requests.
    std::span<const MeshRef> GetMeshes() const { return cache; }

    /// Of the files loaded since the last flush. Peers compare it.
    std::uint32_t GetCheckSum() const { return checkSum; }

    // Totals in seconds.
    float GetLoadTime() const { return loadTime; }
    float GetRenderDataTime() const { return renderDataTime; }
    void AddRenderDataTime(float seconds) { renderDataTime += seconds; }

private:
    MeshRef MakeMockMesh(StringView name) const;
    MeshRef FindCachedMesh(StringView path) const;
    std::optional<DynamicString> FindRequestedMeshFile(StringView name);
    void LoadMesh(Mesh& mesh);

    void OnDeviceCreated() override;
    void OnDeviceDestroyed() override;

    DynamicVector<MeshRef> cache;
    DynamicString meshFolder;
    /// Of the mesh folder's tree, made at the first search and again once the folder or the data roots change.
    mutable std::optional<FileTreeIndex> meshFiles;
    /// The file that each name given to FindOrLoadMesh was found as. Every entity asks for its meshes as it is made,
    /// and a search walks the data tree.
    std::map<std::u16string, DynamicString, std::less<>> foundPaths;
    std::optional<Mock> mock;
    bool loadImmediately = true;
    std::uint32_t checkSum = 0;
    float loadTime = 0.0f;
    float renderDataTime = 0.0f;
};

} // namespace Velk
