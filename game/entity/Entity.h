#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/entity/EntityInterface.h"
#include "game/entity/EntityPartOffsets.h"
#include "game/entity/records/EntityType.h"

namespace Velk
{

class EntityDef;
class Galaxy;

/// The base of every game object. An entity is composed of features: its class derives from Entity and from one
/// interface class per feature, and answers exactly the queries of those features, with its own part of each. Code
/// never casts an entity to its class; it asks for a feature, and null means that the entity lacks it.
class Entity
{
public:
    /// A new entity belongs to no galaxy and has no identifier; the galaxy gives it both when it joins.
    explicit Entity(const EntityDef& definition) : definition(&definition) {}
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() = default;

    /// The entity as its base, for the constructors of its parts: calling a member of the derived class before
    /// that class is built would be undefined.
    Entity& AsEntity() { return *this; }

    /// Owned by the entity system, which outlives every entity.
    const EntityDef& GetDefinition() const { return *definition; }

    /// An entity keeps the definition that it was made of for its life, but for a developer's change of a player's
    /// race, which gives it another of its own type (and refuses any other).
    bool ChangeDefinition(const EntityDef& newDefinition);
    EntityType GetEntityType() const;

    /// Null for a prototype and for an entity that no galaxy has taken in.
    Galaxy* GetGalaxy() const { return galaxy; }

    /// What saved games and network messages store for the entity; -1 until a galaxy numbers it.
    int GetID() const { return id; }

    /// For the galaxy, which numbers an entity when it is created or loaded.
    void SetGalaxyAndID(Galaxy* newGalaxy, int newID)
    {
        galaxy = newGalaxy;
        id = newID;
    }

    /// "Name:id", for debug texts and order logs.
    FixedString<256> GetDebugName() const;

    /// Whether the entity has the feature.
    bool Answers(EntityInterface feature) { return FindPart(feature) != nullptr; }

    // The queries, one for each line of the interface table: GetIAttacker() and the rest.

    // clang-format off
#define VELK_ENTITY_QUERY(Interface) \
    Interface* Get##Interface() { return Query<Interface>(EntityInterface::Interface); }
    VELK_ENTITY_INTERFACES(VELK_ENTITY_QUERY)
#undef VELK_ENTITY_QUERY

protected:
    /// The entity's part of the feature's interface, or null. A class answers through its EntityAnswers, which has an
    /// entity of a galaxy keep the class's table of parts: its later queries read that table and do not call this.
    virtual void* FindInterface(EntityInterface feature) = 0;

private:
    template<class...>
    friend struct EntityAnswers;
    friend class EntityPool;

    void KeepPartOffsets(const EntityPartOffsets& classParts) { parts = &classParts; }

    /// Before the entity is destroyed: the destructors of its class's bases answer as those bases.
    void ForgetPartOffsets() { parts = nullptr; }

    void* FindPart(EntityInterface feature) { return parts ? parts->Find(this, feature) : FindInterface(feature); }
    // clang-format on

    template<class Interface>
    Interface* Query(EntityInterface feature)
    {
        return static_cast<Interface*>(FindPart(feature));
    }

    const EntityDef* definition;
    Galaxy* galaxy = nullptr;
    int id = -1;
    const EntityPartOffsets* parts = nullptr; ///< Its class's, once a galaxy holds the entity.
};

} // namespace Velk
