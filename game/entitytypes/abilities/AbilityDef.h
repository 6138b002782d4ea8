#pragma once

#include "game/abilities/IAbilityDefinition.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"

namespace Velk
{

/// A kind of ability: something that a ship, module, planet or star can do.
struct AbilityDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IAbilityDefinition ability;
    IHUDDefinition hud;
};

} // namespace Velk
