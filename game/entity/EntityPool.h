#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/Pool.h"
#include "engine/foundation/records/Enum.h"
#include "game/entity/records/EntityType.h"

#include <cstddef>
#include <memory>

namespace Velk
{

class Entity;
class EntityDef;
class EntityDefName;

/// The fixed-capacity block pools of live entities. Classes that are made together in great numbers share one.
enum class EntityPoolGroup
{
    Invalid = -1,
    Ability,
    Buff,
    CannonShell,
    CapitalShip,
    EntryVehicle,
    Frigate,
    Mission,
    PlanetModule,
    Debris,
    Weapon,
    EmpireWindowNode,
    Squad,
    Fighter,
    PlanetBonus,
    PlanetConnection,
    ResourceAsteroid,
    PipCloud,
    Quest,
    Fleet,
    Formation,
    Count
};

constexpr EnumNames<EntityPoolGroup> NamesOf(EntityPoolGroup)
{
    return {"Ability",          "Buff",     "CannonShell",  "CapitalShip", "EntryVehicle",
            "Frigate",          "Mission",  "PlanetModule", "Debris",      "Weapon",
            "EmpireWindowNode", "Squad",    "Fighter",      "PlanetBonus", "PlanetConnection",
            "ResourceAsteroid", "PipCloud", "Quest",        "Fleet",       "Formation"};
}

/// How the entities of one type are made: the class that the type's definition becomes, and the pool that its
/// blocks come from (Invalid: each is a plain allocation).
struct EntityClass
{
    template<class T>
    static EntityClass Of(EntityPoolGroup group = EntityPoolGroup::Invalid)
    {
        return {group, sizeof(T), [](void* block, const EntityDef& definition) -> Entity* {
                    return new (block) T(static_cast<const typename T::Definition&>(definition));
                }};
    }

    bool IsSet() const { return construct != nullptr; }

    EntityPoolGroup group = EntityPoolGroup::Invalid;
    std::size_t size = 0;
    Entity* (*construct)(void* block, const EntityDef& definition) = nullptr;
};

/// Makes live entities and prototypes from their definitions. No memory is allocated while a pool has free blocks;
/// a full pool, or one whose capacity is not set, falls back to the heap. The class of each type is registered at
/// start-up, so an entity type that has no class gives no entity.
class EntityPool : public GlobalSystem<EntityPool>
{
public:
    EntityPool();
    ~EntityPool();

    /// Before any entity of the type is made. A class may take the place of an earlier one while its pool is unused.
    void Register(EntityType type, const EntityClass& entityClass);

    const EntityClass& GetClass(EntityType type) const;

    /// Gives every pool the capacity of the game. Its storage is taken when the pool is first used.
    void SetCapacities();

    /// Null, without a report, for a name that no definition has and for a type that has no class. The caller counts
    /// the creation in the definition.
    Entity* CreateEntity(const EntityDefName& definitionName);

    /// The same for a definition at hand.
    Entity* CreateEntity(const EntityDef& definition);

    /// Runs the destructor and gives the memory back where it came from.
    void ReleaseEntity(Entity* entity);

    /// A prototype never comes from a pool; it is deleted like any other object.
    std::unique_ptr<Entity> CreatePrototype(const EntityDef& definition) const;

    /// Gives up the storage of every pool; entities that still live in one are not destroyed.
    void FreePools();

    /// Null until the first entity of the group is made.
    const Pool* FindPool(EntityPoolGroup group) const { return pools[group].get(); }

    static int GetCapacity(EntityPoolGroup group);

private:
    /// From the pool's storage while it has room, else from the heap.
    static Entity* NewEntity(Pool& pool, const EntityClass& entityClass, const EntityDef& definition);

    /// Back to the storage, or to the heap that the block came from.
    static void DeleteEntity(Pool& pool, Entity* entity);

    Pool& GetPool(EntityPoolGroup group);

    EnumArray<EntityType, EntityClass> classes;
    EnumArray<EntityPoolGroup, std::unique_ptr<Pool>> pools; ///< Each made when its group is first used.
    EnumArray<EntityPoolGroup, int> capacities = {};
};

} // namespace Velk
