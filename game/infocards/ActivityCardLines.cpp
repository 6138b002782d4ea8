/*
 * Adds to an entity's info card the rows that tell what the entity is doing: how far a scuttle has
 * gone, what a hyperspace jump waits for, and the current and queued orders. Orders run through a
 * table that picks two string ids and a set of values for each order kind, and a shared routine
 * then turns these into a coloured row. The jump is handled before the orders because its line
 * replaces that of a move order at the front of the queue. Nothing is kept between calls;
 * everything is read from the entity and written to the card context.
 */
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/Entity.h"
#include "game/entity/IHUD.h"
#include "game/hud/brushes/HUDBrushes.h"
#include "game/infocards/EntityDisplayName.h"
#include "game/infocards/EntityInfoCard.h"
#include "game/infocards/EntityInfoCardSections.h"
#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/OrderLines.h"

#include <array>

namespace Velk
{
namespace
{

constexpr StringView abandonPercentageId = u"IDS_INFOCARD_STRINGINFO_ABANDONPERCENTAGE";
constexpr StringView scuttlePercentageId = u"IDS_INFOCARD_STRINGINFO_SCUTTLEPERCENTAGE";
constexpr StringView clearingOrbitId = u"IDS_INFOCARD_STRINGINFO_HYPERPSACEMOVE_CLEARINGORBIT";
constexpr StringView waitingForFormationId = u"IDS_INFOCARD_STRINGINFO_HYPERPSACEMOVE_WAITINGFORFORMATION";
constexpr StringView chargingId = u"IDS_INFOCARD_STRINGINFO_HYPERPSACEMOVE_HYPERSPACECHARGING";
constexpr StringView inTransitId = u"IDS_INFOCARD_STRINGINFO_HYPERPSACEMOVE_HYPERSPACEINTRANSIT";
constexpr StringView orderOverflowId = u"IDS_INFOCARD_STRINGINFO_ORDERITEMOVERFLOW";

/// The values that an order's line shows after its text.
enum class OrderValues
{
    None,
    Icon,        ///< The order's icon, on the current order's line only.
    IconTarget,  ///< And the target's icon and name.
    IconAbility, ///< And the name of the ability used.
};

/// The lines of an order as the current one and as one queued behind it.
struct OrderLineIds
{
    // Both ids are set together for each kind that has a line. An empty current id alone marks a
    // kind without one, so a new kind must fill it to show up at all.
    StringView current;
    StringView queued;
    OrderValues values = OrderValues::None;
};

// Maps an order kind to its texts and values. Kinds not named here fall to the default and come
// back with empty ids, which AddOrderLine takes as no row. The owner of the segment matters for
// MoveArbitraryAuto alone.
OrderLineIds GetOrderLineIds(const IOrder::OrderSegment& segment)
{
    switch (segment.order)
    {
    case OrderType::Attack:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERATTACK", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERATTACK",
                OrderValues::IconTarget};
    case OrderType::AttackAuto:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERATTACKAUTO", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERATTACKAUTO",
                OrderValues::IconTarget};
    case OrderType::Bomb:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERBOMB", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERBOMB",
                OrderValues::IconTarget};
    case OrderType::BombAuto:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERBOMBAUTO", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERBOMBAUTO",
                OrderValues::IconTarget};
    case OrderType::Explore:
        // A queued exploration reads as the current one does.
        return {u"IDS_INFOCARD_STRINGINFO_ORDEREXPLORE", u"IDS_INFOCARD_STRINGINFO_ORDEREXPLORE", OrderValues::Icon};
    case OrderType::MoveTolerance:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERMOVETOLERANCE", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERMOVETOLERANCE",
                OrderValues::IconTarget};
    case OrderType::MoveArbitrary:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERMOVEARBITRARY", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERMOVEARBITRARY",
                OrderValues::Icon};
    case OrderType::MoveArbitraryAuto:
    {
        // A fleet member that isn't the leader gets the in-fleet wording. The leader, an entity
        // outside a fleet and a segment without an owner all get the plain automatic move text.
        const IFleetMember* member = segment.owner ? segment.owner->GetIFleetMember() : nullptr;
        if (member && member->GetFleet() && !member->IsFleetLeader())
            return {u"IDS_INFOCARD_STRINGINFO_ORDERMOVEARBITRARYAUTOINFLEET",
                    u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERMOVEARBITRARYAUTOINFLEET", OrderValues::Icon};
        return {u"IDS_INFOCARD_STRINGINFO_ORDERMOVEARBITRARYAUTO",
                u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERMOVEARBITRARYAUTO", OrderValues::Icon};
    }
    case OrderType::UseTargetAbility:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERUSETARGETABILITY",
                u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERUSETARGETABILITY", OrderValues::IconAbility};
    case OrderType::UseTargetAbilityAuto:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERUSETARGETABILITYAUTO",
                u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERUSETARGETABILITYAUTO", OrderValues::IconAbility};
    // Both docking kinds share one text, so the card doesn't tell an automatic dock from an
    // ordered one.
    case OrderType::Dock:
    case OrderType::AutoDock:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERDOCK", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERDOCK", OrderValues::Icon};
    case OrderType::Launch:
        return {u"IDS_INFOCARD_STRINGINFO_ORDERLAUNCH", u"IDS_INFOCARD_STRINGINFO_QUEUEDORDERLAUNCH",
                OrderValues::Icon};
    default:
        return {};
    }
}

