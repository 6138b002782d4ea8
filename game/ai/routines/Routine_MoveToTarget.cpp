/*
 * Ends once the owner has no movement segment left, or has no movement at all.
 */
#include "game/ai/routines/Routine_MoveToTarget.h"

#include "game/entity/Entity.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

void Routine_MoveToTarget::Update(float)
{
    const IMove* move = GetOwner().GetIMove();
    if (!move || !move->GetFrontSegment())
        End();
}

} // namespace Velk
