/*
 * Carries out an ability order by trying again on each update until the ability has been used.
 * TryUseAbility looks up the ability and its target anew, then checks in order for a valid target,
 * the approach, readiness and facing; a step that does not pass waits, queues a movement or ends
 * the run, and the next try starts from the top. After use, usedAbility makes Update wait for the
 * channelling buff to go, and OnEnd clears it for the next run.
 */
#include "game/ai/routines/Routine_CapitalShip_UseTargetAbility.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// Radians between the forward axis and the target within which an ability that must face its target may be used.
constexpr double facingTolerance = 0.1745329;

} // namespace

IAbility* Routine_CapitalShip_UseTargetAbility::FindOrderedAbility() const
{
    const IAbilityContainer* abilities = GetOwner().GetIAbilityContainer();
    const IOrder* order = GetOwner().GetIOrder();
    if (!abilities || !order)
        return nullptr;
    return abilities->FindAbilityPart(abilities->FindAbilityIndex(order->GetCurrentAbilityDefName()));
}

bool Routine_CapitalShip_UseTargetAbility::IsOrderAutomatic() const
{
    const IOrder* order = GetOwner().GetIOrder();
    return order && order->IsFrontOrderAutomatic();
}

bool Routine_CapitalShip_UseTargetAbility::IsChannelling() const
{
    const IBuffContainer* buffs = GetOwner().GetIBuffContainer();
    return buffs && buffs->HasChannellingBuff();
}

void Routine_CapitalShip_UseTargetAbility::Update(float)
{
    if (!usedAbility)
        TryUseAbility(false);
    else if (!IsChannelling())
        End();
}

void Routine_CapitalShip_UseTargetAbility::OnEnd()
{
    usedAbility = false;
    StopMovement();
}

void Routine_CapitalShip_UseTargetAbility::TryUseAbility(bool isBeginning)
{
    IAbility* ability = FindOrderedAbility();
    // With no ability found the run stays open, and the lookup is made again on the next update.
    if (!ability)
        return;
    if (GetBuffInstantActionTargetType(ability->GetAction().type) != BuffInstantActionTargetType::SingleTarget)
    {
        // An action without a single target skips the approach and the facing; while it is not
        // ready the run simply waits.
        if (ability->GetCanUseStatus(false, nullptr, false) == CanUseAbilityStatus::CanUse)
            UseAbility(*ability);
        return;
    }

    const bool isAutomatic = IsOrderAutomatic();
    const bool isRangedAuto = isAutomatic && ability->IsRangedTargetAction();
    Entity* target = ability->GetTarget();
    if (!target || !ability->IsValidTarget(target, true, nullptr, isRangedAuto, isAutomatic))
    {
        End();
        return;
    }

    IMove* move = GetOwner().GetIMove();
    if (ability->IsRangedTargetAction() && move)
    {
        // The first try of a ranged action only sets the ship moving, even if the target is in
        // range already; the use waits for a later update.
        if (isBeginning)
        {
            ApproachTarget(*ability, *target);
            return;
        }
        const bool isMoving = move->GetFrontSegment() != nullptr;
        // A ship that stops at its target must have no movement left, while one that moves through
        // it may act on the way: with range 800 it waits at distance 900 and goes on at 700.
        if (isMoving && (!ability->GetDefinition().moveThruTarget ||
                         GetDistanceBetweenEntities(GetOwner(), *target) > ability->GetRange()))
            return;
    }

    if (!ability->IsValidTarget(target, false, nullptr, isRangedAuto, isAutomatic))
    {
        End();
        return;
    }
    if (ability->GetCanUseStatus(false, nullptr, false) != CanUseAbilityStatus::CanUse)
    {
        ApproachTarget(*ability, *target);
        return;
    }
    // Comes after the readiness check, so the ship does not turn for an ability that it cannot use
    // yet.
    if (ability->GetDefinition().needsToFaceTarget && !IsFacingTarget(*target))
    {
        FaceTarget(*target);
        return;
    }
    UseAbility(*ability);
}

bool Routine_CapitalShip_UseTargetAbility::IsFacingTarget(Entity& target) const
{
    if (&target == &GetOwner())
        return true;
    const ISpatial* from = GetOwner().GetISpatial();
    const ISpatial* to = target.GetISpatial();
    if (!from || !to)
        return false;
    const Vector3 direction =
        GalaxyPosition::GetVectorTo(from->GetBasis().position, to->GetBasis().position).GetNormalized();
    // Rounding can carry the dot product of two unit vectors just past 1, where acos gives NaN and
    // the comparison would fail for a ship that faces its target exactly.
    const double cosine = std::clamp(Vector3::DotUnrounded(from->GetBasis().rotation.forward, direction), -1.0, 1.0);
    return std::acos(cosine) <= facingTolerance;
}

void Routine_CapitalShip_UseTargetAbility::FaceTarget(Entity& target)
{
    IMove* move = GetOwner().GetIMove();
    const ISpatial* from = GetOwner().GetISpatial();
    const ISpatial* to = target.GetISpatial();
    if (move && from && to)
        move->AddFaceDirectionSegment(
            GalaxyPosition::GetVectorTo(from->GetBasis().position, to->GetBasis().position).GetNormalized());
}

void Routine_CapitalShip_UseTargetAbility::ApproachTarget(IAbility& ability, Entity& target)
{
    IMove* move = GetOwner().GetIMove();
    if (!move)
        return;
    if (ability.GetDefinition().moveThruTarget)
    {
        move->AddGoToPositionSegment(&target, Vector3());
        move->ConvertFrontToGoThru();
        return;
    }
    const ISpatial* own = GetOwner().GetISpatial();
    const ISpatial* other = target.GetISpatial();
    // Both radii are added to the ability's range: radii 100 and 300 with range 800 give a
    // tolerance of 1200.
    const double radii = double(own ? own->GetRadius() : 0.0f) + (other ? other->GetRadius() : 0.0f);
    move->AddGoToTargetSegment(&target, {.tolerance = float(radii + ability.GetRange())});
}

void Routine_CapitalShip_UseTargetAbility::UseAbility(IAbility& ability)
{
    ability.Use();
    // Set before the channelling test because End clears the flag through OnEnd; set afterwards,
    // it would stay true into the next run.
    usedAbility = true;
    if (!IsChannelling())
        End();
}

void Routine_CapitalShip_UseTargetAbility::DescribeState(Fields& fields)
{
    Routine::DescribeState(fields);
    // Saved so that a game loaded during channelling waits for its end instead of using the
    // ability again.
    fields("usedAbility", usedAbility);
}

} // namespace Velk
