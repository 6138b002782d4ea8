/*
 * Lists the definition's fields for the record reader in a fixed order: three shared parts, then
 * the craft's own named fields, then the render part, which the struct itself declares second.
 */
#include "game/entitytypes/combat/EntryVehicleDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void EntryVehicleDef::Describe(Fields& fields)
{
    fields.Inline(entryVehicle);
    fields.Inline(rigidBody);
    fields.Inline(shipPhysics);
    fields("MeshName", meshName);
    fields("ExhaustParticleSystemName", exhaustEffect);
    fields("ExhaustTrailTextureName", exhaustTrailTextureName);
    fields("ExhaustTrailWidth", exhaustTrailWidth);
    fields("AtmosphereEntrySoundID", atmosphereEntrySound);
    fields("SpaceTravelSoundID", spaceTravelSound);
    fields.Inline(render);
}

} // namespace Velk
