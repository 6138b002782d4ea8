#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class CargoShipController;
class Entity;
class Fields;
struct ICargoShipDef;

/// A frigate that shuttles on its own between planet modules: a refinery's ships fetch from its extractors, a trade
/// port's visit trade ports of its owner and of the owner's trade partners. Each belongs to its drop-off module, whose
/// controller made it and lists it; what a trip earns is counted by that module.
class ICargoShip
{
public:
    /// Where a ship is in its trip.
    enum TripState
    {
        seekingPickup = 0,
        travellingToPickup = 1,
        loaded = 2,
        travellingToDropoff = 3,
    };

    /// Searches for a pickup are at least this far apart.
    static constexpr float pickupSearchInterval = 15.0f; ///< Game seconds.

    ICargoShip(Entity& owner, const ICargoShipDef& definition) : owner(owner), definition(definition) {}
    virtual ~ICargoShip();

    const ICargoShipDef& GetCargoShipDefinition() const { return definition; }

    /// One step of the trip, once a second; nothing while the ship is dead or in a jump.
    void Update();

    /// The controller of the drop-off module's refinery, or else of its trade port; null for none.
    CargoShipController* GetHomeCargoShipController() const;

    /// The kind's capacity, scaled by the owner's research.
    float GetCargoCapacity() const;

    /// The killer's player gains the cargo; nothing without a killer that has an owner.
    void PayCargoToKiller(Entity* killer);

    int GetTripState() const { return state; }
    Entity* GetPickupModule() const { return pickupModule; }
    Entity* GetDropoffModule() const { return dropoffModule; }
    void SetDropoffModule(Entity* module) { dropoffModule = module; }

    /// A module that leaves: the ship that it was home to is killed, and one bound to pick up there turns back.
    void OnModuleRemoved(Entity& module);
    /// When the galaxy ends: the ship forgets both its modules, and its home's controller forgets the ship.
    void LeaveModules();

    /// "state", "pickupModule", "dropoffModule", "lastFindPickupModuleTime".
    void DescribeState(Fields& fields);

private:
    Entity* FindPickupModule();
    Entity* FindTradePickup(int ownerIndex) const;
    bool IsPickupValid() const;
    void OrderToModule(Entity& module);
    bool HasArrived() const;

    Entity& owner;
    const ICargoShipDef& definition;
    int state = seekingPickup;
    Entity* pickupModule = nullptr;
    Entity* dropoffModule = nullptr;       ///< The home module.
    float lastFindPickupModuleTime = 0.0f; ///< Game seconds.
};

/// The entity has the cargo-ship feature and carries some kind of cargo.
bool IsEntityCargoShip(Entity* entity);

/// The same answer, for the selection filters, the orders and the notices of arrivals.
bool IsEntityCargoShipExcludingConstructors(Entity* entity);

} // namespace Velk
