#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;

/// The colonise mission's own part: whether the way of a colony ship to the mission's target passes danger.
class IMissionColonize
{
public:
    virtual ~IMissionColonize() = default;

    /// False without a ship or a target.
    virtual bool IsRouteDangerous(Entity* ship) = 0;
};

} // namespace Velk
