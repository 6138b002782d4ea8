/*
 * Answers radius and checksum queries from the entity's current mesh, giving zero for both without
 * one.
 */
#include "game/entity/IMesh.h"

#include "engine/media/meshes/Mesh.h"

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

} // namespace Velk
