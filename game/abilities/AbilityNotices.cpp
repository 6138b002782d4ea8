#include "game/abilities/AbilityNotices.h"

#include "engine/services/StringSystem.h"

namespace Velk
{

void PostAbilityRefusal(AbilityNotices* notices, GameEventType type, StringView stringId)
{
    if (notices)
        notices->RaiseGameEvent(type, StringSystem::Get().GetString(stringId));
}

} // namespace Velk
