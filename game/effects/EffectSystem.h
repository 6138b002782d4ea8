#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/records/Enum.h"
#include "game/abilities/buffs/BuffEffectPlayer.h"
#include "game/effects/AttachedEffect.h"
#include "game/effects/BeamEffect.h"
#include "game/effects/EffectList.h"
#include "game/effects/EntityEffects.h"
#include "game/effects/LinearPathEffect.h"
#include "game/effects/MissileEffect.h"
#include "game/effects/ShieldEffect.h"
#include "game/entity/IMovingSound.h"
#include "game/units/weapons/WeaponEffectLaunch.h"

#include <memory>

namespace Velk
{

class DebugTextRender;
class EffectView;
class Galaxy;

/// Told of each mesh point that an effect is to sit at.
class MeshPointEffectCallback
{
public:
    virtual ~MeshPointEffectCallback() = default;

    virtual void OnMeshPoint(int pointIndex, StringView effectName) = 0;
};

/// The lists of the effect system, in the order of every pass over them.
enum class EffectListKind
{
    Invalid = -1,
    LinearPaths,
    Beams,
    AttachedWeaponFire,
    AttachedWeaponHit,
    AttachedWeaponCritical,
    AttachedPersistentDamage,
    AttachedBuff,
    AttachedExhaust,
    AttachedExplosion,
    Shields,
    Missiles,
    Trails,
    Count
};

constexpr EnumNames<EffectListKind> NamesOf(EffectListKind)
{
    return {"LinearPaths",
            "Beams",
            "Attached_WeaponsFire",
            "Attached_WeaponsHit",
            "Attached_WeaponsCritical",
            "Attached_PersistentDamage",
            "Attached_Buff",
            "Attached_Exhaust",
            "Attached_Explosion",
            "Shields",
            "Missiles",
            "Trails"};
}

/// The short-lived effects that a galaxy's view shows for its entities: it refuses those that no camera could see,
/// makes room in a full list by destroying the oldest, starts each when its delay has run out, draws those that draw
/// themselves, and reaps the finished ones and those of destroyed entities. It is only seen: nothing in it reaches the
/// simulation, which talks to it through the interfaces that it implements.
class EffectSystem final : public WeaponEffectPlayer,
                           public BuffEffectPlayer,
                           public EntityEffects,
                           public EntitySoundPlayer
{
public:
    explicit EffectSystem(EffectView& view);
    ~EffectSystem() override;

    /// Shows the effects of this galaxy, and of no other; null shows none.
    void Attach(Galaxy* newGalaxy);

    // Adding. Each gives the new effect, or null when no camera could see it.

    AttachedEffect* AddAttachedEffect(EffectListKind list, EffectParent* parent, float startDelay,
                                      const EffectPlacement& placement);
    ShieldEffect* AddShieldEffect(float startDelay, EffectParent* parent, const ShieldEffect::Parameters& parameters);
    BeamEffect* AddBeamEffect(float startDelay, const BeamEffect::Parameters& parameters);
    LinearPathEffect* AddLinearPathEffect(float startDelay, const LinearPathEffect::Parameters& parameters);
    MissileEffect* AddMissileEffect(float startDelay, const MissileEffect::Parameters& parameters);

    // The frame.

    /// Counts down the delays of the top-level effects.
    void UpdateAll(float frameTime);

    /// Starts the effects whose delay has run out, destroys the finished ones and draws the rest.
    void RenderAll();

    void ClearAll();

    /// One line per list, in their order: its count, the most it held, how many made room, and its memory.
    void PrintStats(DebugTextRender& page) const;

    /// Passes on, in index order, at most so many of the entity's mesh points whose name holds the text, each with
    /// the rest of its name after the text's length; each further one is warned of. False without a loaded mesh.
    static bool ForEachMeshPointContaining(Entity& entity, StringView effectKind, StringView text, int maxCount,
                                           MeshPointEffectCallback& callback);

    // What the simulation asks.

    bool AreEffectsOn() const override { return true; }
    bool IsEitherEntityVisible(Entity& a, Entity& b) const override;
    bool IsEitherEntityVisibleToPlayer(Entity& a, Entity& b) const override;

    /// A burst of shown shots: each its muzzle flash, its beam, missile or projectile, and its hit, shield ripple
    /// and now and then a critical hit, spread by the burst delay.
    void LaunchWeaponEffect(const WeaponEffectLaunch& launch) override;
    PersistentEffect* AddAttachedEffect(const BuffEffectPlacement& placement) override;
    void PlaySoundAtEntity(const SoundID& sound, Entity& entity, const GalaxyPositionOffset& offset) override;
    void FireSubExplosion(Entity& entity, const ExplosionEffectDef::SubExplosionDef& subExplosion) override;
    void PlayPassingEffect(Entity& entity, const ParticleSimulationDefinitionRef& definition,
                           const SoundID& sound) override;
    AttachedEffect* AddPersistentDamageEffect(Entity& entity, const ParticleSimulationDefinitionRef& definition,
                                              const Vector3& offset, const Matrix33& orientation,
                                              float startDelay) override;
    AttachedEffect* AddExhaustEffect(const EffectPlacement& placement, float startDelay) override;
    AttachedEffect* AddMarkerEffect(const EffectPlacement& placement) override;
    ExhaustTrailBatch* GetMainViewTrailBatch() override { return view.GetTrailBatch(0); }
    Color GetPlayerColor(int playerIndex) const override { return view.GetPlayerColor(playerIndex); }
    ExhaustTrailEffect::TrailEffect* AddTrailEffect(Entity& owner) override;
    void RemoveEffectsOfEntity(Entity& entity) override;
    void ShowShieldImpact(Entity& entity, const Vector3& impactOffset) override;
    void ShakeCameras(Entity& entity, float maxSize, float strength, float duration) override;

    /// An entity's looping sound, which the instance takes up when it had another, played as an effect's is.
    void PlayFadingSoundAtEntity(Entity& entity, const SoundID& sound, Sound3D& instance) override;

    const EffectList<AttachedEffect>& GetAttachedList(EffectListKind list) const { return *attached[list]; }
    const EffectList<ShieldEffect>& GetShieldList() const { return shields; }
    const EffectList<BeamEffect>& GetBeamList() const { return beams; }
    const EffectList<LinearPathEffect>& GetLinearPathList() const { return linearPaths; }
    const EffectList<MissileEffect>& GetMissileList() const { return missiles; }
    const EffectList<ExhaustTrailEffect::TrailEffect>& GetTrailList() const { return trails; }

    /// Nothing in the game clears it; it lets developers see every effect, seen or not.
    bool isVisibilityTestEnabled = true;

private:
    /// What one shot of a burst shows.
    struct Shot
    {
        float delay = 0.0f;
        bool showsHit = false;
        bool showsShieldHit = false;
        bool isCritical = false;
        bool playsMuzzleSound = false;
    };

    static bool IsAttachedList(EffectListKind list);
    void CreateWeaponEffect(const WeaponEffectLaunch& launch, const Shot& shot);
    EffectParent* CreateTravelEffect(const WeaponEffectLaunch& launch, const Shot& shot);
    bool CanShowOn(Entity& entity) const;

    bool HasCamera() const;
    bool IsNearAnyCamera(const Entity& entity) const;
    bool IsInAnyView(const Entity& entity) const;
    bool IsEitherInAnyView(const Entity& a, const Entity& b) const;
    void PlaceSubExplosion(Entity& entity, const ExplosionEffectDef::SubExplosionDef& subExplosion);

    template<class T>
    static void Render(EffectList<T>& list);
    template<class T>
    T* AddShot(EffectList<T>& list, float startDelay, const typename T::Parameters& parameters);

    EffectView& view;
    Galaxy* galaxy = nullptr;
    EffectList<LinearPathEffect> linearPaths;
    EffectList<BeamEffect> beams;
    EnumArray<EffectListKind, std::unique_ptr<EffectList<AttachedEffect>>> attached;
    EffectList<ShieldEffect> shields;
    EffectList<MissileEffect> missiles;
    EffectList<ExhaustTrailEffect::TrailEffect> trails;
};

} // namespace Velk
