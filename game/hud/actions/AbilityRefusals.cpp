#include "game/hud/actions/AbilityRefusals.h"

#include "game/session/events/GameEvent.h"
#include "game/session/events/GameEventSystem.h"

namespace Velk
{

void AbilityRefusals::RaiseGameEvent(GameEventType type, StringView text)
{
    events.AddGameEvent(GameEvent(type, text));
}

} // namespace Velk
