#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;

/// The game events that planets raise for the local player, each with its text and the entity that it focuses on.
/// The game's event log shows them; nothing that peers compare depends on them.
class PlanetNotices
{
public:
    virtual ~PlanetNotices() = default;

    virtual void RaiseGameEvent(GameEventType /*type*/, StringView /*text*/, Entity* /*focus*/) {}

    /// An event about a new ship and the planet that built it; the ship is the focus.
    virtual void RaiseShipCreatedEvent(GameEventType type, StringView text, Entity* ship, Entity* /*planet*/)
    {
        RaiseGameEvent(type, text, ship);
    }

    /// A text for the chat window, as a message of the game itself.
    virtual void ShowSystemMessage(StringView /*text*/) {}

    /// The local player has colonised the planet, or a planet has launched a new ship for any player: the empire
    /// window pins what is the local player's when the player's settings ask for that kind.
    virtual void PinIfAutoPinned(Entity& /*entity*/) {}

    /// An event whose card shows details beneath its title.
    virtual void RaiseDetailedGameEvent(GameEventType type, StringView title, StringView /*details*/, Entity* focus)
    {
        RaiseGameEvent(type, title, focus);
    }
};

/// The name that the entity was given, or nothing.
StringView GetEntityName(Entity& entity);

} // namespace Velk
