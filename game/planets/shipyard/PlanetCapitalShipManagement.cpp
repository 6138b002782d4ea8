/*
 * Runs a planet's ship queue: it checks and prices a purchase, takes payment, advances
 * construction on the planet's factories, and launches, or cancels and refunds, the ship. A
 * purchase is tested with the status queries, then AddShipRequest pays and appends to
 * shipRequests; UpdateConstruction later pairs queued requests with working factories and hands a
 * finished one through CompleteRequest to SpawnShip. The list is the shared state, and the two
 * slot sums are derived from it, so the code that adds or erases an entry here calls
 * RecalculateSlotsUsed afterwards. Prices depend on how many capital ships are queued, which fixes
 * when they may be computed. Pending requests live in a separate list that affects displayed
 * figures and leaves the queue alone.
 */
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/entity/TutorialEvents.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlanetSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/planets/shipyard/IBuildEffectHolder.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

#include <algorithm>

namespace Velk
{
namespace
{

// Pending values need both the caller's wish and the debug switch being off; with
// forceShowSimulationValues on, a display query gives the same numbers as a simulation query.
bool ShowsPending(bool includePending)
{
    return includePending && !DebugSwitches::Get().forceShowSimulationValues;
}

} // namespace

// With a module radius of 50 and a ship radius of 20, the ship's centre lies 50 + 2 * 20 = 90 from
// the module's centre, which leaves a gap of one ship radius between the two spheres.
void PlanetCapitalShipManagement::PlaceAtModule(Entity& ship, Entity& module)
{
    const ISpatial& place = *module.GetISpatial();
    const GalaxyBasis& moduleBasis = place.GetBasis();
    const float distance = float(double(place.GetRadius()) + 2.0 * ship.GetISpatial()->GetRadius());
    GalaxyBasis& basis = ship.GetISpatialModification()->GetModifiableBasis();
    basis.SetRotation(moduleBasis.rotation);
    basis.position = moduleBasis.position.Add(moduleBasis.rotation.forward * distance);
    basis.position.Normalize();
}

namespace
{

/// Somewhere in the planet's plane between its surface and where arrivals leave hyperspace.
void PlaceAtPlanet(Entity& ship, Entity& planet)
{
    // The draws come from the simulation stream in a fixed order: distance, angle, height. Adding,
    // dropping or reordering one would shift the numbers that later users of the stream receive.
    RandomStream& random = RandomStreams::Get().simulation;
    const ISpatial& place = *planet.GetISpatial();
    const float radius = place.GetRadius();
    const IOrbitBody* body = planet.GetIOrbitBody();
    // Without an orbit body the two radii are equal, so the distance is the planet's radius
    // whatever is drawn.
    const float exitRadius = body ? body->GetDefinition().hyperspaceExitRadius : radius;
    const float r1 = random.GetFloat();
    // Linear between the two radii: with radius 100, exit radius 500 and r1 = 0.25 the distance is
    // 100 + 0.25 * 400 = 200.
    const float distance = float(radius + double(r1) * (double(exitRadius) - radius));
    const float angle = float(double(random.GetFloat()) * twoPi);
    const float height = float(double(random.GetFloat()) * 0.0); // drawn for the stream's sake: always in the plane

    const Matrix33& rotation = place.GetBasis().rotation;
    const Vector3 direction = rotation.forward * Matrix33::FromAxisAngle(rotation.up, angle);
    GalaxyBasis& basis = ship.GetISpatialModification()->GetModifiableBasis();
    // The ship takes the planet's own rotation, not the drawn direction, so ships placed around
    // one planet face the same way.
    basis.SetRotation(rotation);
    basis.position = place.GetBasis().position.Add(direction * distance + rotation.up * height);
    basis.position.Normalize();
}

/// Whether the viewer of the entity's galaxy owns it.
bool IsViewersOwn(Entity& entity)
{
    return GetViewerOf(entity).IsPlayer(GetOwnerPlayerIndex(&entity));
}

// Moves the ship under the planet. It leaves its previous parent before it joins the new one, so
// it is not listed under two parents. If the ship cannot be a child or the planet cannot be a
// parent, nothing changes.
void MakeChildOf(Entity& ship, Entity& planet)
{
    IChild* child = ship.GetIChild();
    IParent* parent = planet.GetIParent();
    if (!child || !parent)
        return;
    if (Entity* previous = child->GetParent())
        previous->GetIParent()->RemoveChild(ship);
    parent->AddChild(ship);
}

// The event is addressed to the owner of the focus entity. Null notices make this a no-op, which
// lets the status checks run silently with the same code.
void Announce(PlanetNotices* notices, GameEventType type, StringView textId, Entity& focus)
{
    if (notices)
        notices->RaiseGameEvent(GetOwnerPlayerIndex(&focus), type, StringSystem::Get().GetString(textId), &focus);
}

} // namespace

// The ship's owner must be set before this runs, because the viewer test at the end reads it. It
// also clears orders and destination, so SpawnShip calls it before it sends the ship to the rally
// point; the other way round, the first orders would be wiped.
void PlanetCapitalShipManagement::SetupNewShip(Entity& ship)
{
    if (ISquadOwner* hangars = ship.GetISquadOwner())
    {
        const IMesh* mesh = ship.GetIMesh();
        // A ship without a mesh still has its hangars set up, with null for the mesh.
        hangars->SetupHangarPoints(mesh ? mesh->GetMesh() : nullptr);
    }
    if (IBombPlanet* bomber = ship.GetIBombPlanet())
        bomber->SetupBombEffectPoints();
    if (IWeaponOwner* weapons = ship.GetIWeaponOwner())
        weapons->SetupWeapons(true);
    if (IShipPhysics* physics = ship.GetIShipPhysics())
        physics->ClearDestination();
    if (IOrder* orders = ship.GetIOrder())
        orders->ClearOrdersAndLeaveFormation();
    PlayerStats::RecordEntityCreated(ship);
    if (const IMesh* mesh = ship.GetIMesh(); mesh && mesh->GetMesh() && IsViewersOwn(ship))
        mesh->GetMesh()->ReleaseRenderData();
}

const ShipDefinition* FindShipDefinition(const EntityDefName& name, bool isCapitalShip)
{
    // An unset name is answered with null here and never reaches the resolver, so the empty half
    // of a request costs no lookup.
    const EntityDef* definition = name.IsSet() ? EntitySystem::Get().ResolveDefinition(name) : nullptr;
    if (!definition)
        return nullptr;
    // The entity type is tested before the cast: the static_cast is valid only for a definition of
    // exactly that kind. A frigate's name asked for as a capital ship therefore gives null, and
    // callers use this to tell the kinds apart.
    if (isCapitalShip)
        return definition->GetEntityType() == EntityType::CapitalShip
                   ? &static_cast<const CapitalShipDef&>(*definition).capitalShip
                   : nullptr;
    return definition->GetEntityType() == EntityType::Frigate ? &static_cast<const FrigateDef&>(*definition).frigate
                                                              : nullptr;
}

void PlanetCapitalShipManagement::ShipRequest::Describe(Fields& fields)
{
    fields("capitalShipType", capitalShipType);
    fields("frigateType", frigateType);
    fields("ConstructionPercentage", ConstructionPercentage, proportion);
}

bool PlanetCapitalShipManagement::ShipRequest::Matches(const EntityDefName& capitalShip,
                                                       const EntityDefName& frigate) const
{
    return capitalShipType == capitalShip && frigateType == frigate;
}

// -1 stands for no owner, also for a planet that cannot be owned; FindPlayer turns it into null.
int PlanetCapitalShipManagement::GetOwnerIndex() const
{
    const IPlayerOwned* owned = planet.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

// Null when the planet is in no galaxy, the index is -1, or no such player exists. A non-null
// result therefore also proves that the planet has a galaxy.
IPlayer* PlanetCapitalShipManagement::FindPlayer(int playerIndex) const
{
    const Galaxy* galaxy = planet.GetGalaxy();
    Entity* player = galaxy && playerIndex != -1 ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    return player ? player->GetIPlayer() : nullptr;
}

// Walks the planet's children, which include ships as well as modules, and keeps modules that name
// this planet as theirs and have the wanted role. The output is cleared first, so it is empty, not
// stale, when the planet has no parent interface.
void PlanetCapitalShipManagement::CollectFactories(EntityList& out, PlanetModuleRoleType type, bool onlyWorking) const
{
    out.Clear();
    const IParent* parent = planet.GetIParent();
    if (!parent)
        return;
    for (Entity* child : parent->GetChildren())
    {
        const IPlanetModule* module = child->GetIPlanetModule();
        if (!module || module->GetPlanet() != &planet || module->GetDefinition().roleType != type)
            continue;
        const IPlanetModule::FunctionalState state = module->GetFunctionalState();
        // Without onlyWorking, a module in any state but Dead counts, so one that is present but
        // not working still keeps its queue alive.
        if (onlyWorking ? state == IPlanetModule::FunctionalState::Working
                        : state != IPlanetModule::FunctionalState::Dead)
            out.PushBack(child);
    }
}

// The refusal is announced at the planet only when the list comes back empty; the two kinds differ
// in role, event and text.
bool PlanetCapitalShipManagement::HasShipFactory(bool isCapitalShip, bool onlyWorking, PlanetNotices* notices) const
{
    EntityList factories;
    CollectFactories(factories,
                     isCapitalShip ? PlanetModuleRoleType::CapitalShipFactory : PlanetModuleRoleType::FrigateFactory,
                     onlyWorking);
    if (!factories.IsEmpty())
        return true;
    if (isCapitalShip)
        Announce(notices, GameEventType::BuyNoCapitalShipFactory, u"IDS_GAMEMESSAGE_NOCAPITALSHIPFACTORY", planet);
    else
        Announce(notices, GameEventType::BuyNoFrigateFactory, u"IDS_GAMEMESSAGE_NOFRIGATEFACTORY", planet);
    return false;
}

CanRequestShipStatus PlanetCapitalShipManagement::GetCanRequestCapitalShipStatus(const EntityDefName& shipType,
                                                                                 ShipRequestCheck check) const
{
    return GetStatus(true, shipType, check);
}

CanRequestShipStatus PlanetCapitalShipManagement::GetCanRequestFrigateStatus(const EntityDefName& shipType,
                                                                             ShipRequestCheck check) const
{
    return GetStatus(false, shipType, check);
}

CanRequestShipStatus PlanetCapitalShipManagement::GetCanRequestShipStatus(const EntityDefName& capitalShipType,
                                                                          const EntityDefName& frigateType) const
{
    // The empty check means a new request, judged by simulation values and without notices. When
    // both names are set, the capital ship alone is tested.
    if (capitalShipType.IsSet())
        return GetCanRequestCapitalShipStatus(capitalShipType, {});
    if (frigateType.IsSet())
        return GetCanRequestFrigateStatus(frigateType, {});
    return CanRequestShipStatus::CanRequest;
}

// Tests run in the order owner, factory, research, supply slots, capital ship slots, price, and
// the first failure is the answer, so a player short of both slots and credits is told of the
// slots. A queued request passes through the same tests up to the slots, with stricter factory
// rules and different limits.
CanRequestShipStatus PlanetCapitalShipManagement::GetStatus(bool isCapitalShip, const EntityDefName& shipType,
                                                            ShipRequestCheck check) const
{
    using enum CanRequestShipStatus;
    const bool forQueuedRequest = check.forQueuedRequest;
    PlanetNotices* notices = check.notices;
    const int ownerIndex = GetOwnerIndex();
    if (ownerIndex == -1)
        return NoPlayerOwner;
    // A new purchase needs a factory that is not dead; starting a queued one needs a factory that
    // works now. A ship can thus be bought while the factory is out of action and then wait.
    if (!HasShipFactory(isCapitalShip, forQueuedRequest, notices))
        return isCapitalShip ? NoCapitalShipFactories : NoFrigateFactories;

    // A name that is no ship of the kind is refused as if unresearched: nothing of it can be built.
    const ShipDefinition* ship = FindShipDefinition(shipType, isCapitalShip);
    const IPlayer* owner = FindPlayer(ownerIndex);
    if (!ship || !owner)
        return ResearchNeeded;
    // The dereference relies on the owner found above, since FindPlayer returns null when there is
    // no galaxy.
    const Galaxy& galaxy = *planet.GetGalaxy();
    EconomyNotices* economyNotices = notices ? &galaxy.GetPlayerSystem().GetNotices() : nullptr;
    if (!owner->GetResearch().ArePrerequisitesMet(ship->prerequisites, !forQueuedRequest, economyNotices))
        return ResearchNeeded;

    const PlayerEconomy& economy = owner->GetEconomy();
    const PlayerEconomyShipSlots& slots = economy.GetShipSlots();
    const bool pending = ShowsPending(check.includePending);
    if (!DebugSwitches::Get().noSlotRestrictions)
    {
        // Buying is measured against the queue limit, starting against the actual supply limit.
        // The result may be negative when more is in use than the limit allows.
        const float available = float(double(forQueuedRequest ? slots.maxSupplySlots : slots.maxQueuedSupplySlots) -
                                      slots.GetUsedSupplySlots(pending));
        // A queued request's slots are already in the used sum, so counting them again would
        // charge it twice. Needing 0 still fails when the player is over the limit: with 100 slots
        // and 104 in use, available is -4, and 0 > -4 refuses the start.
        const float needed = check.slotsAlreadyCounted ? 0.0f : ship->slotCount;
        if (needed > available)
        {
            Announce(notices, GameEventType::BuyNoAvailableShipSlots, u"IDS_GAMEMESSAGE_NOAVAILABLESHIPSLOTS", planet);
            return NotEnoughShipSlots;
        }
        const int capitalAvailable = (forQueuedRequest ? slots.maxCapitalShipSlots : slots.maxQueuedCapitalShipSlots) -
                                     slots.GetUsedCapitalShipSlots(pending);
        // Works like the supply test: a queued capital ship asks for 0 more and is held back just
        // when the used count exceeds the limit. A new one asks for 1, so with 5 of 5 in use it is
        // refused because 1 > 0.
        const int capitalNeeded = forQueuedRequest ? 0 : 1;
        if (isCapitalShip && capitalNeeded > capitalAvailable)
        {
            Announce(notices, GameEventType::BuyNoAvailableCapitalShipSlots,
                     u"IDS_GAMEMESSAGE_NOAVAILABLECAPITALSHIPSLOTS", planet);
            return NotEnoughCapitalShipSlots;
        }
    }
    if (forQueuedRequest)
        return CanRequest; // a queued request is paid for

    // The request being tested is not in the queue yet, hence false for requestAlreadyQueued.
    // Shortfall and affordability below must use this same price and pending flag to agree with
    // each other.
    const Price price = isCapitalShip ? GetShipPrice(shipType, {}, ownerIndex, false, check.includePending)
                                      : GetShipPrice({}, shipType, ownerIndex, false, check.includePending);
    if (economy.CanAfford(price, pending, economyNotices))
        return CanRequest;
    switch (economy.FindShortfall(price, pending))
    {
    case ResourceType::Credits:
        return NotEnoughCredits;
    case ResourceType::Metal:
        return NotEnoughMetal;
    case ResourceType::Crystal:
        return NotEnoughCrystal;
    default:
        return CanRequest;
    }
}

Price PlanetCapitalShipManagement::ApplyCostModifiers(const Price& price, int playerIndex) const
{
    const Galaxy* galaxy = planet.GetGalaxy();
    return galaxy ? ApplyPlayerCostModifiers(price, galaxy->GetPlayerSystem(), playerIndex) : price;
}

// A name that resolves to no ship of its kind costs nothing, as do two empty names. Frigates have
// no free case and go straight to the cost modifiers.
Price PlanetCapitalShipManagement::GetShipPrice(const EntityDefName& capitalShipType, const EntityDefName& frigateType,
                                                int playerIndex, bool requestAlreadyQueued, bool includePending) const
{
    if (capitalShipType.IsSet())
    {
        const ShipDefinition* ship = FindShipDefinition(capitalShipType, true);
        if (!ship)
            return Price();
        const IPlayer* player = FindPlayer(playerIndex);
        const int queued = CountQueuedShips(true, 0, includePending);
        // The count covers capital ships of every type. Before buying, 0 queued means this would
        // be the first, so it is free; with 1 queued the next costs the full price. When the
        // request is itself in the queue, the matching count is 1. The flag must therefore say
        // truthfully whether the request is in the list at the time of the call.
        if (player && !player->GetEconomy().HasBuiltFirstCapitalShip() && queued == (requestAlreadyQueued ? 1 : 0))
            return Price();
        return ApplyCostModifiers(ship->basePrice, playerIndex);
    }
    if (frigateType.IsSet())
    {
        const ShipDefinition* ship = FindShipDefinition(frigateType, false);
        return ship ? ApplyCostModifiers(ship->basePrice, playerIndex) : Price();
    }
    return Price();
}

// Rates divide the time and the buff scalar multiplies it. A ship of 60 seconds with a game speed
// factor of 1.5, a buff scalar of 1 and a research factor of 1.25 takes 60 / 1.5 / 1.25 = 32
// seconds, before the culture penalty's factor. An unknown ship gives 0, which the construction
// pass must not divide by.
float PlanetCapitalShipManagement::GetShipBuildTime(const EntityDefName& capitalShipType,
                                                    const EntityDefName& frigateType) const
{
    const bool isCapitalShip = capitalShipType.IsSet();
    const ShipDefinition* ship = FindShipDefinition(isCapitalShip ? capitalShipType : frigateType, isCapitalShip);
    if (!ship)
        return 0.0f;

    const Galaxy* galaxy = planet.GetGalaxy();
    // Outside a galaxy there are no game options to read, so normal speed is assumed.
    const GameSpeed speed = galaxy ? galaxy->GetPlayerSystem().GetGameOptions().buildSpeed : GameSpeed::Normal;
    double time = ship->buildTime;
    time /= PercentModifierFactor(GameplayConstantsSystem::Get().buildSpeedData[speed].shipBuildRateGameSpeedScalar);
    if (const IBuffContainer* buffs = planet.GetIBuffContainer())
        time *= buffs->GetModifierScalar(BuffEntityModifierType::ShipBuildTime);
    if (const IPlayer* owner = FindPlayer(GetOwnerIndex()))
        time /= owner->GetResearch().GetPercentModifierFactor(ResearchFloatModifierType::ShipBuildRateAdjustment);
    time /= PercentModifierFactor(planet.GetIPlanet()->GetModules().GetEnemyCultureBuildRatePenalty());
    return float(time);
}

// The capital ship's name decides when both are set. Each pending addition adds one and each
// pending removal of that ship takes one away: 2 queued with one removal sent shows 1.
int PlanetCapitalShipManagement::CountRequests(const EntityDefName& capitalShipType, const EntityDefName& frigateType,
                                               bool includePending) const
{
    const bool byCapitalShip = capitalShipType.IsSet();
    if (!byCapitalShip && !frigateType.IsSet())
        return 0;
    int count = 0;
    for (const ShipRequest& request : shipRequests)
        if (byCapitalShip ? request.capitalShipType == capitalShipType : request.frigateType == frigateType)
            ++count;
    if (ShowsPending(includePending))
        for (const FakeRequest& fake : fakeRequests)
            if (fake.shipType == (byCapitalShip ? capitalShipType : frigateType))
                count += fake.isAdd ? 1 : -1;
    return count;
}

// For capital ships the page is ignored and every type counts. For frigates a request counts when
// its name stands on the given page of the owner's race.
int PlanetCapitalShipManagement::CountQueuedShips(bool isCapitalShip, int frigatePage, bool includePending) const
{
    int count = 0;
    if (isCapitalShip)
    {
        for (const ShipRequest& request : shipRequests)
            count += request.IsCapitalShip() ? 1 : 0;
        if (ShowsPending(includePending))
            for (const FakeRequest& fake : fakeRequests)
                if (fake.isCapitalShip)
                    count += fake.isAdd ? 1 : -1;
        return count;
    }

    // The pages of the owner's race: the player who sees the count is the one whose planet it is.
    const IPlayer* owner = FindPlayer(GetOwnerIndex());
    // A page the race does not have counts as empty, so CompleteRequest can ask for pages 0 and 1
    // without knowing how many there are.
    if (!owner || frigatePage < 0 || frigatePage >= int(owner->GetRace().entities.frigateInfo.pages.size()))
        return 0;
    const auto& page = owner->GetRace().entities.frigateInfo.pages[std::size_t(frigatePage)];
    for (const ShipRequest& request : shipRequests)
        if (!request.IsCapitalShip() && request.frigateType.IsSet() &&
            FindEntityDefName(page.begin(), page.end(), request.frigateType) != page.end())
            ++count;
    return count;
}

// The first match in queue order is shown: with two equal requests at 0.6 and 0.2, in that order,
// the answer is 0.6.
float PlanetCapitalShipManagement::GetRequestProgress(const EntityDefName& capitalShipType,
                                                      const EntityDefName& frigateType) const
{
    for (const ShipRequest& request : shipRequests)
        if (request.Matches(capitalShipType, frigateType))
            return request.ConstructionPercentage;
    return 0.0f;
}

void PlanetCapitalShipManagement::AddShipRequest(const EntityDefName& capitalShipType, const EntityDefName& frigateType)
{
    const bool isCapitalShip = capitalShipType.IsSet();
    const EntityDefName& name = isCapitalShip ? capitalShipType : frigateType;
    // A name that resolves to nothing has been reported already.
    if (!name.IsSet() || !EntitySystem::Get().ResolveDefinition(name))
        return;
    // Something exists under this name, but it is not a ship of the requested kind; queueing it
    // would leave an entry that no factory could build.
    if (!FindShipDefinition(name, isCapitalShip))
    {
        ReportError("Ship request refused: '%s' is no %s.\n", name.GetName(),
                    isCapitalShip ? "capital ship" : "frigate");
        return;
    }
    const int ownerIndex = GetOwnerIndex();
    // The price is taken before the request is appended. Afterwards the count of queued capital
    // ships would already be 1, and the free first ship would be charged for.
    const Price price = isCapitalShip ? GetShipPrice(name, {}, ownerIndex, false, false)
                                      : GetShipPrice({}, name, ownerIndex, false, false);
    if (IPlayer* owner = FindPlayer(ownerIndex))
        owner->GetEconomy().Pay(price, ResourceChangeContext::LostToShipPurchase);

    ShipRequest& request = shipRequests.EmplaceBack();
    // Exactly one of the two names is set. IsCapitalShip reads the kind from that, and Matches
    // compares both names, so a lookup must leave the other one empty.
    request.capitalShipType = isCapitalShip ? name : EntityDefName();
    request.frigateType = isCapitalShip ? EntityDefName() : name;
    RecalculateSlotsUsed();
}

void PlanetCapitalShipManagement::RemoveShipRequest(const EntityDefName& capitalShipType,
                                                    const EntityDefName& frigateType)
{
    auto last = shipRequests.end();
    // The loop runs to the end on purpose and keeps the latest match, so of two equal requests the
    // one bought later is cancelled. Without a match nothing happens.
    for (auto request = shipRequests.begin(); request != shipRequests.end(); ++request)
        if (request->Matches(capitalShipType, frigateType))
            last = request;
    if (last != shipRequests.end())
        CancelRequest(last, GetOwnerIndex());
}

// CancelRequest erases the entry and returns the one after it; the iterator is taken from there,
// because advancing an erased one would be invalid.
void PlanetCapitalShipManagement::CancelAllRequests(bool isCapitalShip, int refundPlayerIndex)
{
    for (auto request = shipRequests.begin(); request != shipRequests.end();)
    {
        const bool ofKind = isCapitalShip ? request->capitalShipType.IsSet() : request->frigateType.IsSet();
        request = ofKind ? CancelRequest(request, refundPlayerIndex) : std::next(request);
    }
}

// Steps depend on their order: the build effects let go while the request still exists, the price
// is computed while it still counts in the queue, and the refund reads its progress. Only then is
// it erased, and the slot sums follow. The refund goes to the given player, who need not be the
// planet's present owner.
PlanetCapitalShipManagement::ShipRequestList::Iterator
PlanetCapitalShipManagement::CancelRequest(ShipRequestList::Iterator request, int refundPlayerIndex)
{
    StopShowingRequest(*request);
    // The price is the one that was paid, for whoever paid it: a free first capital ship refunds nothing.
    const Price price = GetShipPrice(request->capitalShipType, request->frigateType, refundPlayerIndex, true, false);
    if (IPlayer* player = FindPlayer(refundPlayerIndex))
        player->GetEconomy().Refund(price, request->ConstructionPercentage, nullptr);
    auto next = shipRequests.Erase(request);
    RecalculateSlotsUsed();
    return next;
}

// Sums in double and narrows once at the end. A request whose definition is not found adds
// nothing.
PlanetCapitalShipManagement::SlotsUsed PlanetCapitalShipManagement::CountSlotsUsed() const
{
    double capitalShips = 0.0;
    double frigates = 0.0;
    for (const ShipRequest& request : shipRequests)
    {
        if (request.IsCapitalShip())
        {
            if (const ShipDefinition* ship = FindShipDefinition(request.capitalShipType, true))
                capitalShips += ship->slotCount;
        }
        else if (const ShipDefinition* ship = FindShipDefinition(request.frigateType, false))
            frigates += ship->slotCount;
    }
    return {.byCapitalShips = float(capitalShips), .byFrigates = float(frigates)};
}

// The planet's own sums are stored before the economy recounts, so that the recount does not meet
// the old values.
void PlanetCapitalShipManagement::RecalculateSlotsUsed()
{
    const SlotsUsed slots = CountSlotsUsed();
    slotsUsedByCapitalShips = slots.byCapitalShips;
    slotsUsedByFrigates = slots.byFrigates;
    if (IPlayer* owner = FindPlayer(GetOwnerIndex()))
        owner->GetEconomy().RecalculateUsedShipSlots();
}

// Once a request has any progress, it is no longer tested for research or slots: a ship at 0.01 is
// finished even if the supply limit drops meanwhile. The status is asked for at progress 0, before
// the first step.
bool PlanetCapitalShipManagement::CanContinue(const ShipRequest& request) const
{
    if (request.ConstructionPercentage > 0.0f)
        return true;
    const bool isCapitalShip = request.IsCapitalShip();
    const EntityDefName& name = isCapitalShip ? request.capitalShipType : request.frigateType;
    return GetStatus(isCapitalShip, name, {.forQueuedRequest = true, .slotsAlreadyCounted = true}) ==
           CanRequestShipStatus::CanRequest;
}

// Walks requests and working factories side by side. A request of the other kind, or one that may
// not start yet, is passed over without using up a factory, so a later request can go ahead of it.
// Progress is kept in the request and not in the factory, so a request can move to another factory
// between passes and lose nothing.
void PlanetCapitalShipManagement::UpdateConstruction(float elapsed, bool isCapitalShip,
                                                     PlanetModuleRoleType factoryModuleType,
                                                     GameEventType createdEventType, StringView createdMessageId,
                                                     PlanetNotices& notices)
{
    EntityList factories;
    CollectFactories(factories, factoryModuleType, true);
    if (factories.IsEmpty())
    {
        // No working factory has two meanings: if none is left alive, the queue of this kind is
        // cancelled and refunded to the owner; if one is merely not working, the requests keep
        // their progress and wait.
        if (!HasShipFactory(isCapitalShip, false, nullptr))
            CancelAllRequests(isCapitalShip, GetOwnerIndex());
        return;
    }

    auto factory = factories.begin();
    for (auto request = shipRequests.begin(); request != shipRequests.end() && factory != factories.end();)
    {
        if (request->IsCapitalShip() != isCapitalShip || !CanContinue(*request))
        {
            ++request;
            continue;
        }
        IBuildEffectHolder* holder = (*factory)->GetIBuildEffectHolder();
        if (holder)
            holder->ShowShipRequest(*request);
        const float buildTime = GetShipBuildTime(request->capitalShipType, request->frigateType);
        // Progress is the share of the build time that has passed: 0.5 seconds of a 40 second
        // build add 0.0125. A build time of 0 completes at once instead of dividing by zero.
        const float increment =
            DebugSwitches::Get().instantBuildTimes || !(buildTime > 0.0f) ? 1.0f : float(double(elapsed) / buildTime);
        request->ConstructionPercentage = float(double(request->ConstructionPercentage) + increment);
        if (request->ConstructionPercentage < 1.0f)
        {
            ++request;
            ++factory;
            continue;
        }
        // The effect is released before the request is erased below, so the holder is not left
        // showing a request that is gone.
        if (holder)
            holder->StopShowingShipRequest();
        // The request stays in the list until this returns, because the completion reads its names
        // and counts the queue with it included.
        CompleteRequest(*request, factoryModuleType, **factory, createdEventType, createdMessageId, notices);
        request = shipRequests.Erase(request);
        RecalculateSlotsUsed();
        // The factory is spent for this pass. Progress beyond 1 is dropped, not carried over, and
        // the next request starts there in the next pass.
        ++factory;
    }
    // Factories left over had no request to build in this pass, so whatever they still show is
    // cleared.
    for (; factory != factories.end(); ++factory)
        if (IBuildEffectHolder* holder = (*factory)->GetIBuildEffectHolder())
            holder->StopShowingShipRequest();
}

// Looks at every child with a build effect, whatever its role or state, since a factory that has
// stopped working may still be showing the request.
void PlanetCapitalShipManagement::StopShowingRequest(const ShipRequest& request) const
{
    const IParent* parent = planet.GetIParent();
    if (!parent)
        return;
    for (Entity* child : parent->GetChildren())
        if (IBuildEffectHolder* holder = child->GetIBuildEffectHolder();
            holder && holder->IsShowingShipRequest(request))
            holder->StopShowingShipRequest();
}

// Launches the ship first and deals with the message after, so the ship appears whether or not the
// viewer hears of it. A capital ship's message carries the ship type's name, a frigate's the name
// of the planet.
void PlanetCapitalShipManagement::CompleteRequest(ShipRequest& request, PlanetModuleRoleType factoryModuleType,
                                                  Entity& factory, GameEventType createdEventType,
                                                  StringView createdMessageId, PlanetNotices& notices)
{
    const bool isCapitalShip = request.IsCapitalShip();
    const EntityDefName& name = isCapitalShip ? request.capitalShipType : request.frigateType;
    const int ownerIndex = GetOwnerIndex();
    Entity* ship = SpawnShip(name, ownerIndex, planet, factoryModuleType, &factory);
    if (!GetViewerOf(planet).HearsEventsOf(ownerIndex))
        return;

    StringSystem& strings = StringSystem::Get();
    StringView shownName;
    if (isCapitalShip)
    {
        const ShipDefinition* definition = FindShipDefinition(name, true);
        shownName = definition ? strings.GetString(definition->nameStringId.View()) : StringView();
    }
    else
    {
        // Only the last frigate of the pages is told of: the completing one is still queued.
        if (CountQueuedShips(false, 0, false) + CountQueuedShips(false, 1, false) != 1)
            return;
        shownName = GetEntityName(planet);
    }
    FixedString<512> text;
    text.GetBuffer().Format(strings.GetString(createdMessageId), shownName);
    notices.RaiseShipCreatedEvent(ownerIndex, createdEventType, text.View(), ship, &planet);
}

// The planet already belongs to the new owner here, so the old index has to be passed along for
// the refunds. The final recount is needed for an empty queue too, where no cancellation has
// triggered one.
void PlanetCapitalShipManagement::OnOwnerChanged(int oldOwner)
{
    if (oldOwner == -1)
        return;
    CancelAllRequests(true, oldOwner);
    CancelAllRequests(false, oldOwner);
    RecalculateSlotsUsed();
}

void PlanetCapitalShipManagement::AddFakeRequest(const EntityDefName& shipType, bool isAdd, bool isCapitalShip)
{
    fakeRequests.PushBack({shipType, isAdd, isCapitalShip});
}

// Removes one equal entry and not all of them: when the same ship was sent twice, the list holds
// two equal entries, and each call takes away one.
void PlanetCapitalShipManagement::RemoveFakeRequest(const EntityDefName& shipType, bool isAdd, bool isCapitalShip)
{
    const FakeRequest wanted = {shipType, isAdd, isCapitalShip};
    for (int index = 0; index < fakeRequests.GetCount(); ++index)
        if (fakeRequests[index] == wanted)
        {
            fakeRequests.RemoveAt(index);
            return;
        }
}

// Ownership is handed over first, then the ship is equipped, made the planet's child, placed and
// sent to the rally point. It takes the planet as a parameter and touches no queue, so it also
// serves ships that were never bought.
Entity* PlanetCapitalShipManagement::SpawnShip(const EntityDefName& shipType, int playerIndex, Entity& planet,
                                               PlanetModuleRoleType factoryModuleType, Entity* launchingModule)
{
    Galaxy* galaxy = planet.GetGalaxy();
    if (!galaxy || (!FindShipDefinition(shipType, true) && !FindShipDefinition(shipType, false)))
    {
        ReportError("Ship not spawned: '%s' is no ship.\n", shipType.GetName());
        return nullptr;
    }
    Entity* ship = galaxy->CreateEntity(shipType);
    // A thing without a place in space is returned as created, without owner, equipment or parent.
    if (!ship || !ship->GetISpatial())
        return ship;

    Entity* playerEntity = galaxy->GetPlayerSystem().FindPlayer(playerIndex);
    IPlayer* player = playerEntity ? playerEntity->GetIPlayer() : nullptr;
    ICapitalShip* capitalShip = ship->GetICapitalShip();
    if (capitalShip)
    {
        const int nameId = player ? player->GetNextCapitalShipNameId() : -1;
        const auto names = StringSystem::Get().GetEntries();
        // The id is an index into the string table; the range test covers the -1 used when there
        // is no player and leaves the ship's name untouched.
        if (IName* name = ship->GetIName(); name && nameId >= 0 && nameId < int(names.size()))
            name->SetName(names[std::size_t(nameId)].value);
        capitalShip->OnBuilt(playerIndex);
    }
    else if (IFrigate* frigate = ship->GetIFrigate())
    {
        frigate->SetupNewFrigate(0, playerIndex);
        galaxy->GetTutorialEvents().NotifyEvent(GalaxyTutorialEventKind::FrigateCreated, shipType, playerIndex);
    }
    else if (IPlayerOwned* owned = ship->GetIPlayerOwned())
        owned->SetPlayerIndex(playerIndex);
    SetupNewShip(*ship);
    planet.GetIPlanet()->GetModules().AddModuleConstructor(*ship);
    MakeChildOf(*ship, planet);
    galaxy->GetPlanetSystem().GetNotices().PinIfAutoPinned(*ship);

    // The first capital ship becomes king and ends the free price in GetShipPrice. This depends on
    // the spawn and not on a purchase, so a capital ship spawned by other means uses up the free
    // one as well.
    if (capitalShip && player && !player->GetEconomy().HasBuiltFirstCapitalShip())
    {
        capitalShip->SetKing(true);
        player->GetEconomy().SetHasBuiltFirstCapitalShip(true);
    }

    Entity* place = launchingModule;
    if (!place)
    {
        const PlanetCapitalShipManagement& queue = planet.GetIPlanet()->GetShipManagement();
        EntityList factories;
        queue.CollectFactories(factories, factoryModuleType, true);
        const int count = factories.GetCount();
        if (count > 0)
        {
            // One number is drawn whenever a working factory exists, even for a single one, and
            // none when a launching module was given. The minimum guards the upper end: with 3
            // factories and r = 1 the product is 3, and the index is held at 2.
            const float r = RandomStreams::Get().simulation.GetFloat();
            place = *factories.GetIteratorAtIndex(std::min(count - 1, ToInt(double(r) * count)));
        }
        else if (Entity* first = queue.FindFirstModule())
            place = first;
    }
    if (place && place->GetISpatial())
        PlaceAtModule(*ship, *place);
    else
        PlaceAtPlanet(*ship, planet);

    // The ship must already stand in its final place, so that it sets out from there.
    planet.GetIPlanet()->SendShipToRallyPoint(*ship);
    // Sound depends on who is watching; it comes after the simulation steps and changes none of
    // them.
    if (IsViewersOwn(planet) && galaxy->IsRunning())
        if (IUnitSound* sound = ship->GetIUnitSound())
            sound->PlayEventSound(IUnitSoundDefinition::UnitSoundEvent::OnCreation);
    return ship;
}

// Any module of this planet will do, whatever its role or state, a dead one included; it merely
// gives the ship a place to appear.
Entity* PlanetCapitalShipManagement::FindFirstModule() const
{
    if (const IParent* parent = planet.GetIParent())
        for (Entity* child : parent->GetChildren())
            if (const IPlanetModule* module = child->GetIPlanetModule(); module && module->GetPlanet() == &planet)
                return child;
    return nullptr;
}

// The list has to be read before the sums are counted, since the count is made from it. The sums
// are then read and compared exactly: both come from the same additions in the same order. A
// difference is reported, and the value that was read stays in force until the next recount.
void PlanetCapitalShipManagement::Describe(Fields& fields)
{
    fields.List("shipRequestCount", "shipRequest", shipRequests);
    // The slots that the requests use, kept beside them: the player's supply is the sum of them.
    const SlotsUsed counted = fields.IsReading() ? CountSlotsUsed() : SlotsUsed();
    fields("slotsUsedByCapitalShips", slotsUsedByCapitalShips);
    if (fields.IsReading() && slotsUsedByCapitalShips != counted.byCapitalShips)
        ReportError("slotsUsedByCapitalShips is %g, where the requests use %g slots for capital ships.\n",
                    slotsUsedByCapitalShips, counted.byCapitalShips);
    fields("slotsUsedByFrigates", slotsUsedByFrigates);
    if (fields.IsReading() && slotsUsedByFrigates != counted.byFrigates)
        ReportError("slotsUsedByFrigates is %g, where the requests use %g slots for frigates.\n", slotsUsedByFrigates,
                    counted.byFrigates);
}

} // namespace Velk
