#pragma once

#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/planets/bonuses/IPlanetBonusDefinition.h"

namespace Velk
{

/// A kind of bonus that exploring a planet can uncover.
struct PlanetBonusDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IPlanetBonusDefinition planetBonus;
    IHUDDefinition hud;
};

} // namespace Velk
