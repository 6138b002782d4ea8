#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class PipCloudContainer;

/// An entity that holds pip clouds of its own: an orbit body, a fleet, a node of the empire window.
class IPipCloudContainer
{
public:
    virtual ~IPipCloudContainer() = default;

    virtual PipCloudContainer& GetPipCloudContainer() = 0;
};

} // namespace Velk
