#pragma once

#include "engine/foundation/containers/PointerMap.h"
#include "game/entity/EntityList.h"

#include <cstdint>

namespace Velk
{

class Entity;
class Fields;

/// What an owner of an EntityStaggerUpdater does for each entity that one of its passes hands it.
class EntityStaggerUpdateCallback
{
public:
    virtual ~EntityStaggerUpdateCallback() = default;

    virtual void Update(Entity& entity) = 0;
};

/// Spreads work that is too costly for every entity in every tick over time. It keeps a list of entities and has two
/// passes over it, each with a cursor of its own: the fast pass visits every entity once in each period of ticks, a
/// share in each tick; the slow pass visits a fixed number of them on every so many ticks. An entity may be handed to
/// both in one tick.
///
/// A saved game holds the cursors' positions and the fast pass's carry, not the list: the owner adds its entities
/// again while the galaxy loads, and calls RestoreCursors when the load is done.
class EntityStaggerUpdater
{
public:
    /// Both are borrowed, and must outlive the updater.
    EntityStaggerUpdater(EntityStaggerUpdateCallback& fastCallback, EntityStaggerUpdateCallback& slowCallback)
        : fastCallback(fastCallback), slowCallback(slowCallback)
    {}

    EntityStaggerUpdater(const EntityStaggerUpdater&) = delete;
    EntityStaggerUpdater& operator=(const EntityStaggerUpdater&) = delete;

    /// The period and the interval are in ticks, and at least 1.
    void SetUp(int newFastPeriod, int newSlowInterval, int newSlowCount);

    /// At the end of the list. Each cursor stays at the entity that it was at; one that was at no entity goes to the
    /// first.
    void AddEntity(Entity& entity);

    /// Each cursor keeps its position from the front, or goes to the first entity when the list is too short for it.
    /// So a cursor at the removed entity goes on to the next, and one behind it skips an entity. An entity that is not
    /// in the list changes nothing; one listed more than once leaves its first entry. It takes constant time: each
    /// entry's place is kept as it is added.
    void RemoveEntity(Entity& entity);

    /// Once a tick: the entities that the fast pass owes, the fraction carried to the next tick.
    void UpdateFast();

    /// Once a tick: the slow pass's entities, on ticks that are a multiple of its interval.
    void UpdateSlow(int tick);

    /// "slowIndex", "fastIndex" and "fastUpdateEntityCount". A read keeps the positions for RestoreCursors.
    void DescribeState(Fields& fields);

    /// Puts each cursor at the entity of its saved position, or at the first when there is none.
    void RestoreCursors();

    const EntityList& GetEntities() const { return entities; }

    /// Positions from the front; -1 at no entity.
    int GetSlowIndex() const { return slowCursor.index; }
    int GetFastIndex() const { return fastCursor.index; }

    float GetFastCarry() const { return fastCarry; }

    /// When the galaxy ends: the list is emptied at once, as if each entity had been removed.
    void Clear();

private:
    /// A pass's place in the list with its position from the front, kept beside it so that nothing walks the list to
    /// count it.
    struct Cursor
    {
        EntityList::Iterator position;
        int index = -1; ///< -1 at the end.
    };

    /// Where an entity's first entry lies, and how many entries it has.
    struct Listing
    {
        EntityList::Iterator first;
        int count = 0;
    };

    /// Where an erased entity lay from a cursor.
    enum class Erased
    {
        Before,
        At,
        After,
    };

    void Visit(Cursor& cursor, EntityStaggerUpdateCallback& callback);
    void PlaceAt(Cursor& cursor, int index);
    Erased FindErased(const Cursor& cursor, EntityList::Iterator erased) const;
    std::uint64_t GetOrder(EntityList::Iterator position) const;
    void KeepIndexAfterErase(Cursor& cursor, Erased erased, EntityList::Iterator following);

    EntityStaggerUpdateCallback& fastCallback;
    EntityStaggerUpdateCallback& slowCallback;
    int fastPeriod = 1;
    int slowInterval = 1;
    int slowCount = 0;

    EntityList entities;
    PointerMap<Listing> listings; ///< By entity.
    /// By the address of each entry's element. Entries only join at the end, so the order in which they joined is
    /// their order in the list.
    PointerMap<std::uint64_t> orders;
    std::uint64_t nextOrder = 0;
    Cursor slowCursor{entities.end()};
    Cursor fastCursor{entities.end()};
    float fastCarry = 0.0f; ///< The visits that the fast pass owes, less those it made.
    int savedSlowIndex = -1;
    int savedFastIndex = -1;
};

} // namespace Velk
