#pragma once

#include "engine/foundation/records/Record.h"
#include "game/units/fleets/records/CohesionRange.h"

namespace Velk
{

/// How a new fleet behaves.
struct IFleetDefinition : Record
{
    void Describe(Fields& fields) override;

    CohesionRange defaultCohesionRange = CohesionRange::Near;
};

} // namespace Velk
