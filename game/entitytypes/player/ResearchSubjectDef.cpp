/*
 * Describes a research subject's HUD part first, then its research part.
 */
#include "game/entitytypes/player/ResearchSubjectDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ResearchSubjectDef::Describe(Fields& fields)
{
    fields.Inline(hud);
    fields.Inline(researchSubject);
}

} // namespace Velk
