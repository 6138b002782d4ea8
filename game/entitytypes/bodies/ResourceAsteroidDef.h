#pragma once

#include "game/entity/EntityDef.h"
#include "game/entity/IRenderDefinition.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/units/interface/IUserInterfaceDef.h"

namespace Velk
{

/// A kind of asteroid that orbits a planet and yields a resource to an extractor.
struct ResourceAsteroidDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IResourceAsteroidDef resourceAsteroid;
    IRenderDefinition render;
    IUserInterfaceDef userInterface = IUserInterfaceDef(1.0f);
};

} // namespace Velk
