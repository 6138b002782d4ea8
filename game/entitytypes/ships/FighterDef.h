/*
 * Holds what the craft of one kind have in common: the definitions of their parts, their looks and
 * sound, and their combat values. Describe fills it from a record, and a fighter then refers to it
 * instead of copying the numbers.
 */
#pragma once

#include "engine/foundation/text/FixedString.h"
#include "engine/media/sound/SoundID.h"
#include "game/effects/ExplosionEffectDefGroupRef.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IHUDDefinition.h"
#include "game/entity/IRenderDefinition.h"
#include "game/particles/ParticleSimulationDefinitionRef.h"
#include "game/player/records/StatCountType.h"
#include "game/units/combat/DamageDefinition.h"
#include "game/units/combat/IAttackerDefinition.h"
#include "game/units/interface/IUserInterfaceDef.h"
#include "game/units/movement/IRigidBodyDefinition.h"
#include "game/units/movement/IShipPhysicsDefinition.h"
#include "game/units/weapons/IWeaponOwnerDefinition.h"

namespace Velk
{

/// A kind of strike craft. A squad names the kind that flies in it.
struct FighterDef final : EntityDef
{
    void Describe(Fields& fields) override;

    IAttackerDefinition attacker;
    DamageDefinition damage;
    IHUDDefinition hud;
    IRenderDefinition render;
    IRigidBodyDefinition rigidBody;
    IShipPhysicsDefinition shipPhysics;
    // By default the camera stays five radii away, so 100 for a radius of 20.
    IUserInterfaceDef userInterface = IUserInterfaceDef(5.0f);
    IWeaponOwnerDefinition weaponOwner;

    FixedString<256> nameStringId;
    FixedString<256> counterDescriptionStringId;
    StatCountType statCountType = StatCountType::Invalid;

    FixedString<256> meshName;
    ParticleSimulationDefinitionRef exhaustEffect;
    FixedString<256> exhaustTrailTextureName;
    // Handed over together with the trail's texture when a craft is built, so a later change does
    // not reach craft that already fly.
    float exhaustTrailWidth = 0.0f;
    // A group to choose from: a craft picks its explosion from it when it is built.
    ExplosionEffectDefGroupRef explosions;
    // May stay unset, and the craft then flies without a sound.
    SoundID engineSound;

    float maxHullPoints = 0.0f;
    float hullPointRestoreRate = 0.0f; ///< Per second.
    float armorPoints = 0.0f;
    float maxMitigation = 0.0f;
    float experiencePointsForDestroying = 0.0f;
};

} // namespace Velk
