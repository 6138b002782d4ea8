/*
 * Runs looping particle effects at the marked points of an entity's mesh. Create fills the shared
 * point cache through the OnMeshPoint callback if it has not been searched yet, then builds one
 * entry per cached point. Update walks both in step, entry i running the effect of point i, so the
 * cache has to stay alive while this object points to it.
 */
#include "game/effects/FlairEffects.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"

#include <algorithm>
#include <cstddef>

namespace Velk
{
namespace
{

/// Whatever precedes the marker, this many characters are cut from the front of a point's name.
constexpr StringView flairMarker = u"Flair-";

} // namespace

void FlairEffects::Create(Entity& entity, MeshPointEffectCache& cache)
{
    // Stops by the old count and entries, so it has to come before both are replaced below.
    StopAll();
    pointCache = &cache;
    // The pointer is set first because the search reports back to OnMeshPoint, which writes
    // through it. A false result leaves the flag down, and the next Create searches again.
    if (!cache.searched)
        cache.searched = EffectSystem::ForEachMeshPointContaining(entity, u"Flair", flairMarker,
                                                                  MeshPointEffectCache::maxPoints, *this);

    count = std::min(cache.points.GetCount(), maxEntries);
    entries = count > 0 ? std::make_unique<Entry[]>(std::size_t(count)) : nullptr;
    const IMesh* holder = entity.GetIMesh();
    const Mesh* mesh = holder ? holder->GetMesh() : nullptr;
    RandomStream& random = RandomStreams::Get().presentation;
    for (int index = 0; index < count; ++index)
    {
        const MeshPointEffectCache::Point& point = cache.points[index];
        Entry& entry = entries[index];
        // A draw of 0.25 with a maxPause of 4 gives a wait of 1 second.
        entry.pause = float(double(random.GetFloat()) * maxPause);
        GalaxyPositionOffset offset(CoordinateSpace::Local, {});
        GalaxyOrientation orientation;
        orientation.space = CoordinateSpace::Local;
        // A point beyond the end of this mesh's list keeps the zero offset and plays at the
        // entity's origin.
        if (mesh && point.meshPointIndex < int(mesh->GetPoints().size()))
        {
            const MeshPoint& meshPoint = mesh->GetPoints()[point.meshPointIndex];
            offset.offset = meshPoint.position;
            orientation.orientation = meshPoint.orientation;
        }
        entry.simulation.Setup(&entity, offset, orientation, 1, 0, 0, 0);
    }
}

void FlairEffects::Update()
{
    if (!pointCache)
        return;
    for (int index = 0; index < count; ++index)
    {
        Entry& entry = entries[index];
        entry.simulation.StartIfDue(pointCache->points[index].definition, entry.pause);
        entry.simulation.KeepAlive();
    }
}

// Count and entries are kept, so a later Update can start the same simulations again.
void FlairEffects::StopAll()
{
    for (int index = 0; index < count; ++index)
        entries[index].simulation.Stop();
}

void FlairEffects::OnMeshPoint(int pointIndex, StringView effectName)
{
    // Points found once the cache is full are dropped.
    if (pointCache && !pointCache->points.IsFull())
        pointCache->points.PushBack({pointIndex, ParticleSimulationDefinitionRef(effectName)});
}

} // namespace Velk
