#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "game/abilities/IAbilityContainerDefinition.h"
#include "game/effects/ExplosionEffectDefGroupRef.h"
#include "game/effects/records/MeshPointEffectCache.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IRenderDefinition.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IAttackerDefinition.h"
#include "game/units/combat/IBombPlanetDefinition.h"
#include "game/units/combat/IShieldDefinition.h"
#include "game/units/fleets/IFleetMemberDefinition.h"
#include "game/units/fleets/IFormationMemberDefinition.h"
#include "game/units/interface/IUnitSoundDefinition.h"
#include "game/units/movement/IRigidBodyDefinition.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "game/units/squads/ISquadOwnerDefinition.h"

namespace Velk
{

/// What the definitions of capital ships and frigates both hold. Each stores it in an order of its own.
struct ShipEntityDef : EntityDef
{
    IAbilityContainerDefinition abilityContainer;
    IAttackerDefinition attacker;
    IBombPlanetDefinition bombPlanet;
    DamageDefinition damage;
    IFleetMemberDefinition fleetMember;
    IFormationMemberDefinition formationMember;
    IHUDDefinition hud;
    IRenderDefinition render;
    IRigidBodyDefinition rigidBody;
    IShieldDefinition shield;
    IShipPhysicsDefinition shipPhysics;
    ISquadOwnerDefinition squadOwner;
    IUnitSoundDefinition unitSound;

    FixedString<256> meshName;
    ParticleSimulationDefinitionRef exhaustEffect; ///< Runs at each exhaust point of the mesh.
    ExplosionEffectDefGroupRef explosions;         ///< Each ship draws one of the group.

    /// Where the kind's mesh carries flair: filled by the first ship of the kind, never read or written.
    mutable MeshPointEffectCache flairPoints;

    // These loop.
    SoundID hyperspaceChargingSound;
    SoundID hyperspaceTravelSound;
    SoundID engineSound;
};

} // namespace Velk
