#pragma once

#include "game/entity/EntityList.h"
#include "game/galaxy/GalaxyTick.h"

namespace Velk
{

class Entity;

/// The galaxy's cargo ships, each of which takes one step of its trip once a second. A module that leaves takes the
/// ships that it was home to with it and turns back those bound to pick up there; a dead ship stays listed until it is
/// destroyed.
class CargoShipSystem final : public GalaxyPass
{
public:
    /// Frigates that carry some kind of cargo.
    void AddEntity(Entity& entity);

    /// `full` when the entity is destroyed, not only detached as it dies. The cargo ships that pick up or drop off at
    /// a planet module that leaves forget it.
    void RemoveEntity(Entity& entity, bool full);

    /// When the galaxy ends, before every entity leaves: each cargo ship forgets its modules, and the list is empty.
    void LetGoOfAllEntities();

    const EntityList& GetCargoShips() const { return cargoShips; }

    void RunPass(GalaxyTickStep step, int tick, float dt) override;

private:
    EntityList cargoShips;
};

} // namespace Velk
