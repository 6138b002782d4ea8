#pragma once

#include "game/entity/EntityDef.h"

namespace Velk
{

/// The definition of weapon entities. It is empty: what a weapon does is in its owner's definition.
struct WeaponDef final : EntityDef
{
    void Describe(Fields&) override {}
};

} // namespace Velk
