#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityStaggerUpdater.h"
#include "game/galaxy/GalaxyTick.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class Galaxy;

/// The galaxy's wreckage: it moves every piece of debris once in 50 ticks, spread evenly over the ticks, and removes
/// the piece when its lifetime has run out.
class DebrisSystem final : public GalaxyPass
{
public:
    static constexpr int fastPeriod = 50; ///< Ticks.

    explicit DebrisSystem(Galaxy& galaxy);

    /// Every entity with IDebris, from the flush that adds it to the one that destroys it.
    void AddEntity(Entity& entity);

    /// Only when the entity leaves the galaxy altogether.
    void RemoveEntity(Entity& entity, bool full);

    /// When the galaxy ends, before every entity leaves: the updater is empty.
    void LetGoOfAllEntities() { debrisUpdater.Clear(); }

    const EntityStaggerUpdater& GetUpdater() const { return debrisUpdater; }

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// The updater's cursors and carry.
    std::uint32_t GetCheckSum() const;

    /// "debrisUpdater". The updater's entities join again as the galaxy loads.
    void Describe(Fields& fields);

    /// After a load, once the entities have joined.
    void RestoreCursors() { debrisUpdater.RestoreCursors(); }

private:
    class DebrisUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        explicit DebrisUpdateCallback(Galaxy& galaxy) : galaxy(galaxy) {}
        void Update(Entity& entity) override;

    private:
        Galaxy& galaxy;
    };

    /// The updater has no slow pass; this one is never called.
    class NoUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity&) override {}
    };

    DebrisUpdateCallback debrisCallback;
    NoUpdateCallback noCallback;
    EntityStaggerUpdater debrisUpdater;
};

/// The wreckage of a ship or module that has died: the random large and small pieces that its definition asks for,
/// from its owner's race's meshes, then its own pieces. None away from every orbit body.
void SpawnDebrisForDestroyedEntity(Entity& entity);

/// One piece with the mesh, at the source's orbit body, where the source is, owned by the source's owner.
void SpawnDebrisPiece(Entity& source, StringView meshName);

} // namespace Velk
