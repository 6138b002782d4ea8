/*
 * Loads the settings of the elevator cars, draws the random paths that they follow, and works out
 * where a path's car is at a given tick. A position is computed from the path and the tick alone,
 * so no car keeps state between frames. The settings must be read before the paths are drawn,
 * since the paths depend on them. It also plays the explosion of a building.
 */
#include "game/view/meshes/PlanetElevators.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/entity/Entity.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"

#include <cmath>

namespace Velk
{
namespace
{

/// The cars run by the simulation's ticks.
constexpr double tickSeconds = 0.01;

} // namespace

void PlanetElevators::Describe(Fields& fields)
{
    fields("carWidth", carWidth);
    fields("carHeight", carHeight);
    fields("numCars", numCars);
    fields("carPathMinTDelta", carPathMinTDelta);
    fields("carPathOffsetDist", carPathOffsetDist);
    fields("carPathMaxTravelTimeOffset", carPathMaxTravelTimeOffset);
    fields("explosionEffectName", explosionEffect);
    fields("maxTravelTime", maxTravelTime);
}

void PlanetElevators::Load(RandomStream& random)
{
    if (const auto path = FindDataFile(Directory::GameInfo, fileName))
        LoadRecord(*path, *this);
    carAnimation.Load(animationFileName);
    AddCarPaths(random);
}

void PlanetElevators::Reload(RandomStream& random)
{
    // The paths must be cleared first: a list that is still full would take no new ones, and the
    // old paths would outlive the settings they were drawn from.
    carAnimation.Clear();
    carPaths.Clear();
    Load(random);
}

void PlanetElevators::AddCarPaths(RandomStream& random)
{
    // Draws from 0 to 1 keep each path within the connection and at least the minimum long. With a
    // minimum of 0.2 and draws of 0.5, the start is 0.8 * 0.5 = 0.4, the earliest end 0.6 and the
    // end 0.6 + 0.4 * 0.5 = 0.8.
    const double minDelta = carPathMinTDelta;
    while (!carPaths.IsFull())
    {
        PlanetElevatorCarPath path;
        path.startT = float((1.0 - minDelta) * random.GetFloat());
        const double earliestEnd = double(path.startT) + minDelta;
        path.endT = float(earliestEnd + (1.0 - earliestEnd) * random.GetFloat());
        path.travelTimeOffset = float(double(carPathMaxTravelTimeOffset) * random.GetFloat());
        path.reverse = random.GetFloat() > 0.5f;
        carPaths.PushBack(path);
    }
}

std::optional<float> PlanetElevators::GetCarPosition(const PlanetElevatorCarPath& path, int tick) const
{
    // A whole connection shorter than a tick moves no car.
    const int period = int(std::trunc(double(maxTravelTime) / tickSeconds));
    if (period <= 0)
        return std::nullopt;
    const int offset = int(std::trunc(double(path.travelTimeOffset) / tickSeconds));
    // The tick, shifted by the path's offset, wraps round the period. With a travel time of 10 s
    // the period is 1000 ticks; an offset of 2 s at tick 1050 gives 1250 % 1000 = 250, so t is
    // 0.25. The sum is taken in 64 bits so that a large tick cannot overflow.
    double t = double((std::int64_t(tick) + offset) % period) / period;
    // A reversed path keeps the rising t; the others count down, here to 0.75.
    if (!path.reverse)
        t = 1.0 - t;
    const double length = double(path.endT) - path.startT;
    // Rescales t from the whole connection to the path: 0.75 on a path from 0.5 to 1 is halfway,
    // 0.5. A path of no length gets -1, which the next test turns into no car, instead of a
    // division by zero.
    const double along = length != 0.0 ? (t - path.startT) / length : -1.0;
    if (along <= 0.0 || along >= 1.0)
        return std::nullopt;
    return float(along);
}

void PlanetElevators::ExplodeBuilding(Entity& planet, const PlanetElevatorBuilding& building)
{
    Galaxy* galaxy = planet.GetGalaxy();
    // A planet without a galaxy, or one about to be removed from it, gets neither particles nor
    // sound.
    if (!galaxy || galaxy->IsEntityPendingRemoval(planet))
        return;
    BuffEffectPlayer& effects = galaxy->GetBuffEffectPlayer();
    const ParticleSimulationDefinition* particles = effects.AreEffectsOn() ? explosionEffect.GetDefinition() : nullptr;
    if (!particles)
        return;
    // The building's position is local to the planet, and it serves as a direction too, so the
    // explosion faces away from the planet's origin.
    const GalaxyPositionOffset offset(CoordinateSpace::Local, building.position);
    GalaxyOrientation facing;
    facing.SetFromDirection(CoordinateSpace::Local, building.position);
    effects.AddAttachedEffect({*particles, planet, offset, facing, explosionSound});
    effects.PlaySoundAtEntity(explosionSound, planet, offset);
}

} // namespace Velk
