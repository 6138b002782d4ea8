#include "game/player/setup/PlayerSetup.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void PlayerSetupSlot::Describe(Fields& fields)
{
    fields("canBeAvailable", canBeAvailable);
    fields.Number("status", status);
    fields.Number("defaultAvailableStatus", defaultAvailableStatus);
    fields("networkPlayerID", networkPlayerID);
    fields("name", name);
    fields("actualRace", actualRace);
    fields("raceIfNotRandom", raceIfNotRandom);
    fields("isRaceRandom", isRaceRandom);
    fields("isReadyToStart", isReadyToStart);
    fields("colorIndex", colorIndex);
    fields("themeIndex", themeIndex);
    fields("pictureIndex", pictureIndex);
    fields("teamIndex", teamIndex);
    fields.Number("aiDifficulty", aiDifficulty);
    fields.Number("aiStyle", aiStyle);
}

void PlayerSetup::Describe(Fields& fields)
{
    fields("type", type);
    fields.Array("slotCount", "slot", slots);
    fields("gameType", gameType);
}

} // namespace Velk
