#pragma once

#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IRenderDefinition.h"
#include "game/units/combat/IAttackerDefinition.h"
#include "game/units/interface/IUnitSoundDefinition.h"
#include "game/units/squads/ISquadDefinition.h"

namespace Velk
{

/// A kind of squad: strike craft that are built, launched and ordered as one.
struct SquadDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IAttackerDefinition attacker;
    IHUDDefinition hud;
    ISquadDefinition squad;
    IUnitSoundDefinition unitSound;
    IRenderDefinition render;
};

} // namespace Velk
