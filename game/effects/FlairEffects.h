#pragma once

#include "game/effects/EffectParticleSimulation.h"
#include "game/effects/EffectSystem.h"
#include "game/effects/records/MeshPointEffectCache.h"

#include <memory>

namespace Velk
{

class Entity;

/// The running lights, glows and vents at the mesh points of an entity whose names hold "Flair-": each point lights
/// up after a pause of its own and then runs while its owner keeps it shown. Only seen.
class FlairEffects final : public MeshPointEffectCallback
{
public:
    static constexpr int maxEntries = MeshPointEffectCache::maxPoints;

    /// `maxPause`: the longest wait, in seconds of game time, before a point first lights up.
    explicit FlairEffects(float maxPause) : maxPause(maxPause) {}

    /// When the owner is made, and again when it takes another mesh: stops what ran, finds the points in the cache of
    /// the mesh, searching the mesh the first time, and draws each point's pause from the presentation stream.
    void Create(Entity& entity, MeshPointEffectCache& cache);

    /// Once a frame while the owner is shown.
    void Update();

    /// When the owner dies or is hidden; each point lights again once its pause has passed since.
    void StopAll();

    void OnMeshPoint(int pointIndex, StringView effectName) override;

    int GetCount() const { return count; }
    float GetPause(int entry) const { return entries[entry].pause; }
    const EffectParticleSimulation& GetSimulation(int entry) const { return entries[entry].simulation; }

private:
    struct Entry
    {
        EffectParticleSimulation simulation;
        float pause = 0.0f; ///< Seconds.
    };

    MeshPointEffectCache* pointCache = nullptr;
    int count = 0;
    /// One for each point of the mesh: an entry holds a whole simulation, and a game holds thousands of entities with
    /// flair, most of them of one point or none.
    std::unique_ptr<Entry[]> entries;
    float maxPause = 0.0f;
};

} // namespace Velk
