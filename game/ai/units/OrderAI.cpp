#include "game/ai/units/OrderAI.h"

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// An idle unit that stands farther than this many of its radii from its home goes back.
constexpr float homeRadii = 4.0f;

/// The vector less its part along the unit axis.
Vector3 RemoveComponentAlong(const Vector3& vector, const Vector3& axis)
{
    const double along = Vector3::DotUnrounded(vector, axis);
    return {float(vector.x - along * axis.x), float(vector.y - along * axis.y), float(vector.z - along * axis.z)};
}

} // namespace

OrderAI::OrderAI(Entity& owner) : owner(owner), attack(owner), bomb(owner), explore(owner), move(owner), ability(owner)
{}

IOrder& OrderAI::GetOrder() const
{
    // The order AI is part of its owner's order queue.
    return *owner.GetIOrder();
}

OrderType OrderAI::GetFrontOrderType() const
{
    return GetOrder().GetCurrentOrderType();
}

bool OrderAI::CanAct(bool) const
{
    return !IsEntityInHyperspace(&owner);
}

Routine* OrderAI::GetRoutineForOrderType(OrderType order)
{
    switch (order)
    {
    case OrderType::Attack:
    case OrderType::AttackAuto:
        return &attack;
    case OrderType::Bomb:
    case OrderType::BombAuto:
        return &bomb;
    case OrderType::Explore:
        return &explore;
    case OrderType::MoveTolerance:
    case OrderType::MoveArbitrary:
    case OrderType::MoveArbitraryAuto:
    case OrderType::ForceHyperspace:
    case OrderType::ExitGravityWell:
    case OrderType::Retreat:
        return &move;
    case OrderType::UseTargetAbility:
    case OrderType::UseTargetAbilityAuto:
        return &ability;
    default:
        return nullptr;
    }
}

void OrderAI::UpdateFast(float dt)
{
    if (IMove* movement = owner.GetIMove())
        movement->Update();
    if (!CanAct(true))
        return;

    // A routine's end completes the order that it served, and the next order's start begins its routine.
    Routine* routine = GetRoutineForOrderType(GetFrontOrderType());
    if (!routine)
        return;
    if (routine->IsDone())
        GetOrder().CompleteFrontOrder();
    else
        routine->Update(dt);
}

void OrderAI::UpdateSlow()
{
    if (CanAct(true))
        UpdateAutonomous();
    else if (CanAct(false) && GetFrontOrderType() != OrderType::AutoDock)
    {
        AutoCastAbility();
        AutoToggleOffAbilities();
    }
}

void OrderAI::UpdateAutonomous()
{
    if (GetFrontOrderType() != OrderType::AutoDock)
    {
        AutoCastAbility();
        AutoToggleOffAbilities();
        ReturnToPreAutoActionPosition();
    }
    FaceIdleDirection();
}

void OrderAI::AutoCastAbility()
{
    const IPlayerOwned* owned = owner.GetIPlayerOwned();
    if (!owner.GetIAbilityContainer() || !owned || owned->GetPlayerIndex() == -1 ||
        GetOrder().GetCurrentAbilityDefName().IsSet())
        return;

    Entity* abilityEntity = PickRandomAutoCastAbility();
    if (!abilityEntity)
        return;
    Entity* target = nullptr;
    if (IsAutoCastTargetFound(abilityEntity->GetIAbility()->FindAutoCastTarget(target, false)))
        GetOrder().PushAutoUseTargetAbilityOrder(abilityEntity->GetDefinition().GetName(), target, IOrder::keepQueue);
}

void OrderAI::AutoToggleOffAbilities()
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    if (!abilities)
        return;
    for (Entity* abilityEntity : abilities->GetAbilities())
    {
        const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
        if (!ability || !ability->IsAutoCastEnabled(false) || !ability->IsToggledOn())
            continue;
        Entity* target = nullptr;
        if (!IsAutoCastTargetFound(ability->FindAutoCastTarget(target, true)))
            GetOrder().PushAutoUseTargetAbilityOrder(abilityEntity->GetDefinition().GetName(), target, IOrder::replace);
    }
}

Entity* OrderAI::PickRandomAutoCastAbility() const
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    if (!abilities)
        return nullptr;
    FixedVector<Entity*, IAbilityContainer::slotCount> candidates;
    for (Entity* abilityEntity : abilities->GetAbilities())
    {
        const IAbility* ability = abilityEntity ? abilityEntity->GetIAbility() : nullptr;
        if (ability && ability->IsAutoCastEnabled(false) &&
            ability->GetCanUseStatus(false, nullptr, false) == CanUseAbilityStatus::CanUse)
            candidates.PushBack(abilityEntity);
    }
    if (candidates.IsEmpty())
        return nullptr;
    const int count = candidates.GetCount();
    const float draw = RandomStreams::Get().simulation.GetFloat();
    return candidates[std::min(count - 1, ToInt(float(double(draw) * count)))];
}

void OrderAI::ReturnToPreAutoActionPosition()
{
    const ISpatial* spatial = owner.GetISpatial();
    if (!owner.GetIMove() || !spatial || GetFrontOrderType() != OrderType::None)
        return;

    const GalaxyPosition home = GetOrder().GetPreAutoActionPosition();
    const float distance = GalaxyPosition::GetVectorToAbsolute(home, spatial->GetBasis().position).GetLength();
    if (distance > float(double(homeRadii) * spatial->GetRadius()))
        ReturnHome();
}

void OrderAI::ReturnHome()
{
    IOrder& order = GetOrder();
    if (Entity* home = order.GetPreAutoActionTarget())
        order.PushAutoMoveArbitraryOrder(home, order.GetPreAutoActionOffset(), IOrder::replaceAndLeaveFormation);
}

void OrderAI::FaceIdleDirection()
{
    IMove* movement = owner.GetIMove();
    if (!movement || GetFrontOrderType() != OrderType::None)
        return;

    // Level with the orbit body's plane, where there is one.
    Vector3 direction = GetOrder().GetIdleFacingDirection();
    const IChild* child = owner.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    if (const ISpatial* bodySpatial = body ? body->GetISpatial() : nullptr)
        direction = RemoveComponentAlong(direction, bodySpatial->GetBasis().rotation.up);
    movement->AddFaceDirectionSegment(direction);
}

void OrderAI::BeginFrontOrderRoutine()
{
    if (Routine* routine = GetRoutineForOrderType(GetFrontOrderType()))
        routine->Begin();
}

void OrderAI::EndAllRoutines()
{
    for (Routine* routine :
         {static_cast<Routine*>(&attack), static_cast<Routine*>(&bomb), static_cast<Routine*>(&explore),
          static_cast<Routine*>(&move), static_cast<Routine*>(&ability)})
        routine->End();
}

void OrderAI::DescribeState(Fields& fields)
{
    attack.DescribeState(fields);
    bomb.DescribeState(fields);
    explore.DescribeState(fields);
    move.DescribeState(fields);
    ability.DescribeState(fields);
}

} // namespace Velk
