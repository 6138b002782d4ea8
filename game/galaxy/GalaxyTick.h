#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"

namespace Velk
{

/// The passes of a galaxy tick, in the order in which they run. The order and the periods are part of the lockstep
/// contract: any change changes every checksum.
enum class GalaxyTickStep
{
    Invalid = -1,
    Spatial,          ///< Render interpolation of every spatial entity.
    Sensors,          ///< What each player knows of each orbit body.
    SensorStagger,    ///< The sensor system's staggered orbit-body updates.
    Research,         ///< The players' research.
    Economies,        ///< The players' income.
    Rankings,         ///< The players' rankings, built afresh.
    CapitalShips,     ///< Capital ships' scuttling and bought levels.
    Orbits,           ///< Orbiting bodies and ships.
    Planets,          ///< The planet pass.
    AI,               ///< Computer players and the order AI.
    SquadOwners,      ///< Squad owners and their squads.
    SquadFormations,  ///< The formations of squads.
    EntryVehicles,    ///< Entry vehicles' descent.
    Frigates,         ///< Frigates' scuttling.
    Damage,           ///< Damage appliers and deaths.
    ShipPhysics,      ///< Steering of ships.
    Collisions,       ///< Collisions, and every tenth time their avoidance.
    CraftPhysics,     ///< Steering of strike craft.
    AntiMatterPools,  ///< Antimatter restoration.
    BuffContainers,   ///< Buffs acting over time.
    CannonShells,     ///< Cannon shells' flight.
    Abilities,        ///< Abilities' cooldowns and casts.
    CargoShips,       ///< Cargo runs.
    PirateRaids,      ///< Pirate raids.
    DebrisStagger,    ///< The debris system's staggered updates.
    PlanetModules,    ///< The planet-module pass.
    Market,           ///< Metal, then crystal.
    MarketStats,      ///< The market's statistics samples.
    Victory,          ///< The victory conditions.
    RemoveDead,       ///< Dead entities leave the systems.
    ActivateNewBuffs, ///< Buffs applied during the tick join their containers' active buffs.
    Count
};

constexpr EnumNames<GalaxyTickStep> NamesOf(GalaxyTickStep)
{
    return {"Spatial",         "Sensors",        "SensorStagger", "Research",    "Economies",   "Rankings",
            "CapitalShips",    "Orbits",         "Planets",       "AI",          "SquadOwners", "SquadFormations",
            "EntryVehicles",   "Frigates",       "Damage",        "ShipPhysics", "Collisions",  "CraftPhysics",
            "AntiMatterPools", "BuffContainers", "CannonShells",  "Abilities",   "CargoShips",  "PirateRaids",
            "DebrisStagger",   "PlanetModules",  "Market",        "MarketStats", "Victory",     "RemoveDead",
            "ActivateNewBuffs"};
}

/// When a step runs: on the ticks that are multiples of its period, covering dt seconds of game time (0 for a step
/// that takes none).
struct GalaxyTickSchedule
{
    int period = 1;
    float dt = 0.0f;
};

/// The steps' periods, and the game time that each covers.
const EnumArray<GalaxyTickStep, GalaxyTickSchedule>& GetGalaxyTickSchedule();

/// What one step of the tick runs. The galaxy's systems are bound to their steps when the galaxy is made.
class GalaxyPass
{
public:
    virtual ~GalaxyPass() = default;

    /// `tick` is the number of the tick being simulated; `dt` the step's, or 0.
    virtual void RunPass(GalaxyTickStep step, int tick, float dt) = 0;
};

} // namespace Velk
