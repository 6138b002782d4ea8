/*
 * Runs a bombing order as a small state machine: approaching once OnBegin accepts the planet,
 * bombing when no movement segment is left, and idle otherwise. Each update checks the order again
 * and ends the run if the planet can no longer be bombed. While bombing, it keeps turning the ship
 * to the planet and drops bombs when both the aim and the cycle allow.
 */
#include "game/ai/routines/Routine_CapitalShip_BombPlanet.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/entity/SpatialHelpers.h"
#include "game/rules/GameClock.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/movement/IMove.h"
#include "game/units/orders/IOrder.h"

namespace Velk
{
namespace
{

/// Radians about the ship's nose within which its bombs may fall on the planet.
constexpr float bombingCone = 0.2617994f;

} // namespace

Entity* Routine_CapitalShip_BombPlanet::GetPlanet() const
{
    const IBombPlanet* bomber = GetOwner().GetIBombPlanet();
    return bomber ? bomber->GetBombingTarget() : nullptr;
}

bool Routine_CapitalShip_BombPlanet::IsOrderAutomatic() const
{
    const IOrder* order = GetOwner().GetIOrder();
    return order && order->IsFrontOrderAutomatic();
}

void Routine_CapitalShip_BombPlanet::OnBegin()
{
    Entity* planet = GetPlanet();
    IMove* move = GetOwner().GetIMove();
    if (!CanEntityBombPlanet(&GetOwner(), planet, true, IsOrderAutomatic()))
        return;
    state = approaching;
    const ISpatial* body = planet->GetISpatial();
    // The planet's radius is added to the range: range 1000 and radius 300 give a tolerance of
    // 1300. A planet without ISpatial adds 0.
    const double reach = double(GetOwner().GetIBombPlanet()->GetBombingRange()) + (body ? body->GetRadius() : 0.0f);
    if (move)
        move->AddGoToTargetSegment(planet, {.tolerance = float(reach)});
}

void Routine_CapitalShip_BombPlanet::Update(float)
{
    const bool automatic = IsOrderAutomatic();
    Entity* planet = GetPlanet();
    if (automatic && !IsAutoAttackAllowed(GetOwner()))
        End();
    if (!CanEntityBombPlanet(&GetOwner(), planet, true, automatic))
        End();
    const IMove* move = GetOwner().GetIMove();
    if (state == approaching && (!move || !move->GetFrontSegment()))
        state = bombing;
    // A run ended above is idle again through OnEnd, so it leaves here instead of going on to
    // bomb.
    if (state != bombing)
        return;
    // The checks so far passed true as the third argument; from here on the answer must hold with
    // false as well.
    if (!CanEntityBombPlanet(&GetOwner(), planet, false, automatic))
    {
        End();
        return;
    }
    if (IMove* turning = GetOwner().GetIMove())
        turning->AddFacePositionSegment(planet->GetISpatial()->GetBasis().position);
    IBombPlanet& bomber = *GetOwner().GetIBombPlanet();
    if (IsEntityWithinAngle(GetOwner(), bombingCone, *planet) && bomber.GetBombingCycleProgress() >= 1.0f)
    {
        bomber.SetLastTimeBombed(float(GameClock::Get().GetGameTime()));
        bomber.BombPlanet();
    }
}

void Routine_CapitalShip_BombPlanet::OnEnd()
{
    state = idle;
    StopMovement();
}

void Routine_CapitalShip_BombPlanet::DescribeState(Fields& fields)
{
    Routine::DescribeState(fields);
    DescribeIntegerState(fields, "State", state, bombing);
}

} // namespace Velk
