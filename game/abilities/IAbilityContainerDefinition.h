#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

/// The abilities that a ship, planet, module or star has.
struct IAbilityContainerDefinition : Record
{
    static constexpr int slotCount = 4;

    void Describe(Fields& fields) override;

    FixedArray<EntityDefName, slotCount> abilities; ///< Any slot may be empty.
};

} // namespace Velk
