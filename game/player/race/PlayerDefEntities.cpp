/*
 * Ties a race's build pages and research subjects to their data fields, leaving out every derived
 * list, since those are rebuilt from what is described here.
 */
#include "game/player/race/PlayerDefEntities.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerDefEntities::PlanetModuleInfo::Describe(Fields& fields)
{
    // One field per page, with the page's number in place of %d.
    fields.Indexed("Page:%d", pages);
}

void PlayerDefEntities::CapitalShipInfo::Describe(Fields& fields)
{
    fields.Indexed("Page:%d", pages);
}

void PlayerDefEntities::FrigateInfo::Describe(Fields& fields)
{
    fields.Indexed("Page:%d", pages);
    fields("NotOnPage", notOnPage);
}

void PlayerDefEntities::ResearchInfo::Describe(Fields& fields)
{
    fields.List("count", "entityDefName", subjects);
}

// The fighter types are missing here because they are derived from the first capital ship.
void PlayerDefEntities::Describe(Fields& fields)
{
    fields("planetModuleInfo", planetModuleInfo);
    fields("capitalShipInfo", capitalShipInfo);
    fields("frigateInfo", frigateInfo);
    fields("researchInfo", researchInfo);
}

} // namespace Velk
