#pragma once

#include "game/entity/EntityInterface.h"
#include "game/units/ships/records/FrigateRoleType.h"

namespace Velk
{

class Entity;
struct IFrigateDefinition;

/// Marks a ship as a frigate and gives its kind; it keeps no state.
class IFrigate
{
public:
    IFrigate(Entity& owner, const IFrigateDefinition& definition) : owner(owner), definition(definition) {}
    virtual ~IFrigate() = default;

    Entity& GetEntity() const { return owner; }
    const IFrigateDefinition& GetFrigateDefinition() const { return definition; }
    FrigateRoleType GetRoleType() const;

    /// Makes a frigate just built what it is when it leaves the factory: of the weapon level, the player's, whole,
    /// with its abilities and a full antimatter pool, and attacking from where it stands if it cannot move.
    virtual void SetupNewFrigate(int weaponLevel, int playerIndex) = 0;

private:
    Entity& owner;
    const IFrigateDefinition& definition;
};

/// The entity's frigate role, Invalid for null and for what is no frigate, is `role`; so Invalid asks for a
/// non-frigate.
bool IsEntityFrigateOfRole(Entity* entity, FrigateRoleType role);

} // namespace Velk
