/*
 * Groups ships into fleets and keeps three records of membership in step: the fleet's ship list,
 * the fleet link in each IFleetMember and the pip clouds. Ships join through AddShipWithoutRefresh
 * and leave through RemoveShip; UpdateMembers then passes the list to the leader's formation and
 * ties the other ships to their slots. The free functions build fleets from loose ships, rank
 * possible leaders and split off ships that are ordered away from theirs.
 */
#include "game/units/fleets/IFleet.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/fleets/IFleetDefinition.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{
namespace
{

constexpr StringView fleetDefinitionName = u"Fleet";

bool HasPipClouds(const PipCloudContainer& clouds)
{
    for (PipCloudType type : EnumValues<PipCloudType>())
        if (clouds.GetPipCloud(type))
            return true;
    return false;
}

// Returns a reference into the window's record, so SetShips can assign through it as well as read
// it.
bool& AreChildrenVisible(Entity& fleet)
{
    return fleet.GetIEmpireWindow()->GetRecord(0).areChildrenVisible;
}

/// What the frigate's weapons deal together, with its player's research and its buffs.
float GetDamagePerSecond(Entity& frigate)
{
    const IWeaponOwner* weapons = frigate.GetIWeaponOwner();
    return weapons ? weapons->GetTotalDamagePerSecond() : 0.0f;
}

void SetOwnerIndex(Entity& fleet, int index)
{
    IPlayerOwned* owned = fleet.GetIPlayerOwned();
    if (owned && owned->GetPlayerIndex() != index)
        owned->SetPlayerIndex(index);
}

} // namespace

IFleet::IFleet(Entity& owner, const IFleetDefinition& definition)
    : owner(owner), definition(definition), cohesionRange(definition.defaultCohesionRange)
{}

IFleet::~IFleet()
{
    // A link is cleared only if it still points at this fleet, so a ship linked to another fleet
    // keeps that link.
    for (Entity* ship : ships)
        if (IFleetMember* member = ship->GetIFleetMember(); member && member->fleet == &owner)
            member->fleet = nullptr;
}

void IFleet::SetShips(Entity* newLeader, const EntityList& newShips)
{
    // The clouds are created once and must exist before ships are filed in them below.
    Galaxy* galaxy = owner.GetGalaxy();
    if (galaxy && !HasPipClouds(pipClouds))
        pipClouds.CreatePipClouds(*galaxy, &owner);
    if (newShips.IsEmpty())
    {
        RemoveAllShips(true);
        return;
    }

    // Read before any ship moves, because RemoveShip clears the link through which the new
    // leader's old fleet is found. A leader of another fleet brings its icon and visibility along;
    // one that already leads this fleet changes neither.
    Entity* previousFleet = nullptr;
    if (IFleetMember* member = newLeader ? newLeader->GetIFleetMember() : nullptr; member && member->IsFleetLeader())
        previousFleet = member->GetFleet();
    if (previousFleet && previousFleet != &owner)
    {
        iconIndex = previousFleet->GetIFleet()->iconIndex;
        AreChildrenVisible(owner) = AreChildrenVisible(*previousFleet);
    }
    else if (previousFleet != &owner)
    {
        AreChildrenVisible(owner) = false;
        Entity* player = GetOwnerPlayer(newLeader);
        if (IPlayer* identity = player ? player->GetIPlayer() : nullptr)
        {
            // The player's counter advances first and is then read back: from 4 it is set to 5,
            // and the fleet takes the new reading.
            identity->SetNextFleetIconIndex(identity->GetNextFleetIconIndex() + 1);
            iconIndex = identity->GetNextFleetIconIndex();
        }
    }

    // False keeps the fleet's own entity in the galaxy while it is briefly empty; it is filled
    // again just below.
    RemoveAllShips(false);
    for (Entity* ship : newShips)
    {
        IFleetMember* member = ship->GetIFleetMember();
        // The fleet was just emptied, so Contains finds only ships added by this loop: a list of
        // A, B, A yields A, B.
        if (!member || Contains(*ship))
            continue;
        // The ship leaves its former fleet before it joins, since RemoveShip would otherwise clear
        // the new link. A fleet emptied this way goes out of the galaxy.
        if (member->fleet)
            member->fleet->GetIFleet()->RemoveShip(*ship, true);
        AddShipWithoutRefresh(*ship);
    }

    leader = newLeader;
    SetOwnerIndex(owner, GetOwnerPlayerIndex(leader));
    UpdateMembers();
}

void IFleet::AddShip(Entity& ship)
{
    AddShipWithoutRefresh(ship);
    UpdateMembers();
}

// The ship must have left its former fleet and must not be listed here yet; SetShips sees to both.
// After adding several ships, call UpdateMembers once.
void IFleet::AddShipWithoutRefresh(Entity& ship)
{
    IFleetMember* member = ship.GetIFleetMember();
    if (!member)
        return;
    ships.PushBack(&ship);
    member->fleet = &owner;
    AddToPipCloud(ship);
}

void IFleet::AddToPipCloud(Entity& ship)
{
    if (Galaxy* galaxy = owner.GetGalaxy())
        pipClouds.AddEntity(ship, false, galaxy->GetPlayerSystem());
}

