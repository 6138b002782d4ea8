#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/planets/records/PlanetElevatorType.h"

namespace Velk
{

class Entity;
class RandomStream;

/// One building on a planet's surface, which cars connect to its neighbours.
struct PlanetElevatorBuilding
{
    static constexpr int maxNeighbours = 5;

    int id = -1; ///< Unique among all buildings ever made.
    PlanetElevatorType type = PlanetElevatorType::Invalid;
    Vector3 position; ///< On the surface, in the planet's own frame, from its centre.
    FixedVector<int, maxNeighbours> neighbours;
};

/// What the buildings of the planets ask of the galaxy view: their numbers, and the explosion of one that goes while
/// it is watched. The inert one counts alone and shows nothing.
class PlanetElevatorView
{
public:
    virtual ~PlanetElevatorView() = default;

    /// A number that no building had before.
    virtual int TakeBuildingId() { return nextId++; }

    virtual void ExplodeBuilding(Entity& /*planet*/, const PlanetElevatorBuilding& /*building*/) {}

private:
    int nextId = 0;
};

/// The small buildings on an owned planet seen up close, between which cars travel: as many as its population asks,
/// with the meshes of its owner's race. Only seen: nothing of it is saved or summed, and its sites are drawn from the
/// presentation stream.
class PlanetElevatorState
{
public:
    static constexpr int maxBuildings = 50;
    static constexpr int typeCount = int(PlanetElevatorType::Count);

    /// Within a second of game time of the last update, buildings come and go with explosions; later, silently.
    static constexpr float animatedUpdateSeconds = 1.0f;

    using TypeCounts = EnumArray<PlanetElevatorType, int>;

    explicit PlanetElevatorState(Entity& planet) : planet(planet) {}
    PlanetElevatorState(const PlanetElevatorState&) = delete;
    PlanetElevatorState& operator=(const PlanetElevatorState&) = delete;

    /// The counts that a planet of that many cars wants: car i goes to type i mod 7.
    static TypeCounts GetWantedCounts(int carCount);

    /// Brings the buildings to the wanted counts at game time `now`. A site that is not found is not sought again
    /// until the wanted count changes.
    void Update(const TypeCounts& wanted, float now, RandomStream& random, PlanetElevatorView& view);

    /// The seven meshes of the owner's race, for an owned planet whose owner exists; an unowned one keeps its own.
    void LoadPlanetModuleMeshes();
    void ReleaseBuildingMeshes();

    std::span<const PlanetElevatorBuilding> GetBuildings() const { return buildings; }
    int GetTypeCount(PlanetElevatorType type) const { return typeCounts[type]; }

    /// Null where the race has none.
    Mesh* GetMesh(PlanetElevatorType type) const { return meshes[type].get(); }

    /// The radius of the sphere on which the buildings stand.
    float GetSiteRadius() const;

private:
    void AddBuilding(PlanetElevatorType type, RandomStream& random, PlanetElevatorView& view);
    void RemoveBuilding(PlanetElevatorType type, bool isAnimated, PlanetElevatorView& view);
    void RebuildNeighbours();

    Entity& planet;
    FixedVector<PlanetElevatorBuilding, maxBuildings> buildings;
    TypeCounts typeCounts = {};
    float lastUpdateTime = 0.0f;
    EnumArray<PlanetElevatorType, MeshRef> meshes;
};

} // namespace Velk
