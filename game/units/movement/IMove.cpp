#include "game/units/movement/IMove.h"

namespace Velk
{

bool InvolvesEntity(const IMove::MoveSegment& segment, const Entity& entity)
{
    return segment.target == &entity || segment.hyperspaceTarget == &entity || segment.hyperspaceSource == &entity ||
           segment.collisionTarget == &entity;
}

} // namespace Velk
