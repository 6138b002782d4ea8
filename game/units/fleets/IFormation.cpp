/*
 * Groups ships around a leader, gives each a slot and answers when they may jump and how fast the
 * slowest goes. SetShips collects the members and calls LayoutSlots, which sorts them into rows by
 * rank, places each row as a grid, centres it and finally moves all slots so that the leader's is
 * the origin. The formation's ship list and each member's link back to it must agree, so AddShip
 * and RemoveShip change both together. They also drop the kept slowest speed, which is otherwise
 * reused while its stamp and the members' ancestry changes stay the same.
 */
#include "game/units/fleets/IFormation.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/CapitalShipDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/fleets/IFormationMemberDefinition.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace Velk
{
namespace
{

constexpr StringView formationDefinitionName = u"Formation";

/// How many members stand one behind the other in a column, for a row of `count` with the aspect given.
struct GridSize
{
    int perColumn = 1;
    int columns = 1;
};

/// A member's place while the slots are laid out: where it stands relative to the leader, in the formation's frame.
struct Imposter
{
    Entity* member = nullptr;
    Vector3 position;
};

using Imposters = PooledList<Imposter, 1500>;

/// One row: the capital ships and modules, and the frigates.
struct Row
{
    Imposters large;
    Imposters small;
};

constexpr double smallAspect = 2.0;
constexpr double largeAspect = 4.0;

// Both results are at least 1, even for a count of 0, so that the layout can divide by them. For
// 18 frigates at aspect 2, the root of 9 gives 3 to a column and 6 columns; for 2 large members at
// aspect 4 the root is below 1, which gives 1 to a column and 2 columns.
GridSize GetFormationGridSize(int count, double aspect)
{
    GridSize size;
    size.perColumn = std::max(1, int(std::floor(std::sqrt(double(count) / aspect))));
    size.columns = std::max(1, count / size.perColumn);
    return size;
}

IFormationMember& SlotOf(const Imposter& imposter)
{
    return *imposter.member->GetIFormationMember();
}

// Sorting by the present sideways place keeps members in their left to right order, so they cross
// each other less on the way to their slots. A column fills along the up axis before the next one
// starts, and the rank sets the distance back. The sorted order must stay afterwards: the later
// steps work out each member's column from its index again.
void PlaceImpostersInGrid(Imposters& imposters, const GridSize& size, float spacing, int rank)
{
    imposters.Sort([](const Imposter& a, const Imposter& b) { return a.position.x < b.position.x; });
    int index = 0;
    for (const Imposter& imposter : imposters)
    {
        const int column = index / size.perColumn;
        const int place = index % size.perColumn;
        SlotOf(imposter).SetOffset(
            Vector3(float(column) * spacing, float(place) * spacing, float(-double(rank) * IFormation::rowSpacing)));
        ++index;
    }
}

void MoveRight(IFormationMember& slot, double distance)
{
    Vector3 offset = slot.GetOffset();
    offset.x = float(double(offset.x) + distance);
    slot.SetOffset(offset);
}

/// Frigates of every k columns step aside for a column of large members.
void SpreadFrigateColumns(const Imposters& small, const GridSize& size, int k)
{
    int index = 0;
    // With k = 2, columns 0 and 1 stay, columns 2 and 3 move by 1000 and columns 4 and 5 by 2000.
    for (const Imposter& imposter : small)
        MoveRight(SlotOf(imposter), double((index++ / size.perColumn) / k) * IFormation::largeSpacing);
}

/// Large members stand in the gaps between the groups of frigate columns.
void ShiftCapitalShipColumns(const Imposters& large, const GridSize& size, int k)
{
    constexpr double margin = 500.0;
    int index = 0;
    // With k = 2, the large column at 0 moves by 500 + 500 to 1000, and the one at 1000 moves by
    // 1000 + 500 to 2500. The frigate columns then stand at 0, 250, 1500, 1750, 3000 and 3250, so
    // each large column has a gap of its own.
    for (const Imposter& imposter : large)
        MoveRight(SlotOf(imposter), double((index++ / size.perColumn) + 1) * k * IFormation::smallSpacing + margin);
}

float GetLastRight(const Imposters& imposters)
{
    // Columns fill from left to right in list order, so the last member stands in the rightmost
    // one.
    return imposters.IsEmpty() ? 0.0f : SlotOf(imposters.Back()).GetOffset().x;
}

/// The row is centred on the leader's line: moved left by half its width.
void ShiftImposters(const Row& row)
{
    // Measured once, before any member moves. Columns from 0 to 3250 end up from -1625 to 1625.
    const double halfWidth = double(std::max(GetLastRight(row.large), GetLastRight(row.small))) / 2.0;
    for (const Imposters* imposters : {&row.large, &row.small})
        for (const Imposter& imposter : *imposters)
            MoveRight(SlotOf(imposter), -halfWidth);
}

// Lays out one row in three steps whose order matters: both grids start at 0, then they make room
// for each other, and only then is the full width known for centring. A row with one sort of
// member skips the second step.
void LayoutRank(Row& row, int rank)
{
    const GridSize smallSize = GetFormationGridSize(row.small.GetCount(), smallAspect);
    const GridSize largeSize = GetFormationGridSize(row.large.GetCount(), largeAspect);
    PlaceImpostersInGrid(row.small, smallSize, IFormation::smallSpacing, rank);
    PlaceImpostersInGrid(row.large, largeSize, IFormation::largeSpacing, rank);

    if (!row.small.IsEmpty() && !row.large.IsEmpty())
    {
        // Rounds the frigate columns per group up, so that there are no more groups than large
        // columns plus one: 6 and 2 columns give 8 / 3 = 2. It is never below 1, because a grid
        // has at least one column, so SpreadFrigateColumns can divide by it.
        const int k = (smallSize.columns + largeSize.columns) / (largeSize.columns + 1);
        SpreadFrigateColumns(row.small, smallSize, k);
        ShiftCapitalShipColumns(row.large, largeSize, k);
    }

    ShiftImposters(row);
}

const GalaxyBasis& BasisOf(Entity& entity)
{
    return entity.GetISpatial()->GetBasis();
}

/// How much of its player's fleet supply the ship takes.
float GetSlotCount(Entity& ship)
{
    switch (ship.GetEntityType())
    {
    case EntityType::CapitalShip:
        return static_cast<const CapitalShipDef&>(ship.GetDefinition()).capitalShip.slotCount;
    case EntityType::Frigate:
        return static_cast<const FrigateDef&>(ship.GetDefinition()).frigate.slotCount;
    default:
        // Other members weigh nothing when IsReadyToJump adds up the shares.
        return 0.0f;
    }
}

Vector3 GetFormationDirectionOf(Entity& ship)
{
    const IOrder* order = ship.GetIOrder();
    const IOrder::OrderSegment* segment = order ? order->GetFirstTargetedOrder() : nullptr;
    return segment ? segment->formationDirection : BasisOf(ship).rotation.forward;
}

} // namespace

IFormation::IFormation(Entity& owner, const IFormationDefinition& definition) : owner(owner), definition(definition) {}

IFormation::~IFormation()
{
    // A member that already points to another formation keeps that link.
    for (Entity* ship : ships)
        if (IFormationMember* member = ship->GetIFormationMember(); member && member->formation == &owner)
            member->formation = nullptr;
}

void IFormation::SetShips(Entity* newLeader, const EntityList& newShips)
{
    if (newShips.IsEmpty())
    {
        RemoveAllShips(true);
        return;
    }

    // The entity must outlast being empty for a moment, as ships join it again right below.
    RemoveAllShips(false);
    for (Entity* ship : newShips)
    {
        IFormationMember* member = ship->GetIFormationMember();
        // A ship listed twice joins once, and an entity that cannot stand in a formation is passed
        // over.
        if (!member || Contains(*ship))
            continue;
        // The old formation must let go first, since AddShip overwrites the link without telling
        // it.
        if (member->formation)
            member->formation->GetIFormation()->RemoveShip(*ship, true);
        AddShip(*ship);
    }
    // Set only now, because emptying the formation cleared the leader, and LayoutSlots needs it
    // for the origin and the facing.
    leader = newLeader;
    LayoutSlots();
}

// Checks neither for a duplicate nor for a former formation; SetShips and
// IFormationMember::SetFormation see to both before they call it. It does not choose a leader
// either.
void IFormation::AddShip(Entity& ship)
{
    IFormationMember* member = ship.GetIFormationMember();
    if (!member)
        return;
    ships.PushBack(&ship);
    member->offset = Vector3();
    member->formation = &owner;
    ForgetSlowestMaxSpeed();
}

void IFormation::RemoveShip(Entity& ship, bool removeEmptyFormation)
{
    if (!ships.Remove(&ship))
        return;
    ForgetSlowestMaxSpeed();
    if (IFormationMember* member = ship.GetIFormationMember())
    {
        member->formation = nullptr;
        member->offset = Vector3();
    }

    if (ships.IsEmpty())
    {
        leader = nullptr;
        Galaxy* galaxy = owner.GetGalaxy();
        // An entity already waiting for its removal is not handed to the galaxy again.
        if (removeEmptyFormation && galaxy && !galaxy->IsEntityPendingRemoval(owner))
            galaxy->RemoveEntity(owner);
        return;
    }
    if (&ship != leader)
        return;
    // A formation of a galaxy that ends loses all its ships in turn: none of them needs to lead.
    const Galaxy* galaxy = owner.GetGalaxy();
    leader = galaxy && galaxy->IsEnding() ? nullptr : ChooseFormationLeader(ships);
}

void IFormation::RemoveAllShips(bool removeEmptyFormation)
{
    // RemoveShip shortens the list, so the loop takes the front one each time instead of
    // iterating.
    while (!ships.IsEmpty())
        RemoveShip(*ships.Front(), removeEmptyFormation);
}

Matrix33 IFormation::GetFormationBasis(const Vector3& direction) const
{
    Vector3 up = Vector3::UnitY();
    // Without a leader the Y axis serves as up; a leader at no orbit body lends its own up axis.
    if (leader)
    {
        const IChild* child = leader->GetIChild();
        Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
        up = BasisOf(orbitBody ? *orbitBody : *leader).rotation.up;
    }
    return Matrix33::FromForwardAndUp(direction, up);
}

void IFormation::LayoutSlots()
{
    if (ships.IsEmpty() || !leader)
        return;

    // The inverse turns a vector along the galaxy's axes into right, up and forward parts;
    // GetSlotOffsetForOrder uses the basis itself for the way back.
    const Matrix33 inverse = GetFormationBasis(GetFormationDirectionOf(*leader)).GetInverse();
    const GalaxyPosition& origin = BasisOf(*leader).position;
    std::array<Row, IFormationMemberDefinition::rowCount> rows;
    for (Entity* ship : ships)
    {
        const IFormationMember& member = *ship->GetIFormationMember();
        const bool large = ship->GetEntityType() != EntityType::Frigate;
        // GetRow keeps the rank within the array.
        Row& row = rows[std::size_t(member.GetFormationMemberDefinition().GetRow())];
        Imposters& imposters = large ? row.large : row.small;
        const Imposter imposter{ship, GalaxyPosition::GetVectorTo(origin, BasisOf(*ship).position) * inverse};
        if (ship == leader)
            imposters.PushFront(imposter);
        else
            imposters.PushBack(imposter);
    }

    // An empty row still keeps its depth: rank 2 stands 3000 behind rank 0 whether or not rank 1
    // has members.
    for (std::size_t rank = 0; rank < rows.size(); ++rank)
        LayoutRank(rows[rank], int(rank));

    // This must be a copy: the loop also sets the leader's own offset to zero, and a reference
    // would leave the members after it unshifted.
    const Vector3 leaderOffset = leader->GetIFormationMember()->offset;
    for (Entity* ship : ships)
    {
        IFormationMember& member = *ship->GetIFormationMember();
        member.offset = member.offset - leaderOffset;
    }
}

// Members elsewhere, without hyperspace, or following a target do not count, though a following
// leader does. With 20 slots counted, 18 ready ones suffice and 17 do not.
bool IFormation::IsReadyToJump(Entity& ship) const
{
    const IFormationMember* member = ship.GetIFormationMember();
    if (!member || !member->GetMoveWithFormation())
        return true;
    const IChild* child = ship.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    if (!orbitBody)
        return false;

    double total = 0.0;
    double ready = 0.0;
    for (Entity* other : ships)
    {
        const IChild* otherChild = other->GetIChild();
        const IMove* move = other->GetIMove();
        if (!other->GetIHyperspace() || !otherChild || otherChild->GetOrbitBody() != orbitBody)
            continue;
        if (move && move->IsFollowing() && other != leader)
            continue;
        const float slots = GetSlotCount(*other);
        total += slots;
        // A member already in hyperspace counts as ready, so those that go first do not hold back
        // the rest.
        if ((move && move->IsFacingChargeDirection()) || IsEntityInHyperspace(other))
            ready += slots;
    }
    // When nothing counts, the answer is false and the division is not reached.
    return total > 0.0 && float(ready / total) >= readyToJumpShare;
}

float IFormation::GetSlowestMaxSpeed() const
{
    // Without a stamp there is nothing to check a kept speed against, so it is found afresh on
    // each call and not kept.
    const std::optional<ShipLimitsStamp> stamp = IShipPhysics::GetLimitsStamp(owner);
    const std::uint64_t ancestryChanges = SumAncestryChanges();
    if (stamp && slowest.isKept && slowest.stamp == *stamp && slowest.ancestryChanges == ancestryChanges)
        return slowest.speed;
    const float speed = FindSlowestMaxSpeed();
    if (stamp)
        slowest = {*stamp, ancestryChanges, speed, true};
    return speed;
}

std::uint64_t IFormation::SumAncestryChanges() const
{
    // As each member's count only grows, two changes cannot cancel out in the sum. A change of
    // members could, which is why AddShip and RemoveShip forget the speed themselves.
    std::uint64_t sum = 0;
    for (Entity* ship : ships)
        if (const IChild* child = ship->GetIChild())
            sum += child->GetAncestryChanges();
    return sum;
}

float IFormation::FindSlowestMaxSpeed() const
{
    // This local hides the kept field of the same name.
    float slowest = std::numeric_limits<float>::max();
    IShipPhysics::SafeAreas safeAreas;
    for (Entity* ship : ships)
        if (const IShipPhysics* physics = ship->GetIShipPhysics())
            slowest = std::min(slowest, physics->GetMaxSpeedLinear(safeAreas.IsWithinSafeArea(*physics)));
    return slowest;
}

void IFormation::DescribeState(Fields& fields)
{
    // Reading replaces the members without AddShip or RemoveShip, so the kept speed must go here.
    if (fields.IsReading())
        ForgetSlowestMaxSpeed();
    fields("ships", ArchivableEntityPtrList(ships, EntityKinds::formationMember));
    fields("leader", ArchivableEntityPtr(leader, EntityKinds::formationMember));
}

// Making formations.

Entity* CreateFormation(const EntityList& ships, Entity* leader)
{
    if (ships.IsEmpty())
        return nullptr;
    // One ship makes no formation; it only leaves its old one, which goes too if that empties it.
    if (ships.GetCount() == 1)
    {
        IFormationMember* member = ships.Front()->GetIFormationMember();
        if (Entity* formation = member ? member->GetFormation() : nullptr)
            formation->GetIFormation()->RemoveShip(*ships.Front(), true);
        return nullptr;
    }

    Galaxy* galaxy = leader ? leader->GetGalaxy() : nullptr;
    Entity* formation = galaxy ? galaxy->CreateEntity(EntityDefName(formationDefinitionName)) : nullptr;
    // Nothing has changed up to here, so on failure the ships keep their former formations.
    if (!formation)
        return nullptr;
    formation->GetIFormation()->SetShips(leader, ships);
    return formation;
}

void CreateFormationsAtOrbitBodies(EntityList& out, const EntityList& orbitBodies, const EntityList& ships)
{
    for (Entity* orbitBody : orbitBodies)
    {
        EntityList present;
        CollectEntitiesAtOrbitBody(ships, present, *orbitBody);
        // An orbit body with fewer than two of the ships adds nothing to the list.
        if (Entity* formation = CreateFormation(present, ChooseFormationLeader(present)))
            out.PushBack(formation);
    }
}

Entity* ChooseFormationLeader(const EntityList& ships)
{
    if (ships.IsEmpty())
        return nullptr;
    // Sorts a copy, because RemoveShip passes the formation's own list, whose order must stay.
    EntityList sorted;
    sorted.Append(ships);
    sorted.Sort([](Entity* a, Entity* b) { return IsBetterFleetLeader(*a, *b); });
    return sorted.Front();
}

void ForgetFormationSpeedOf(Entity& member)
{
    const IFormationMember* part = member.GetIFormationMember();
    if (Entity* formation = part ? part->GetFormation() : nullptr)
        formation->GetIFormation()->ForgetSlowestMaxSpeed();
}

} // namespace Velk
