#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/entity/EntityInterface.h"

#include <cstdint>

namespace Velk
{

class GalaxyViewCamera;
class Mesh;

/// The render lists of the mesh renderer that an entity's mesh can be filed in; any other value files it in none.
enum class MeshRenderGroup
{
    None = 0,
    Bodies = 1,
    Units = 2,
    UnlitBodies = 3,
    Stars = 4,
};

/// The entity's side of the mesh renderer: its mesh, how it is filed and when it is drawn.
class IMesh
{
public:
    virtual ~IMesh() = default;

    virtual MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& camera) const = 0;

    /// The entity's mesh instance; may be null.
    virtual Mesh* GetMesh() const = 0;

    /// The mesh with its animation and attached effects brought up to date; null while it is not ready to draw.
    virtual Mesh* GetMeshForRender() = 0;

    /// The renderer asks an entity without a mesh to load one.
    virtual void PreloadMesh(int /*cameraIndex*/) {}

    /// Whether the mesh is drawn in that view: near enough for its size, from what the view has cached.
    virtual bool ShouldRenderMesh(const GalaxyViewCamera& camera) const = 0;

    /// When the entity is placed in a galaxy by the generator or a load.
    virtual void SetupMesh() {}

    virtual float GetMeshRadius() const;

    /// The checksum of the mesh file as it was read, for the light checksum of the galaxy; 0 without a mesh.
    std::uint32_t GetMeshCheckSum() const;
};

} // namespace Velk
