/*
 * Loads the shield mesh at construction and keeps a reference to the definition, which must
 * outlive the shield.
 */
#include "game/units/combat/IShield.h"

#include "game/entity/MeshLoadPresets.h"
#include "game/units/combat/IShieldDefinition.h"

namespace Velk
{

IShield::IShield(const IShieldDefinition& definition) : definition(definition)
{
    shieldMesh = LoadShieldMesh(definition.shieldMeshName);
}

} // namespace Velk
