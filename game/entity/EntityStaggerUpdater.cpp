/*
 * Keeps a list of entities and hands shares of it to two callbacks through two cursors that wrap
 * around at the end. Each cursor holds an iterator and its index, and every change to the list has
 * to keep the two in step. Two maps beside the list make that possible without a walk: one gives
 * an entity's first entry, the other gives each entry's rank, which tells whether an erased entry
 * lay before a cursor.
 */
#include "game/entity/EntityStaggerUpdater.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

#include <algorithm>
#include <cassert>
#include <iterator>

namespace Velk
{

void EntityStaggerUpdater::SetUp(int newFastPeriod, int newSlowInterval, int newSlowCount)
{
    // UpdateFast divides by the period and UpdateSlow takes a remainder by the interval, so
    // neither may be 0. A slowCount of 0 turns the slow pass off.
    assert(newFastPeriod >= 1 && newSlowInterval >= 1);
    fastPeriod = newFastPeriod;
    slowInterval = newSlowInterval;
    slowCount = newSlowCount;
}

void EntityStaggerUpdater::AddEntity(Entity& entity)
{
    entities.PushBack(&entity);
    const EntityList::Iterator entry = std::prev(entities.end());
    orders.Set(&*entry, nextOrder++);
    if (Listing* listing = listings.Find(&entity))
        ++listing->count;
    else
        listings.Set(&entity, {.first = entry, .count = 1});
    for (Cursor* cursor : {&slowCursor, &fastCursor})
        if (cursor->index < 0)
            PlaceAt(*cursor, 0);
}

void EntityStaggerUpdater::RemoveEntity(Entity& entity)
{
    Listing* listing = listings.Find(&entity);
    if (!listing)
        return;

    const EntityList::Iterator erased = listing->first;
    // Both cursors are compared before anything is erased, as the comparison reads the ranks of
    // the erased entry and of the cursor's entry.
    const Erased fromSlow = FindErased(slowCursor, erased);
    const Erased fromFast = FindErased(fastCursor, erased);
    if (listing->count > 1)
    {
        // The entity's next entry becomes its first. The search steps on from the erased entry, so
        // it has to come before the erase.
        listing->first = std::find(std::next(erased), entities.end(), &entity);
        --listing->count;
    }
    else
        listings.Erase(&entity);
    // The rank is keyed by the element's address, which can be taken only while the entry is still
    // in the list.
    orders.Erase(&*erased);
    const EntityList::Iterator following = entities.Erase(erased);
    KeepIndexAfterErase(slowCursor, fromSlow, following);
    KeepIndexAfterErase(fastCursor, fromFast, following);
    if (entities.IsEmpty())
        fastCarry = 0.0f;
}

void EntityStaggerUpdater::Clear()
{
    entities.Clear();
    listings.Clear();
    orders.Clear();
    PlaceAt(slowCursor, -1);
    PlaceAt(fastCursor, -1);
    fastCarry = 0.0f;
}

void EntityStaggerUpdater::PlaceAt(Cursor& cursor, int index)
{
    // As a position past the list: the first entity, or the end of an empty list.
    if (index < 0 || index >= entities.GetCount())
        index = 0;
    cursor.position = entities.GetIteratorAtIndex(index);
    cursor.index = entities.IsEmpty() ? -1 : index;
}

std::uint64_t EntityStaggerUpdater::GetOrder(EntityList::Iterator position) const
{
    return *orders.Find(&*position);
}

EntityStaggerUpdater::Erased EntityStaggerUpdater::FindErased(const Cursor& cursor, EntityList::Iterator erased) const
{
    if (cursor.index < 0 || cursor.position == erased)
        return cursor.index < 0 ? Erased::After : Erased::At;
    return GetOrder(erased) < GetOrder(cursor.position) ? Erased::Before : Erased::After;
}

// The index stays and the position moves to match it. With A, B, C, D and a cursor at C, index 2,
// erasing A leaves B, C, D, where index 2 is D, so the position steps from C to D.
void EntityStaggerUpdater::KeepIndexAfterErase(Cursor& cursor, Erased erased, EntityList::Iterator following)
{
    // The same position now holds the entity after the one that it held when the erased one lay at or before it.
    if (cursor.index < 0 || cursor.index >= entities.GetCount())
        PlaceAt(cursor, 0);
    else if (erased == Erased::At)
        cursor.position = following;
    else if (erased == Erased::Before)
        ++cursor.position;
}

void EntityStaggerUpdater::UpdateFast()
{
    // With 10 entities and a period of 4, each tick adds 2.5: the first visits 2 and carries 0.5,
    // the second reaches 3.0 and visits 3, so four ticks make 10 visits.
    fastCarry = float(double(fastCarry) + double(entities.GetCount()) / fastPeriod);
    const int visitCount = FloorToInt(fastCarry);
    for (int visit = 0; visit < visitCount; ++visit)
        Visit(fastCursor, fastCallback);
    fastCarry = float(double(fastCarry) - visitCount);
}

void EntityStaggerUpdater::UpdateSlow(int tick)
{
    if (tick % slowInterval != 0)
        return;

    // The cap keeps a slowCount above the list's length from going round the list more than once
    // in a tick.
    const int visitCount = std::min(slowCount, entities.GetCount());
    for (int visit = 0; visit < visitCount; ++visit)
        Visit(slowCursor, slowCallback);
}

void EntityStaggerUpdater::Visit(Cursor& cursor, EntityStaggerUpdateCallback& callback)
{
    // The visit count is fixed before the loop, so a callback that empties the list leaves visits
    // with nothing to do.
    if (cursor.index < 0)
        return;

    // The cursor moves on first, so the callback finds the updater in order whatever it does.
    Entity& entity = **cursor.position;
    ++cursor.index;
    if (++cursor.position == entities.end())
        PlaceAt(cursor, 0);
    callback.Update(entity);
}

void EntityStaggerUpdater::DescribeState(Fields& fields)
{
    int slowIndex = GetSlowIndex();
    int fastIndex = GetFastIndex();
    // A read goes to the saved indexes, as the list may not be filled yet; a write takes the live
    // ones.
    fields("slowIndex", fields.IsReading() ? savedSlowIndex : slowIndex);
    fields("fastIndex", fields.IsReading() ? savedFastIndex : fastIndex);
    fields("fastUpdateEntityCount", fastCarry);
    // The carry is what is left of a visit: a file that holds more would have a tick visit that many entities.
    if (fields.IsReading() && !(fastCarry >= 0.0f && fastCarry < 1.0f))
    {
        ReportError("The saved 'fastUpdateEntityCount' of %f is no part of one visit.\n", double(fastCarry));
        fields.GetArchive().Fail("'fastUpdateEntityCount' lies outside 0 to 1");
        fastCarry = 0.0f;
    }
}

void EntityStaggerUpdater::RestoreCursors()
{
    PlaceAt(slowCursor, savedSlowIndex);
    PlaceAt(fastCursor, savedFastIndex);
    // A later call without a read in between then starts both cursors at the first entity.
    savedSlowIndex = -1;
    savedFastIndex = -1;
}

} // namespace Velk
