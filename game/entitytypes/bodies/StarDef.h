#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IRenderDefinition.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/units/interface/IUserInterfaceDef.h"
#include "game/units/stars/IStarDefinition.h"

namespace Velk
{

/// A kind of star: the centre of a star system.
struct StarDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IStarDefinition star;
    IAbilityContainerDefinition abilityContainer;
    IHUDDefinition hud;
    IUserInterfaceDef userInterface;
    IOrbitBodyDefinition orbitBody;
    IRenderDefinition render;

    BrushRef mainViewIcon;
    BrushRef picture;
    FixedString<256> meshName;
    float maxMeshVisibilityDistance = -1.0f; ///< From the camera.

    /// Where the kind's mesh carries flair: filled by the first star of the kind, never read or written.
    mutable MeshPointEffectCache flairPoints;
};

} // namespace Velk
