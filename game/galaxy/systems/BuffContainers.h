#pragma once

#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
class LeavingEntities;

/// The entities that carry buffs, and those that received one during the current tick. The buff pass updates the
/// first; the end of the tick moves the new buffs of the second into their carried buffs.
class BuffContainers final : public GalaxyPass
{
public:
    BuffContainers() = default;
    BuffContainers(const BuffContainers&) = delete;
    BuffContainers& operator=(const BuffContainers&) = delete;

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

    /// Every buff container that is alive when it joins.
    void AddEntity(Entity& entity);

    /// A buff leaves its carrier's lists; a container or a cannon shell leaves every buff's references, unless a
    /// sweep of its wave takes it out of them (`isSwept`); with `full` a container leaves the list.
    void RemoveBuffReferences(Entity& entity, bool full, bool isSwept = false);

    /// No buff refers to a container or a cannon shell of the wave, as none would once each had left.
    void ForgetLeavingEntities(const LeavingEntities& leaving);

    /// When the galaxy ends, before every entity leaves: no buff refers to another entity, and both lists are empty.
    void LetGoOfAllEntities();

    /// From `IBuffContainer::ApplyBuff`: once per buff applied.
    void AddContainerWithNewBuffs(Entity& entity) { containersWithNewBuffs.PushBack(&entity); }

    /// The buff pass, which skips dead carriers.
    void UpdateBuffContainers(float dt);

    /// Buffs applied during the tick join their containers' carried buffs, in order.
    void ActivateNewBuffs();

    const EntityList& GetBuffContainers() const { return buffContainers; }
    const EntityList& GetContainersWithNewBuffs() const { return containersWithNewBuffs; }

private:
    EntityList buffContainers;
    EntityList containersWithNewBuffs;
};

} // namespace Velk
