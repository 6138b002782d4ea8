#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/List.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityList.h"
#include "game/planets/CanRequestShipStatus.h"
#include "game/planets/records/PlanetModuleRoleType.h"
#include "game/player/records/Price.h"
#include "game/rules/records/GameEventType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;
class IPlayer;
class PlanetNotices;
struct ShipDefinition;

/// How a ship request is checked.
struct ShipRequestCheck
{
    bool forQueuedRequest = false;    ///< A request already queued and paid for, which its factory starts now.
    bool slotsAlreadyCounted = false; ///< The request's supply is among the slots in use.
    bool includePending = false;      ///< As the local player sees it, with what it has sent and not yet seen run.
    PlanetNotices* notices = nullptr; ///< Told of a refusal, when given.
};

/// A planet's queue of the ships that its owner has bought there, capital ships and frigates together, in the order
/// of purchase. The owner pays when a ship is queued; each working factory of the planet builds one queued ship of its
/// kind at a time, the k-th buildable request on the k-th factory, and a finished ship is launched at its factory.
class PlanetCapitalShipManagement
{
public:
    /// One ship bought: a capital ship or a frigate, whose other name is empty.
    struct ShipRequest : Record
    {
        void Describe(Fields& fields) override;

        bool IsCapitalShip() const { return capitalShipType.IsSet(); }

        /// Both names match the two given.
        bool Matches(const EntityDefName& capitalShip, const EntityDefName& frigate) const;

        EntityDefName capitalShipType;
        EntityDefName frigateType;
        float ConstructionPercentage = 0.0f; ///< 0 at purchase; the ship is finished at 1.
    };

    /// A request that the local player has sent and that has not run yet; only for display, never saved.
    struct FakeRequest
    {
        bool operator==(const FakeRequest&) const = default;

        EntityDefName shipType;
        bool isAdd = false; ///< Else a removal.
        bool isCapitalShip = false;
    };

    using ShipRequestList = PooledList<ShipRequest, 3750>;

    explicit PlanetCapitalShipManagement(Entity& planet) : planet(planet) {}

    // Queries. With `includePending` the counts, resources and slots are those that the local player sees, with the
    // requests and price changes it has sent and not yet seen run; the simulation never asks for them.

    /// A new request is asked for with the check's defaults; the construction pass asks for a queued request not yet
    /// started with `forQueuedRequest` and `slotsAlreadyCounted`.
    CanRequestShipStatus GetCanRequestCapitalShipStatus(const EntityDefName& shipType, ShipRequestCheck check) const;
    CanRequestShipStatus GetCanRequestFrigateStatus(const EntityDefName& shipType, ShipRequestCheck check) const;

    /// That of the capital ship when it is named, else that of the frigate, else CanRequest.
    CanRequestShipStatus GetCanRequestShipStatus(const EntityDefName& capitalShipType,
                                                 const EntityDefName& frigateType) const;

    /// A factory of the kind alive at the planet, or working when `onlyWorking`; with notices, its absence is told.
    bool HasShipFactory(bool isCapitalShip, bool onlyWorking, PlanetNotices* notices) const;

    /// A player's first capital ship is free while it is the only one queued; the rest costs the base price after the
    /// owner's research.
    Price GetShipPrice(const EntityDefName& capitalShipType, const EntityDefName& frigateType, int playerIndex,
                       bool requestAlreadyQueued, bool includePending) const;

    /// Seconds of game time, after the game's build speed, the planet's buffs, the owner's research and the penalty of
    /// enemy culture.
    float GetShipBuildTime(const EntityDefName& capitalShipType, const EntityDefName& frigateType) const;
    float GetCapitalShipBuildTime(const EntityDefName& type) const { return GetShipBuildTime(type, {}); }
    float GetFrigateBuildTime(const EntityDefName& type) const { return GetShipBuildTime({}, type); }

    /// Queued requests of one definition.
    int CountRequests(const EntityDefName& capitalShipType, const EntityDefName& frigateType,
                      bool includePending) const;
    int CountCapitalShipRequests(const EntityDefName& type, bool includePending) const
    {
        return CountRequests(type, {}, includePending);
    }
    int CountFrigateRequests(const EntityDefName& type, bool includePending) const
    {
        return CountRequests({}, type, includePending);
    }

    /// Queued requests of one kind; frigates only of that build page of the owner's race (0 or 1).
    int CountQueuedShips(bool isCapitalShip, int frigatePage, bool includePending) const;

    /// The progress of the first request of both names; 0 for none.
    float GetRequestProgress(const EntityDefName& capitalShipType, const EntityDefName& frigateType) const;
    float GetCapitalShipRequestProgress(const EntityDefName& type) const { return GetRequestProgress(type, {}); }
    float GetFrigateRequestProgress(const EntityDefName& type) const { return GetRequestProgress({}, type); }

