#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

class Entity;

/// What ships and the things that a player can scuttle tell the players and the interface: game events with their
/// text, each for the player that it concerns, the taunts of computer players, the refresh of a selection whose
/// actions changed and the jump sound. The game implements it; nothing behind it changes the simulation, so peers may
/// answer it differently.
class ShipNotices
{
public:
    virtual ~ShipNotices() = default;

    /// An event for the player of `playerIndex`.
    virtual void RaiseGameEvent(int /*playerIndex*/, GameEventType /*type*/, StringView /*text*/, Entity* /*focus*/) {}

    /// An event whose card shows details beneath its title.
    virtual void RaiseDetailedGameEvent(int playerIndex, GameEventType type, StringView title, StringView /*details*/,
                                        Entity* focus)
    {
        RaiseGameEvent(playerIndex, type, title, focus);
    }

    /// A computer player's taunt to the local player: a chat line from the speaker.
    virtual void ShowTaunt(int /*speakerIndex*/, StringView /*line*/) {}

    /// The entity's state has changed in a way that the selection shows: when it is selected, refresh what the
    /// interface offers for it.
    virtual void RefreshSelection(Entity& /*entity*/) {}

    /// A ship has joined a fleet of its own accord: a control group of the local player that holds exactly the fleet
    /// takes it too.
    virtual void OnShipJoinedFleet(Entity& /*ship*/, Entity& /*fleet*/) {}

    /// A ship of the local player starts charging its drive.
    virtual void PlayJumpSound(Entity& /*ship*/) {}

    /// Raiders have reached a planet of the local player: the music turns to a theme of the raiders' race, which the
    /// presentation chooses from its own stream.
    virtual void PlayRaceTheme(int /*playerIndex*/) {}
};

} // namespace Velk
