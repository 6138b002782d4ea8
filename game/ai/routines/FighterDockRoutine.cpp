/*
 * Brings a fighter back into its carrier in two stages, first to a point in front of the hangar
 * and then to the hangar point itself. Each update measures the distance to the current point anew
 * and steers again, because the carrier may have moved or turned. Reaching the second point marks
 * the fighter as docked, reports it to the sensor system and ends the routine. The steering and
 * distance helpers are static, and the launch routine shares the closing threshold.
 */
#include "game/ai/routines/FighterDockRoutine.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{
namespace
{

// An entity without a rigid body counts as standing still.
float GetSpeedOf(Entity& entity)
{
    const IRigidBody* body = entity.GetIRigidBody();
    return body ? body->GetLinearVelocity().GetLength() : 0.0f;
}

float GetDistanceTo(Entity& entity, const GalaxyPosition& point)
{
    return GalaxyPosition::GetVectorToAbsolute(entity.GetISpatial()->GetBasis().position, point).GetLength();
}

} // namespace

// With an arrival distance of 10 and a carrier at speed 60 this gives 40 + 30 = 70. The allowance
// for speed lets a fighter finish behind a moving carrier. The fighter must have ship physics; the
// carrier may be missing.
float FighterDockRoutine::GetClosingThreshold(Entity& fighter)
{
    Entity* carrier = fighter.GetIFighter()->GetCarrier();
    const float arrival = fighter.GetIShipPhysics()->GetArrivalDistance();
    const float carrierSpeed = carrier ? GetSpeedOf(*carrier) : 0.0f;
    return float(4.0 * arrival + 0.5 * carrierSpeed);
}

void FighterDockRoutine::SteerToPointNearCarrier(Entity& fighter, const GalaxyPosition& point)
{
    Entity* carrier = fighter.GetIFighter()->GetCarrier();
    IMove* move = fighter.GetIMove();
    if (!carrier || !move || move->RequestPath(carrier, false, true) != MoveRequestStatus::Allowed)
        return;
    const GalaxyPosition& carrierPosition = carrier->GetISpatial()->GetBasis().position;
    // The point is turned into an offset from the carrier's present position, so it must be worked
    // out from the same moment as that position.
    move->AddGoToMovingPositionSegment(carrier, GalaxyPosition::GetVectorToAbsolute(carrierPosition, point));
}

void FighterDockRoutine::OnBegin()
{
    state = toHangarEntry;
    Update(0.0f);
}

void FighterDockRoutine::OnEnd()
{
    state = idle;
    StopMovement();
}

void FighterDockRoutine::Update(float)
{
    IFighter& craft = *GetOwner().GetIFighter();
    // This check also protects the approach steps below, which use the carrier without testing it.
    if (craft.IsDocked() || !craft.GetCarrier())
    {
        End();
        return;
    }
    // These are two separate tests, not an either-or, so a fighter already close enough can pass
    // both stages and dock in a single update.
    if (state == toHangarEntry && ApproachHangarEntry())
        state = toHangarPoint;
    if (state == toHangarPoint && ApproachHangarPoint())
    {
        craft.SetDocked(true);
        if (Galaxy* galaxy = GetOwner().GetGalaxy(); galaxy && craft.GetSquad())
            galaxy->GetSensorSystem().AddFighterIfSquadVisible(GetOwner(), *craft.GetSquad());
        End();
    }
}

// The entry lies one carrier radius out from the hangar point along the hangar's forward axis.
// Without a hangar basis the fighter gets no new steering and stays in this stage.
bool FighterDockRoutine::ApproachHangarEntry()
{
    Entity& fighter = GetOwner();
    GalaxyBasis hangar;
    if (!fighter.GetIFighter()->GetHangarBasis(hangar))
        return false;
    Entity& carrier = *fighter.GetIFighter()->GetCarrier();
    const GalaxyPosition entry = hangar.position.Add(hangar.rotation.forward * carrier.GetISpatial()->GetRadius());
    // True only means that the entry stage is over: behind a carrier at speed 300 the fighter
    // skips it from any distance.
    if (GetDistanceTo(fighter, entry) < GetClosingThreshold(fighter) || GetSpeedOf(carrier) > fastCarrierSpeed)
        return true;
    SteerToPointNearCarrier(fighter, entry);
    return false;
}

bool FighterDockRoutine::ApproachHangarPoint()
{
    Entity& fighter = GetOwner();
    GalaxyBasis hangar;
    if (!fighter.GetIFighter()->GetHangarBasis(hangar))
        return false;
    if (GetDistanceTo(fighter, hangar.position) <= GetClosingThreshold(fighter))
        return true;
    SteerToPointNearCarrier(fighter, hangar.position);
    return false;
}

void FighterDockRoutine::DescribeState(Fields& fields)
{
    Routine::DescribeState(fields);
    DescribeIntegerState(fields, "state", state, toHangarPoint);
}

} // namespace Velk
