#include "game/entity/EntityStaggerUpdater.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"

#include <algorithm>
#include <cassert>

namespace Velk
{

void EntityStaggerUpdater::SetUp(int newFastPeriod, int newSlowInterval, int newSlowCount)
{
    assert(newFastPeriod >= 1 && newSlowInterval >= 1);
    fastPeriod = newFastPeriod;
    slowInterval = newSlowInterval;
    slowCount = newSlowCount;
}

void EntityStaggerUpdater::AddEntity(Entity& entity)
{
    const int slowIndex = GetSlowIndex();
    const int fastIndex = GetFastIndex();
    entities.PushBack(&entity);
    slowCursor = entities.GetIteratorAtIndex(slowIndex);
    fastCursor = entities.GetIteratorAtIndex(fastIndex);
}

void EntityStaggerUpdater::RemoveEntity(Entity& entity)
{
    const EntityList::Iterator found = entities.Find(&entity);
    if (found == entities.end())
        return;

    const int slowIndex = GetSlowIndex();
    const int fastIndex = GetFastIndex();
    entities.Erase(found);
    slowCursor = entities.GetIteratorAtIndex(slowIndex);
    fastCursor = entities.GetIteratorAtIndex(fastIndex);
    if (entities.IsEmpty())
        fastCarry = 0.0f;
}

void EntityStaggerUpdater::UpdateFast()
{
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

    const int visitCount = std::min(slowCount, entities.GetCount());
    for (int visit = 0; visit < visitCount; ++visit)
        Visit(slowCursor, slowCallback);
}

void EntityStaggerUpdater::Visit(EntityList::Iterator& cursor, EntityStaggerUpdateCallback& callback)
{
    if (cursor == entities.end())
        return;

    // The cursor moves on first, so the callback finds the updater in order whatever it does.
    Entity& entity = **cursor;
    if (++cursor == entities.end())
        cursor = entities.begin();
    callback.Update(entity);
}

void EntityStaggerUpdater::DescribeState(Fields& fields)
{
    int slowIndex = GetSlowIndex();
    int fastIndex = GetFastIndex();
    fields("slowIndex", fields.IsReading() ? savedSlowIndex : slowIndex);
    fields("fastIndex", fields.IsReading() ? savedFastIndex : fastIndex);
    fields("fastUpdateEntityCount", fastCarry);
}

void EntityStaggerUpdater::RestoreCursors()
{
    slowCursor = entities.GetIteratorAtIndex(savedSlowIndex);
    fastCursor = entities.GetIteratorAtIndex(savedFastIndex);
    savedSlowIndex = -1;
    savedFastIndex = -1;
}

int EntityStaggerUpdater::GetCursorIndex(EntityList::Iterator cursor) const
{
    return cursor == entities.end() ? -1 : GetIndexOf(entities, cursor);
}

} // namespace Velk
