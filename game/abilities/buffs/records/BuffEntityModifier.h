#pragma once

#include "engine/foundation/records/Record.h"
#include "game/abilities/buffs/records/BuffEntityModifierType.h"
#include "game/abilities/records/BuffLevelFloatTable.h"

namespace Velk
{

/// How much a buff changes one quantity of its carrier.
struct BuffEntityModifier : Record
{
    void Describe(Fields& fields) override;

    BuffEntityModifierType buffEntityModifierType = BuffEntityModifierType::Invalid;
    BuffLevelFloatTable value;
};

} // namespace Velk
