#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/containers/List.h"
#include "engine/foundation/coordinates/GalaxyPosition.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Record.h"
#include "game/ai/units/OrderAI.h"
#include "game/entity/EntityDefName.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityList.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/OrderLineKind.h"
#include "game/units/orders/OrderType.h"

#include <cstdint>

namespace Velk
{

class DebugTextRender;
class Entity;
class Fields;
class GalaxyViewCamera;
enum class GalaxyTutorialEventKind;

/// The order queue of everything that takes orders: the front order is being carried out, those behind it wait their
/// turn. Players' commands, the computer players and the unit's own order AI push orders through the builders; when
/// an order comes to the front it is handed to the feature that does the work (movement, attack, bombing, abilities,
/// jumps) and the order AI runs the routine that watches it until it is done.
class IOrder
{
public:
    /// How a new order treats the queue: the `mode` of the builders and of PushNewOrder. Any other value keeps the
    /// queue as `keepQueue` does.
    static constexpr int replaceAndLeaveFormation = 0;
    static constexpr int replace = 1; ///< The owner stays in its formation.
    static constexpr int keepQueue = 2;

    /// One queued order, copied by value into the queue.
    struct OrderSegment : Record
    {
        void Describe(Fields& fields) override;

        /// The movement leg that the order leads to, toward the given target.
        IMove::MoveSegment MakeMoveSegment(Entity* segmentTarget) const;

        /// How the galaxy view draws the order toward `target`, coming from `from`.
        OrderLineKind GetLineKind(Entity* target, Entity* from) const;

        Entity* owner = nullptr;
        OrderType order = OrderType::None; ///< Saved as its number.
        float reachTolerance = 0.0f;       ///< Galaxy units.
        bool willAcceptCloser = true;
        Vector3 offset; ///< From the target, for the arbitrary moves.
        int abilityIndex = -1;
        GalaxyPosition destinationPos;
        Entity* exitGravityWellTarget = nullptr; ///< Where the jump heads once the gravity well is left.
        Vector3 formationDirection;
        Entity* target = nullptr;
    };

    using OrderSegmentList = PooledList<OrderSegment, 10000>;

    /// What StopCurrentOrder keeps of an order cut off during a jump.
    struct KeptOrder
    {
        bool has = false;
        OrderSegment segment;
    };

    explicit IOrder(Entity& owner);
    virtual ~IOrder();

    IOrder(const IOrder&) = delete;
    IOrder& operator=(const IOrder&) = delete;

    Entity& GetEntity() const { return owner; }
    OrderAI& GetOrderAI() { return orderAI; }
    const OrderSegmentList& GetOrderSegments() const { return orderSegments; }

    // Builders.

    void PushAttackOrder(Entity* target, int mode);
    void PushAutoAttackOrder(Entity* target, int mode, bool append);
    void TryPushAutoAttackOrder(Entity* target);
    void TryPushAutoAttackOrder(Entity* target, int mode, bool append);
    void PushBombOrder(Entity* planet, int mode);
    void PushAutoBombOrder(Entity* planet, int mode, bool append);
    void TryPushAutoBombOrder(Entity* planet, int mode, bool append);
    void PushExploreOrder();
    void PushRetreatOrder(Entity* planet);

    /// Toward the retreat target, unless the unit is already retreating or has nowhere to go.
    void Retreat();
    void PushMoveToleranceOrder(Entity* target, float tolerance, int mode);
    void PushMoveArbitraryOrder(Entity* target, const Vector3& offset, int mode);
    void PushAutoMoveArbitraryOrder(Entity* target, const Vector3& offset, int mode);
    void PushUseTargetAbilityOrder(const EntityDefName& abilityName, Entity* target, bool append, int mode);
    void PushAutoUseTargetAbilityOrder(const EntityDefName& abilityName, Entity* target, int mode);
    void PushDockOrder(int mode);
    void PushAutoDockOrder();
    void PushLaunchOrder(int mode);
    void PushForceHyperspaceOrder(Entity* orbitBody);
    void PushExitGravityWellOrder(Entity* orbitBody, Entity* jumpTarget);

    // The queue.

    /// Appends the order, or puts it in front and starts it at once.
    void PushNewOrder(const OrderSegment& segment, bool append, int mode);

    /// An order cut off during a jump stays, aimed at the jump's destination, and is not started.
    void ClearOrders(bool replacingWithUserOrder);
    void ClearOrdersAndLeaveFormation();

    /// Drops every order aimed at the entity, which is leaving the galaxy.
    void RemoveOrdersTargeting(Entity& entity);

    /// For the galaxy, when the owner itself leaves: the queue is emptied and nothing is stopped or started.
    void EmptyQueue() { orderSegments.Clear(); }
    /// When the galaxy ends: no order, and no place to return to after an automatic action.
    void DropAllOrders()
    {
        EmptyQueue();
        preAutoActionTarget = nullptr;
    }

    /// Removes the front order; returns the new front position.
    OrderSegmentList::Iterator PopFrontOrder();

    bool CanAcceptOrders() const;

    // Carrying out the front order.

    void StartFrontOrder();

    /// The order AI calls it when the front order's routine is done.
    void CompleteFrontOrder();

    /// The fast order pass: chains arbitrary moves and runs the order AI.
    void UpdateFast(float dt);

