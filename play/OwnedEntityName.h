#pragma once

#include "game/entity/records/EntityType.h"

#include <string>
#include <string_view>

namespace Velk
{

class Entity;
class Galaxy;

/// What a script or an option names among the local player's entities: `home`, the player's home planet, or a kind or
/// a definition of entity, such as `CapitalShip` or `FrigateTechLight`.
class OwnedEntityName
{
public:
    OwnedEntityName(const Galaxy& galaxy, std::string_view name);

    bool Names(Entity& entity) const;

    /// The first in space that it names, in the order of the galaxy's list, or null.
    Entity* FindFirst() const;

private:
    const Galaxy& galaxy;
    int owner = -1;
    const Entity* home = nullptr;
    bool isHome = false;
    EntityType type;
    std::u16string name;
};

} // namespace Velk
