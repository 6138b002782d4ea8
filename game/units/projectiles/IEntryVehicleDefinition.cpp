/*
 * Binds the craft's launch, entry and impact effects and sounds to the field names through which a
 * `Fields` object passes them.
 */
#include "game/units/projectiles/IEntryVehicleDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IEntryVehicleDefinition::Describe(Fields& fields)
{
    fields("AtmosphereEntryEffectName", atmosphereEntryEffectName);
    fields("HasSurfaceImpactEffect", hasSurfaceImpactEffect);
    fields("SurfaceImpactEffectName", surfaceImpactEffect);
    fields("SurfaceImpactSoundID", surfaceImpactSound);
    fields("LaunchSoundID", launchSound);
}

} // namespace Velk
