/*
 * Turns a wave into a table sorted by identifier, which the look-up then searches by halving, and
 * keeps a holder's selection sorted by place. While the table is empty, before a gathering or
 * after a refused one, each look-up gives -1.
 */
#include "game/entity/LeavingEntities.h"

#include "game/entity/Entity.h"

#include <algorithm>

namespace Velk
{

bool LeavingEntities::Gather(const EntityList& wave)
{
    places.Clear();
    int place = 0;
    for (const Entity* entity : wave)
        places.PushBack({.id = entity->GetID(), .place = place++});
    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.id < b.id; });
    const auto sharesIdentifier = [](const Place& a, const Place& b) { return a.id == b.id; };
    // After the ascending sort the front holds the lowest identifier, so this one test finds a
    // negative one anywhere in the wave.
    const bool isNumbered = places.IsEmpty() || places.Front().id >= 0;
    // Equal identifiers are neighbours once sorted: 7, 3, 7 becomes 3, 7, 7 and is refused.
    if (isNumbered && std::adjacent_find(places.begin(), places.end(), sharesIdentifier) == places.end())
        return true;
    places.Clear();
    return false;
}

int LeavingEntities::FindPlace(const Entity& entity) const
{
    const int id = entity.GetID();
    const Place* found =
        std::lower_bound(places.begin(), places.end(), id, [](const Place& place, int key) { return place.id < key; });
    return found != places.end() && found->id == id ? found->place : -1;
}

void LeavingEntities::AddSelected(int place, Entity& entity) const
{
    const Selected* after = std::find_if(selection.begin(), selection.end(),
                                         [place](const Selected& selected) { return selected.place >= place; });
    if (after != selection.end() && after->place == place)
        return;
    // With places 2 and 5 selected, 4 goes in at index 1; naming 4 again then ends at the test
    // above.
    selection.Insert(int(after - selection.begin()), {.place = place, .entity = &entity});
}

} // namespace Velk
