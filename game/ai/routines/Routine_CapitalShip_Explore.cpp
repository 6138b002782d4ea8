#include "game/ai/routines/Routine_CapitalShip_Explore.h"

#include "game/entity/Entity.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

void Routine_CapitalShip_Explore::OnBegin()
{
    // The explore targets are picked from the player's knowledge of the orbit bodies; with none, nothing is queued.
}

void Routine_CapitalShip_Explore::Update(float)
{
    // With its movement over, nothing more is left to explore here.
    const IMove* move = GetOwner().GetIMove();
    if (!move || !move->GetFrontSegment())
        End();
}

} // namespace Velk
