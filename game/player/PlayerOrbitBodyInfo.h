#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/OrbitBodyPathCacheItems.h"
#include "game/player/EntityGroup.h"
#include "game/player/FleetInfo.h"
#include "game/units/movement/ShipLimitsStamp.h"

#include <cstdint>
#include <span>

namespace Velk
{

class Entity;

/// What one player knows of one orbit body: its entities there by kind, when it last saw the body and what it saw.
/// The lists follow arrivals, departures, owners and relations at once; what was seen is kept from the last detection.
struct PlayerOrbitBodyInfo : Record
{
    /// The saved state, summed but for the group. A snapshot of this peer's state leaves the group out, which follows
    /// the local player.
    void Describe(Fields& fields) override;
    std::uint32_t GetCheckSum();

    // What is at the body.

    /// The entity has arrived: it joins the player's own lists when it is the player's, and the friendly or enemy ones.
    void AddChild(Entity& entity);

    /// The entity has left every list that holds it.
    void RemoveChild(Entity& entity);

    /// An entity that can be hit, alive and not protected from damage, joins the friendly or the enemy lists as the
    /// player now sees its owner. Unowned entities join neither.
    void ClassifyChild(Entity* entity);

    /// The friendly and enemy lists are emptied, before the relations refresh fills them again.
    void ClearRelationLists();

    /// When the galaxy ends: every list of the entities at the body is empty.
    void ClearChildLists();

    // What was seen.

    /// After a detection whose frame the caller has set: the owner, the population, the fleet strengths and, for the
    /// active player, the entity group.
    void Refresh();

    /// The owner anew, and, unless the body was already detected in the sensor frame, the whole record as detected in
    /// it.
    void RefreshAsDetectedIn(int frame);

    /// The first detection explores the body; the owner is noted and becomes known to the player.
    void RefreshOwner();

    /// 0 when seen in the current sensor frame; the largest float for a body never explored.
    float GetTimeSinceDetected() const;

    /// The player that owned the body when it was last seen; null for none.
    Entity* GetLastDetectedOwner() const;

    /// A star, an explored body, or one joined by a phase lane to a body that the player has explored.
    bool IsKnown() const;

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
    int starShipCount = 0;               ///< Of a star: the player's capital ships and frigates at its planets.
    OrbitBodyPathCache pathCache;        ///< The player's path searches from this body in the current tick; not saved.

    /// Whether the body is a safe area for the player's ships, as last found, with the stamp of the ships' limits that
    /// it was found at; not saved.
    struct KeptSafeArea
    {
        ShipLimitsStamp stamp;
        bool isSafe = false;
        bool isKept = false;
    };
    KeptSafeArea keptSafeArea;

private:
    int GetPlayerIndex() const;
    void OnFirstDetected();
    void RefreshFleetInfos();

    /// The owner or the enemy strength last seen here has changed in a way that may change whether the body is a safe
    /// area for the player.
    void ForgetKeptSafeAreas() const;
    void RefreshEntityGroup();
};

/// What every player knows of one orbit body, by player index.
class AllPlayerOrbitBodyInfo : public Record
{
public:
    explicit AllPlayerOrbitBodyInfo(Entity& orbitBody) : orbitBody(orbitBody) {}

    /// When the galaxy creates the body: one fresh record per player of the list, which is in player-index order.
    void Init(std::span<Entity* const> players);

    int GetCount() const { return infos.GetCount(); }

    /// Null for an index that names no record.
    PlayerOrbitBodyInfo* Find(int playerIndex);
    const PlayerOrbitBodyInfo* Find(int playerIndex) const;

    /// Every player's record hears of the arrival or the departure.
    void AddChild(Entity& entity);
    void RemoveChild(Entity& entity);

    /// When the galaxy ends, before every entity leaves: no record lists an entity at the body, so that none that
    /// leaves is looked for.
    void LetGoOfAllEntities();

    /// After relations between players changed: every record's friendly and enemy lists are made afresh from what the
    /// players own here.
    void RefreshRelations();

    /// "orbitBodyInfoCount", then each "orbitBodyInfo".
    void Describe(Fields& fields) override;

    /// The records' sums.
    std::uint32_t GetCheckSum();

private:
    Entity& orbitBody;
    DynamicVector<PlayerOrbitBodyInfo> infos;
};

} // namespace Velk