void IFleet::RebuildPipCloudMembers()
{
    for (Entity* ship : ships)
        AddToPipCloud(*ship);
}

void IFleet::RemoveShip(Entity& ship, bool removeEmptyFleet)
{
    // A ship that is not in the list changes nothing, so a second removal has no effect.
    if (!ships.Remove(&ship))
        return;
    if (IFleetMember* member = ship.GetIFleetMember())
        member->fleet = nullptr;
    pipClouds.RemoveEntity(ship);
    // UpdateMembers tied the ship's return after automatic actions to the leader and a slot.
    // Outside the fleet that no longer applies, so the order is told to remember a position
    // instead.
    if (IOrder* order = ship.GetIOrder())
        order->RememberPreAutoActionPosition();

    if (ships.IsEmpty())
    {
        leader = nullptr;
        Galaxy* galaxy = owner.GetGalaxy();
        // The pending check keeps a fleet that is already on its way out from being removed a
        // second time.
        if (removeEmptyFleet && galaxy && !galaxy->IsEntityPendingRemoval(owner))
            galaxy->RemoveEntity(owner);
        return;
    }
    if (&ship != leader)
        return;

    // A fleet of a galaxy that ends loses all its ships in turn: it lays out no formation for those that are left.
    if (const Galaxy* galaxy = owner.GetGalaxy(); galaxy && galaxy->IsEnding())
    {
        leader = nullptr;
        return;
    }
    // The departing ship is already off the list, so it cannot be chosen again.
    SetLeader(ChooseFleetLeader(ships));
    // The successor takes over the old leader's attack range, so the handover does not change how
    // far the leading ship goes to attack.
    IAttacker* oldAttacker = ship.GetIAttacker();
    IAttacker* newAttacker = leader ? leader->GetIAttacker() : nullptr;
    if (oldAttacker && newAttacker)
        newAttacker->SetAutoAttackRange(oldAttacker->GetAutoAttackRange());
}

void IFleet::RemoveAllShips(bool removeEmptyFleet)
{
    // Each removal shortens the list and may replace the leader, so the loop takes the front ship
    // anew instead of iterating.
    while (!ships.IsEmpty())
        RemoveShip(*ships.Front(), removeEmptyFleet);
}

void IFleet::SetLeader(Entity* ship)
{
    leader = ship;
    SetOwnerIndex(owner, GetOwnerPlayerIndex(leader));
    UpdateMembers();
}

void IFleet::UpdateMembers()
{
    if (!leader)
        return;
    // An existing formation of the leader is reused with the current ships; a new one is made only
    // while the galaxy runs. This comes before the loop below, which reads the slot offsets.
    IFormationMember* leaderSlot = leader->GetIFormationMember();
    if (Entity* formation = leaderSlot ? leaderSlot->GetFormation() : nullptr)
        formation->GetIFormation()->SetShips(leader, ships);
    else if (Galaxy* galaxy = owner.GetGalaxy(); galaxy && galaxy->IsRunning())
        CreateFormation(ships, leader);

    for (Entity* ship : ships)
    {
        if (ship == leader)
            continue;
        IOrder* order = ship->GetIOrder();
        IFormationMember* slot = ship->GetIFormationMember();
        // The return point is relative to the leader, so it moves along with it instead of being a
        // fixed place.
        if (order && slot)
            order->SetPreAutoAction(leader, GalaxyPositionOffset(CoordinateSpace::Galaxy, slot->GetFormationOffset()));
        if (IMove* move = ship->GetIMove())
            move->StopFollowing();
    }
}

// The members' links back to the fleet are not described here. RebuildPipCloudMembers works from
// the ship list, so it has to run after that list is read.
void IFleet::DescribeState(Fields& fields)
{
    fields("ships", ArchivableEntityPtrList(ships, EntityKinds::fleetMember));
    fields("leader", ArchivableEntityPtr(leader, EntityKinds::fleetMember));
    fields.Nested("pipCloudContainer", [&] { pipClouds.Describe(fields); });
    fields("iconIndex", iconIndex);
}

// Making fleets.

Entity* CreateFleet(const EntityList& ships, Entity* leader)
{
    // With no leader given and no ships, the choice is null, which leaves both galaxy and fleet
    // null and ends in a null result.
    if (!leader)
        leader = ChooseFleetLeader(ships);
    Galaxy* galaxy = leader ? leader->GetGalaxy() : nullptr;
    Entity* fleet = galaxy ? galaxy->CreateEntity(EntityDefName(fleetDefinitionName)) : nullptr;
    if (!fleet)
        return nullptr;
    fleet->GetIFleet()->SetShips(leader, ships);
    return fleet;
}

Entity* CreateFleetAtOrbitBody(Entity& orbitBody, const EntityList& candidates)
{
    EntityList ships;
    CollectEntitiesAtOrbitBody(candidates, ships, orbitBody);
    return ships.IsEmpty() ? nullptr : CreateFleet(ships);
}

