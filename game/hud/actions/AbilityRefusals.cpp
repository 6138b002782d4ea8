/*
 * Adds an ability's refusal to the borrowed event system as a game event, and takes entity names
 * from the display-name lookup.
 */
#include "game/hud/actions/AbilityRefusals.h"

#include "game/infocards/EntityDisplayName.h"
#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"

namespace Velk
{

void AbilityRefusals::RaiseGameEvent(GameEventType type, StringView text)
{
    events.AddGameEvent(GameEvent(type, text));
}

StringView AbilityRefusals::GetNoticeEntityName(Entity& entity)
{
    return GetEntityDisplayName(&entity);
}

} // namespace Velk
