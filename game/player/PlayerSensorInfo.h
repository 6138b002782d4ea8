#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <cstdint>

namespace Velk
{

class Entity;

/// What a player believes of another: how many planets it owns as last seen, and whether it was ever seen at all.
struct PlayerSensorInfo : Record
{
    /// "ownedPlanetCount", "isDiscovered".
    void Describe(Fields& fields) override;

    int ownedPlanetCount = 0;
    bool isDiscovered = false;
};

/// A computer player's summary of the other players, made only from what its own sensors have shown it of the orbit
/// bodies, never from the galaxy as it is: what each player owns, who has been met, and where its own ships gather.
class AllPlayerSensorInfo : public Record
{
public:
    using PlayerIndexList = FixedVector<int, normalPlayerCount>;

    /// `owner` is the player entity whose knowledge this is.
    explicit AllPlayerSensorInfo(Entity& owner) : owner(owner) {}

    /// One fresh entry per player of the galaxy.
    void SetPlayerCount(int count);

    /// The owner has seen a body of the player; an index that names no entry is ignored.
    void MarkDiscovered(int playerIndex);

    /// The planets counted by last seen owner, and the star where the owner's ships stand thickest at its planets.
    void Update();

    /// The other lobby players that are still in the game and that the owner has met, in index order.
    void GetDiscoveredOpponents(PlayerIndexList& out) const;

    const PlayerSensorInfo* Find(int playerIndex) const;
    int GetCount() const { return infos.GetCount(); }
    Entity* GetStarWithMostShips() const { return starWithMostShips; }

    /// "playerCount", each "playerSensorInfo", then "starWithMostShips".
    void Describe(Fields& fields) override;

    /// Each entry's count, plus 1 when discovered, and the star's identifier.
    std::uint32_t GetCheckSum() const;

private:
    int GetOwnerIndex() const;

    Entity& owner;
    DynamicVector<PlayerSensorInfo> infos;
    Entity* starWithMostShips = nullptr;
};

/// The sensor summary of the player's computer player; null for an entity that is no player.
AllPlayerSensorInfo* FindPlayerSensorInfo(Entity& player);

} // namespace Velk