void CreateFleetsAtOrbitBodies(EntityList& out, const EntityList& orbitBodies, const EntityList& candidates)
{
    for (Entity* orbitBody : orbitBodies)
        if (Entity* fleet = CreateFleetAtOrbitBody(*orbitBody, candidates))
            out.PushBack(fleet);
}

// The leader.

Entity* GetFleetOrbitBody(Entity& ship)
{
    // An orbit body counts as being at itself.
    if (ship.GetIOrbitBody())
        return &ship;
    // A ship outside normal space but without a hyperspace segment falls through to its parent's
    // orbit body.
    if (!IsEntityInNormalSpace(&ship))
        if (const IMove::MoveSegment* jump = GetEntityHyperspaceSegment(ship))
            return jump->hyperspaceTarget;
    const IChild* child = ship.GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

Entity* ChooseFleetLeader(const EntityList& ships)
{
    if (ships.IsEmpty())
        return nullptr;

    Entity* majority = nullptr;
    int majorityCount = 0;
    // Counts, for each ship, how many share its orbit body. Only a strictly larger count wins, so
    // ties go to the place met first: ships at A, B, B, A choose A. Ships at no orbit body form a
    // group of their own under null.
    for (Entity* ship : ships)
    {
        Entity* orbitBody = GetFleetOrbitBody(*ship);
        int count = 0;
        for (Entity* other : ships)
            count += GetFleetOrbitBody(*other) == orbitBody ? 1 : 0;
        if (count > majorityCount)
        {
            majority = orbitBody;
            majorityCount = count;
        }
    }

    // The majority place came from one of the ships, so there is at least one candidate.
    EntityList candidates;
    for (Entity* ship : ships)
        if (GetFleetOrbitBody(*ship) == majority)
            candidates.PushBack(ship);
    candidates.Sort([](Entity* a, Entity* b) { return IsBetterFleetLeader(*a, *b); });
    return candidates.Front();
}

bool IsBetterFleetLeader(Entity& a, Entity& b)
{
    const bool aCapital = a.GetEntityType() == EntityType::CapitalShip;
    const bool bCapital = b.GetEntityType() == EntityType::CapitalShip;
    const bool aFrigate = a.GetEntityType() == EntityType::Frigate;
    const bool bFrigate = b.GetEntityType() == EntityType::Frigate;
    // Two capital ships of levels 5 and 3 rank the 5 first; equal levels give false both ways.
    if (aCapital && bCapital)
        return a.GetICapitalShip()->GetExperienceLevel() > b.GetICapitalShip()->GetExperienceLevel();
    if (aFrigate && bFrigate)
        return GetDamagePerSecond(a) > GetDamagePerSecond(b);
    if (aFrigate && bCapital)
        return false;
    // Reached by a capital ship against a frigate, and by any pair with another entity type, which
    // gets true in either order.
    return true;
}

bool AreShipsOfOneFleet(const EntityList& ships)
{
    // Fewer than two ships pass without a look at their fleets, so a lone ship with no fleet gives
    // true.
    if (ships.GetCount() < 2)
        return true;
    const IFleetMember* first = ships.Front()->GetIFleetMember();
    Entity* firstLeader = first ? first->GetFleetLeader() : nullptr;
    for (Entity* ship : ships)
    {
        const IFleetMember* member = ship->GetIFleetMember();
        Entity* shipLeader = member ? member->GetFleetLeader() : nullptr;
        if (!shipLeader || shipLeader != firstLeader)
            return false;
    }
    return true;
}

bool AreAllFleetLeadersInList(const EntityList& ships)
{
    if (ships.GetCount() < 2)
        return true;
    // The ships may come from several fleets as long as each leader is listed too. One ship
    // without a fleet leader makes the answer false.
    for (Entity* ship : ships)
    {
        const IFleetMember* member = ship->GetIFleetMember();
        Entity* shipLeader = member ? member->GetFleetLeader() : nullptr;
        if (!shipLeader || !ships.Contains(shipLeader))
            return false;
    }
    return true;
}

void DetachShipsFromFleetsForOrder(const EntityList& ships, Entity* target)
{
    EntityList leaders;
    for (Entity* ship : ships)
        if (IsEntityFleetLeader(ship))
            leaders.PushBack(ship);

    Entity* targetOrbitBody = nullptr;
    if (const IChild* child = target ? target->GetIChild() : nullptr)
        targetOrbitBody = child->GetOrbitBody();
    for (Entity* ship : ships)
    {
        IFleetMember* member = ship->GetIFleetMember();
        Entity* shipLeader = member ? member->GetFleetLeader() : nullptr;
        // Skips ships without a fleet and those whose leader goes along, leaders themselves
        // included, so the removals below do not change who leads a fleet.
        if (!shipLeader || leaders.Contains(shipLeader))
            continue;
        const IChild* leaderChild = shipLeader->GetIChild();
        // Without a target this test never holds, and each ship that gets here leaves its fleet.
        if (target && (leaderChild ? leaderChild->GetOrbitBody() : nullptr) == targetOrbitBody)
            continue;
        member->GetFleet()->GetIFleet()->RemoveShip(*ship, true);
    }
}

} // namespace Velk
