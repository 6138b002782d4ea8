/*
 * Adds a capital ship or frigate to a planet's build queue, or takes one out; isAdd and
 * isCapitalShip choose among the four cases. OnSend splits into AddPendingRequest and
 * AddPendingRemoval, which put a fake request on the planet and record the expected resources and
 * ship slots in the sender's economy. Execute checks the real queue and changes it.
 * OnExecuteBySender then clears the fake request and the oldest entry of the same lists, so a list
 * filled on sending must also be emptied there.
 */
#include "game/net/commands/requests/ShipRequestCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/EntityIdList.h"
#include "game/net/commands/requests/PendingSpending.h"
#include "game/planets/IPlanet.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/player/records/Price.h"
#include "game/units/ships/ShipDefinition.h"

namespace Velk
{
namespace
{

/// The ship slots that a ship of the definition takes; none for a name that is no ship of the kind.
float GetSupply(const EntityDefName& type, bool isCapitalShip)
{
    const ShipDefinition* ship = FindShipDefinition(type, isCapitalShip);
    return ship ? ship->slotCount : 0.0f;
}

} // namespace

void ShipRequestCommand::Describe(Fields& fields)
{
    fields("PlanetID", planetID);
    // The label of the type is not fixed here; it comes from typeLabel.
    fields(typeLabel, shipType);
}

Entity* ShipRequestCommand::FindPlanet(const CommandSystem& commands) const
{
    Entity* planet = FindCommandEntity(commands.GetGalaxy(), planetID);
    // Ownership is part of the lookup, so Execute and OnSend treat another player's planet just
    // like one that does not exist.
    return planet && planet->GetIPlanet() && IsOwnedBySender(*planet) ? planet : nullptr;
}

void ShipRequestCommand::Execute(CommandSystem& commands)
{
    Entity* planet = FindPlanet(commands);
    if (!planet)
        return;
    PlanetCapitalShipManagement& queue = planet->GetIPlanet()->GetShipManagement();
    if (isAdd)
    {
        // The default options leave pending requests out, while AddPendingRequest sets
        // includePending: the real queue and stock decide here.
        const CanRequestShipStatus status = isCapitalShip ? queue.GetCanRequestCapitalShipStatus(shipType, {})
                                                          : queue.GetCanRequestFrigateStatus(shipType, {});
        if (status != CanRequestShipStatus::CanRequest)
            return;
        isCapitalShip ? queue.AddCapitalShipRequest(shipType) : queue.AddFrigateRequest(shipType);
        return;
    }
    const int queued =
        isCapitalShip ? queue.CountCapitalShipRequests(shipType, false) : queue.CountFrigateRequests(shipType, false);
    // A removal does nothing unless a request of this type is really queued; the pending ones are
    // not counted.
    if (queued > 0)
        isCapitalShip ? queue.RemoveCapitalShipRequest(shipType) : queue.RemoveFrigateRequest(shipType);
}

void ShipRequestCommand::OnSend(CommandSystem& commands)
{
    // The resources and slots are the sender's, whatever becomes of the planet before the command executes.
    Entity* sender = FindNormalPlayer(commands, GetSenderPlayerIndex());
    if (!sender)
        return;
    PlayerEconomy& economy = sender->GetIPlayer()->GetEconomy();
    Entity* planet = FindPlanet(commands);
    // Called even with a null planet: both methods then skip the queue but still append to the
    // economy's lists, which OnExecuteBySender will trim.
    isAdd ? AddPendingRequest(planet, economy) : AddPendingRemoval(planet, economy);
}

void ShipRequestCommand::AddPendingRequest(Entity* planet, PlayerEconomy& economy) const
{
    // The price stays empty unless the request is allowed, and is appended all the same so that
    // the resource lists gain their entry.
    Price price;
    float supply = 0.0f;
    if (planet)
    {
        PlanetCapitalShipManagement& queue = planet->GetIPlanet()->GetShipManagement();
        const CanRequestShipStatus status =
            isCapitalShip ? queue.GetCanRequestCapitalShipStatus(shipType, {.includePending = true})
                          : queue.GetCanRequestFrigateStatus(shipType, {.includePending = true});
        const bool isAllowed = status == CanRequestShipStatus::CanRequest;
        // GetShipPrice takes the capital ship type and the frigate type as separate arguments; the
        // kind not asked for gets an empty name. Pending requests count towards the price, hence
        // the final true.
        if (isAllowed)
            price = queue.GetShipPrice(isCapitalShip ? shipType : EntityDefName(),
                                       isCapitalShip ? EntityDefName() : shipType, GetSenderPlayerIndex(), false, true);
        // A capital ship takes its slots in the sender's view even when it is refused; a frigate only when allowed.
        if (isCapitalShip || isAllowed)
            supply = GetSupply(shipType, isCapitalShip);
        // Added after the status and the price have been read, so that neither counts this very
        // request. It is added for a refused request too, because OnExecuteBySender does not know
        // whether the forecast allowed it.
        queue.AddFakeRequest(shipType, true, isCapitalShip);
    }
    AddPendingSpending(economy, price);
    PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    // A capital ship fills two lists, the supply that it takes and a count of one ship; a frigate
    // fills only its supply list. For a capital ship of 50 slots the entries are 50 and 1.
    if (isCapitalShip)
    {
        slots.supplySlotsUsedByCapitalShips.pending.PushBack(supply);
        slots.usedCapitalShipSlots.pending.PushBack(1);
    }
    else
        slots.supplySlotsUsedByFrigates.pending.PushBack(supply);
}

void ShipRequestCommand::AddPendingRemoval(Entity* planet, PlayerEconomy& economy) const
{
    Price refund;
    if (planet)
    {
        PlanetCapitalShipManagement& queue = planet->GetIPlanet()->GetShipManagement();
        const int queued =
            isCapitalShip ? queue.CountCapitalShipRequests(shipType, true) : queue.CountFrigateRequests(shipType, true);
        // The request removed could be the free first capital ship, which refunds nothing.
        const bool refunds = isCapitalShip ? economy.HasBuiltFirstCapitalShip() || queued > 1 : queued > 0;
        // Before the first capital ship has been built, one queued request refunds nothing and two
        // refund the price of one. A frigate is refunded as soon as one is queued, pending
        // requests included.
        if (refunds)
            refund = queue.GetShipPrice(isCapitalShip ? shipType : EntityDefName(),
                                        isCapitalShip ? EntityDefName() : shipType, GetSenderPlayerIndex(), true, true);
        // Comes after the count and the refund, which would otherwise already see this removal.
        queue.AddFakeRequest(shipType, false, isCapitalShip);
    }
    AddPendingRefund(economy, refund);
    const float supply = GetSupply(shipType, isCapitalShip);
    PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    if (isCapitalShip)
    {
        // The mirror of AddPendingRequest: a capital ship of 50 slots is entered as -50 and -1, so
        // that the two cancel out while both commands are under way.
        slots.supplySlotsUsedByCapitalShips.pending.PushBack(-supply);
        slots.usedCapitalShipSlots.pending.PushBack(-1);
    }
    else
        slots.supplySlotsUsedByFrigates.pending.PushBack(-supply);
}

void ShipRequestCommand::OnExecuteBySender(CommandSystem& commands)
{
    Entity* sender = FindNormalPlayer(commands, GetSenderPlayerIndex());
    if (!sender)
        return;
    // Looked up by id and not through FindPlanet, which would miss a planet that has changed owner
    // since the command was sent. The type, isAdd and isCapitalShip are the values with which the
    // fake request was added.
    if (Entity* planet = FindCommandEntity(commands.GetGalaxy(), planetID); planet && planet->GetIPlanet())
        planet->GetIPlanet()->GetShipManagement().RemoveFakeRequest(shipType, isAdd, isCapitalShip);
    PlayerEconomy& economy = sender->GetIPlayer()->GetEconomy();
    // Does not depend on the planet: the resource and slot entries belong to the sender's economy
    // and must go even when the planet is lost.
    RemoveOldestPendingSpending(economy);
    PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    // Picks the same lists as on sending; emptying the other kind's list would remove the entry of
    // a different command.
    if (isCapitalShip)
    {
        RemoveOldestPending(slots.supplySlotsUsedByCapitalShips.pending);
        RemoveOldestPending(slots.usedCapitalShipSlots.pending);
    }
    else
        RemoveOldestPending(slots.supplySlotsUsedByFrigates.pending);
}

} // namespace Velk
