/*
 * Ties a race's members to the names of its data fields.
 */
#include "game/player/race/IPlayerDef.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void IPlayerDef::Describe(Fields& fields)
{
    fields("raceNameStringID", raceNameStringID);
    fields("canColonize", canColonize);
    fields("isPsi", isPsi);
    fields("isSelectable", isSelectable);
    fields("selectablePriorty", selectablePriorty);
    fields("capitalShipNameType", capitalShipNameType);
    fields("entities", entities);
    // Inlined records get no group name of their own: their fields stand directly among the
    // race's, so the names must not clash with those here.
    fields.Inline(data);
    fields.Inline(diplomacy);
    fields.List("numResearchFields", "field", researchFieldTitles);
    fields("playerThemeGroupName", playerThemeGroupName);
    fields("playerPictureGroupName", playerPictureGroupName);
}

} // namespace Velk
