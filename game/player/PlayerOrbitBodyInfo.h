#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/OrbitBodyPathCacheItems.h"
#include "game/player/EntityGroup.h"
#include "game/player/FleetInfo.h"

namespace Velk
{

class Entity;

/// What one player knows of one orbit body: its entities there by kind, when it last saw the body and what it saw.
/// The sensor system and the player model keep it current.
struct PlayerOrbitBodyInfo : Record
{
    /// The saved state; the sum counts the two entities, the lists, isExplored, the owner and frame last seen and the
    /// population last seen, and none of the fleet strengths, the group or the star's ship count.
    void Describe(Fields& fields) override;

    Entity* orbitBody = nullptr;
    Entity* player = nullptr;
    EntityList ownedChildren;
    EntityList ownedCapitalShips;
    EntityList ownedCapitalShipsAndFrigates;
    EntityList enemyCapitalShips;
    EntityList attackableFriendlyChildren;
    EntityList attackableEnemyChildren;
    EntityList attackableEnemyColonyShips;
    EntityList attackableEnemySiegeShips;
    bool isExplored = false;
    int sensorSystemLastDetectedFrame = -1; ///< A tick.
    int lastDetectedPlayerOwnerIndex = -1;
    float lastDetectedMaxPopulation = 0.0f;
    FleetInfo lastDetectedFleetInfoOfOwnedEntities;
    FleetInfo lastDetectedFleetInfoOfAlliedEntities;
    FleetInfo lastDetectedFleetInfoOfEnemyEntities;
    EntityGroup lastDetectedEntityGroup; ///< For the local player's interface.
    int starShipCount = 0;
    OrbitBodyPathCache pathCache; ///< The player's path searches from this body in the current tick; not saved.
};

/// What every player knows of one orbit body, by player index.
class AllPlayerOrbitBodyInfo : public Record
{
public:
    explicit AllPlayerOrbitBodyInfo(Entity& orbitBody) : orbitBody(orbitBody) {}

    /// When the galaxy's players are set up: one record per player, each about this body.
    void SetPlayerCount(int count);

    int GetCount() const { return infos.GetCount(); }

    /// Null for an index that names no record.
    PlayerOrbitBodyInfo* Find(int playerIndex);
    const PlayerOrbitBodyInfo* Find(int playerIndex) const;

    /// "orbitBodyInfoCount", then each "orbitBodyInfo".
    void Describe(Fields& fields) override;

private:
    Entity& orbitBody;
    DynamicVector<PlayerOrbitBodyInfo> infos;
};

} // namespace Velk
