#pragma once

#include "game/ai/routines/FighterAttackRoutine.h"
#include "game/ai/routines/FighterDockRoutine.h"
#include "game/ai/routines/FighterFormUpRoutine.h"
#include "game/ai/routines/FighterLaunchRoutine.h"
#include "game/ai/routines/FighterMoveRoutine.h"
#include "game/units/orders/OrderType.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// The brain of one fighter: it follows its squad's front order by choosing one of its five routines, restarting it
/// whenever the choice changes. A fighter that has had no order since it launched forms up when it is idle.
class FighterAI
{
public:
    explicit FighterAI(Entity& owner);

    FighterAI(const FighterAI&) = delete;
    FighterAI& operator=(const FighterAI&) = delete;

    /// Chooses the routine, restarts one that changed, begins the form-up or attack routine again once it is done,
    /// and updates the routine that runs.
    void Update();

    /// The routine for the squad's order, or none. It is no pure query: launching, and moving and attacking on
    /// orders, change whether the fighter has had an order since it launched.
    Routine* ChooseRoutine(OrderType squadOrder);

    /// A new order has come to the front of the squad's queue: its routine begins at once.
    void OnSquadOrderChanged();

    /// The routine chosen now for the squad's order is the form-up routine.
    bool IsFormingUp();

    /// The routine selected last; none after a load.
    Routine* GetCurrentRoutine() const { return current; }

    void EndAllRoutines();

    /// The five routines, attack, dock, form-up, launch and move, then "m_noOrderSinceLaunch"; all summed.
    void DescribeState(Fields& fields);

private:
    OrderType GetSquadOrderType() const;
    bool MayLaunchNow() const;

    Entity& owner;
    FighterAttackRoutine attack;
    FighterDockRoutine dock;
    FighterFormUpRoutine formUp;
    FighterLaunchRoutine launch;
    FighterMoveRoutine move;
    Routine* current = nullptr;
    bool noOrderSinceLaunch = true;
};

} // namespace Velk
