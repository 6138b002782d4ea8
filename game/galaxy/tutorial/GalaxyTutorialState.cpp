/*
 * Implements the waiting steps of a tutorial script and the searches they share. A waiting step
 * compares the event record with its own filters on each update and sets isDone, which the
 * tutorial reads straight afterwards. The timer step has two phases, waiting for its start
 * condition and then counting. The helpers look through planets, owned entities and squads without
 * changing them.
 */
#include "game/galaxy/tutorial/GalaxyTutorialState.h"

#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
void WaitForEventGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    if (update.events.eventFlags[eventKind])
        isDone = true;
}

bool WaitForEventByPlayerGalaxyTutorialState::IsPlayerMatched(const GalaxyTutorialEventRecord& events) const
{
    // anyPlayer is -2 so that it differs from -1, the record's parameter before any event has set
    // one.
    return playerIndex == anyPlayer || events.eventParameter == playerIndex;
}

void WaitForEventByPlayerGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    if (IsPlayerMatched(update.events) && update.events.eventFlags[eventKind])
        isDone = true;
}

void WaitForEventByPlayerAndEntityDefGalaxyTutorialState::Update(const GalaxyTutorialUpdate& update)
{
    const GalaxyTutorialEventRecord& events = update.events;
    if (!IsPlayerMatched(events))
        return;
    // An unset name lets events about any definition through.
    if (entityDefName.IsSet() && !(entityDefName == events.eventEntityDefName))
        return;
    if (events.eventFlags[eventKind])
        isDone = true;
}

void TimerGalaxyTutorialState::UpdateTimer(bool startCondition, float seconds)
{
    if (!isStarted)
    {
        if (startCondition)
        {
            timer.Start();
            isStarted = true;
        }
        // The update that starts the timer never finishes the step: even with 0 seconds it is done
        // on a later update at the earliest.
        return;
    }
    // The constructor already started the timer, but Start ran again when the condition came true,
    // so the time before that should not count.
    isDone = timer.GetElapsedTime() > seconds;
}

bool MatchesDefinition(const Entity& entity, const EntityDefName& filter, bool emptyMatchesAll)
{
    if (!filter.IsSet())
        return emptyMatchesAll;
    return filter == entity.GetDefinition().GetName();
}

Entity* FindFirstOwnedPlanet(const Galaxy& galaxy, int playerIndex)
{
    Entity* player = galaxy.GetPlayerSystem().FindPlayer(playerIndex);
    // Points at the player's own list, not a copy.
    const EntityList* planets = player ? &player->GetIPlayer()->GetOwnedPlanets() : nullptr;
    return planets && !planets->IsEmpty() ? planets->Front() : nullptr;
}

EntityList CollectCandidates(Entity& planet, int playerIndex)
{
    EntityList candidates;
    IOrbitBody* body = planet.GetIOrbitBody();
    if (const PlayerOrbitBodyInfo* info = body ? body->GetPlayerInfo(playerIndex) : nullptr)
        candidates = info->ownedChildren;
    // The planet goes last, so a search for the first match prefers an entity at the planet to the
    // planet itself.
    if (GetOwnerPlayerIndex(&planet) == playerIndex)
        candidates.PushBack(&planet);
    return candidates;
}

bool ListHasCountAndDefs(const EntityList& list, int count, const EntityDefName& a, const EntityDefName& b)
{
    if (list.GetCount() < count)
        return false;
    // An unset name is met from the outset. With A unset and B matched by the third entity, the
    // loop returns true at the third.
    bool hasA = !a.IsSet();
    bool hasB = !b.IsSet();
    for (const Entity* entity : list)
    {
        hasA = hasA || MatchesDefinition(*entity, a, false);
        hasB = hasB || MatchesDefinition(*entity, b, false);
        if (hasA && hasB)
            return true;
    }
    return false;
}

int CountPlayerSquads(const EntityList& entities)
{
    int count = 0;
    for (Entity* entity : entities)
    {
        const ISquadOwner* owner = entity->GetISquadOwner();
        // An owner that cannot have squads at present adds nothing, whatever its type infos hold.
        if (!owner || !owner->CanHaveSquads())
            continue;
        for (int type = 0; type < ISquadOwner::squadTypeCount; ++type)
            count += owner->GetSquadTypeInfo(type).squads.GetCount();
    }
    return count;
}

} // namespace Velk
