#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Fields;

/// A frigate's link to the planet whose modules it builds. Every frigate has it; only those of the constructor role are
/// constructors.
class IModuleConstructor
{
public:
    explicit IModuleConstructor(Entity& owner) : owner(owner) {}
    virtual ~IModuleConstructor() = default;

    virtual bool IsModuleConstructor() const = 0;

    Entity& GetEntity() const { return owner; }
    Entity* GetPlanet() const { return planet; }
    void SetPlanet(Entity* newPlanet) { planet = newPlanet; }

    /// "planet", whose identifier the checksum takes.
    void DescribeState(Fields& fields);

private:
    Entity& owner;
    Entity* planet = nullptr;
};

/// The entity has the link and is a constructor.
bool IsModuleConstructor(Entity& entity);

/// The ability that a constructor uses on a module under construction: the one of the highest slot whose target must
/// not be under construction by another already and whose buff applies a buff to its carrier. Null for none.
Entity* GetModuleConstructionAbility(Entity& entity);

} // namespace Velk
