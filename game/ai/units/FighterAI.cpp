/*
 * Turns the squad's order into the work of one fighter. Update asks ChooseRoutine for a routine,
 * begins it when the choice changes, and then steps it; OnSquadOrderChanged begins one between
 * updates. ChooseRoutine goes by priority: docking, launching, a move or attack order, a target of
 * the fighter's own, and last forming up. The flag noOrderSinceLaunch carries over between these
 * calls: it is set while a launch runs and cleared by move and attack orders that are not
 * automatic.
 */
#include "game/ai/units/FighterAI.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{

FighterAI::FighterAI(Entity& owner)
    : owner(owner), attack(owner), dock(owner), formUp(owner), launch(owner), move(owner)
{}

OrderType FighterAI::GetSquadOrderType() const
{
    Entity* squad = owner.GetIFighter()->GetSquad();
    const IOrder* order = squad ? squad->GetIOrder() : nullptr;
    return order ? order->GetCurrentOrderType() : OrderType::None;
}

bool FighterAI::MayLaunchNow() const
{
    Entity* carrier = owner.GetIFighter()->GetCarrier();
    const ISquadOwner* keeper = carrier ? carrier->GetISquadOwner() : nullptr;
    // Only a carrier that is a squad owner can hold the fighter back; without one it may launch.
    return !carrier || !keeper || keeper->CanLaunchSquads(false);
}

void FighterAI::Update()
{
    Routine* begun = nullptr;
    if (owner.GetIFighter()->GetSquad())
    {
        Routine* chosen = ChooseRoutine(GetSquadOrderType());
        if (chosen != current)
        {
            current = chosen;
            if (chosen)
            {
                // OnSquadOrderChanged may have begun this routine already, so that run is ended,
                // with its OnEnd, before a new one starts.
                chosen->End();
                chosen->Begin();
                begun = chosen;
            }
        }
    }
    if ((current == &formUp || current == &attack) && current->IsDone())
    {
        current->Begin();
        begun = current;
    }
    if (!current || current->IsDone())
        return;
    if (begun == &formUp)
        formUp.UpdateAfterPlanning();
    else
        current->Update(0.0f);
}

Routine* FighterAI::ChooseRoutine(OrderType squadOrder)
{
    const IFighter& craft = *owner.GetIFighter();
    if (squadOrder == OrderType::Dock || squadOrder == OrderType::AutoDock)
        return &dock;
    if (craft.IsDocked() && MayLaunchNow())
        return &launch;
    if (!launch.IsDone() && MayLaunchNow())
    {
        noOrderSinceLaunch = true;
        return &launch;
    }
    switch (squadOrder)
    {
    case OrderType::MoveTolerance:
    case OrderType::MoveArbitrary:
        noOrderSinceLaunch = false;
        return &move;
    // Unlike the orders above, an automatic one leaves the flag as it was, so a fighter that has
    // had no other order still forms up afterwards.
    case OrderType::MoveArbitraryAuto:
        return &move;
    case OrderType::Attack:
        noOrderSinceLaunch = false;
        return &attack;
    case OrderType::AttackAuto:
        return &attack;
    default:
        break;
    }
    const IAttacker* attacker = owner.GetIAttacker();
    if (attacker && attacker->GetCurrentTarget())
        return &attack;
    if (!craft.GetSquad())
        return nullptr;
    return noOrderSinceLaunch ? &formUp : nullptr;
}

void FighterAI::OnSquadOrderChanged()
{
    // Begins the routine even if it is the current one, which Update would not restart for a
    // second order of the same type.
    if (Routine* chosen = ChooseRoutine(GetSquadOrderType()))
        chosen->Begin();
}

bool FighterAI::IsFormingUp()
{
    return owner.GetIFighter()->GetSquad() && ChooseRoutine(GetSquadOrderType()) == &formUp;
}

void FighterAI::EndAllRoutines()
{
    // The current routine stays selected, so form-up or attack begins again at the next Update if
    // still chosen, while the others stay done until the choice or the order changes.
    for (Routine* routine :
         {static_cast<Routine*>(&attack), static_cast<Routine*>(&dock), static_cast<Routine*>(&formUp),
          static_cast<Routine*>(&launch), static_cast<Routine*>(&move)})
        routine->End();
}

void FighterAI::DescribeState(Fields& fields)
{
    // Each routine saves isDone under the same label, so the order of these calls tells them
    // apart.
    attack.DescribeState(fields);
    dock.DescribeState(fields);
    formUp.DescribeState(fields);
    launch.DescribeState(fields);
    move.DescribeState(fields);
    fields("m_noOrderSinceLaunch", noOrderSinceLaunch);
}

} // namespace Velk
