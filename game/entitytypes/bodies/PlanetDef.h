#pragma once

#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IRenderDefinition.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/units/combat/IShieldDefinition.h"

#include <vector>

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

    /// Where the mesh of a look carries flair; -1 for the ruined mesh. Each is filled by the first planet that takes
    /// its mesh, and never read or written.
    MeshPointEffectCache& GetFlairPoints(int lookIndex) const;

private:
    mutable std::vector<MeshPointEffectCache> lookFlairPoints;
    mutable MeshPointEffectCache ruinFlairPoints;
};

} // namespace Velk
