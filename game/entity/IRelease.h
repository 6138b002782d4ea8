#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

/// What an entity lets go of when it leaves the galaxy, before it is destroyed: entities it owns, links to others.
class IRelease
{
public:
    virtual ~IRelease() = default;

    virtual void Release() = 0;
};

} // namespace Velk
