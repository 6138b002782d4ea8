#pragma once

#include "game/entity/EntityList.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
struct CargoShipControllerDef;

/// The cargo ships of one trade port or refinery: while the module works it spawns one ship per respawn interval up to
/// its kind's maximum, and lists those that still fly. A ship that is destroyed leaves the list, which lets another
/// spawn once the interval has passed.
class CargoShipController
{
public:
    /// The first ship may spawn at once.
    CargoShipController(Entity& module, const CargoShipControllerDef& definition);
    ~CargoShipController();

    CargoShipController(const CargoShipController&) = delete;
    CargoShipController& operator=(const CargoShipController&) = delete;

    const CargoShipControllerDef& GetDefinition() const { return definition; }
    const EntityList& GetCargoShips() const { return cargoShips; }

    /// The share of the kind's maximum that flies; 0 for a kind that keeps none.
    double GetFleetShare() const;

    /// Spawns a ship when there are fewer than the maximum and the respawn time has passed.
    void UpdateSpawn();

    /// A ship of the kind for the module's owner, launched from the module, whose home the module is. Nothing for a
    /// module without an owner or a planet, or a kind of ship that cannot be made.
    void SpawnCargoShip();

    void RemoveCargoShip(Entity& ship) { cargoShips.Remove(&ship); }

    /// The sum of the ships' identifiers and the respawn time, as the module's checksum counts them.
    std::uint32_t GetCheckSum() const;

    /// "cargoShips", then "cargoShipRespawnTime": the game time from which the next ship may spawn.
    void DescribeState(Fields& fields);

private:
    Entity& module;
    const CargoShipControllerDef& definition;
    EntityList cargoShips;
    float respawnTime = 0.0f; ///< Game seconds.
};

} // namespace Velk
