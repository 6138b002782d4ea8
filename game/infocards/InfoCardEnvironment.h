#pragma once

namespace Velk
{

class Entity;
class InfoCardInterfaceView;
class PlayerSystem;
struct InfoCardDef;

/// What every part of a card reads besides its subject: the one card layout, the local player whose figures, brushes
/// and colours the card shows, and the interface around the card.
struct InfoCardEnvironment
{
    /// Null while there is no local player.
    Entity* GetLocalPlayer() const;

    const InfoCardDef& def;
    const PlayerSystem& players;

    /// The local player's requests that the simulation has not carried out count in the figures, except while the
    /// server role passes from one peer to another.
    bool arePendingValuesShown = true;

    /// Borrowed; null for the inert view.
    const InfoCardInterfaceView* interfaceView = nullptr;

    const InfoCardInterfaceView& GetInterface() const;
};

} // namespace Velk
