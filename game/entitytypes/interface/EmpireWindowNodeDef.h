#pragma once

#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/EntityDef.h"

namespace Velk
{

/// The definition of the nodes under which the empire window groups entities.
struct EmpireWindowNodeDef final : EntityDef
{
    void Describe(Fields& fields) override;

    BrushRef hyperspaceNodeIcon; ///< For the node of the ships that are between planets.
};

} // namespace Velk
