#pragma once

#include "engine/foundation/math/Vector3.h"
#include "game/entity/EntityInterface.h"

namespace Velk
{

/// How fast an entity moves, for those who keep up with it or aim ahead of it; each class answers from its motion.
class ILinearVelocity
{
public:
    virtual ~ILinearVelocity() = default;

    /// Galaxy units per second.
    virtual Vector3 GetCurrentLinearVelocity() const = 0;
};

} // namespace Velk
