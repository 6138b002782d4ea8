#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "game/rules/records/GameEventType.h"

namespace Velk
{

/// A limit on how many events of some types, taken together, one list keeps.
struct GameEventCullList : Record
{
    void Describe(Fields& fields) override;

    int maxCount = -1;
    FixedVector<GameEventType, 5> events;
};

} // namespace Velk
