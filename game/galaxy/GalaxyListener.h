#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;
struct PingNotice;

/// What the galaxy tells those who show it. Nothing behind it may change the simulation.
class GalaxyListener
{
public:
    virtual ~GalaxyListener() = default;

    /// The first tick of the game has come, and the loading screen may close.
    virtual void HideLoadScreen() {}

    /// The entity is leaving the galaxy (full), or it has died and detaches from the systems: keep nothing of it.
    virtual void ForgetEntity(Entity& /*entity*/, bool /*full*/) {}

    /// The owner of an entity has changed: a selection that holds it offers other orders, and an entity that the local
    /// player gained other actions.
    virtual void OnOwnerChanged(Entity& /*entity*/) {}

    /// Another than the local player pinged something (`pinger`, a player entity, or null): the local player's game
    /// event "Ping" tells of it in the notice's string, with the pinger's name and the named entity's display name.
    virtual void TellOfPing(Entity* /*pinger*/, const PingNotice& /*notice*/) {}

    /// Something that the commands offered for a selection hang on has changed at the unit (it began to dock or
    /// launch its strike craft, a module was completed): the HUD's command slots are laid out again.
    virtual void RefreshCommandSlots(Entity& /*unit*/) {}

    /// The local player asked something of the entity that it refuses: a game event of that type tells why, in the
    /// string of `stringID`.
    virtual void TellOfRefusal(Entity& /*entity*/, GameEventType /*type*/, const char* /*stringID*/) {}

    /// Every craft of the squad is aboard its carrier: a selection that holds the squad drops it.
    virtual void OnSquadDocked(Entity& /*squad*/) {}

    /// A fighter docked or died: a camera that follows it follows `successor` instead, when there is one.
    virtual void HandOverCameraFromFighter(Entity& /*fighter*/, Entity* /*successor*/) {}

    /// A line of the game itself for the in-game chat, such as a player's defeat or victory.
    virtual void AddGameSystemMessage(StringView /*text*/) {}

    /// The local player's game is over, won or lost: the HUD offers to leave it.
    virtual void OpenGameOverDialog() {}

    /// After a load, once the references are fixed up: the empire window refreshes the entities pinned in it.
    virtual void RefreshPinnedEntities() {}
};

} // namespace Velk
