/*
 * Binds the fields that orbital module definitions share to the names they are stored under.
 * Derived kinds with fields of their own call this first and add theirs after it, so a change here
 * reaches them too.
 */
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlanetModuleOrbitDef::Describe(Fields& fields)
{
    fields.Inline(userInterface);
    fields.Inline(abilityContainer);
    fields("MaxAntiMatter", maxAntiMatter, amount);
    fields("AntiMatterRestoreRate", antiMatterRestoreRate);
    fields.Inline(damage);
    fields.Inline(hud);
    fields.Inline(planetModule);
    fields.Inline(shield);
    fields.Inline(unitSound);
    fields("MeshName", meshName);
    fields("ExplosionName", explosions);
    fields("mainViewIcon", mainViewIcon);
    fields("picture", picture);
    fields.Inline(render);
    fields.Inline(formationMember);
}

} // namespace Velk
