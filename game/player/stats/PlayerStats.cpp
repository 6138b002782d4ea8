/*
 * Keeps a player's unit counts and further statistics up to date as entities are made and
 * destroyed, and checks and describes them for a save. An entity is first turned into up to three
 * headings, then the same change is applied under each of them in the counts of its owner or its
 * killer. Creation and destruction move two counts together, so that under each heading the
 * current units stay those built less those lost. The Refresh methods instead overwrite sampled
 * values, so they can run repeatedly without adding up.
 */
#include "game/player/stats/PlayerStats.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FighterDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/entitytypes/ships/SquadDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/planets/connections/IPlanetConnection.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShip.h"

#include <algorithm>

namespace Velk
{
namespace
{

using enum StatCountType;

/// The headings under which the entity counts: its own, its group and, for a module, its slot type's.
FixedArray<StatCountType, 3> GetStatCountTypes(Entity& entity)
{
    // Stays Invalid for ships and for modules in any other slot type, which therefore count under
    // two headings at most.
    StatCountType slotGroup = Invalid;
    if (IsPlanetModuleType(entity.GetEntityType()))
    {
        // The cast relies on the check above: a planet module entity has a `PlanetModuleOrbitDef`
        // as its definition.
        const PlanetUpgradeSlotType slot =
            static_cast<const PlanetModuleOrbitDef&>(entity.GetDefinition()).planetModule.slotType;
        if (slot == PlanetUpgradeSlotType::Civilian)
            slotGroup = AllCivilianModules;
        else if (slot == PlanetUpgradeSlotType::Tactical)
            slotGroup = AllTacticalModules;
    }
    // Any of the three may be Invalid, and `CountUnder` skips those. A civilian module yields its
    // own heading, AllModules and AllCivilianModules, so one module raises three counts.
    return {GetStatCountType(entity), GetStatCountGroup(entity), slotGroup};
}

// Null both for a null player and for an entity without a player part, so that callers have a
// single case to test.
PlayerStats* FindStatsOfPlayer(Entity* player)
{
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? &part->GetStats() : nullptr;
}

// `change` is 1 or -1 here. Headings aren't compared with each other: one that appeared twice
// would be counted twice, just as `CountUnitsHeld` would count it.
void CountUnder(PlayerEntityCounts::PlayerEntityCountTypeArray& counts, const FixedArray<StatCountType, 3>& types,
                int change)
{
    for (StatCountType type : types)
        if (IsValid(type))
            counts[type] += change;
}

} // namespace

StatCountType GetStatCountType(const Entity& entity)
{
    const EntityDef& definition = entity.GetDefinition();
    // The entity type decides which definition class the cast names, so a case must stay paired
    // with the class that entities of its type are defined by.
    switch (entity.GetEntityType())
    {
    case EntityType::CapitalShip:
        return static_cast<const CapitalShipDef&>(definition).capitalShip.statCountType;
    case EntityType::Frigate:
        return static_cast<const FrigateDef&>(definition).frigate.statCountType;
    case EntityType::Squad:
        return static_cast<const SquadDef&>(definition).squad.statCountType;
    case EntityType::Fighter:
        return static_cast<const FighterDef&>(definition).statCountType;
    default:
        // Modules are recognised by a predicate instead of a case, so the module types needn't be
        // listed here.
        if (IsPlanetModuleType(entity.GetEntityType()))
            return static_cast<const PlanetModuleOrbitDef&>(definition).planetModule.statCountType;
        return Invalid;
    }
}

StatCountType GetStatCountGroup(Entity& entity)
{
    switch (entity.GetEntityType())
    {
    case EntityType::CapitalShip:
        return AllCapitalShips;
    case EntityType::Frigate:
    {
        const auto& frigate = static_cast<const FrigateDef&>(entity.GetDefinition());
        // Either condition is enough. Such a frigate is left out of AllFrigates but still counts
        // under its own heading from `GetStatCountType`.
        const bool isWorker =
            frigate.cargoShip.IsCargoShip() || frigate.frigate.roleType == FrigateRoleType::ModuleConstructor;
        return isWorker ? Invalid : AllFrigates;
    }
    case EntityType::Squad:
        return AllSquads;
    case EntityType::Fighter:
        return AllFighters;
    default:
        return IsPlanetModuleType(entity.GetEntityType()) ? AllModules : Invalid;
    }
}

void PlayerStats::AddMiscStat(Entity* entity, PlayerMiscStat stat, float amount)
{
    // The owner is looked up only for an entity that exists; an entity without an owner is dropped
    // by the null check in `AddMiscStatForPlayer`.
    if (entity)
        AddMiscStatForPlayer(GetOwnerPlayer(entity), stat, amount);
}

void PlayerStats::AddMiscStatForPlayer(Entity* player, PlayerMiscStat stat, float amount)
{
    PlayerStats* stats = FindStatsOfPlayer(player);
    // Found statistics imply that `player` is not null, so `stats` must be tested first. Amounts
    // that arrive before the galaxy runs are dropped, not kept for later.
    if (stats && player->GetGalaxy() && player->GetGalaxy()->IsRunning())
        stats->playerMiscStats.Add(stat, amount);
}

void PlayerStats::RecordEntityCreated(Entity& entity)
{
    if (PlayerStats* stats = FindStatsOfPlayer(GetOwnerPlayer(&entity)))
    {
        const FixedArray<StatCountType, 3> types = GetStatCountTypes(entity);
        // Built and current rise together; raising just one would put the heading out of step for
        // `AreEntityCountsInStep`.
        CountUnder(stats->playerEntityCounts.built, types, 1);
        CountUnder(stats->playerEntityCounts.current, types, 1);
    }
}

void PlayerStats::RecordEntityDestroyed(Entity& entity, Entity* killer)
{
    // Worked out once, before either player is looked at, because the victim's losses and the
    // killer's kills must go under the same headings.
    const FixedArray<StatCountType, 3> types = GetStatCountTypes(entity);
    Entity* victimPlayer = GetOwnerPlayer(&entity);
    if (PlayerStats* stats = FindStatsOfPlayer(victimPlayer))
    {
        // With 5 built and 1 lost, the current count is 4; one more loss makes it 2 lost and 3
        // current, and 5 - 2 = 3 still holds.
        CountUnder(stats->playerEntityCounts.lost, types, 1);
        CountUnder(stats->playerEntityCounts.current, types, -1);
    }
    PlayerStats* killerStats = killer ? FindStatsOfPlayer(GetOwnerPlayer(killer)) : nullptr;
    // The victim's counts are already updated at this point, so a loss without a killing player is
    // still recorded.
    if (!killerStats)
        return;
    CountUnder(killerStats->playerEntityCounts.killed, types, 1);
    const Galaxy* galaxy = entity.GetGalaxy();
    const int victimIndex = GetOwnerPlayerIndex(&entity);
    // The victim must have an owner before its index is used to ask about raiders. A raider's unit
    // counts here in addition to the kills under its headings.
    if (victimPlayer && galaxy && galaxy->GetPlayerSystem().IsPirateRaider(victimIndex))
        killerStats->playerMiscStats.Add(PlayerMiscStat::PiratesKilled, 1.0f);
}

bool PlayerStats::AreEntityCountsInStep(const PlayerEntityCounts::CountTotals& lostByAll) const
{
    // Kills are compared with the losses of all players together, which is why every player must
    // be read before this check.
    if (!playerEntityCounts.AreKillsAmongTheLosses(lostByAll))
        return false;
    // An Invalid heading is the answer for "none out of step", hence the success below.
    const StatCountType type = playerEntityCounts.FindHeadingOutOfStep();
    if (!IsValid(type))
        return true;
    // The count taken from the galaxy only goes into the report; it has no influence on the
    // result.
    playerEntityCounts.ReportOutOfStep(type, CountUnitsHeld(type));
    return false;
}

int PlayerStats::CountUnitsHeld(StatCountType type) const
{
    // Only for a report: it walks the whole galaxy.
    const int index = owner.GetIPlayer()->GetIndex();
    int held = 0;
    for (EntityType kind : EnumValues<EntityType>())
        for (Entity* entity : owner.GetGalaxy()->GetEntities(kind))
        {
            // Dead units still found in the galaxy are skipped, as `current` is meant to hold
            // living ones. An entity without a damage part is taken as alive.
            const IDamage* damage = entity->GetIDamage();
            if (GetOwnerPlayerIndex(entity) != index || (damage && damage->IsDead()))
                continue;
            // Uses the same headings as the recording methods, so that the figure can be compared
            // with the stored count.
            for (StatCountType counted : GetStatCountTypes(*entity))
                held += counted == type ? 1 : 0;
        }
    return held;
}

void PlayerStats::RefreshSampledMiscStats()
{
    using enum PlayerMiscStat;

    // The owner must have a player part: it is dereferenced without a test.
    IPlayer& player = *owner.GetIPlayer();
    const PlayerEconomy& economy = player.GetEconomy();
    const PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    const PlayerEconomyRates& rates = player.GetEconomyRates();
    PlayerMiscStats& stats = playerMiscStats;

    stats.Set(PlanetsOwned, float(player.GetOwnedPlanets().GetCount()));
    stats.Set(PlanetPopulation, economy.GetPopulation());
    // The best level reached stays, even once that ship is lost.
    float highestLevel = stats.Get(HighestCapitalShipLevel);
    // Levels are counted from 0 in the ship and from 1 in the statistic: a ship at level 0 gives
    // 1, and 0 means that no capital ship was ever sampled.
    for (Entity* ship : player.GetOwnedCapitalShips())
        if (const ICapitalShip* part = ship->GetICapitalShip())
            highestLevel = std::max(highestLevel, float(part->GetExperienceLevel() + 1));
    stats.Set(HighestCapitalShipLevel, highestLevel);
    stats.Set(MaxShipSlots, slots.maxSupplySlots);
    // Added as doubles and rounded to float once, at the end.
    stats.Set(UsedShipSlots,
              float(double(slots.supplySlotsUsedByCapitalShips.value) + double(slots.supplySlotsUsedByFrigates.value)));
    stats.Set(MaxCapitalShipSlots, float(slots.maxCapitalShipSlots));
    stats.Set(CreditIncomeRate, rates.GetIncomeRate(ResourceType::Credits, true));
    stats.Set(MetalIncomeRate, rates.GetIncomeRate(ResourceType::Metal, true));
    stats.Set(CrystalIncomeRate, rates.GetIncomeRate(ResourceType::Crystal, true));
    stats.Set(CreditsAvailable, economy.GetResource(ResourceType::Credits));
    stats.Set(MetalAvailable, economy.GetResource(ResourceType::Metal));
    stats.Set(CrystalAvailable, economy.GetResource(ResourceType::Crystal));
    // Without a galaxy the bounty is set to 0, so no earlier value lingers.
    const Galaxy* galaxy = owner.GetGalaxy();
    stats.Set(BountyOnHead, galaxy ? galaxy->GetPlayerSystem().GetTotalBountyOnPlayer(player.GetIndex(), false) : 0.0f);
}

void PlayerStats::RefreshCulturePercentages(Galaxy& galaxy)
{
    // A lane offers 100 points, shared between what a player has from its A and B ends. With two
    // lanes and a player holding 50 + 10 and 30 + 0, the sum is 90, the divisor 200 and the result
    // 45.
    const EntityList& lanes = galaxy.GetEntities(EntityType::PlanetConnection);
    FixedArray<double, normalPlayerCount> sums = {};
    int laneCount = 0;
    for (Entity* lane : lanes)
    {
        const IPlanetConnection* connection = lane->GetIPlanetConnection();
        if (!connection)
            continue;
        // Counted only after the test for a connection part, so an entity without one doesn't
        // enlarge the divisor.
        ++laneCount;
        for (int player = 0; player < normalPlayerCount; ++player)
            sums[std::size_t(player)] += double(connection->GetCultureInfoFromA()[player].culturePoints) +
                                         connection->GetCultureInfoFromB()[player].culturePoints;
    }
    const double divisor = double(laneCount) * 100.0;
    // With no lanes there is nothing to divide by, and the players keep the percentages they had.
    if (divisor <= 0.0)
        return;
    PlayerSystem& players = galaxy.GetPlayerSystem();
    // A slot in which no player is found is passed over.
    for (int player = 0; player < normalPlayerCount; ++player)
        if (PlayerStats* stats = FindStatsOfPlayer(players.GetNormalPlayer(player)))
            stats->playerMiscStats.Set(PlayerMiscStat::OverallCulturePercentage,
                                       float(sums[std::size_t(player)] / divisor * 100.0));
}

void PlayerStats::DescribeState(Fields& fields)
{
    // Sampled values are described along with the counted ones, so the highest capital ship level
    // can outlast a save.
    fields("resourceChangeTotals", resourceChangeTotals);
    fields("playerEntityCounts", playerEntityCounts);
    fields("playerMiscStats", playerMiscStats);
}

} // namespace Velk
