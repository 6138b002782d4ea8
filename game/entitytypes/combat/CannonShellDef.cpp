/*
 * Passes the shell definition's four parts to Fields, starting with the shell's own values.
 */
#include "game/entitytypes/combat/CannonShellDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void CannonShellDef::Describe(Fields& fields)
{
    fields.Inline(cannonShell);
    fields.Inline(userInterface);
    fields.Inline(hud);
    fields.Inline(render);
}

} // namespace Velk
