#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "game/entity/EntityList.h"

namespace Velk
{

class Entity;

/// What one camera shows in a frame: the entities whose meshes it draws, the orbit bodies near enough for their meshes
/// to be weighed, the entities shown as icons (farthest first) and the fleets whose icons are shown. The visible-entity
/// collection fills them, and the camera system empties them after the frame is drawn. The working lists of the
/// collection live here too, so that a steady frame allocates nothing: the lists' nodes come from the entity lists'
/// shared pool.
struct SceneEntityLists
{
    explicit SceneEntityLists(int cameraIndex) : cameraIndex(cameraIndex) {}

    void Clear()
    {
        meshes.Clear();
        nearPlanets.Clear();
        icons.Clear();
        fleets.Clear();
    }

    int cameraIndex = 0;

    /// Counts the camera's frames: every record that the view stamps is current while its stamp equals this.
    int frameNumber = 0;

    EntityList meshes;
    EntityList nearPlanets;
    EntityList icons;
    EntityList fleets;

    // The collection's own, emptied at each use.
    DynamicVector<Entity*> meshCandidates;
    DynamicVector<Entity*> iconCandidates;
    DynamicVector<Entity*> hiddenIconCandidates;
};

} // namespace Velk
