/*
 * Passes the star's parts and its own values to Fields. Key strings are separate from member
 * names, so renaming a member leaves its key unchanged.
 */
#include "game/entitytypes/bodies/StarDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void StarDef::Describe(Fields& fields)
{
    fields.Inline(star);
    fields.Inline(abilityContainer);
    fields.Inline(hud);
    fields.Inline(userInterface);
    fields.Inline(orbitBody);
    fields("mainViewIcon", mainViewIcon);
    fields("picture", picture);
    fields("MeshName", meshName);
    fields("MaxMeshVisibilityDistanceToCamera", maxMeshVisibilityDistance);
    fields.Inline(render);
}

} // namespace Velk
