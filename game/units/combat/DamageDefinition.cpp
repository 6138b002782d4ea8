/*
 * Reads or writes a unit's armor and debris settings, and checks after reading that the named
 * debris meshes exist.
 */
#include "game/units/combat/DamageDefinition.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshSystem.h"

namespace Velk
{
namespace
{

void ReportMissingDebrisMeshes(const DamageDefinition& damage)
{
    // The converter has no mesh folder, and cannot know which meshes the game will have.
    const MeshSystem* meshSystem = MeshSystem::Find();
    // Without a mesh folder every name would be reported as missing.
    if (!meshSystem || !meshSystem->HasMeshFolder())
        return;

    for (StringView name : damage.specificDebrisMeshNames)
    {
        if (!meshSystem->MeshFileExists(name, IfMissing::StaySilent))
            ReportError("IDamage debris mesh does not exist: %s", name);
    }
}

} // namespace

void DamageDefinition::Describe(Fields& fields)
{
    fields("numRandomDebrisLarge", largeRandomDebrisCount);
    fields("numRandomDebrisSmall", smallRandomDebrisCount);
    fields.List("numSpecificDebris", "specificDebrisMeshName", specificDebrisMeshNames);
    fields("armorType", armorType);
    // The check must follow the list above, which fills in the names; other passes over the fields
    // skip it.
    if (fields.IsReading())
        ReportMissingDebrisMeshes(*this);
}

} // namespace Velk
