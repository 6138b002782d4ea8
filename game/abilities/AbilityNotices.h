#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;

/// The game events that tell the local player why an ability or its target was refused. The game's event log shows
/// them; nothing that peers compare depends on them. A caller that wants no messages passes none.
class AbilityNotices
{
public:
    virtual ~AbilityNotices() = default;

    virtual void RaiseGameEvent(GameEventType /*type*/, StringView /*text*/) {}

    /// The entity's name as the player who reads the notice may know it; the name it was given without an interface.
    virtual StringView GetNoticeEntityName(Entity& entity);
};

/// Raises the event with the text of the string identifier, when there are notices to raise it on.
void PostAbilityRefusal(AbilityNotices* notices, GameEventType type, StringView stringId);

} // namespace Velk
