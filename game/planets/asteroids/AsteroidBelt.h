#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/containers/Pool.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/text/StringView.h"
#include "engine/media/meshes/MeshRef.h"

#include <span>

namespace Velk
{

class Entity;
class RandomStream;

/// One tumbling asteroid of a belt, placed around its planet's centre.
struct BeltAsteroid
{
    Vector3 position; ///< From the planet's centre.
    Matrix33 orientation = {Vector3(), Vector3(), Vector3()};
    float angularSpeed = 0.0f; ///< Radians per second about its own up axis.
    MeshRef mesh;              ///< Null when its group has no mesh or the mesh cannot be loaded.
};

/// The asteroids of every belt, stored in one pool whose room is the local setting "MaxAsteroidCount".
///
/// Belts are made from the simulation's random stream, so every peer must draw for the same asteroids whatever room
/// it has: they draw as if the pool had its default room, and the local room only limits what is stored.
class AsteroidPool : public GlobalSystem<AsteroidPool>
{
public:
    /// The room that decides what is drawn for, on every peer.
    static constexpr int drawnCapacity = 10000;

    /// Gives up the storage and starts afresh. No asteroid may be stored.
    void Init(int capacity) { pool.Init(capacity > 0 ? capacity : 0); }
    int GetCapacity() const { return pool.GetCapacity(); }
    int GetStoredCount() const { return pool.GetUsedCount(); }
    int GetDrawnCount() const { return drawnCount; }

private:
    friend void BuildAsteroidBelt(StringView, class AsteroidBelt&, RandomStream&, Entity&);
    friend void ClearAsteroidBelt(class AsteroidBelt&);

    Pool pool{int(sizeof(BeltAsteroid)), drawnCapacity};
    int drawnCount = 0; ///< The asteroids of all belts, stored or not.
};

/// The asteroids that ring one planet. Only what is seen: nothing of the simulation reads it, but its building draws
/// from the stream it is given.
class AsteroidBelt
{
public:
    /// A belt places at most this many asteroids, stored or not.
    static constexpr int capacity = 500;

    AsteroidBelt() = default;
    AsteroidBelt(const AsteroidBelt&) = delete;
    AsteroidBelt& operator=(const AsteroidBelt&) = delete;
    ~AsteroidBelt();

    /// Those that the local pool had room for.
    std::span<BeltAsteroid* const> GetAsteroids() const { return {asteroids.begin(), asteroids.end()}; }

    /// Every asteroid placed, also those that were not stored.
    int GetPlacedCount() const { return placedCount; }

private:
    friend void BuildAsteroidBelt(StringView, AsteroidBelt&, RandomStream&, Entity&);
    friend void ClearAsteroidBelt(AsteroidBelt&);

    FixedVector<BeltAsteroid*, capacity> asteroids;
    int placedCount = 0;
};

/// Empties the belt and places the clusters of the named template around the planet, drawing from `stream`: 8 values
/// an asteroid, 9 when its group has meshes. An empty name gives a planet no belt; a name that no template has is
/// reported and leaves the belt empty; a cluster of an unknown mesh group is reported and skipped.
void BuildAsteroidBelt(StringView templateName, AsteroidBelt& belt, RandomStream& stream, Entity& planet);

/// Releases the meshes and gives every asteroid back.
void ClearAsteroidBelt(AsteroidBelt& belt);

/// Turns every asteroid about its own up axis by its speed over `seconds` of game time.
void UpdateAsteroidBelt(AsteroidBelt& belt, float seconds);

} // namespace Velk
