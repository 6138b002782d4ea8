#pragma once

#include "game/entity/EntityList.h"
#include "game/entity/EntityStaggerUpdater.h"
#include "game/galaxy/GalaxyTick.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class Galaxy;
class LeavingEntities;

/// The galaxy's scheduler of everything that has hit points. It spreads the damage work over the ticks: every
/// damageable entity has its fast update (expiry, damage on its way) once in 250 ticks and its slow update
/// (regeneration) in turn, one entity a tick. And it keeps the dead: an entity that dies stays in the galaxy while its
/// death sequence plays, is detached from most systems at the end of the tick of its death, and removes itself when
/// the sequence ends.
class DamageSystem final : public GalaxyPass
{
public:
    static constexpr int fastPeriod = 250; ///< Ticks.

    explicit DamageSystem(Galaxy& galaxy);

    /// Every entity with IDamage, from the flush that adds it to the one that destroys it.
    void AddEntity(Entity& entity);

    /// Only when the entity leaves the galaxy altogether. No damage on its way names a container of buffs that
    /// leaves as its dealer any more, unless a sweep of its wave sees to that (`isSwept`).
    void RemoveEntity(Entity& entity, bool full, bool isSwept = false);

    /// No damage on its way names a dealer of the wave, as none would once each had left.
    void ForgetLeavingEntities(const LeavingEntities& leaving);

    /// When the galaxy ends, before every entity leaves: no damage on its way names its dealer, and the updater is
    /// empty. The dead leave their list as they are destroyed.
    void LetGoOfAllEntities();

    /// In the order they die.
    void AddDeadEntity(Entity& entity) { deadEntities.PushBack(&entity); }
    const EntityList& GetDeadEntities() const { return deadEntities; }
    const EntityStaggerUpdater& GetUpdater() const { return damageUpdater; }

    /// The staggered updates, then each dead entity's death sequence.
    void Update();

    /// Detaches each entity that died in this tick from most systems.
    void RemoveDeadEntities();

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    std::uint32_t GetCheckSum() const;

    /// "deadEntities", "lastUpdateTime" and "damageUpdater". The updater's entities join again as the galaxy loads.
    void Describe(Fields& fields);

    /// After a load, once the entities have joined.
    void RestoreCursors() { damageUpdater.RestoreCursors(); }

    /// When a game ends.
    void Clear() { lastUpdateTime = 0.0f; }

private:
    class FastDamageUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    class SlowDamageUpdateCallback final : public EntityStaggerUpdateCallback
    {
    public:
        void Update(Entity& entity) override;
    };

    Galaxy& galaxy;
    FastDamageUpdateCallback fastCallback;
    SlowDamageUpdateCallback slowCallback;
    EntityStaggerUpdater damageUpdater;
    float lastUpdateTime = 0.0f; ///< Game time.
    EntityList deadEntities;
    int tick = 0;
};

} // namespace Velk
