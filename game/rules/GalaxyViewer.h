#pragma once

namespace Velk
{

/// The player through whose eyes this peer shows the galaxy and to whom it tells what happens there: the seat of the
/// user who watches. The presentation answers it; it differs from peer to peer, so the simulation asks it only for
/// what it shows or tells, never for what it saves or sums. The default watches for nobody.
class GalaxyViewer
{
public:
    static constexpr int none = -1;

    /// The lobby's seats, the players whose game events may be heard.
    static constexpr int seatCount = 10;

    virtual ~GalaxyViewer() = default;

    /// `none` while nobody watches: a galaxy without presentation, between games, and an observer.
    virtual int GetPlayerIndex() const { return none; }

    bool HasPlayer() const { return GetPlayerIndex() != none; }

    /// Whether `playerIndex` is the watching player; never for `none`.
    bool IsPlayer(int playerIndex) const { return playerIndex != none && playerIndex == GetPlayerIndex(); }

    /// Whether the game events of the seated player are heard on this peer: the watching player's, and every
    /// player's while something listens to them all. A raiser builds an event only for a player who is heard.
    virtual bool HearsEventsOf(int playerIndex) const { return IsPlayer(playerIndex); }

    /// Calls `tell` with the index of each seated player whose game events are heard, in seat order.
    template<class Tell>
    void ForEachHeardPlayer(Tell&& tell) const
    {
        for (int index = 0; index < seatCount; ++index)
            if (HearsEventsOf(index))
                tell(index);
    }
};

} // namespace Velk
