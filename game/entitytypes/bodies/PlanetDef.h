#pragma once

#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IRenderDefinition.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/units/combat/IShieldDefinition.h"

namespace Velk
{

/// A kind of planet. Asteroids, gas giants and every other body that orbits a star are planets too.
struct PlanetDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IPlanetDefinition planet;
    IShieldDefinition shield;
    IOrbitBodyDefinition orbitBody;
    IRenderDefinition render;
    IAbilityContainerDefinition abilityContainer;
};

} // namespace Velk
