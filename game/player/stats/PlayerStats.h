#pragma once

#include "game/player/records/PlayerMiscStat.h"
#include "game/player/records/StatCountType.h"
#include "game/player/stats/PlayerEntityCounts.h"
#include "game/player/stats/PlayerMiscStats.h"
#include "game/player/stats/ResourceChangeTotals.h"

namespace Velk
{

class Entity;
class Fields;
class Galaxy;

/// What happened to a player in a game, for the statistics: every change of its resources by reason, the units it
/// built, has, lost and destroyed, and the further statistics. Saved with the player, and no part of its sum.
class PlayerStats
{
public:
    /// `owner` is the player entity, which holds the statistics.
    explicit PlayerStats(Entity& owner) : owner(owner) {}

    ResourceChangeTotals& GetResourceChangeTotals() { return resourceChangeTotals; }
    const ResourceChangeTotals& GetResourceChangeTotals() const { return resourceChangeTotals; }
    const PlayerEntityCounts& GetEntityCounts() const { return playerEntityCounts; }
    PlayerMiscStats& GetMiscStats() { return playerMiscStats; }
    const PlayerMiscStats& GetMiscStats() const { return playerMiscStats; }

    /// While a game runs, the owner of the entity gains the amount in that statistic; nothing for an entity of no
    /// player.
    static void AddMiscStat(Entity* entity, PlayerMiscStat stat, float amount);
    static void AddMiscStatForPlayer(Entity* player, PlayerMiscStat stat, float amount);

    /// A ship, squad, fighter or planet module that was made for its owner, or destroyed by the killer (or null).
    static void RecordEntityCreated(Entity& entity);
    static void RecordEntityDestroyed(Entity& entity, Entity* killer);

    /// The values that the statistics sample from the player's state.
    void RefreshSampledMiscStats();

    /// The culture of every normal player as a share of all the culture on the galaxy's phase lanes.
    static void RefreshCulturePercentages(Galaxy& galaxy);

    /// "resourceChangeTotals", "playerEntityCounts", "playerMiscStats".
    void DescribeState(Fields& fields);

    /// For a load, once every player is read: under each heading the units now are those built less those lost, and
    /// those killed no more than all the players have lost (`lostByAll`); otherwise the count that lies is reported at
    /// its line.
    bool AreEntityCountsInStep(const PlayerEntityCounts::CountTotals& lostByAll) const;

private:
    /// The player's units in the galaxy that count under the heading.
    int CountUnitsHeld(StatCountType type) const;

    Entity& owner;
    ResourceChangeTotals resourceChangeTotals;
    PlayerEntityCounts playerEntityCounts;
    PlayerMiscStats playerMiscStats;
};

/// The heading of the entity's own kind, from its definition; Invalid for an entity of no such kind.
StatCountType GetStatCountType(const Entity& entity);

/// The All... heading of the entity's kind; Invalid for a cargo ship, a module constructor and other entities.
StatCountType GetStatCountGroup(Entity& entity);

} // namespace Velk
