#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;

/// The game events that planets raise, each for the player that it concerns, with its text and the entity that it
/// focuses on. The game's event log shows the local player's; nothing that peers compare depends on them.
class PlanetNotices
{
public:
    virtual ~PlanetNotices() = default;

    /// An event for the player of `playerIndex`.
    virtual void RaiseGameEvent(int /*playerIndex*/, GameEventType /*type*/, StringView /*text*/, Entity* /*focus*/) {}

    /// An event about a new ship and the planet that built it; the ship is the focus.
    virtual void RaiseShipCreatedEvent(int playerIndex, GameEventType type, StringView text, Entity* ship,
                                       Entity* /*planet*/)
    {
        RaiseGameEvent(playerIndex, type, text, ship);
    }

    /// A text for the chat window, as a message of the game itself.
    virtual void ShowSystemMessage(StringView /*text*/) {}

    /// The local player has colonised the planet, or a planet has launched a new ship for any player: the empire
    /// window pins what is the local player's when the player's settings ask for that kind.
    virtual void PinIfAutoPinned(Entity& /*entity*/) {}

    /// An event whose card shows details beneath its title.
    virtual void RaiseDetailedGameEvent(int playerIndex, GameEventType type, StringView title, StringView /*details*/,
                                        Entity* focus)
    {
        RaiseGameEvent(playerIndex, type, title, focus);
    }
};

/// The name that the entity was given, or nothing.
StringView GetEntityName(Entity& entity);

} // namespace Velk
