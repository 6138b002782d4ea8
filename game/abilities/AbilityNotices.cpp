/*
 * Supplies the default entity name for notices and raises refusals by string identifier; without
 * notices, no string is looked up.
 */
#include "game/abilities/AbilityNotices.h"

#include "engine/services/StringSystem.h"
#include "game/planets/PlanetNotices.h"

namespace Velk
{

StringView AbilityNotices::GetNoticeEntityName(Entity& entity)
{
    return GetEntityName(entity);
}

void PostAbilityRefusal(AbilityNotices* notices, GameEventType type, StringView stringId)
{
    if (notices)
        notices->RaiseGameEvent(type, StringSystem::Get().GetString(stringId));
}

} // namespace Velk
