#pragma once

#include "engine/foundation/math/BasisDirection.h"
#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "game/units/weapons/records/WeaponType.h"

namespace Velk
{

class Entity;
class PersistentEffect;
struct WeaponEffectsDef;

namespace BuffInstantActionState
{
class BuffReferenceToEffect;
}

/// Where the shots of one salvo strike: successive parts of the target's side that faces the shooter, on its shields
/// or its hull, or one point for all when the weapon's targeting is synchronized. It is only seen, and draws from the
/// presentation stream.
class WeaponImpactChooser
{
public:
    /// Where a target without a mesh, or with a mesh without vertices, is struck, in its own axes.
    static constexpr Vector3 defaultImpactOffset = {100.0f, 0.0f, 0.0f};

    void InitForSalvo(Entity& newTarget, int newShotCount, Entity& newShooter, bool isSynchronized);

    /// A synchronized salvo picks once.
    void ChooseImpactPoint(bool strikesShields);

    /// Fixes the impact, so that no shot picks another.
    void SetImpactPoint(const Vector3& offset, const Matrix33& orientation);

    const Vector3& GetImpactOffset() const { return impactOffset; }
    const Matrix33& GetImpactOrientation() const { return impactOrientation; }

private:
    Entity* shooter = nullptr;
    Entity* target = nullptr;
    int shotCount = -1;
    bool synchronized = false;
    Vector3 impactOffset;       ///< In the target's own axes.
    Matrix33 impactOrientation; ///< Relative to the target.
    int hullCursor = 0;
    int shieldCursor = 0;
    bool pickNeeded = false;
    bool mirrored = false;
    BasisDirection meshDirection = BasisDirection::Invalid;
};

/// One shot as it is shown: a muzzle flash at the gun, the beam, missile or projectile on its way, and the hit.
struct WeaponEffectLaunch
{
    const WeaponEffectsDef& effects;
    Entity& shooter;
    Entity& target;
    bool strikesHull = false;
    bool strikesShields = false;
    WeaponImpactChooser& impact;
    Vector3 muzzleOffset;       ///< The gun's position, in the shooter's own axes.
    Matrix33 muzzleOrientation; ///< Relative to the shooter.
    float delay = 0.0f;         ///< Seconds until the first shown shot.
    float travelSpeed = 0.0f;
    float beamDuration = 0.0f; ///< Seconds.
    bool playsMuzzleSound = false;
    /// For a beam that lasts until its owner ends it: the owner, which the beam tells when it ends of itself, and the
    /// place that receives the beam made.
    BuffInstantActionState::BuffReferenceToEffect* beamOwner = nullptr;
    PersistentEffect** createdBeam = nullptr;
};

/// The effect system's side of the shots that weapons fire. Nothing behind it changes the simulation; the inert one
/// shows nothing.
class WeaponEffectPlayer
{
public:
    virtual ~WeaponEffectPlayer() = default;

    /// While effects are off, every launch goes to the effect system, which keeps nothing of it.
    virtual bool AreEffectsOn() const { return false; }
    virtual bool IsEitherEntityVisible(Entity& /*a*/, Entity& /*b*/) const { return false; }

    /// In the first view, to the local player.
    virtual bool IsEitherEntityVisibleToPlayer(Entity& /*a*/, Entity& /*b*/) const { return false; }

    virtual void LaunchWeaponEffect(const WeaponEffectLaunch& /*launch*/) {}
};

/// While effects are on, a beam is shown when either end is visible, a projectile when either is visible to the local
/// player, and a missile always; while they are off, every launch goes to the effect system.
bool IsWeaponEffectShown(WeaponType type, Entity& shooter, Entity& target, const WeaponEffectPlayer& effects);

/// A buff action that looks like a shot, shown by the weapons' rule.
void LaunchBuffWeaponEffect(WeaponEffectPlayer& effects, const WeaponEffectLaunch& launch);

} // namespace Velk
