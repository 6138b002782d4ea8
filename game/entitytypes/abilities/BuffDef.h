#pragma once

#include "game/abilities/buffs/IBuffDef.h"
#include "game/entity/EntityDef.h"

namespace Velk
{

/// A kind of buff: an effect that lies on an entity for a while.
struct BuffDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IBuffDef buff;
};

} // namespace Velk
