/*
 * Hands a scenario player's members to a `Fields` object under fixed names, apart from the name
 * info, which goes in without a name of its own.
 */
#include "game/galaxy/scenarios/records/GalaxyScenarioPlayer.h"

#include "engine/foundation/records/Fields.h"

namespace Velk
{

void GalaxyScenarioPlayer::Describe(Fields& fields)
{
    fields.Inline(nameInfo);
    fields("overrideRaceName", overrideRaceName);
    // No bounds go with the index, unlike the starting amounts, so its users must cope with -1 and
    // with teams that do not exist.
    fields("teamIndex", teamIndex);
    fields("startingCredits", startingCredits, amount);
    fields("startingMetal", startingMetal, amount);
    fields("startingCrystal", startingCrystal, amount);
    fields("isNormalPlayer", isNormalPlayer);
    fields("isRaidingPlayer", isRaidingPlayer);
    fields("isInsurgentPlayer", isInsurgentPlayer);
    fields("themeGroup", themeGroup);
    fields("themeIndex", themeIndex);
    fields("pictureGroup", pictureGroup);
    fields("pictureIndex", pictureIndex);
}

} // namespace Velk
