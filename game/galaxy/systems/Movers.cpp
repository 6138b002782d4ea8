/*
 * Keeps the list of living entities that have a movement queue, and clears other movers' queues of
 * legs that involve an entity which leaves or goes out of phase. Leaving entities are handled one
 * by one or as a wave.
 */
#include "game/galaxy/systems/Movers.h"

#include "game/entity/Entity.h"
#include "game/entity/LeavingEntities.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

void AddMover(EntityList& movers, Entity& entity)
{
    if (entity.GetIMove() && !IsEntityDead(entity))
        movers.PushBack(&entity);
}

namespace
{

/// Only what has a place can be where a leg goes.
bool CanBeOnALeg(Entity& entity)
{
    return entity.GetISpatial() != nullptr;
}

} // namespace

void RemoveMover(EntityList& movers, Entity& entity, bool isSwept)
{
    IMove* move = entity.GetIMove();
    // The queue is emptied only if the entity was really in the list; one that was dead when it
    // joined keeps its queue untouched.
    if (move && movers.Remove(&entity))
        move->ClearAndLeaveHyperspace();

    if (isSwept || !CanBeOnALeg(entity))
        return;
    for (Entity* mover : movers)
        mover->GetIMove()->RemoveSegmentsTargeting(entity);
}

void ForgetLeavingEntitiesInMovers(const EntityList& movers, const LeavingEntities& leaving)
{
    // A mover that leaves has left the list before it would forget itself.
    const auto references = [](Entity& mover, auto reference) {
        for (const auto& segment : mover.GetIMove()->GetSegments())
        {
            reference(segment.target);
            reference(segment.collisionTarget);
        }
    };
    // A leg can hold an entity as its target or as what it swerves from, so both references are
    // reported to the sweep.
    leaving.SweepHolders(movers, false, references, CanBeOnALeg,
                         [](Entity& mover, Entity& entity) { mover.GetIMove()->RemoveSegmentsTargeting(entity); });
}

void PhaseOutMover(const EntityList& movers, Entity& entity)
{
    for (Entity* mover : movers)
    {
        IMove* move = mover->GetIMove();
        if (mover == &entity)
            move->ClearAndLeaveHyperspace();
        move->RemoveSegmentsTargeting(entity);
    }
}

} // namespace Velk