InfoCardStringInfo MakeIconItem(const EntityInfoCardContext& context, const Brush* brush)
{
    InfoCardStringInfo item;
    item.InitIcon(context.GetEnvironment(), brush);
    return item;
}

InfoCardStringInfo MakeOrderIconItem(const EntityInfoCardContext& context, OrderType order)
{
    return MakeIconItem(context, HUDBrushes(context.GetPlayers()).GetOrderInfoCardIconBrush(order));
}

/// The name of an order's target or a jump's destination, in its owner's colour; blank without one.
InfoCardStringInfo MakeTargetNameItem(const EntityInfoCardContext& context, Entity* target)
{
    if (!target)
        return {};
    return MakeInfoCardTextItem(GetEntityDisplayName(target),
                                HUDColor::Get().GetEntityDisplayColor(context.GetPlayers(), target, context.alpha));
}

// Gives a blank item when there is no target or the target has no HUD part, so callers can pass
// the result on unchecked.
InfoCardStringInfo MakeTargetIconItem(const EntityInfoCardContext& context, Entity* target)
{
    const IHUD* hud = target ? target->GetIHUD() : nullptr;
    return hud ? MakeIconItem(context, hud->GetInfoCardIcon()) : InfoCardStringInfo();
}

// The kinds whose own line is dropped while a jump line stands in for them. Explore isn't among
// them: AddHyperspaceLine reports no jump for it, so its order line stays.
bool IsMoveOrder(OrderType order)
{
    return order == OrderType::MoveTolerance || order == OrderType::MoveArbitrary ||
           order == OrderType::MoveArbitraryAuto;
}

// An entity without a formation has nobody to wait for and counts as ready; otherwise the
// formation decides for this entity.
bool IsFormationReadyToJump(Entity& entity)
{
    const IFormationMember* member = entity.GetIFormationMember();
    Entity* formation = member ? member->GetFormation() : nullptr;
    return !formation || formation->GetIFormation()->IsReadyToJump(entity);
}

/// The line that tells what a jump waits for; true when a jump is under way, whether or not it has a line.
bool AddHyperspaceLine(EntityInfoCardContext& context, OrderType frontOrder, OrderType currentOrder)
{
    Entity& entity = context.entity;
    const IMove* move = entity.GetIMove();
    // With an exploration at the front the jump is left unreported, so the caller shows the
    // exploration's line instead.
    if (!move || frontOrder == OrderType::Explore)
        return false;
    const IMove::MoveSegment* jump = move->GetHyperspaceSegment();
    if (!jump)
        return false;

    const InfoCardStringInfo name = MakeTargetNameItem(context, jump->target);
    const InfoCardStringInfo destinationIcon = MakeTargetIconItem(context, jump->target);
    const InfoCardStringInfo orderIcon = MakeOrderIconItem(context, currentOrder);
    const IMove::MoveSegment* front = move->GetFrontSegment();
    const IHyperspace* hyperspace = entity.GetIHyperspace();
    // An entity without a hyperspace part reads as None, which matches neither the charging nor
    // the transit line below.
    const HyperspaceState state = hyperspace ? hyperspace->GetState() : HyperspaceState::None;
    const Color normal = context.GetNormalColor();
    // The order of these tests sets which line wins, as several can hold at once. Leaving the
    // gravity well comes first, then waiting for the formation, then the state of the drive. A
    // ship still flying out therefore reads as clearing orbit whatever its drive reports.
    if (move->GetExitGravityWellSegment())
        context.AddRowInColor(clearingOrbitId, normal, {orderIcon, destinationIcon, name});
    else if (front && front->rotateToCharge && entity.GetIFormationMember() &&
             entity.GetIFormationMember()->GetFormation() && !IsFormationReadyToJump(entity))
        context.AddRowInColor(waitingForFormationId, normal, {orderIcon});
    else if (state == HyperspaceState::Charging)
        context.AddRowInColor(chargingId, normal, {orderIcon, destinationIcon, name});
    else if (state == HyperspaceState::Hyperspace)
        context.AddRowInColor(inTransitId, normal, {orderIcon, destinationIcon, name});
    // True even when no branch added a row, for instance before charging begins. The caller then
    // still leaves out a move order's line and still adds the closing gap.
    return true;
}

/// The ability of the owner's slot that a use-ability order names; null for an empty slot.
const IAbility* FindOrderAbility(const EntityInfoCardContext& context, const IOrder::OrderSegment& segment)
{
    const IAbilityContainer* container = context.entity.GetIAbilityContainer();
    // The index comes from the order and must lie from 0 to slotCount - 1 before it is used for
    // the lookup. Anything outside gives null, and so no row.
    if (!container || segment.abilityIndex < 0 || segment.abilityIndex >= IAbilityContainer::slotCount)
        return nullptr;
    return container->FindAbilityPart(segment.abilityIndex);
}

