/*
 * Makes and releases entities through a table of classes by entity type. A definition's type
 * selects its class, and the class's group selects a shared block pool or, when Invalid, a plain
 * allocation. Pools are made on first use, so the classes of a group have to be registered, and
 * the capacities set, before its first entity for the pool to have the right block size and room.
 */
#include "game/entity/EntityPool.h"

#include "engine/foundation/records/Enum.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/EntitySystem.h"

#include <algorithm>
#include <cassert>

namespace Velk
{
namespace
{

/// What the game holds at once before the heap takes over.
constexpr EnumArray<EntityPoolGroup, int> gameCapacities = {{
    6350,  // Ability
    10000, // Buff
    50,    // CannonShell
    150,   // CapitalShip
    1000,  // EntryVehicle
    3750,  // Frigate
    1000,  // Mission
    2000,  // PlanetModule
    5000,  // Debris
    19050, // Weapon
    100,   // EmpireWindowNode
    3000,  // Squad
    15000, // Fighter
    200,   // PlanetBonus
    600,   // PlanetConnection
    600,   // ResourceAsteroid
    800,   // PipCloud
    100,   // Quest
    3900,  // Fleet
    3900,  // Formation
}};

} // namespace

EntityPool::EntityPool() = default;

EntityPool::~EntityPool() = default;

void EntityPool::Register(EntityType type, const EntityClass& entityClass)
{
    assert(IsValid(type));
    // Replacing the pool would take the storage from under entities that still live in it.
    assert(!IsValid(entityClass.group) || !pools[entityClass.group] || pools[entityClass.group]->GetUsedCount() == 0);
    classes[type] = entityClass;
    // The next GetPool makes the pool again and measures its blocks with the new class included.
    if (IsValid(entityClass.group))
        pools[entityClass.group].reset();
}

const EntityClass& EntityPool::GetClass(EntityType type) const
{
    // Static, so the reference returned for an invalid type stays valid; its null construct makes
    // IsSet false.
    static constexpr EntityClass none;
    return IsValid(type) ? classes[type] : none;
}

// The game's fixed number, whether or not SetCapacities has run or FreePools has set the current
// ones to zero.
int EntityPool::GetCapacity(EntityPoolGroup group)
{
    return gameCapacities[group];
}

void EntityPool::SetCapacities()
{
    capacities = gameCapacities;
    // Pools that exist take the new capacity now; the others read it from capacities when GetPool
    // makes them.
    for (EntityPoolGroup group : EnumValues<EntityPoolGroup>())
        if (pools[group])
            pools[group]->Init(capacities[group]);
}

Entity* EntityPool::CreateEntity(const EntityDefName& definitionName)
{
    const EntityDef* definition = EntitySystem::Get().FindDefinition(definitionName);
    return definition ? CreateEntity(*definition) : nullptr;
}

Entity* EntityPool::CreateEntity(const EntityDef& definition)
{
    const EntityClass& entityClass = GetClass(definition.GetEntityType());
    if (!entityClass.IsSet())
        return nullptr;

    return IsValid(entityClass.group) ? NewEntity(GetPool(entityClass.group), entityClass, definition)
                                      : entityClass.construct(::operator new(entityClass.size), definition);
}

Entity* EntityPool::NewEntity(Pool& pool, const EntityClass& entityClass, const EntityDef& definition)
{
    return entityClass.construct(pool.Allocate(), definition);
}

void EntityPool::ReleaseEntity(Entity* entity)
{
    const EntityClass& entityClass = GetClass(entity->GetEntityType());
    entity->ForgetPartOffsets();
    if (IsValid(entityClass.group))
        DeleteEntity(GetPool(entityClass.group), entity);
    else
        delete entity;
}

void EntityPool::DeleteEntity(Pool& pool, Entity* entity)
{
    pool.Delete(entity);
}

// The group is ignored: the unique_ptr frees with a plain delete, so the block has to come from
// operator new.
std::unique_ptr<Entity> EntityPool::CreatePrototype(const EntityDef& definition) const
{
    const EntityClass& entityClass = GetClass(definition.GetEntityType());
    if (!entityClass.IsSet())
        return nullptr;
    return std::unique_ptr<Entity>(entityClass.construct(::operator new(entityClass.size), definition));
}

void EntityPool::FreePools()
{
    // A pool made after this also starts with no room, until SetCapacities runs again.
    capacities = {};
    for (const std::unique_ptr<Pool>& pool : pools)
        if (pool)
            pool->Init(0);
}

Pool& EntityPool::GetPool(EntityPoolGroup group)
{
    if (!pools[group])
    {
        // Each block has to hold any class of the group, so the largest decides: classes of 120
        // and 200 bytes give blocks of 200.
        int blockSize = 1;
        for (const EntityClass& entityClass : classes)
            if (entityClass.group == group)
                blockSize = std::max(blockSize, int(entityClass.size));
        pools[group] = std::make_unique<Pool>(blockSize, capacities[group]);
    }
    return *pools[group];
}

} // namespace Velk