    const ShipRequestList& GetShipRequests() const { return shipRequests; }
    float GetSlotsUsedByCapitalShips() const { return slotsUsedByCapitalShips; }
    float GetSlotsUsedByFrigates() const { return slotsUsedByFrigates; }

    // Changes, inside the simulation.

    /// The owner pays and the request joins the queue; the caller has tested the status. A name that is no ship of
    /// its kind is reported, and nothing is paid or queued.
    void AddShipRequest(const EntityDefName& capitalShipType, const EntityDefName& frigateType);
    void AddCapitalShipRequest(const EntityDefName& type) { AddShipRequest(type, {}); }
    void AddFrigateRequest(const EntityDefName& type) { AddShipRequest({}, type); }

    /// Cancels the last request of both names, refunding the owner: a ship under construction goes last.
    void RemoveShipRequest(const EntityDefName& capitalShipType, const EntityDefName& frigateType);
    void RemoveCapitalShipRequest(const EntityDefName& type) { RemoveShipRequest(type, {}); }
    void RemoveFrigateRequest(const EntityDefName& type) { RemoveShipRequest({}, type); }

    /// Every request of the kind, front to back, refunded to that player at its progress.
    void CancelAllRequests(bool isCapitalShip, int refundPlayerIndex);

    /// Refunds the request at its progress, a free first capital ship nothing, and erases it.
    ShipRequestList::Iterator CancelRequest(ShipRequestList::Iterator request, int refundPlayerIndex);

    /// Both slot sums anew, then the owner's economy recounts its used slots.
    void RecalculateSlotsUsed();

    /// One construction pass of one kind on the planet's working factories of that type. A planet without any factory
    /// of the type loses its requests of the kind; one whose factories merely do not work waits.
    void UpdateConstruction(float elapsed, bool isCapitalShip, PlanetModuleRoleType factoryModuleType,
                            GameEventType createdEventType, StringView createdMessageId, PlanetNotices& notices);

    /// After the planet's owner changed: the old owner's requests are refunded to it.
    void OnOwnerChanged(int oldOwner);

    void AddFakeRequest(const EntityDefName& shipType, bool isAdd, bool isCapitalShip);
    void RemoveFakeRequest(const EntityDefName& shipType, bool isAdd, bool isCapitalShip);

    /// A finished ship of the definition for the player at the planet, launched at the launching module when there is
    /// one, else at a working factory of the type drawn at random, else at the planet's first module, else around the
    /// planet; it then takes its first orders. Null when the definition gives no ship.
    static Entity* SpawnShip(const EntityDefName& shipType, int playerIndex, Entity& planet,
                             PlanetModuleRoleType factoryModuleType, Entity* launchingModule);

    /// The ship faces as the module does, in front of it by the module's radius and twice its own.
    static void PlaceAtModule(Entity& ship, Entity& module);

    /// Hangars, bomb points and weapons where the ship has them; movement at rest; no orders; counted by its owner.
    /// The local player's ship makes its render data afresh when it is first drawn.
    static void SetupNewShip(Entity& ship);

    /// "shipRequestCount" and the requests, then both slot sums; all summed. The display's requests are not saved, and
    /// a slot sum read that is not the requests' own is reported.
    void Describe(Fields& fields);

private:
    struct SlotsUsed
    {
        float byCapitalShips = 0.0f;
        float byFrigates = 0.0f;
    };

    /// The supply slots of the requests' ships, by the data's slot counts.
    SlotsUsed CountSlotsUsed() const;

    int GetOwnerIndex() const;
    IPlayer* FindPlayer(int playerIndex) const;

    /// What the player pays for the price; the same for an index that names no player.
    Price ApplyCostModifiers(const Price& price, int playerIndex) const;

    /// The planet's modules of the type, alive or only working, in the planet's order.
    void CollectFactories(EntityList& out, PlanetModuleRoleType type, bool onlyWorking) const;
    Entity* FindFirstModule() const;

    CanRequestShipStatus GetStatus(bool isCapitalShip, const EntityDefName& shipType, ShipRequestCheck check) const;
    bool CanContinue(const ShipRequest& request) const;

    /// The factories that build the request, which is about to go, stop showing it.
    void StopShowingRequest(const ShipRequest& request) const;
    void CompleteRequest(ShipRequest& request, PlanetModuleRoleType factoryModuleType, Entity& factory,
                         GameEventType createdEventType, StringView createdMessageId, PlanetNotices& notices);

    Entity& planet;
    ShipRequestList shipRequests;
    float slotsUsedByCapitalShips = 0.0f;
    float slotsUsedByFrigates = 0.0f;
    DynamicVector<FakeRequest> fakeRequests;
};

/// The capital-ship or frigate block of a ship definition of that kind, or null for a name of anything else.
const ShipDefinition* FindShipDefinition(const EntityDefName& name, bool isCapitalShip);

} // namespace Velk
