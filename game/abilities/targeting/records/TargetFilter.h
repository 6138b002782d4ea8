#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "game/abilities/targeting/records/TargetConstraintType.h"
#include "game/abilities/targeting/records/TargetFilterObjectType.h"
#include "game/abilities/targeting/records/TargetOwnershipType.h"

namespace Velk
{

/// Which entities an action may act on.
struct TargetFilter : Record
{
    /// A list with room for each value of its enumeration.
    template<class Enum>
    using ListOf = FixedVector<Enum, enumCount<Enum>>;

    void Describe(Fields& fields) override;

    bool isRead = false;                      ///< Whether the definition gave its action a filter at all.
    ListOf<TargetOwnershipType> ownerships;   ///< One must hold.
    ListOf<TargetFilterObjectType> objects;   ///< One must match.
    ListOf<TargetConstraintType> constraints; ///< All must hold.
};

} // namespace Velk
