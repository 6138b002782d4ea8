#pragma once

#include "engine/foundation/records/Record.h"
#include "game/abilities/buffs/records/ActionCountType.h"
#include "game/abilities/buffs/records/BuffInstantAction.h"
#include "game/abilities/records/BuffLevelFloatTable.h"

namespace Velk
{

/// An instant action that a buff repeats at an interval.
struct BuffPeriodicAction : Record
{
    void Describe(Fields& fields) override;

    ActionCountType actionCountType = ActionCountType::Invalid;
    BuffLevelFloatTable actionCount;        ///< Truncated where it is counted.
    BuffLevelFloatTable actionIntervalTime; ///< Seconds.
    BuffInstantAction instantAction;        ///< Its trigger is tested each time.
};

} // namespace Velk
