/*
 * Binds the two names to their fields, and looks up the display text of the in-game one at each
 * call.
 */
#include "game/galaxy/scenarios/records/GalaxyScenarioNameInfo.h"

#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"

namespace Velk
{

void GalaxyScenarioNameInfo::Describe(Fields& fields)
{
    fields("designName", designName);
    fields("inGameName", inGameName);
}

StringView GalaxyScenarioNameInfo::GetInGameNameText() const
{
    return StringSystem::Get().GetDisplayText(inGameName);
}

} // namespace Velk
