/*
 * Builds the text identifier of a game type from its enum name, as in
 * IDS_GalaxyScenarioGameType_FFA.
 */
#include "game/galaxy/scenarios/records/GalaxyScenarioGameType.h"

namespace Velk
{

DynamicString GalaxyScenarioGameTypeToStringId(GalaxyScenarioGameType type)
{
    return IsValid(type) ? Format("IDS_GalaxyScenarioGameType_%s", EnumName(type)) : DynamicString();
}

} // namespace Velk
