/*
 * Builds, at compile time, the table that says on which ticks each pass of the galaxy tick runs
 * and how many seconds of game time it covers. A tick is worth 0.01 s here, and a dt of 0 marks a
 * pass that is given no time. The table is constant and has static storage, so the reference that
 * callers get stays valid.
 */
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{
namespace
{

constexpr int collisionPeriod = 10;
constexpr int shipPhysicsPeriod = 10;
constexpr int craftPhysicsPeriod = 10;
constexpr int squadOwnerPeriod = 50;
constexpr int squadFormationPeriod = 10;

/// A step whose dt is the game time of its period.
constexpr GalaxyTickSchedule EveryPeriod(int period)
{
    // 50 ticks give 0.5 and 10 give 0.1. The product is formed in double and rounded to float
    // once; multiplying floats could round differently and so change the simulation.
    return {period, float(double(period) * 0.01)};
}

constexpr EnumArray<GalaxyTickStep, GalaxyTickSchedule> MakeSchedule()
{
    using enum GalaxyTickStep;

    EnumArray<GalaxyTickStep, GalaxyTickSchedule> schedule = {};
    schedule[Spatial] = {1, 0.0f};
    schedule[Sensors] = {50, 0.0f};
    schedule[SensorStagger] = {1, 0.0f};
    // A dt written by hand has to follow its period: 100 ticks are 1.0 s, 50 are 0.5 s. Changing
    // one alone would make the pass run faster or slower than game time.
    schedule[Research] = {100, 1.0f};
    schedule[Economies] = {100, 1.0f};
    schedule[Rankings] = {5000, 0.0f};
    schedule[CapitalShips] = {100, 0.0f};
    schedule[Orbits] = {50, 0.5f};
    schedule[Planets] = {50, 0.5f};
    schedule[AI] = {1, 0.0f};
    schedule[SquadOwners] = EveryPeriod(squadOwnerPeriod);
    schedule[SquadFormations] = {squadFormationPeriod, 0.0f};
    schedule[EntryVehicles] = {10, 0.0f};
    schedule[Frigates] = {100, 0.0f};
    schedule[Damage] = {1, 0.0f};
    schedule[ShipPhysics] = EveryPeriod(shipPhysicsPeriod);
    schedule[Collisions] = {collisionPeriod, 0.0f};
    schedule[CraftPhysics] = EveryPeriod(craftPhysicsPeriod);
    schedule[AntiMatterPools] = {50, 0.5f};
    schedule[BuffContainers] = {50, 0.5f};
    schedule[CannonShells] = {10, 0.1f};
    schedule[Abilities] = {50, 0.5f};
    schedule[CargoShips] = {100, 0.0f};
    schedule[PirateRaids] = {100, 0.0f};
    schedule[DebrisStagger] = {1, 0.0f};
    schedule[PlanetModules] = {1, 0.0f};
    schedule[Market] = {1, 0.0f};
    schedule[MarketStats] = {1, 0.0f};
    schedule[Victory] = {1, 0.0f};
    schedule[RemoveDead] = {1, 0.0f};
    schedule[ActivateNewBuffs] = {1, 0.0f};
    return schedule;
}

} // namespace

const EnumArray<GalaxyTickStep, GalaxyTickSchedule>& GetGalaxyTickSchedule()
{
    static constexpr EnumArray<GalaxyTickStep, GalaxyTickSchedule> schedule = MakeSchedule();
    return schedule;
}

} // namespace Velk
