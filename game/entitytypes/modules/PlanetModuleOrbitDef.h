#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/effects/ExplosionEffectDefGroupRef.h"
#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IRenderDefinition.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IShieldDefinition.h"
#include "game/units/fleets/IFormationMemberDefinition.h"
#include "game/units/interface/IUnitSoundDefinition.h"
#include "game/units/interface/IUserInterfaceDef.h"

namespace Velk
{

/// What every structure in a planet's orbit has. Each type of module stores its own fields after these.
struct PlanetModuleOrbitDef : EntityDef
{
    void Describe(Fields& fields) override;

    IAbilityContainerDefinition abilityContainer;
    DamageDefinition damage;
    IFormationMemberDefinition formationMember;
    IHUDDefinition hud;
    IPlanetModuleDefinition planetModule;
    IRenderDefinition render;
    IShieldDefinition shield;
    IUnitSoundDefinition unitSound;
    IUserInterfaceDef userInterface;

    float maxAntiMatter = -1.0f;
    float antiMatterRestoreRate = -1.0f; ///< Per second.

    FixedString<256> meshName;
    ExplosionEffectDefGroupRef explosions;
    BrushRef mainViewIcon;
    BrushRef picture;

    /// Where the kind's mesh carries flair: filled by the first module of the kind, never read or written.
    mutable MeshPointEffectCache flairPoints;
};

} // namespace Velk
