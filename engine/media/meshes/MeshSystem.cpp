/*
 * Resolves a mesh name to a file path and keeps one shared mesh for each path in a cache. A
 * request goes through the remembered names, then the file index, then the cache, and loads the
 * file at once or leaves it for LoadPendingMeshes. LoadMesh adds to the checksum, while render
 * data come and go with the device, whose callbacks walk the same cache.
 */
#include "engine/media/meshes/MeshSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/time/Timer.h"
#include "engine/media/device/D3D9Device.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace Velk
{

MeshSystem::MeshSystem()
{
    D3D9Device::Get().AddListener(*this);
}

MeshSystem::~MeshSystem()
{
    D3D9Device::Get().RemoveListener(*this);
}

void MeshSystem::SetMockMode(std::optional<Mock> newMock)
{
    mock = std::move(newMock);
}

MeshRef MeshSystem::FindOrLoadMesh(StringView name, const MeshLoadSettings& settings)
{
    // A mock mesh stays out of the cache, so neither the device callbacks nor a flush reach it.
    if (mock)
        return MakeMockMesh(name);

    const std::optional<DynamicString> path = FindRequestedMeshFile(name);
    if (!path)
    {
        ReportError("Could not find Mesh: %s\n", name);
        return nullptr;
    }

    // The cache goes by path, so two names that resolve to one file share a mesh.
    MeshRef mesh = FindCachedMesh(*path);
    if (!mesh)
        mesh = cache.EmplaceBack(std::make_shared<Mesh>(*path, settings));

    // Also loads a mesh that an earlier request left empty while immediate loading was off.
    if (loadImmediately && !mesh->IsLoaded())
    {
        const Timer timer = Timer::Started();
        LoadMesh(*mesh);
        loadTime += timer.GetElapsedTime();
    }
    return mesh;
}

void MeshSystem::SetMeshFolder(StringView folder)
{
    meshFolder = folder;
    foundPaths.clear();
}

std::optional<DynamicString> MeshSystem::FindRequestedMeshFile(StringView name)
{
    if (const auto found = foundPaths.find(name); found != foundPaths.end())
        return found->second;
    std::optional<DynamicString> path = FindMeshFile(name);
    // A miss is not remembered, so the next request for the name searches again.
    if (path)
        foundPaths.emplace(name, *path);
    return path;
}

std::optional<DynamicString> MeshSystem::FindMeshFile(StringView name, IfMissing ifMissing) const
{
    if (meshFolder.IsEmpty() && FileSystem::FileExists(name))
        return name;
    const FileSystem& files = FileSystem::Get();
    if (!meshFiles || !meshFiles->IsOf(files, meshFolder))
        meshFiles = files.IndexTree(meshFolder);
    // The name's own folder and extension do not count: props/crate.max looks for crate.mesh.
    return meshFiles->FindFile(files, Format("%s.mesh", GetFileNameWithoutExtension(name)), ifMissing);
}

bool MeshSystem::MeshFileExists(StringView name, IfMissing ifMissing) const
{
    return FindMeshFile(name, ifMissing).has_value();
}

ArchiveResult MeshSystem::SaveMesh(ArchiveType type, const FilePath& path, const Mesh::Data& data)
{
    return data.Save(path, type);
}

void MeshSystem::LoadPendingMeshes()
{
    for (const MeshRef& mesh : cache)
    {
        if (!mesh->IsLoaded())
            LoadMesh(*mesh);
    }
}

void MeshSystem::ReloadMesh(StringView path)
{
    // Bypasses LoadMesh, which would add to the checksum a second time. A path that is not cached
    // does nothing.
    if (const MeshRef mesh = FindCachedMesh(path))
        mesh->Load();
}

void MeshSystem::CreatePendingRenderData(RenderInfoCreatedFunctor& functor)
{
    if (mock)
        return;

    // By index, because the functor draws frames, which may request more meshes.
    for (int index = 0; index < cache.GetCount(); ++index)
    {
        if (cache[index]->HasRenderData())
            continue;

        cache[index]->CreateRenderData();
        functor.OnRenderInfoCreated();
    }
}

void MeshSystem::DestroyMesh(Mesh& mesh)
{
    mesh.ReleaseRenderData();
    // The temporary handle keeps the mesh alive through the removal, even when the cache held the
    // last one. After that the caller's reference may dangle.
    cache.Remove(mesh.shared_from_this());
}

void MeshSystem::FlushPendingReleases()
{
    while (!cache.IsEmpty())
        DestroyMesh(*cache.Front());
    foundPaths.clear();
    checkSum = 0;
}

MeshRef MeshSystem::MakeMockMesh(StringView name) const
{
    Mesh::Data data;
    data.boundingRadius = mock->boundingRadius;
    for (const DynamicString& pointName : mock->pointNames)
        data.points.PushBack({pointName, Vector3(), Matrix33()});
    return std::make_shared<Mesh>(name, std::move(data));
}

MeshRef MeshSystem::FindCachedMesh(StringView path) const
{
    const MeshRef* found = std::ranges::find(cache, path, &Mesh::GetPath);
    return found != cache.end() ? *found : nullptr;
}

void MeshSystem::LoadMesh(Mesh& mesh)
{
    mesh.Load();
    // A sum does not depend on order, so peers that load the same files in another order still
    // agree.
    checkSum += mesh.GetCheckSum();
}

void MeshSystem::OnDeviceCreated()
{
    for (const MeshRef& mesh : cache)
        mesh->CreateRenderData();
}

void MeshSystem::OnDeviceDestroyed()
{
    for (const MeshRef& mesh : cache)
        mesh->ReleaseRenderData();
}

} // namespace Velk
