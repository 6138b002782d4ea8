#include "game/units/combat/IShield.h"

#include "engine/media/meshes/MeshSystem.h"
#include "game/units/combat/IShieldDefinition.h"

namespace Velk
{

IShield::IShield(const IShieldDefinition& definition) : definition(definition)
{
    if (!definition.shieldMeshName.IsEmpty())
        shieldMesh = MeshSystem::Get().FindOrLoadMesh(definition.shieldMeshName);
}

} // namespace Velk
