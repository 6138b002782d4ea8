/*
 * Sends a fighter to its own place around the point its squad is flying to. Update asks the static
 * GetFormationMoveDestination for that place, turns it into an offset from the body the fighter
 * orbits, and queues a pass-through or a go-to segment to match the squad's front one. Without a
 * place, an orbit body or movement the routine ends.
 */
#include "game/ai/routines/FighterMoveRoutine.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/ISpatial.h"
#include "game/units/movement/IMove.h"
#include "game/units/squads/IFighter.h"

namespace Velk
{

std::optional<GalaxyPosition> FighterMoveRoutine::GetFormationMoveDestination(Entity& fighter)
{
    const IFighter& craft = *fighter.GetIFighter();
    Entity* squad = craft.GetSquad();
    const IMove* squadMove = squad ? squad->GetIMove() : nullptr;
    const IMove::MoveSegment* leg = squadMove ? squadMove->GetFrontSegment() : nullptr;
    if (!leg || !leg->target)
        return std::nullopt;

    const GalaxyPosition destination = leg->GetDestinationPosition().Add(craft.GetFormationOffset());
    const ISpatial& spatial = *fighter.GetISpatial();
    const float distance = GalaxyPosition::GetVectorToAbsolute(spatial.GetBasis().position, destination).GetLength();
    // The place counts as reached once it lies within the fighter's own radius: with radius 10, a
    // distance of 10 gives no destination and 11 gives one.
    if (spatial.GetRadius() >= distance)
        return std::nullopt;
    return destination;
}

void FighterMoveRoutine::Update(float)
{
    Entity& fighter = GetOwner();
    const std::optional<GalaxyPosition> destination = GetFormationMoveDestination(fighter);
    Entity* orbitBody = destination ? fighter.GetIChild()->GetOrbitBody() : nullptr;
    IMove* move = fighter.GetIMove();
    if (!orbitBody || !move)
    {
        End();
        return;
    }

    const Vector3 offset =
        GalaxyPosition::GetVectorToAbsolute(orbitBody->GetISpatial()->GetBasis().position, *destination);
    // This chain needs no null checks: a destination exists only if the squad, its movement and
    // its front segment were found.
    const IMove::MoveSegment* squadLeg = fighter.GetIFighter()->GetSquad()->GetIMove()->GetFrontSegment();
    if (squadLeg->goThruPosition)
        move->AddGoThruSegment(orbitBody, offset);
    else
        move->AddGoToPositionSegment(orbitBody, offset);
}

} // namespace Velk
