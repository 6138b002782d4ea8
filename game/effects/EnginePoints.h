#pragma once

#include "engine/foundation/text/StringView.h"
#include "engine/media/meshes/Mesh.h"
#include "game/entity/Entity.h"
#include "game/entity/IMesh.h"

#include <span>

namespace Velk
{

/// The entity's mesh once it is loaded; null before.
inline const Mesh* GetLoadedMesh(Entity& entity)
{
    const IMesh* holder = entity.GetIMesh();
    const Mesh* mesh = holder ? holder->GetMesh() : nullptr;
    return mesh && mesh->IsLoaded() ? mesh : nullptr;
}

/// Passes on, in mesh order, the index of each of the first `maxCount` points named exactly "Exhaust"; nothing
/// before the mesh is loaded.
template<class Visit>
void ForEachEnginePoint(Entity& entity, int maxCount, Visit visit)
{
    const Mesh* mesh = GetLoadedMesh(entity);
    if (!mesh)
        return;
    const std::span<const MeshPoint> points = mesh->GetPoints();
    int found = 0;
    for (int index = 0; index < int(points.size()) && found < maxCount; ++index)
        if (StringView(points[index].dataString) == u"Exhaust")
        {
            visit(index);
            ++found;
        }
}

} // namespace Velk
