/*
 * Ties the fields of a squad definition to their names in the data and sets the bounds of the
 * numeric ones where they have any.
 */
#include "game/units/squads/ISquadDefinition.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void ISquadDefinition::Describe(Fields& fields)
{
    fields("fighterEntityDef", fighterType);
    fields("fighterIllusionEntityDef", illusionFighterType);
    fields("scuttleTime", scuttleTime, notNegative);
    // ISquadOwner::BuildFighters divides by this time, so its bound is positive, where the scuttle
    // time may be zero.
    fields("fighterConstructionTime", fighterConstructionTime, positive);
    fields("decayWithoutOwnerRate", decayWithoutOwnerRate);
    fields("baseMaxNumFighters", baseMaxFighterCount, notNegative);
    fields("role", role);
    fields("statCountType", statCountType);
    fields("mainViewIcon", mainViewIcon);
    fields("picture", picture);
    fields("launchIcon", launchIcon);
    fields("dockIcon", dockIcon);
    fields("nameStringID", nameStringId);
    fields("descriptionStringID", descriptionStringId);
}

} // namespace Velk
