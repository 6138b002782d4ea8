#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// How the player may look at an entity.
struct IUserInterfaceDef : Record
{
    IUserInterfaceDef() = default;
    /// For an entity type that has a default of its own.
    explicit IUserInterfaceDef(float minZoomDistanceMult) : minZoomDistanceMult(minZoomDistanceMult) {}

    void Describe(Fields& fields) override;

    float minZoomDistanceMult = 2.0f; ///< How near the camera may come, in radii of the entity.
};

} // namespace Velk
