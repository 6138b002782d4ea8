#pragma once

#include "engine/foundation/containers/FixedArray.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

/// The kinds of squad that a carrier or a hangar can keep.
struct ISquadOwnerDefinition : Record
{
    static constexpr int squadTypeCount = 2;

    struct SquadType
    {
        EntityDefName squad;         ///< Empty when the owner has no squads of this type.
        float antiMatterCost = 0.0f; ///< For all the fighters of a full squad.
    };

    void Describe(Fields& fields) override;

    FixedArray<SquadType, squadTypeCount> squadTypes;
};

} // namespace Velk
