#pragma once

namespace Velk
{

class Entity;
class PlayerSystem;
struct InfoCardDef;

/// What every part of a card reads besides its subject: the one card layout, and the local player whose figures,
/// brushes and colours the card shows.
struct InfoCardEnvironment
{
    /// Null while there is no local player.
    Entity* GetLocalPlayer() const;

    const InfoCardDef& def;
    const PlayerSystem& players;

    /// The local player's requests that the simulation has not carried out count in the figures, except while the
    /// server role passes from one peer to another.
    bool arePendingValuesShown = true;
};

} // namespace Velk