    /// Two arbitrary moves in a row whose second leg lies ahead, far enough for the mover to turn and stop: the ship
    /// passes through the first waypoint instead of stopping there.
    bool CanChainMoveOrders(const OrderSegment* front) const;

    void ExecuteFrontOrder(const OrderSegment& segment);
    void ResetCurrentActions();

    // Queries.

    OrderType GetCurrentOrderType() const;

    /// The ability that the front order uses; the empty name for none.
    EntityDefName GetCurrentAbilityDefName() const;

    /// False only while the front order uses an ability that may not touch its target, and has one.
    bool CanCollideWithCurrentTarget() const;
    const OrderSegment* GetFrontOrder() const;
    bool IsFrontOrderAutomatic() const;
    const OrderSegment* GetFirstTargetedOrder() const;
    const OrderSegment* GetLastTargetedOrder() const;
    Entity* GetLastOrderTarget() const;

    /// `lastKnownFormationDirection` when it is long enough to be a direction, else the owner's facing.
    Vector3 GetFormationDirection() const;
    Vector3 GetIdleFacingDirection() const { return GetFormationDirection(); }

    // The place an automatic action began, to which the unit returns.

    void RememberPreAutoActionPosition();
    void SetPreAutoAction(Entity* target, const GalaxyPositionOffset& offset);
    Entity* GetPreAutoActionTarget() const { return preAutoActionTarget; }

    /// The stored offset along the galaxy's axes, for a move order back there.
    Vector3 GetPreAutoActionOffset() const;
    GalaxyPosition GetPreAutoActionPosition() const;

    /// Where the owner goes back to: the anchor's place, or, while the anchor heads for the owner's gravity well from
    /// another, where the owner would leave its own toward the anchor's.
    GalaxyPosition GetPreAutoActionReturnPosition() const;

    /// Of the planets next to the owner's orbit body, the one whose departure point is nearest: a friendly one, else
    /// a neutral one, else any. Null without an orbit body or an owner player.
    Entity* FindRetreatTarget() const;

    /// The movement legs that the galaxy view draws for an order, as its owner would take them from `from` standing
    /// at `position`: a jump for each hop of its route up to the first orbit body that the local player has not
    /// explored, else one leg to the target. Changes nothing. With a camera the legs join where they are drawn.
    static void PredictOrderMoveSegments(Entity* target, const OrderSegment& segment,
                                         DynamicVector<IMove::MoveSegment>& legs, Entity* from, GalaxyPosition position,
                                         const GalaxyViewCamera* camera = nullptr);

    /// The developer's lines above the unit: one for each queued order, front first.
    void GetDebugText(DebugTextRender& text) const;

    // Saved state: the order AI's routines, the queue, and the pre-auto-action place.

    void DescribeState(Fields& fields);
    std::uint32_t GetCheckSum();

private:
    void PrepareQueueForNewOrder(int mode, bool replacingWithUserOrder);

    /// A copy of the order facing the way that its formation will face: the leader's way for a member, else from
    /// where the previous targeted order leads to where this one does.
    OrderSegment PrepareOrderSegment(const OrderSegment& segment, const OrderSegment* previousTargeted) const;
    void LeaveFormation();

    /// Tells the galaxy's tutorial that the owner's player ordered a move, naming the definition of `named`; nothing
    /// for a move to no target.
    void NoteMoveForTutorial(GalaxyTutorialEventKind kind, Entity* named) const;
    OrderSegment MakeSegment(OrderType order, Entity* target = nullptr) const;
    bool ShouldRememberPreAutoActionPosition(bool replacingWithUserOrder) const;
    Entity* FindNearestRetreatPlanet(const EntityList& planets) const;
    KeptOrder StopCurrentOrder(bool remember);

    /// PopFrontOrder, but a kept copy aimed at `dropped` is not put back.
    void PopFrontOrderDropping(const Entity* dropped);

    void ExecuteAttackOrder(const OrderSegment& segment);
    void ExecuteBombOrder(const OrderSegment& segment);
    void ExecuteMoveToleranceOrder(const OrderSegment& segment);
    void ExecuteMoveArbitraryOrder(const OrderSegment& segment);
    void ExecuteForceHyperspaceOrder(const OrderSegment& segment);
    void ExecuteExitGravityWellOrder(const OrderSegment& segment);
    void ExecuteRetreatOrder(const OrderSegment& segment);
    void ExecuteUseTargetAbilityOrder(const OrderSegment& segment);
    OrderSegment MakeAbilitySegment(OrderType order, const EntityDefName& abilityName, Entity* target) const;

    Entity& owner;
    OrderAI orderAI;
    OrderSegmentList orderSegments;
    Entity* preAutoActionTarget = nullptr;
    GalaxyPositionOffset preAutoActionOffset;
    Vector3 lastKnownFormationDirection;
};

/// -1 for an entity without an order queue.
int GetEntityCurrentOrderType(Entity* entity);

bool IsEntityExploring(Entity* entity);

/// Drops the entity's targets and stops its movement: before an order starts, and whenever one stops.
void ResetEntityCurrentActions(Entity& entity);

/// Whether the entity may attack and bomb on its own: the game allows it, and so does the entity's own switch.
bool IsAutoAttackAllowed(Entity& entity);

} // namespace Velk
