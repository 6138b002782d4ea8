/*
 * Keeps an idle fighter in formation by planning its movement again in each update. The squad's
 * first fighter steers by the carrier, and the others steer by that first fighter, so the
 * formation follows the carrier through its lead. Either kind flies to its place while too far off
 * and otherwise only turns to match the heading it follows. The routine lasts as long as the
 * fighter has a movement segment.
 */
#include "game/ai/routines/FighterFormUpRoutine.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/ai/routines/FighterLaunchRoutine.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/squads/IFighter.h"
#include "game/units/squads/ISquad.h"

namespace Velk
{
namespace
{

float GetSpeedOf(Entity& entity)
{
    const IRigidBody* body = entity.GetIRigidBody();
    return body ? body->GetLinearVelocity().GetLength() : 0.0f;
}

} // namespace

// The position is stored before movement stops, and only if this fighter is the squad's first
// undocked one.
void FighterFormUpRoutine::OnEnd()
{
    FighterLaunchRoutine::RememberSquadPosition(GetOwner());
    StopMovement();
}

bool FighterFormUpRoutine::HasMove() const
{
    const IMove* move = GetOwner().GetIMove();
    return move && move->GetFrontSegment();
}

// The check comes before planning, so a plan that added no segment is noticed in the next update
// and ends the routine.
void FighterFormUpRoutine::Update(float)
{
    if (HasMove())
        PlanFormation();
    else
        End();
}

void FighterFormUpRoutine::UpdateAfterPlanning()
{
    if (!HasMove())
        End();
}

void FighterFormUpRoutine::PlanFormation()
{
    Entity& fighter = GetOwner();
    const IFighter& craft = *fighter.GetIFighter();
    Entity* squad = craft.GetSquad();
    Entity* leader = squad ? squad->GetISquad()->GetFirstFighter() : nullptr;
    IMove* move = fighter.GetIMove();
    if (!leader || !move)
        return;
    const float arrival = fighter.GetIShipPhysics()->GetArrivalDistance();
    const GalaxyPosition& position = fighter.GetISpatial()->GetBasis().position;

    if (leader != &fighter)
    {
        const GalaxyBasis& leaderBasis = leader->GetISpatial()->GetBasis();
        const GalaxyPosition slot = leaderBasis.position.Add(craft.GetFormationOffset());
        const float distance = GalaxyPosition::GetVectorToAbsolute(position, slot).GetLength();
        // With an arrival distance of 10, a fighter 8 from its place turns to the lead's heading
        // if the lead moves at 0.5, but keeps tracking if it moves at 2.
        if (GetSpeedOf(*leader) > leadAtRestSpeed || distance > arrival)
            move->AddGoToMovingPositionSegment(leader, craft.GetFormationOffset());
        else
            move->AddFaceDirectionSegment(leaderBasis.rotation.forward);
        return;
    }

    // Only the lead gets here. Without a carrier or an allowed path to it, no segment is added.
    Entity* carrier = craft.GetCarrier();
    if (!carrier || move->RequestPath(carrier, false, true) != MoveRequestStatus::Allowed)
        return;
    const GalaxyBasis& carrierBasis = carrier->GetISpatial()->GetBasis();
    const Vector3 offset = craft.GetLaunchOffset() + craft.GetFormationOffset();
    const float distance = GalaxyPosition::GetVectorToAbsolute(position, carrierBasis.position.Add(offset)).GetLength();
    // With an arrival distance of 10 the lead only turns while closer than 100; at exactly 100 it
    // flies back to its station.
    if (distance < float(leadHoldArrivalDistances * arrival))
        move->AddFaceDirectionSegment(carrierBasis.rotation.forward);
    else
        move->AddGoToPositionSegment(carrier, offset);
}

} // namespace Velk
