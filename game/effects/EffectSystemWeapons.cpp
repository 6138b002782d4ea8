// The effect system's part in weapons fire: how one launch becomes a burst of shown shots.

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/math/Scalar.h"
#include "game/effects/EffectSystem.h"
#include "game/entity/Entity.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/particles/ParticleSimulationDefinition.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/combat/IDamage.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/weapons/WeaponEffectsDef.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// The share of the missing hull that is the chance of a critical hit, and the least chance.
constexpr double criticalChancePerMissingHull = 0.25;
// With a quarter of the missing hull as the chance, this floor decides until a fifth of the hull
// is gone: 0.2 * 0.25 = 0.05.
constexpr double minCriticalChance = 0.05;

/// Seconds between two shield ripples of one burst.
constexpr float shieldRippleInterval = 2.0f;

/// The shortest pause between two muzzle sounds of one burst, seconds.
constexpr float minMuzzleSoundInterval = 0.1f;

GalaxyPositionOffset Local(const Vector3& offset)
{
    return GalaxyPositionOffset(CoordinateSpace::Local, offset);
}

GalaxyOrientation LocalFacing(const Matrix33& orientation)
{
    GalaxyOrientation facing;
    facing.space = CoordinateSpace::Local;
    facing.orientation = orientation;
    return facing;
}

// Draws once per launch, so a long burst is no likelier to be critical than a single shot. With
// half the hull missing the chance is 0.5 * 0.25 = 0.125; an undamaged target still has 0.05. A
// launch that does not strike the hull, or a target without IDamage, gives false before a number
// is drawn.
bool DrawsCriticalHit(const WeaponEffectLaunch& launch)
{
    RandomStream& random = RandomStreams::Get().presentation;
    const IDamage* damage = launch.strikesHull ? launch.target.GetIDamage() : nullptr;
    if (!damage)
        return false;
    const float maxHull = damage->GetMaxHullPoints();
    // A maximum of zero would divide by zero, so it counts as nothing missing and leaves the least
    // chance.
    const double missing = maxHull > 0.0f ? 1.0 - double(damage->GetCurrentHullPoints()) / maxHull : 0.0;
    const double chance = std::max(minCriticalChance, missing * criticalChancePerMissingHull);
    return random.GetFloat() < chance;
}

// The offset is in the entity's own axes and is turned by its rotation. The entity must have an
// ISpatial, since the result is used unchecked here; CreateTravelEffect tests both ends before
// this is reached.
GalaxyPosition GetWorldPoint(Entity& entity, const Vector3& offset)
{
    const GalaxyBasis& basis = entity.GetISpatial()->GetBasis();
    return basis.position.ApplyOffset(Local(offset), basis.rotation);
}

/// Where a projectile aims: the impact, led by the target's motion over the flight, short by the projectile's length.
GalaxyPosition GetProjectileEndPosition(const WeaponEffectLaunch& launch, const ParticleSimulationDefinition& travel)
{
    const GalaxyPosition muzzle = GetWorldPoint(launch.shooter, launch.muzzleOffset);
    GalaxyPosition end = GetWorldPoint(launch.target, launch.impact.GetImpactOffset());
    const Vector3 path = GalaxyPosition::GetVectorTo(muzzle, end);
    // Needs a travel speed above zero, which CreateTravelEffect ensures. A path of 1000 at speed
    // 500 with a launch delay of 1 gives 3 seconds, so a target moving at 10 is led by 30.
    const double time = double(path.GetLength()) / launch.travelSpeed + launch.delay;
    if (const ILinearVelocity* velocity = launch.target.GetILinearVelocity())
    {
        const Vector3 motion = velocity->GetCurrentLinearVelocity();
        end = end.Add({float(motion.x * time), float(motion.y * time), float(motion.z * time)});
    }
    // Despite its name this points forward, from the muzzle to the impact before the lead was
    // added; the negated length below turns it backward. A travel effect of length 20 thus ends 20
    // short of the led point.
    const Vector3 back = path.GetNormalized();
    const double length = -double(travel.length);
    return end.Add({float(back.x * length), float(back.y * length), float(back.z * length)});
}

} // namespace

// An entity can carry an effect only while it is in a galaxy, is not waiting to be removed from
// it, and has a place in space.
bool EffectSystem::CanShowOn(Entity& entity) const
{
    const Galaxy* owner = entity.GetGalaxy();
    return owner && !owner->IsEntityPendingRemoval(entity) && entity.GetISpatial();
}

