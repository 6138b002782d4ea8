/*
 * Flies a shell straight at a planet and resolves its strike. Launch places the shell and stores
 * its target, Update adds speed and moves it one step per call, and Impact applies the buff, shows
 * the hit and asks the galaxy to remove the shell. Launch must come first, since Update takes a
 * missing target as a lost one and ends the flight without a strike.
 */
#include "game/units/projectiles/ICannonShell.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyOrientation.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/IPlanet.h"
#include "game/planets/PlanetNotices.h"
#include "game/player/IPlayer.h"
#include "game/rules/GalaxyViewer.h"
#include "game/units/projectiles/ICannonShellDefinition.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// The cone within which a shell's impact point strays from the line of its flight.
constexpr float impactConeAngle = 0.001f; ///< Radians.

const GalaxyPosition& GetPosition(Entity& entity)
{
    return entity.GetISpatial()->GetBasis().position;
}

// Shielded means that the two parts of the absorption modifier add up to more than 0: 0.25 and 0
// shield the planet, 0.25 and -0.25 do not. A planet without a buff container has no shield.
bool IsShieldedFromBombing(Entity& planet)
{
    const IBuffContainer* buffs = planet.GetIBuffContainer();
    if (!buffs)
        return false;
    const auto& absorption = buffs->GetFloatModifier(BuffEntityModifierType::PlanetBombingDamageAbsorption);
    return double(absorption[0]) + absorption[1] > 0.0;
}

} // namespace

void ICannonShell::Launch(Entity& planet, const GalaxyBasis& start, int ownerIndex, Entity* launchingPlanet)
{
    speed = definition.startingSpeed;
    owner.GetISpatialModification()->GetModifiableBasis().AssignOrthonormalized(start);
    owner.GetIPlayerOwned()->SetPlayerIndex(ownerIndex, false);
    targetPlanet = &planet;
    MoveToParent(owner, planet);

    // Only the notices remain from here on, so a shell without a galaxy is still fully launched.
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    // Every player but the one who fired hears of the shell.
    galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) {
        if (playerIndex == ownerIndex)
            return;
        FixedString<512> text;
        text.GetBuffer().Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_CANNONSHELLDETECTED"),
                                launchingPlanet ? GetEntityName(*launchingPlanet) : StringView());
        galaxy->GetShipNotices().RaiseGameEvent(playerIndex, GameEventType::CannonShellDetected, text.View(), &owner);
    });
}

void ICannonShell::Update(float dt)
{
    // The speed grows before the step, so the step already uses it: 100 with an acceleration of 20
    // and a dt of 0.5 moves 110. The cap also pulls down a starting speed above maxSpeed.
    speed = std::min(float(double(speed) + double(definition.acceleration) * dt), definition.maxSpeed);
    if (!targetPlanet)
    {
        Impact(nullptr);
        return;
    }

    GalaxyBasis& basis = owner.GetISpatialModification()->GetModifiableBasis();
    const GalaxyPosition& target = GetPosition(*targetPlanet);
    const Vector3 toTarget = GalaxyPosition::GetVectorTo(basis.position, target);
    const Vector3 direction = toTarget.GetNormalized();
    // A step that ends at the centre has no direction left to pass it by, so reaching it counts as passing it.
    const bool reachesCentre = toTarget.GetLength() <= speed;
    basis.position = basis.position.Add(direction * speed);

    const Vector3 remaining = GalaxyPosition::GetVectorTo(basis.position, target).GetNormalized();
    // The direction was taken before the step, so a negative dot product means that the centre now
    // lies behind: from 80 away, a step of 110 ends 30 beyond it.
    if (reachesCentre || Vector3::DotProduct(remaining, direction) < 0.0f)
        Impact(targetPlanet);
}

void ICannonShell::Impact(Entity* planet)
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (planet)
    {
        if (IBuffContainer* buffs = planet->GetIBuffContainer(); buffs && definition.buffToApplyOnImpact.IsSet())
            buffs->ApplyBuff(definition.buffToApplyOnImpact, &owner, GetOwnerPlayer(&owner), &owner, nullptr, 0, 0.0f,
                             0.0f);
        ShowImpact(*planet, IsShieldedFromBombing(*planet));
    }
    // A shell already waiting for its removal is not handed to the galaxy a second time.
    if (galaxy && !galaxy->IsEntityPendingRemoval(owner))
        galaxy->RemoveEntity(owner);
}

void ICannonShell::ShowImpact(Entity& planet, bool isShielded)
{
    // The impact point is drawn from the simulation stream whether or not anything is shown.
    IPlanet* part = planet.GetIPlanet();
    if (!part)
        return;
    const Vector3 fromPlanet = GalaxyPosition::GetVectorTo(GetPosition(planet), GetPosition(owner));
    // Drawing before the checks on effects keeps the stream at the same point on a machine that
    // shows nothing as on one that does.
    const GalaxyPositionOffset impact = part->FindSurfaceImpactPoint(fromPlanet, impactConeAngle, false);

    Galaxy* galaxy = planet.GetGalaxy();
    if (!galaxy || galaxy->IsEntityPendingRemoval(planet))
        return;
    BuffEffectPlayer& effects = galaxy->GetBuffEffectPlayer();
    if (!effects.AreEffectsOn())
        return;
    if (const ParticleSimulationDefinition* particles = definition.impactEffect.GetDefinition())
    {
        GalaxyOrientation facing;
        facing.SetFromDirection(CoordinateSpace::Local, impact.offset);
        // Taken once and used for both the effect and the sound, because the next call may give
        // another ID.
        const SoundID& sound = definition.impactSounds.GetNextSoundID();
        effects.AddAttachedEffect({*particles, planet, impact, facing, sound});
        effects.PlaySoundAtEntity(sound, planet, impact);
    }
    EntityEffects& entityEffects = galaxy->GetEntityEffects();
    // Needs no particle definition: a shell without an impact effect still shows the shield impact
    // and the shake below.
    if (isShielded)
        entityEffects.ShowShieldImpact(planet, impact.offset);
    const ICannonShellDefinition::CameraShake& shake = definition.impactCameraShake;
    if (shake.maxSize > 0.0f && shake.strength > 0.0f)
        entityEffects.ShakeCameras(planet, shake.maxSize, shake.strength, shake.duration);
}

void ICannonShell::ClearEntityReference(Entity& entity)
{
    // Must run before the planet is destroyed, or Update would follow a dangling pointer.
    if (targetPlanet == &entity)
        targetPlanet = nullptr;
}

void ICannonShell::DescribeState(Fields& fields)
{
    // The owner and the definition come from the constructor, so only the flight itself is
    // described.
    fields("speed", speed);
    fields("targetPlanet", ArchivableEntityPtr(targetPlanet, EntityKinds::planet));
}

} // namespace Velk
