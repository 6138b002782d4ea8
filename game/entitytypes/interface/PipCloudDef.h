#pragma once

#include "game/entity/EntityDef.h"
#include "game/planets/pipclouds/IPipCloudDef.h"

namespace Velk
{

/// A kind of cloud of small icons, which stand for the entities at an orbit body.
struct PipCloudDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IPipCloudDef pipCloud;
};

} // namespace Velk
