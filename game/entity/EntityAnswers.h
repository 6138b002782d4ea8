#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

/// The features that a class of entity answers, each an interface class that the entity derives from:
///
///     using Answers = EntityAnswers<IArchive, ICheckSum, IWeapon>;
///     void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
///
/// A set that several classes share is one alias, which each extends: `ShipAnswers::With<ICapitalShip, IName>`.
/// Every interface class names its query in a member `entityInterface`.
template<class... Interfaces>
struct EntityAnswers
{
    template<class... More>
    using With = EntityAnswers<Interfaces..., More...>;

    static constexpr bool Contains(EntityInterface feature)
    {
        return ((Interfaces::entityInterface == feature) || ...);
    }

    template<class Entity>
    static void* Find(Entity& entity, EntityInterface feature)
    {
        void* part = nullptr;
        ((feature == Interfaces::entityInterface && (part = static_cast<Interfaces*>(&entity))) || ...);
        return part;
    }
};

} // namespace Velk
