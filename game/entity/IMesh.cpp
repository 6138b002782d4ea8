#include "game/entity/IMesh.h"

#include "engine/media/meshes/Mesh.h"
#include "engine/media/meshes/MeshSystem.h"

namespace Velk
{

float IMesh::GetMeshRadius() const
{
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->GetBoundingRadius() : 0.0f;
}

std::uint32_t IMesh::GetMeshCheckSum() const
{
    const Mesh* mesh = GetMesh();
    return mesh ? mesh->GetCheckSum() : 0;
}

MeshRef FindMeshIfNamed(StringView name)
{
    MeshSystem* meshes = MeshSystem::Find();
    return meshes && !name.empty() ? meshes->FindOrLoadMesh(name) : nullptr;
}

} // namespace Velk
