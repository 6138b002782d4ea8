/*
 * Runs a cargo ship's round trip as a state machine: find a pickup module, fly there, load, fly to
 * the drop-off module, and start again. Update makes at most one change of state per call and
 * steers only through move orders, reading an empty order queue as arrival. The drop-off module is
 * also the way to the home controller, so the code that unlinks a ship must look the controller up
 * before it clears dropoffModule. Pickups are drawn from the simulation's random stream, where the
 * number and order of draws matter.
 */
#include "game/units/cargo/ICargoShip.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IRefinery.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/GameClock.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/cargo/CargoShipController.h"
#include "game/units/cargo/ICargoShipDef.h"
#include "game/units/cargo/ITradePort.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/orders/IOrder.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// One of n entries, by a draw of the simulation stream; -1 for none.
int PickIndex(int count)
{
    // An empty list takes no draw from the stream, while a list of one still does.
    if (count <= 0)
        return -1;
    const float draw = RandomStreams::Get().simulation.GetFloat();
    // With 4 entries a draw of 0.6 gives 2.4 and so index 2. The limit keeps a product that comes
    // out as 4 at the last index, 3.
    return std::min(count - 1, ToInt(float(double(draw) * count)));
}

Entity* PickEntity(const EntityList& entities)
{
    const int index = PickIndex(entities.GetCount());
    if (index < 0)
        return nullptr;
    auto entry = entities.begin();
    std::advance(entry, index);
    return *entry;
}

const IPlayer* FindPlayer(const Galaxy& galaxy, int playerIndex)
{
    const Entity* player = galaxy.GetPlayerSystem().FindPlayer(playerIndex);
    return player ? const_cast<Entity*>(player)->GetIPlayer() : nullptr;
}

} // namespace

ICargoShip::~ICargoShip()
{
    // A controller that is destroyed first has already cleared the ship's drop-off module, so no
    // home is found here then.
    if (CargoShipController* home = GetHomeCargoShipController())
        home->RemoveCargoShip(owner);
}

void ICargoShip::Update()
{
    const IDamage* damage = owner.GetIDamage();
    const IHyperspace* hyperspace = owner.GetIHyperspace();
    // The state is kept meanwhile, and the trip goes on from it after a jump.
    if ((damage && damage->IsDead()) || (hyperspace && hyperspace->GetState() != HyperspaceState::None))
        return;

    IOrder* orders = owner.GetIOrder();
    switch (state)
    {
    case seekingPickup:
        // Null means either that nothing was found or that the search interval has not passed; in
        // both cases the ship's orders are cleared and it stays in this state.
        pickupModule = FindPickupModule();
        if (pickupModule)
        {
            OrderToModule(*pickupModule);
            state = travellingToPickup;
        }
        else if (orders)
            orders->ClearOrdersAndLeaveFormation();
        break;
    case travellingToPickup:
        // Must come before the arrival test. OnModuleRemoved clears both the pickup and the
        // orders, and the empty queue would otherwise count as an arrival and load the ship.
        if (!IsPickupValid())
        {
            state = seekingPickup;
            pickupModule = nullptr;
            if (orders)
                orders->ClearOrders(false);
        }
        else if (HasArrived())
        {
            state = loaded;
            // A loaded ship no longer depends on its pickup, so the removal of that module does
            // not disturb the way home.
            pickupModule = nullptr;
        }
        break;
    case loaded:
        // Without a drop-off module the ship stays loaded, and this is tried again at the next
        // step.
        if (dropoffModule)
        {
            OrderToModule(*dropoffModule);
            state = travellingToDropoff;
        }
        break;
    case travellingToDropoff:
        if (HasArrived())
            state = seekingPickup;
        break;
    default:
        break;
    }
}

bool ICargoShip::HasArrived() const
{
    const IOrder* orders = owner.GetIOrder();
    const IOrder::OrderSegment* front = orders ? orders->GetFrontOrder() : nullptr;
    // Arrival is judged by the orders, not by the position: the trip's move order is gone from the
    // front. A ship without orders has therefore always arrived.
    return !front || front->order == OrderType::None;
}

void ICargoShip::OrderToModule(Entity& module)
{
    IOrder* orders = owner.GetIOrder();
    if (!orders)
        return;
    // The move ends where the two spheres touch: radii of 300 and 50 give a tolerance of 350. Both
    // entities must have a spatial part.
    const float tolerance = float(double(module.GetISpatial()->GetRadius()) + owner.GetISpatial()->GetRadius());
    orders->PushMoveToleranceOrder(&module, tolerance, IOrder::replaceAndLeaveFormation);
}

Entity* ICargoShip::FindPickupModule()
{
    const float now = float(GameClock::Get().GetGameTime());
    // After a search at 100, one at 115 is still refused.
    if (double(now) - lastFindPickupModuleTime <= pickupSearchInterval)
        return nullptr;
    // Set before the result is known, so that a search that finds nothing also waits out the
    // interval.
    lastFindPickupModuleTime = now;

    switch (definition.cargoType)
    {
    case CargoType::RefineryResources:
    {
        IRefinery* refinery = dropoffModule ? dropoffModule->GetIRefinery() : nullptr;
        return refinery ? PickEntity(refinery->GetResourceExtractors()) : nullptr;
    }
    case CargoType::TradeCredits:
        return FindTradePickup(GetOwnerPlayerIndex(&owner));
    default:
        return nullptr;
    }
}

