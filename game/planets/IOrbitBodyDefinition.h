#pragma once

#include "engine/foundation/records/Record.h"

namespace Velk
{

/// The space around a planet or a star.
struct IOrbitBodyDefinition : Record
{
    void Describe(Fields& fields) override;

    float moveAreaRadius = -1.0f;       ///< Ships move and are placed within it.
    float hyperspaceExitRadius = -1.0f; ///< Where arrivals come out of hyperspace.
    bool isWormhole = false;
};

} // namespace Velk
