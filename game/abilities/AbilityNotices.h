#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

/// The game events that tell the local player why an ability or its target was refused. The game's event log shows
/// them; nothing that peers compare depends on them. A caller that wants no messages passes none.
class AbilityNotices
{
public:
    virtual ~AbilityNotices() = default;

    virtual void RaiseGameEvent(GameEventType /*type*/, StringView /*text*/) {}
};

/// Raises the event with the text of the string identifier, when there are notices to raise it on.
void PostAbilityRefusal(AbilityNotices* notices, GameEventType type, StringView stringId);

} // namespace Velk