Entity* ICargoShip::FindTradePickup(int ownerIndex) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    const IPlayer* ownerPlayer = galaxy ? FindPlayer(*galaxy, ownerIndex) : nullptr;
    if (!ownerPlayer)
        return nullptr;

    // The owner is always a candidate; partners only when they have a port to visit.
    EntityList candidates;
    candidates.PushBack(&const_cast<IPlayer*>(ownerPlayer)->GetEntity());
    for (Entity* partner : ownerPlayer->GetAlliance().GetTradePartnerPlayers())
        if (!partner->GetIPlayer()->GetOwnedTradePorts().IsEmpty())
            candidates.PushBack(partner);
    // Never null, as the owner is in the list. The player is drawn first and the port second, so
    // ports are not equally likely: if the owner has 1 port and a sole partner 9, the owner's is
    // picked half the time and each of the partner's once in 18.
    Entity* picked = PickEntity(candidates);
    const EntityList& ports = picked->GetIPlayer()->GetOwnedTradePorts();
    // An owner without ports can be drawn, which uses up this search even if partners have ports.
    return ports.IsEmpty() ? nullptr : PickEntity(ports);
}

bool ICargoShip::IsPickupValid() const
{
    if (!pickupModule)
        return false;
    const IPlanetModule* module = pickupModule->GetIPlanetModule();
    if (!module || !module->IsWorking())
        return false;
    const int shipOwner = GetOwnerPlayerIndex(&owner);
    const int pickupOwner = GetOwnerPlayerIndex(pickupModule);
    const Galaxy* galaxy = owner.GetGalaxy();
    // Without the tests for -1, a ship and an extractor that both lack an owner would pass as
    // having the same one.
    if (shipOwner == -1 || pickupOwner == -1 || !galaxy)
        return false;
    switch (definition.cargoType)
    {
    case CargoType::RefineryResources:
        return pickupOwner == shipOwner;
    case CargoType::TradeCredits:
    {
        const IPlayer* player = FindPlayer(*galaxy, shipOwner);
        // Asked again at each step of the flight, so a partnership that ends on the way turns the
        // ship back.
        return player && player->GetAlliance().IsSelfOrTradePartner(pickupOwner);
    }
    default:
        return false;
    }
}

CargoShipController* ICargoShip::GetHomeCargoShipController() const
{
    if (!dropoffModule)
        return nullptr;
    if (IRefinery* refinery = dropoffModule->GetIRefinery())
        return &refinery->GetCargoShipController();
    if (ITradePort* port = dropoffModule->GetITradePort())
        return &port->GetCargoShipController();
    return nullptr;
}

float ICargoShip::GetCargoCapacity() const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (!galaxy || ownerIndex == -1)
        return definition.maxCargoCapacity;
    const CombatPlayers& players = galaxy->GetCombatPlayers();
    using enum ResearchFloatModifierType;
    double capacity = double(definition.maxCargoCapacity) *
                      PercentModifierFactor(players.GetResearchFloatModifier(ownerIndex, CargoShipCapacityAdjustment));
    // The factors multiply: 100 with factors of 1.1 and 1.2 gives 132, not 130. Refinery ships get
    // only the first.
    if (definition.cargoType == CargoType::TradeCredits)
        capacity *= PercentModifierFactor(players.GetResearchFloatModifier(ownerIndex, TradeGoodsValueAdjustment));
    return float(capacity);
}

void ICargoShip::PayCargoToKiller(Entity* killer)
{
    Entity* player = GetOwnerPlayer(killer);
    // The amount is scaled by the research of the ship's owner, not the killer's, and does not
    // depend on whether the ship was loaded. It is paid in credits for refinery ships too.
    if (IPlayer* killerPlayer = player ? player->GetIPlayer() : nullptr)
        killerPlayer->GetEconomy().AddResource(ResourceType::Credits, GetCargoCapacity(),
                                               ResourceChangeContext::GainedFromCargoShipKilling);
}

void ICargoShip::OnModuleRemoved(Entity& module)
{
    if (dropoffModule == &module)
    {
        // A module that dies outlives its ships' release: its list must not keep them.
        if (CargoShipController* home = GetHomeCargoShipController())
            home->RemoveCargoShip(owner);
        // Cleared after the controller was looked up through it, and before the kill, so that
        // nothing the kill sets off finds a home through this module.
        dropoffModule = nullptr;
        if (IDamage* damage = owner.GetIDamage())
            damage->Kill();
    }
    else if (pickupModule == &module)
    {
        // The state is left alone; the next Update finds the pickup invalid and returns to
        // seeking.
        pickupModule = nullptr;
        if (IOrder* orders = owner.GetIOrder())
            orders->ClearOrdersAndLeaveFormation();
    }
}

void ICargoShip::LeaveModules()
{
    if (CargoShipController* home = GetHomeCargoShipController())
        home->RemoveCargoShip(owner);
    dropoffModule = nullptr;
    pickupModule = nullptr;
}

void ICargoShip::DescribeState(Fields& fields)
{
    // The bound is the last trip state, so a state added after it must be allowed here as well.
    fields("state", state, NotNegativeUpTo(travellingToDropoff));
    fields("pickupModule", ArchivableEntityPtr(pickupModule, EntityKinds::planetModule));
    fields("dropoffModule", ArchivableEntityPtr(dropoffModule, EntityKinds::planetModule));
    fields("lastFindPickupModuleTime", lastFindPickupModuleTime, GameClock::timeBounds);
}

bool IsEntityCargoShip(Entity* entity)
{
    const ICargoShip* ship = entity ? entity->GetICargoShip() : nullptr;
    // Having the feature is not enough: a definition whose cargo type is Invalid does not count.
    return ship && ship->GetCargoShipDefinition().IsCargoShip();
}

bool IsEntityCargoShipExcludingConstructors(Entity* entity)
{
    return IsEntityCargoShip(entity);
}

} // namespace Velk
