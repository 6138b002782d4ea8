/*
 * Turns a spawn recipe into ships for one player, near a planet. A points budget is drawn first,
 * then spent on ship names, required entries before weighted random ones; only afterwards are the
 * entities created, given their owner and placed as one group. Every draw, from budget to
 * direction, takes from the shared simulation random stream, so adding, dropping or reordering one
 * shifts the results of those after it.
 */
#include "game/galaxy/ShipSpawning.h"

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/records/SpawnShips.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/units/movement/IHyperspace.h"

#include <algorithm>

namespace Velk
{
namespace
{

float DrawUniform(float a, float b)
{
    const float u = RandomStreams::Get().simulation.GetFloat();
    return float(double(a) + (double(b) - a) * u);
}

/// Appends while the budget pays; false once it does not, or the group is full.
bool TryAdd(SpawnedShipNames& names, const EntityDefName& type, double& budget)
{
    const float cost = GetSpawnCost(type);
    if (names.IsFull() || budget - cost < 0.0)
        return false;
    budget -= cost;
    names.PushBack(type);
    return true;
}

} // namespace

float GetSpawnCost(const EntityDefName& type)
{
    // A name that resolves to no definition, or to something other than a frigate, still costs one
    // point, so it cannot be added without end.
    const EntityDef* definition = EntitySystem::Get().ResolveDefinition(type);
    if (!definition || definition->GetEntityType() != EntityType::Frigate)
        return 1.0f;
    return static_cast<const FrigateDef&>(*definition).frigate.slotCount;
}

SpawnedShipNames ChooseShips(const SpawnShips& recipe, float lo, float hi, float scale)
{
    SpawnedShipNames names;
    double budget = double(DrawUniform(lo, hi)) * scale;

    for (const SpawnShipsRequiredEntity& required : recipe.requiredShips)
    {
        const float u = RandomStreams::Get().simulation.GetFloat();
        // The range counts both ends: 2 to 4 gives 3, and a draw of 0.5 yields 2 + 1 = 3 ships.
        // The cap covers a draw of exactly 1, which would yield 5.
        const int range = required.maxCount - required.minCount + 1;
        const int count = std::min(required.minCount + int(double(u) * range), required.maxCount);
        // Stops at the first ship the budget cannot pay for, yet the next entry is still tried and
        // may be cheaper.
        for (int ship = 0; ship < count && TryAdd(names, required.type, budget); ++ship)
        {}
    }

    // Each entry's share of the whole weight, added up.
    FixedArray<double, 5> cumulative = {};
    double total = 0.0;
    for (const SpawnShipsRandomEntity& entry : recipe.randomShips)
        total += entry.weight;
    double running = 0.0;
    for (int k = 0; k < recipe.randomShips.GetCount(); ++k)
    {
        running += recipe.randomShips[k].weight;
        // Weights 1 and 3 become 0.25 and 1.0, so a draw of 0.6 picks the second entry. With no
        // weight at all nothing is picked.
        cumulative[std::size_t(k)] = total > 0.0 ? running / total : 0.0;
    }

    // Fixed before the loop spends anything: 5.7 points left allow at most five tries. The first
    // pick that does not fit ends the loop, even if another entry would.
    const int tries = int(budget);
    for (int attempt = 0; attempt < tries; ++attempt)
    {
        const float u = DrawUniform(0.0f, 1.0f);
        int pick = -1;
        for (int k = 0; k < recipe.randomShips.GetCount() && pick < 0; ++k)
            if (total > 0.0 && cumulative[std::size_t(k)] >= u)
                pick = k;
        if (pick < 0 || !TryAdd(names, recipe.randomShips[pick].type, budget))
            break;
    }
    return names;
}

void SpawnForPlayer(const SpawnShips& recipe, EntityList* out, Entity* planet, int playerIndex, float minFleetPoints,
                    float maxFleetPoints, float scale, float arrivalTime, HyperspaceSpawnType spawnType)
{
    Galaxy* galaxy = planet ? planet->GetGalaxy() : nullptr;
    Entity* playerEntity = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    if (!playerEntity)
        return;
    IPlayer& player = *playerEntity->GetIPlayer();
    PlayerEconomy& economy = player.GetEconomy();

    float lo = minFleetPoints;
    float hi = maxFleetPoints;
    if (playerIndex < normalPlayerCount)
    {
        const PlayerEconomyShipSlots& slots = economy.GetShipSlots();
        // Both ends are capped, which keeps them in order: 10 to 20 with 12 slots free becomes 10
        // to 12, with 4 free 4 to 4.
        const float free = float(double(slots.maxSupplySlots) - slots.GetUsedSupplySlots(false));
        lo = std::min(lo, free);
        hi = std::min(hi, free);
    }

    EntityList created;
    // Ships already in the caller's list are placed again together with the new ones.
    EntityList& ships = out ? *out : created;
    for (const EntityDefName& name : ChooseShips(recipe, lo, hi, scale))
    {
        Entity* ship = galaxy->CreateEntity(name);
        if (!ship)
            continue;
        if (IPlayerOwned* owned = ship->GetIPlayerOwned())
            owned->SetPlayerIndex(playerIndex);
        ships.PushBack(ship);
        if (IHyperspace* hyperspace = ship->GetIHyperspace())
            hyperspace->SetSpawnType(spawnType);
    }

    if (!ships.IsEmpty())
    {
        const Vector3 direction = RandomStreams::Get().simulation.GetUnitVector();
        // Speed times time: at speed 50 and arrival time 4 the group is offset by 200.
        const double distance = double(player.GetRace().data.hyperspaceData.baseHyperspaceSpeed) * arrivalTime;
        OrbitSystem::PlaceSpawnedShipGroup(ships, *planet, direction * float(distance));
    }
    economy.RecalculateUsedShipSlots();
}

} // namespace Velk