void EffectSystem::LaunchWeaponEffect(const WeaponEffectLaunch& launch)
{
    const WeaponEffectsDef& effects = launch.effects;
    // Cleared first, so the caller reads null when no beam comes of this launch. In a burst each
    // beam made overwrites the one before, which leaves the last.
    if (launch.createdBeam)
        *launch.createdBeam = nullptr;
    RandomStream& random = RandomStreams::Get().presentation;
    const bool critical = DrawsCriticalHit(launch);
    const ParticleSimulationDefinition* hit = effects.hitEffect.GetDefinition();
    // Without a hit effect this is zero, which marks each shot as showing a hit;
    // CreateWeaponEffect then skips it for want of a definition.
    const float hitLifeTime = hit ? hit->totalLifeTime : 0.0f;
    const int burstCount = effects.burstCount;
    // Picks which shot carries the critical hit: a draw of 0.6 in a burst of 4 gives floor(2.4) =
    // 2, the third shot. The clamp keeps the index inside the burst should the draw come out as 1.
    const int criticalShot = std::min(burstCount - 1, ToInt(std::floor(double(random.GetFloat()) * burstCount)));

    // Both clocks start at their full interval, so the first shot shows its hit and ripple at
    // once. After that a hit waits until the previous one has played out: with a life of 1.0 and a
    // burst delay of 0.4, shots 0, 3 and 6 show one.
    float sinceHit = hitLifeTime;
    float sinceShieldHit = shieldRippleInterval;
    float untilMuzzleSound = 0.0f;
    for (int index = 0; index < burstCount; ++index)
    {
        Shot shot;
        shot.delay = float(double(index) * effects.burstDelay + launch.delay);
        shot.isCritical = critical && index == criticalShot;
        shot.showsHit = sinceHit >= hitLifeTime;
        if (shot.showsHit)
            sinceHit = 0.0f;
        shot.showsShieldHit = launch.strikesShields && sinceShieldHit >= shieldRippleInterval;
        if (shot.showsShieldHit)
            sinceShieldHit = 0.0f;
        // The clocks advance after this shot's choices, so the next shot sees the time since the
        // last one shown.
        sinceHit += effects.burstDelay;
        sinceShieldHit += effects.burstDelay;
        if (launch.playsMuzzleSound)
        {
            // Counted down before the test, so the first shot sounds. With a respawn time of 0.3
            // and a burst delay of 0.2, the count goes to -0.2 (plays, reset to 0.3), 0.1
            // (silent), -0.1 (plays): every second shot is heard.
            untilMuzzleSound -= effects.burstDelay;
            if (untilMuzzleSound <= 0.0f)
            {
                shot.playsMuzzleSound = true;
                untilMuzzleSound = std::max(effects.muzzleSoundMinRespawnTime, minMuzzleSoundInterval);
            }
        }
        CreateWeaponEffect(launch, shot);
    }
}

// The order matters: the travel effect must exist before the strike effects, which take it as
// their parent.
void EffectSystem::CreateWeaponEffect(const WeaponEffectLaunch& launch, const Shot& shot)
{
    const WeaponEffectsDef& effects = launch.effects;
    if (ParticleSimulationDefinition* muzzle = effects.muzzleEffect.GetDefinition();
        muzzle && CanShowOn(launch.shooter))
    {
        const SoundID* sound = shot.playsMuzzleSound ? &effects.muzzleSounds.GetNextSoundID() : nullptr;
        AddAttachedEffect(EffectListKind::AttachedWeaponFire, nullptr, shot.delay,
                          EffectPlacement::Make(muzzle, launch.shooter, Local(launch.muzzleOffset),
                                                LocalFacing(launch.muzzleOrientation), sound, 0));
    }

    // What strikes the target waits for the shot to arrive, or for the shot's delay when nothing travels.
    EffectParent* travel = CreateTravelEffect(launch, shot);
    // Travel is also null for beams and when the effect was refused because no camera could see
    // it; the strike then shows at the shot's own delay, with no flight time added.
    const float strikeDelay = travel ? 0.0f : shot.delay;
    const Vector3& impact = launch.impact.GetImpactOffset();
    const Matrix33& facing = launch.impact.GetImpactOrientation();
    // Tested only now, so the muzzle flash and the travel effect still appear when the target can
    // no longer carry effects.
    if (!CanShowOn(launch.target))
        return;

    if (ParticleSimulationDefinition* hit = effects.hitEffect.GetDefinition(); hit && shot.showsHit)
        AddAttachedEffect(EffectListKind::AttachedWeaponHit, travel, strikeDelay,
                          EffectPlacement::Make(hit, launch.target, Local(impact), LocalFacing(facing),
                                                &effects.hitHullSounds.GetNextSoundID(), 0));
    if (shot.showsShieldHit)
        AddShieldEffect(strikeDelay, travel, {&launch.target, impact, &effects.hitShieldsSounds.GetNextSoundID()});
    if (!shot.isCritical)
        return;

    const DamageData& damage = GameplayConstantsSystem::Get().damageData;
    RandomStream& random = RandomStreams::Get().presentation;
    const auto& names = damage.criticalHitEffectNames;
    const auto& sounds = damage.criticalHitEffectSoundIDs;
    // Effect and sound are drawn independently, so the pairs vary. An empty list gives null, and
    // the index is not drawn from a range of zero.
    ParticleSimulationDefinition* critical =
        names.IsEmpty() ? nullptr : names[GetRandomIndex(names.GetCount(), random)].GetDefinition();
    const SoundID* criticalSound = sounds.IsEmpty() ? nullptr : &sounds[GetRandomIndex(sounds.GetCount(), random)];
    if (critical)
        AddAttachedEffect(
            EffectListKind::AttachedWeaponCritical, travel, strikeDelay,
            EffectPlacement::Make(critical, launch.target, Local(impact), LocalFacing(facing), criticalSound, 0));
    // Asked for even when no critical effect was found above.
    if (IDamage* wounded = launch.target.GetIDamage())
        wounded->AddPersistentDamageEffect(impact, facing, shot.delay);
}

