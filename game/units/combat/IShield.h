#pragma once

#include "engine/media/meshes/MeshRef.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

class Mesh;
struct IShieldDefinition;

/// The shape on which the shots that strike a unit's shields are shown. It is only seen: nothing of it is saved or
/// summed.
class IShield
{
public:
    /// Loads the shield mesh that the definition names; a name that finds no mesh leaves none.
    explicit IShield(const IShieldDefinition& definition);
    virtual ~IShield() = default;

    const IShieldDefinition& GetShieldDefinition() const { return definition; }

    /// Null for a unit without a shield mesh.
    Mesh* GetShieldMesh() const { return shieldMesh.get(); }

private:
    const IShieldDefinition& definition;
    MeshRef shieldMesh;
};

} // namespace Velk
