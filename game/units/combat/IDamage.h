#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;

/// The hull and shields of an entity that can be hit, and whether it has died.
class IDamage
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IDamage;

    virtual ~IDamage() = default;

    bool IsDead() const { return isDead; }

protected:
    bool isDead = false;
};

/// The entity can be hit and has died. An entity that cannot be hit never dies.
bool IsEntityDead(Entity& entity);

} // namespace Velk