// Gives the effect that the strike is to wait for, or null when there is none to wait for.
EffectParent* EffectSystem::CreateTravelEffect(const WeaponEffectLaunch& launch, const Shot& shot)
{
    const WeaponEffectsDef& effects = launch.effects;
    // The projectile's end position reads both places without a check of its own.
    if (!launch.shooter.GetISpatial() || !launch.target.GetISpatial())
        return nullptr;
    switch (effects.weaponType)
    {
    case WeaponType::Beam:
    {
        BeamEffect::Parameters beam;
        beam.glowTextureName = effects.beam.glowTexture.GetName();
        beam.coreTextureName = effects.beam.coreTexture.GetName();
        beam.glowColor = effects.beam.glowColor;
        beam.coreColor = effects.beam.coreColor;
        beam.width = effects.beam.width;
        beam.source = &launch.shooter;
        beam.sourceOffset = Local(launch.muzzleOffset);
        beam.target = &launch.target;
        beam.targetOffset = Local(launch.impact.GetImpactOffset());
        beam.duration = launch.beamDuration;
        beam.sound = &effects.beam.sounds.GetNextSoundID();
        BeamEffect* made = AddBeamEffect(shot.delay, beam);
        // A refused beam is null, so the caller's pointer stays as it was.
        if (made && launch.createdBeam)
        {
            made->buffOwner = launch.beamOwner;
            *launch.createdBeam = made;
        }
        // The beam was made, but it does not travel, so the strike must not wait for it.
        return nullptr;
    }
    case WeaponType::Missile:
    {
        // A shot without speed arrives at once, so nothing is shown on its way.
        ParticleSimulationDefinition* travel = effects.missile.travelEffect.GetDefinition();
        if (!travel || launch.travelSpeed <= 0.0f)
            return nullptr;
        MissileEffect::Parameters missile;
        missile.definition = travel;
        missile.source = &launch.shooter;
        missile.target = &launch.target;
        missile.sourceOffset = Local(launch.muzzleOffset);
        missile.orientation = LocalFacing(launch.muzzleOrientation);
        missile.targetOffset = Local(launch.impact.GetImpactOffset());
        missile.startTurningDistance = effects.missile.startTurningDistance;
        missile.slowTurnRate = effects.missile.slowTurnRate;
        missile.maxSlowTurnTime = effects.missile.maxSlowTurnTime;
        missile.speed = launch.travelSpeed;
        return AddMissileEffect(shot.delay, missile);
    }
    case WeaponType::Projectile:
    {
        ParticleSimulationDefinition* travel = effects.projectileTravelEffect.GetDefinition();
        // The speed test also guards the division by speed in GetProjectileEndPosition.
        if (!travel || launch.travelSpeed <= 0.0f)
            return nullptr;
        LinearPathEffect::Parameters path;
        path.definition = travel;
        path.source = &launch.shooter;
        path.target = &launch.target;
        path.offset = Local(launch.muzzleOffset);
        // Worked out once, at launch, with the lead included, whereas a missile is handed the
        // target and an offset on it.
        path.targetPosition = GetProjectileEndPosition(launch, *travel);
        path.orientation = LocalFacing(launch.muzzleOrientation);
        path.speed = launch.travelSpeed;
        return AddLinearPathEffect(shot.delay, path);
    }
    default:
        return nullptr;
    }
}

} // namespace Velk
