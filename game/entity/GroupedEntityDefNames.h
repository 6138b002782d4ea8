#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/Record.h"
#include "game/entity/EntityDefName.h"

namespace Velk
{

/// A few definitions that belong together, such as those on one build page or those of one role.
template<int Capacity>
struct GroupedEntityDefNames : FixedVector<EntityDefName, Capacity>, Record
{
    void Describe(Fields& fields) override { fields.List("count", "entityDefName", *this); }
};

} // namespace Velk
