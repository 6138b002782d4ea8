#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityPartOffsets.h"

namespace Velk
{

/// The features that a class of entity answers, each an interface class that the entity derives from:
///
///     using Answers = EntityAnswers<IArchive, ICheckSum, IWeapon>;
///     void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
///
/// A set that several classes share is one alias, which each extends: `ShipAnswers::With<ICapitalShip, IName>`.
/// Each interface class answers the query that the list of interfaces gives it (`entityInterfaceOf`).
template<class... Interfaces>
struct EntityAnswers
{
    static_assert(((entityInterfaceOf<Interfaces> != EntityInterface::Invalid) && ...),
                  "an entity answers only with the interface classes of VELK_ENTITY_INTERFACES");

    template<class... More>
    using With = EntityAnswers<Interfaces..., More...>;

    static constexpr bool Contains(EntityInterface feature)
    {
        return ((entityInterfaceOf<Interfaces> == feature) || ...);
    }

    /// The entity's part of the feature, or null. An entity that belongs to a galaxy keeps the class's table of parts,
    /// so that its later queries read the table without asking the class again; one that does not may still be under
    /// construction, when a base class answers for it.
    template<class Class>
    static void* Find(Class& entity, EntityInterface feature)
    {
        Entity& base = entity;
        const EntityPartOffsets& parts = PartsOf(entity);
        if (base.GetGalaxy())
            base.KeepPartOffsets(parts);
        return parts.Find(&base, feature);
    }

    /// The same without keeping the table, for a class whose answers change while it lives, as some stand-ins of the
    /// tests do: each of its queries asks the class again.
    template<class Class>
    static void* FindVarying(Class& entity, EntityInterface feature)
    {
        Entity& base = entity;
        return PartsOf(entity).Find(&base, feature);
    }

private:
    /// Measured on the first entity of the class that is asked.
    template<class Class>
    static const EntityPartOffsets& PartsOf(Class& entity)
    {
        static const EntityPartOffsets parts = [&entity] {
            EntityPartOffsets measured;
            const Entity& base = entity;
            (measured.Place(entityInterfaceOf<Interfaces>, &base, static_cast<const Interfaces*>(&entity)), ...);
            return measured;
        }();
        return parts;
    }
};

} // namespace Velk
