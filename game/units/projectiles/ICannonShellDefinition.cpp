/*
 * Binds the shell's fields to the names under which data holds them, with bounds on its flight
 * values.
 */
#include "game/units/projectiles/ICannonShellDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ICannonShellDefinition::Describe(Fields& fields)
{
    fields("acceleration", acceleration, notNegative);
    fields("startingSpeed", startingSpeed, notNegative);
    // Update caps the speed at this value, so at 0 a shell would stand still; the two above may be
    // 0, for a constant speed or a start from rest.
    fields("maxSpeed", maxSpeed, positive);
    fields("buffToApplyOnImpact", buffToApplyOnImpact);
    fields("planetImpactEffectName", impactEffect);
    fields("planetImpactSounds", impactSounds);
    fields("planetImpactCameraShakeMaxSize", impactCameraShake.maxSize);
    fields("planetImpactCameraShakeStrength", impactCameraShake.strength);
    fields("planetImpactCameraShakeDuration", impactCameraShake.duration);
    fields("meshName", meshName);
    fields("mainViewIcon", mainViewIcon);
    fields("picture", picture);
    fields("nameStringID", nameStringId);
    fields("descStringID", descriptionStringId);
    fields("renderMesh", isMeshRendered);
}

} // namespace Velk
