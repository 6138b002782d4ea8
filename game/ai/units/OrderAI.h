#pragma once

#include "game/ai/routines/Routine_CapitalShip_AttackTarget.h"
#include "game/ai/routines/Routine_CapitalShip_BombPlanet.h"
#include "game/ai/routines/Routine_CapitalShip_Explore.h"
#include "game/ai/routines/Routine_CapitalShip_UseTargetAbility.h"
#include "game/ai/routines/Routine_MoveToTarget.h"
#include "game/units/orders/OrderType.h"

namespace Velk
{

class Entity;
class Fields;
class IOrder;

/// The brain of every unit that takes orders, part of its order queue. On its fast step it runs the routine that
/// serves the front order and keeps the unit's movement going; on its slow step it takes the unit's own decisions.
/// Its only state is that of its five routines, of which at most one runs.
class OrderAI
{
public:
    explicit OrderAI(Entity& owner);
    virtual ~OrderAI() = default;

    OrderAI(const OrderAI&) = delete;
    OrderAI& operator=(const OrderAI&) = delete;

    /// Whether the unit may act on its own now.
    bool CanAct(bool strict) const;

    void UpdateFast(float dt);
    void UpdateSlow();

    /// A new order has come to the front of the queue and has started.
    void BeginFrontOrderRoutine();

    /// Orders are being removed from the queue.
    void EndAllRoutines();

    // Abilities without a player's orders.

    /// Spends at most one of a capital ship's ability points, when its player's computer commands it or its own
    /// switch says so: on an ultimate ability first, else on the highest upgradable one, else on one learnt at
    /// random from the simulation stream.
    void AutoSpendAbilityPoints();

    /// Pushes at most one automatic use of an ability whose auto-cast is on, on the target that auto-cast finds.
    void AutoCastAbility();

    /// Pushes an automatic use of each toggled ability whose reason to be on has lapsed, which switches it off.
    void AutoToggleOffAbilities();

    /// One of the abilities whose auto-cast is on and that can be used now, drawn from the simulation stream; null,
    /// without a draw, for none.
    Entity* PickRandomAutoCastAbility() const;

    /// Null for an order that no routine watches.
    Routine* GetRoutineForOrderType(OrderType order);

    /// The five routines, without labels of their own, in a fixed order.
    void DescribeState(Fields& fields);

private:
    IOrder& GetOrder() const;
    OrderType GetFrontOrderType() const;
    void UpdateAutonomous();

    /// A carrier docks its squads before a jump and launches them again after; a squad whose carrier is gone stops
    /// docking and launches.
    void UpdateSquadDocking();
    void UpdateAutoAttack();

    /// The unit can bomb the planet it is at now and has nothing better to fight: a capital ship without a target
    /// that fights, a siege frigate, or any other bomber.
    bool WantsToAutoBomb() const;
    void RetargetAutoAttack();
    void AssistEscortedEntity();
    void ReturnToPreAutoActionPosition();
    bool IsAwayFromHome(float reach) const;
    void ReturnHome();
    void FaceIdleDirection();

    Entity& owner;
    Routine_CapitalShip_AttackTarget attack;
    Routine_CapitalShip_BombPlanet bomb;
    Routine_CapitalShip_Explore explore;
    Routine_MoveToTarget move;
    Routine_CapitalShip_UseTargetAbility ability;
};

} // namespace Velk
