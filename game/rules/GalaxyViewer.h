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

    virtual ~GalaxyViewer() = default;

    /// `none` while nobody watches: a galaxy without presentation, between games, and an observer.
    virtual int GetPlayerIndex() const { return none; }

    bool HasPlayer() const { return GetPlayerIndex() != none; }

    /// Whether `playerIndex` is the watching player; never for `none`.
    bool IsPlayer(int playerIndex) const { return playerIndex != none && playerIndex == GetPlayerIndex(); }
};

} // namespace Velk
