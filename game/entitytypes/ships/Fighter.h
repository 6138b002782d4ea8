/*
 * Gathers what a strike craft is into one entity by inheriting many small interfaces and answering
 * their questions. Fixed strengths are read from the shared definition, while placement, mesh,
 * explosion and engine effects belong to the craft. Rendering first asks ShouldRenderMesh and can
 * then take the mesh from GetMeshForRender, which also moves the engine effects on. The radius
 * comes from the mesh and feeds the render radius, the arrival distance and the closest zoom.
 */
#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/effects/ExhaustParticleEffect.h"
#include "game/effects/ExhaustTrailEffect.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IHUD.h"
#include "game/entity/IMesh.h"
#include "game/entity/IMovingSound.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/ships/FighterDef.h"
#include "game/entitytypes/ships/ShipExplosion.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/squads/IFighter.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{

/// One strike craft of a squad: it flies by rigid-body physics, fires its own weapons, takes damage and explodes. It
/// never has shields, and it is out of sight while it sits in its carrier's hangar.
class Fighter final : public Entity,
                      public IArchive,
                      public IAttacker,
                      public IBuffContainer,
                      public IChild,
                      public ICheckSum,
                      public IDamage,
                      public IFighter,
                      public IHUD,
                      public ILinearVelocity,
                      public IMesh,
                      public IMove,
                      public IMovingSound,
                      public IPlayerOwned,
                      public IRender,
                      public IRigidBody,
                      public IShipPhysics,
                      public ISpatial,
                      public ISpatialModification,
                      public IUserInterface,
                      public IWeaponOwner
{
public:
    using Definition = FighterDef;
    using Answers = EntityAnswers<IArchive, IAttacker, IBuffContainer, IChild, ICheckSum, IDamage, IFighter, IHUD,
                                  ILinearVelocity, IMesh, IMove, IMovingSound, IPlayerOwned, IRender, IRigidBody,
                                  IShipPhysics, ISpatial, ISpatialModification, IUserInterface, IWeaponOwner>;

    // Keeps a reference to the definition, so a temporary must not be passed.
    explicit Fighter(const FighterDef& definition);
    ~Fighter() override;

    const FighterDef& GetFighterDef() const { return definition; }

    /// The fighter's state, then whether it sits in the hangar.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    // Writes the craft's checksum first and then the movement details, so a dump shows whether the
    // state differs before it shows how it moved.
    void WriteSyncDump(File& file) override;

    // IAttacker: a fighter takes up its squad's target.
    void UpdateAITarget(EntityList*) override { AdoptSquadTarget(); }
    // Also sorts the craft into bomber or interceptor in GetTargetType, so a change of the main
    // attack type in the data changes how the craft is classed as a target.
    AttackType GetPrimaryAttackType() const override { return definition.weaponOwner.mainAttackType; }
    bool CanUseSecondaryTargets() const override { return false; }

    // IDamage
    bool CanRegenerate() override { return !IsRegenerationDisabled(); }
    // Strike craft have no levels: this and the other base values below are single numbers, the
    // same for two craft of one kind.
    float GetBaseMaxHullPoints() const override { return definition.maxHullPoints; }
    float GetBaseMaxShieldPoints() const override { return 0.0f; }
    float GetBaseHullPointRestoreRate() const override { return definition.hullPointRestoreRate; }
    // Zero here as well as for the maximum, so that there is nothing to fill and nothing that
    // fills it.
    float GetBaseShieldPointRestoreRate() const override { return 0.0f; }
    float GetBaseArmorPoints() const override { return definition.armorPoints; }
    float GetMaxMitigation() const override { return definition.maxMitigation; }
    float GetExperiencePointsForDestroying() const override { return definition.experiencePointsForDestroying; }
    // Starts the explosion and takes the craft out of its squad. The entity itself stays on for
    // UpdateDying.
    void OnDeath(Entity* killer) override;
    void UpdateDying(float dt) override;
    bool UsesPersistentDamageEffects() const override { return false; }
    /// Craft made against the heaviest hulls are bombers.
    ChanceToHitTargetType GetTargetType() const override
    {
        // Only AntiVeryHeavy makes a bomber; a craft with another main attack type, whatever it
        // is, counts as an interceptor.
        return GetPrimaryAttackType() == AttackType::AntiVeryHeavy ? ChanceToHitTargetType::Bomber
                                                                   : ChanceToHitTargetType::Interceptor;
    }

    // ILinearVelocity
    Vector3 GetCurrentLinearVelocity() const override { return GetLinearVelocity(); }

    // IMesh: the engines glow and leave trails until the explosion hides the craft.
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    // Returns the mesh even when the explosion has hidden it, so drawing code should take
    // GetMeshForRender instead. Null if none was loaded.
    Mesh* GetMesh() const override { return mesh.get(); }
    // Not a plain getter: a call updates the buff and engine effects too, unless the explosion
    // hides the mesh.
    Mesh* GetMeshForRender() override;
    // False in the hangar, at or beyond the distance limit, and where the squad's icon is shown in
    // the same frame.
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    // IMovingSound
    const SoundID* GetMovingSound() const override;

    // IPlayerOwned: the engines take the owner's colour.
    void UpdateOwnerColor() override;

    const ExhaustParticleEffect& GetExhaustEffects() const { return exhaust; }
    const ExhaustTrailEffect& GetExhaustTrail() const { return trail; }

    // IRender
    float GetRenderRadius() const override { return GetRadius(); }
    Entity* GetLightingStar() const override { return GetStar(); }
    // The index is ignored. The craft does not fade with distance; ShouldRenderMesh cuts it off at
    // the limit.
    float GetOpacity(int) const override { return 1.0f; }

    // IShipPhysics
    float GetArrivalDistance() const override { return float(2.0 * GetRadius()); }

    // ISpatial, ISpatialModification
    const GalaxyBasis& GetBasis() const override { return basis; }
    // A mesh radius of 20 gives an arrival distance of 40.
    float GetRadius() const override;
    // The same object that GetBasis returns, so a write shows at once to readers of the placement,
    // and nothing here is told of it.
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // IUserInterface
    float GetMinZoomDistance() const override;
    // Asks for no state, so the answer is the same for a docked craft.
    bool IsPickable() const override { return true; }
    const Brush* GetIconBrush() const override;

protected:
    // Looks the feature up in Answers and not among the base classes, so the two lists have to be
    // kept in step.
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    // Shared by the craft of this kind and not owned.
    const FighterDef& definition;
    GalaxyBasis basis;
    // May be empty; code that uses the mesh has to test it first, as GetRadius does.
    MeshRef mesh;
    // One explosion is picked at construction, long before it is needed, and it is part of the
    // described state.
    ShipExplosion explosion;
    // This and the trail are tied to the entity here but get their particle system, texture and
    // width only in the constructor's body. Both need the craft to outlive them.
    ExhaustParticleEffect exhaust{AsEntity()};
    ExhaustTrailEffect trail{AsEntity()};
};

} // namespace Velk
