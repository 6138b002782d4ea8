/*
 * Sends a ship to the orbit body most worth a visit and ends once its movement is over.
 * PickExploreTarget chooses, GoTo queues the movement, and Update watches it, choosing again when
 * the destination is no longer worth the trip. An untravelled wormhole is the exception: a ship
 * that has stopped there is sent to it once more instead of finishing. The destination is read
 * back from the movement, as the routine holds no copy of it.
 */
#include "game/ai/routines/Routine_CapitalShip_Explore.h"

#include "engine/foundation/math/Scalar.h"
#include "game/ai/player/AIListOperations.h"
#include "game/ai/player/PlayerAI.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/combat/CombatPlayers.h"
#include "game/units/movement/IMove.h"

namespace Velk
{

Entity* Routine_CapitalShip_Explore::GetOrbitBody() const
{
    const IChild* child = GetOwner().GetIChild();
    return child ? child->GetOrbitBody() : nullptr;
}

void Routine_CapitalShip_Explore::Update(float)
{
    IMove* move = GetOwner().GetIMove();
    Entity* here = GetOrbitBody();
    if (!move || !move->GetFrontSegment())
    {
        if (HasUntravelledWormhole(here))
            GoTo(here);
        else
            End();
        return;
    }

    Entity* heading = move->GetLastSegmentTarget();
    if (heading && heading == here && HasUntravelledWormhole(here))
        return;
    const bool stillWorthIt = heading && heading != here && heading->GetIOrbitBody() &&
                              !IsPlanetVisitedByPlayerShips(GetOwnerPlayerIndex(&GetOwner()), *heading, &GetOwner());
    // When the pick is null, GoTo does nothing and the present movement goes on.
    if (!stillWorthIt)
        GoTo(PickExploreTarget());
}

void Routine_CapitalShip_Explore::GoTo(Entity* target)
{
    IMove* move = GetOwner().GetIMove();
    if (!target || !move || move->GetLastSegmentTarget() == target)
        return;
    move->AddGoToTargetSegment(target, {.tolerance = move->GetArrivalRadius(target)});
}

bool Routine_CapitalShip_Explore::HasUntravelledWormhole(Entity* body) const
{
    const IOrbitBody* orbitBody = body ? body->GetIOrbitBody() : nullptr;
    Entity* player = GetOwnerPlayer(&GetOwner());
    const Galaxy* galaxy = GetOwner().GetGalaxy();
    if (!orbitBody || !orbitBody->GetDefinition().isWormhole || !player || !galaxy)
        return false;
    const int playerIndex = player->GetIPlayer()->GetIndex();
    if (!galaxy->GetCombatPlayers().GetResearchBoolModifier(playerIndex, ResearchBoolModifierType::AllowWormHoleTravel))
        return false;
    return !player->GetIPlayer()->HasTravelledWormHoleConnection(orbitBody->FindWormholeConnection());
}

Entity* Routine_CapitalShip_Explore::PickExploreTarget() const
{
    Entity& unit = GetOwner();
    EntityList candidates;
    CollectExploreTargets(unit, candidates, true, false);
    if (candidates.IsEmpty())
        CollectExploreTargets(unit, candidates, true, true);
    if (candidates.IsEmpty())
        return nullptr;
    SortEntitiesByDistance(candidates, unit);

    // Never-seen bodies score the largest float, so the first of them, the nearest, wins.
    const int ownerIndex = GetOwnerPlayerIndex(&unit);
    Entity* chosen = nullptr;
    // Starts below zero so that a body seen just now, with time 0, can still be chosen when there
    // is nothing better.
    float best = -1.0f;
    for (Entity* candidate : candidates)
    {
        if (HasUntravelledWormhole(candidate))
        {
            chosen = candidate;
            // The best time is not raised here, so a farther body can still replace the wormhole:
            // 50, wormhole, 40 choose the wormhole, but 50, wormhole, 70 choose the last.
            continue;
        }
        const PlayerOrbitBodyInfo* knowledge = candidate->GetIOrbitBody()->GetPlayerInfo(ownerIndex);
        const float sinceSeen = knowledge ? knowledge->GetTimeSinceDetected() : maxFloat;
        // Strictly greater keeps the nearer of equals: in order of distance, times 30, 80, 80
        // choose the second.
        if (sinceSeen > best)
        {
            best = sinceSeen;
            chosen = candidate;
        }
    }
    Entity* here = GetOrbitBody();
    // The body the ship is already at is no destination, unless it is a wormhole still to be
    // travelled.
    return chosen == here && !HasUntravelledWormhole(here) ? nullptr : chosen;
}

} // namespace Velk
