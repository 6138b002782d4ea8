#pragma once

#include "game/units/ships/records/FrigateRoleType.h"

namespace Velk
{

class Entity;

/// Whether the entity is a frigate of the role, for filtering lists of entities.
class IsFrigateOfRole
{
public:
    explicit IsFrigateOfRole(FrigateRoleType role) : role(role) {}

    bool operator()(Entity* entity) const;

private:
    FrigateRoleType role;
};

} // namespace Velk
