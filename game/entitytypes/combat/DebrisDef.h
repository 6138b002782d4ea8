#pragma once

#include "game/entity/EntityDef.h"
#include "game/entity/IRenderDefinition.h"
#include "game/units/debris/IDebrisDef.h"

namespace Velk
{

/// The definition of wreckage. Whoever spawns a piece chooses its mesh.
struct DebrisDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IDebrisDef debris;
    IRenderDefinition render;
};

} // namespace Velk
