#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

/// What gains experience: kills hand their share to it.
class IExperience
{
public:
    virtual ~IExperience() = default;

    virtual void AddExperience(float amount) = 0;
};

} // namespace Velk
