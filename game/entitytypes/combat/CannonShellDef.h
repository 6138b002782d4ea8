#pragma once

#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IRenderDefinition.h"
#include "game/units/interface/IUserInterfaceDef.h"
#include "game/units/projectiles/ICannonShellDefinition.h"

namespace Velk
{

/// A kind of shell that is fired across a star system at a planet.
struct CannonShellDef final : EntityDef
{
    void Describe(Fields& fields) override;

    ICannonShellDefinition cannonShell;
    IUserInterfaceDef userInterface = IUserInterfaceDef(4.5f);
    IHUDDefinition hud;
    IRenderDefinition render;

    /// Where the kind's mesh carries flair: filled by the first shell of the kind, never read or written.
    mutable MeshPointEffectCache flairPoints;
};

} // namespace Velk
