#pragma once

namespace Velk
{

class Entity;

/// What the player system tells those who show the game to the local user. Nothing behind it may change the
/// simulation.
class PlayerSystemListener
{
public:
    virtual ~PlayerSystemListener() = default;

    /// The local user plays another player: the action grid, the open management mode, the selection, the empire
    /// window, the research screen and the player tabs follow.
    virtual void OnActivePlayerChanged() {}

    /// The game has ended and every player is gone: the HUD, the research screen and the player tabs show none.
    virtual void OnPlayersReset() {}

    /// The local user's player has won: the achievements of a won game count.
    virtual void OnActivePlayerWon() {}

    /// The local user's player has lost: its action grid is rebuilt.
    virtual void OnActivePlayerDefeated() {}

    /// A player whose game events are heard has a new home planet: a game event with `homePlanetChangedStringID`
    /// names it.
    virtual void OnHomePlanetChanged(int /*playerIndex*/, Entity& /*planet*/) {}

    /// A player has offered the local user's player an alliance: the player screen flags that player's tab.
    virtual void OnAllianceOffered(int /*offeringPlayerIndex*/) {}

    /// A computer player has given the local user's player a quest: the player screen highlights the giver's tab.
    virtual void OnQuestAdded(int /*giverPlayerIndex*/) {}
};

} // namespace Velk
