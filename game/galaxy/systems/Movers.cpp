#include "game/galaxy/systems/Movers.h"

#include "game/entity/Entity.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

void AddMover(EntityList& movers, Entity& entity)
{
    if (entity.GetIMove() && !IsEntityDead(entity))
        movers.PushBack(&entity);
}

void RemoveMover(EntityList& movers, Entity& entity)
{
    IMove* move = entity.GetIMove();
    if (move && movers.Remove(&entity))
        move->ClearAndLeaveHyperspace();

    // Only what has a place can be where a leg goes.
    if (!entity.GetISpatial())
        return;
    for (Entity* mover : movers)
        mover->GetIMove()->RemoveSegmentsTargeting(entity);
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
