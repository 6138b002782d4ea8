#pragma once

namespace Velk
{

class Entity;

/// What one pass of an over-time action is given.
struct OverTimeActionContext
{
    Entity* owner = nullptr; ///< The carrier.
    Entity* firstSpawner = nullptr;
    Entity* firstSpawnerPlayerOwner = nullptr;
    Entity* lastSpawner = nullptr;
    Entity* target = nullptr;
    Entity* buffEntity = nullptr;
    int level = -1;
    float dt = 0.0f; ///< Seconds; 0 on the pass on which the buff starts.
};

} // namespace Velk