/// The rows of one order: none for the kinds that have no line, nor for an ability order whose slot is empty.
void AddOrderLine(EntityInfoCardContext& context, const IOrder::OrderSegment& segment, bool isQueued)
{
    const OrderLineIds ids = GetOrderLineIds(segment);
    if (ids.current.empty())
        return;
    // A queued exploration reads in the current order's colour, as its line does.
    const bool readsAsCurrent = !isQueued || segment.order == OrderType::Explore;
    const Color colour = readsAsCurrent ? context.GetNormalColor() : context.GetSubValueColor();
    const StringView id = isQueued ? ids.queued : ids.current;
    const InfoCardStringInfo icon = MakeOrderIconItem(context, segment.order);
    switch (ids.values)
    {
    case OrderValues::None:
        context.AddRowInColor(id, colour);
        break;
    case OrderValues::Icon:
        // Only a line that reads as current carries the icon. A queued Launch is text alone, while
        // a queued Explore keeps its icon.
        if (readsAsCurrent)
            context.AddRowInColor(id, colour, {icon});
        else
            context.AddRowInColor(id, colour);
        break;
    case OrderValues::IconTarget:
    {
        const InfoCardStringInfo targetIcon = MakeTargetIconItem(context, segment.target);
        const InfoCardStringInfo targetName = MakeTargetNameItem(context, segment.target);
        // The queued form leaves out the order icon, so its values start with the target's icon
        // where the current form has it second. The queued and current texts must match these
        // differing positions.
        if (isQueued)
            context.AddRowInColor(id, colour, {targetIcon, targetName});
        else
            context.AddRowInColor(id, colour, {icon, targetIcon, targetName});
        break;
    }
    case OrderValues::IconAbility:
    {
        // The ability is looked up on the card's entity, not on the segment's owner.
        const IAbility* ability = FindOrderAbility(context, segment);
        if (!ability)
            return;
        const InfoCardStringInfo name =
            MakeInfoCardStringIdItem(ability->GetDefinition().nameStringID, context.GetNegativeColor());
        if (isQueued)
            context.AddRowInColor(id, colour, {name});
        else
            context.AddRowInColor(id, colour, {icon, name});
        break;
    }
    }
}

} // namespace

// Adds the progress row and its gap together or not at all. It shows only for a real entity of the
// local player with a scuttle running; a planet's row speaks of abandoning instead.
void AddScuttleProgressLine(EntityInfoCardContext& context)
{
    const IScuttle* scuttle = context.entity.GetIScuttle();
    if (context.isPrototype || !context.isOwnedByLocalPlayer || !scuttle || !scuttle->IsScuttleActive())
        return;
    context.AddRow(context.entity.GetIPlanet() ? abandonPercentageId : scuttlePercentageId,
                   {MakeInfoCardPercentItem(scuttle->GetScuttleProgress(), context.GetNegativeColor())});
    context.AddCategoryGap();
}

// Adds the jump line, the front order, then the queued orders, and nothing for a prototype or
// where the local player may not see the orders.
void AddOrderLines(EntityInfoCardContext& context)
{
    Entity& entity = context.entity;
    const IOrder* orders = entity.GetIOrder();
    if (context.isPrototype || !orders || !CanLocalPlayerSeeOrders(entity))
        return;

    const IOrder::OrderSegmentList& queue = orders->GetOrderSegments();
    // None stands in for an empty queue, so Front is never called on one. The jump line is tried
    // even then, as a jump can be under way without a queued order.
    const OrderType front = queue.IsEmpty() ? OrderType::None : queue.Front().order;
    const bool isJumping = AddHyperspaceLine(context, front, orders->GetCurrentOrderType());
    // During a jump a front MoveTolerance is covered by the jump line, so only that shows. A front
    // Attack isn't, so its line follows the jump line.
    if (!queue.IsEmpty() && !(isJumping && IsMoveOrder(front)))
        AddOrderLine(context, queue.Front(), false);

    // One order more than the limit is listed before the overflow line.
    const int limit = context.GetEnvironment().def.maxIndividualOrderItems;
    // Counts the orders handed to AddOrderLine, including those that add no row. With a limit of 3
    // and 8 orders in the queue, the second to the fifth are listed, the count reaches 4 and ends
    // the loop, and the overflow line follows.
    int listed = 0;
    for (auto segment = queue.begin(); segment != queue.end() && listed <= limit; ++segment)
    {
        // The front order was dealt with above, so it is passed over without counting towards the
        // limit.
        if (segment == queue.begin())
            continue;
        AddOrderLine(context, *segment, true);
        ++listed;
    }
    if (listed > limit)
        context.AddRowInColor(orderOverflowId, context.GetSubValueColor());
    // The gap depends on there being a jump or an order, not on whether either of them produced a
    // row.
    if (isJumping || !queue.IsEmpty())
        context.AddCategoryGap();
}

} // namespace Velk
