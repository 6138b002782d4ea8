#pragma once

#include "engine/foundation/containers/DynamicVector.h"

namespace Velk
{

class Entity;

/// What one camera shows in a frame: the entities whose meshes it draws, the orbit bodies near enough for their meshes
/// to be weighed, the entities shown as icons (farthest first) and the fleets whose icons are shown. The visible-entity
/// collection fills them, and the camera system empties them after the frame is drawn. The working lists of the
/// collection live here too, so that a steady frame allocates nothing.
struct SceneEntityLists
{
    /// The icon list's sort key: the distance, then the order of the potentials, so that equal distances keep it.
    struct IconOrder
    {
        float distance = 0.0f;
        int order = 0;
        Entity* entity = nullptr;
    };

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

    DynamicVector<Entity*> meshes;
    DynamicVector<Entity*> nearPlanets;
    DynamicVector<Entity*> icons;
    DynamicVector<Entity*> fleets;

    // The collection's own, emptied at each use.
    DynamicVector<Entity*> meshCandidates;
    DynamicVector<Entity*> iconCandidates;
    DynamicVector<IconOrder> iconOrder;
};

} // namespace Velk
