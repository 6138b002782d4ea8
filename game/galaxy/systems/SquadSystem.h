#pragma once

#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;
class Galaxy;

/// The galaxy's two squad passes: every 50 ticks each squad owner keeps up its squads and each squad looks after its
/// fighters; every 10 ticks each squad notes where its formation is. It keeps the list of the squad owners, which is
/// rebuilt as entities join, and saves nothing.
class SquadSystem final : public GalaxyPass
{
public:
    explicit SquadSystem(Galaxy& galaxy) : galaxy(galaxy) {}

    /// An entity that can have squads when it joins.
    void AddEntity(Entity& entity);

    /// The entity leaves the galaxy: as a squad owner its squads lose their owner, as the caller of illusion squads
    /// they lose it, and as a squad its fighters die with it.
    void OnEntityRemoved(Entity& entity);

    const EntityList& GetSquadOwners() const { return squadOwners; }

    /// When the galaxy ends, before every entity leaves: no squad names the caller of its illusions, and the owners'
    /// list is empty, so that an owner that leaves then looks through no squad.
    void LetGoOfAllEntities();

    void UpdateSquadOwnersAndSquads(float dt);
    void UpdateSquadFormations();
    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    void ForgetIllusionCaller(Entity& caller);

    Galaxy& galaxy;
    EntityList squadOwners;
};

} // namespace Velk
