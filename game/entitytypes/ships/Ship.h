#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/effects/ExhaustParticleEffect.h"
#include "game/effects/FlairEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IHUD.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IMovingSound.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRelease.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/ships/ShipEntityDef.h"
#include "game/entitytypes/ships/ShipExplosion.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IBombPlanet.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/combat/IShield.h"
#include "game/units/combat/IStats.h"
#include "game/units/fleets/IFleetMember.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/missions/IMissionRosterMember.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IOrbiter.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/orders/IOrder.h"
#include "game/units/squads/ISquadOwner.h"
#include "game/units/weapons/IWeaponOwner.h"

namespace Velk
{

struct ShipDefinition;

/// What capital ships and frigates are built of alike: the parts of the ship set, the basis, the mesh and the
/// explosion, and the behaviour that both kinds share. Each kind adds its own parts, answers its level values and
/// lists its saved state in its own order.
class Ship : public Entity,
             public IAbilityContainer,
             public IAntiMatterPool,
             public IArchive,
             public IAttacker,
             public IBombPlanet,
             public IBuffContainer,
             public ICheckSum,
             public IChild,
             public ICollidable,
             public IDamage,
             public IEmpireWindow,
             public IFleetMember,
             public IFormationMember,
             public IHUD,
             public IHyperspace,
             public ILinearVelocity,
             public IMainViewIcon,
             public IMesh,
             public IMissionRosterMember,
             public IMove,
             public IMovingSound,
             public IOrbiter,
             public IOrder,
             public IParent,
             public IPing,
             public IPlayerOwned,
             public IRelease,
             public IRender,
             public IRigidBody,
             public IScuttle,
             public IShipPhysics,
             public IShield,
             public ISpatial,
             public ISpatialModification,
             public IStats,
             public ISquadOwner,
             public IUnitSound,
             public IUserInterface,
             public IWeaponOwner
{
public:
    /// The ship set, in the order of the query table.
    using Answers =
        EntityAnswers<IAbilityContainer, IAntiMatterPool, IArchive, IAttacker, IBombPlanet, IBuffContainer, ICheckSum,
                      IChild, ICollidable, IDamage, IEmpireWindow, IFleetMember, IFormationMember, IHUD, IHyperspace,
                      ILinearVelocity, IMainViewIcon, IMesh, IMissionRosterMember, IMove, IMovingSound, IOrbiter,
                      IOrder, IParent, IPing, IPlayerOwned, IRelease, IRender, IRigidBody, IScuttle, IShield,
                      IShipPhysics, ISpatial, ISpatialModification, IStats, ISquadOwner, IUnitSound, IUserInterface,
                      IWeaponOwner>;

    /// The share of its radius within which a ship counts as arrived.
    static constexpr double arrivalShareOfRadius = 0.25;

    /// The weapons are those of the kind's definition: a frigate's of its weapon level.
    Ship(const ShipEntityDef& definition, const IWeaponOwnerDefinition& weapons);
    ~Ship() override;

    const ShipEntityDef& GetShipDefinition() const { return definition; }
    const ShipExplosion& GetExplosion() const { return explosion; }
    const ExhaustParticleEffect& GetExhaustEffects() const { return exhaust; }
    const FlairEffects& GetFlairEffects() const { return flair; }

    // IAttacker.

    void UpdateAITarget(EntityList* candidates) override { ChooseAITarget(candidates); }
    bool CanUseSecondaryTargets() const override { return true; }

    // IChild, IPlayerOwned and the others that both kinds answer alike.

    /// One rule for hull, shields and antimatter.
    bool CanRestoreAntiMatter() override { return CanRegenerate(); }

    /// A ship that changes hands takes its squads along and leaves its mission.
    void OnPlayerIndexChanged(int oldIndex, int cause) override;

    /// The engines glow in the owner's colour.
    void UpdateOwnerColor() override;

    bool CanCollideWith(Entity&) override { return CanCollideWithCurrentTarget(); }
    Vector3 GetVelocity() const override { return GetLinearVelocity(); }
    Vector3 GetCurrentLinearVelocity() const override { return GetLinearVelocity(); }
    float GetArrivalDistance() const override { return float(double(GetRadius()) * arrivalShareOfRadius); }
    bool CanRegenerate() override;
    void UpdateDying(float dt) override;
    bool UsesPersistentDamageEffects() const override { return true; }
    bool IsListedAsChild() const override { return !IsDead(); }
    int GetSortGroup() const override { return 0; }
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    Mesh* GetMesh() const override { return mesh.get(); }
    /// While the explosion still shows the ship, its jump, damage, engine and flair effects keep up with it.
    Mesh* GetMeshForRender() override;
    // IMainViewIcon: shown where the mesh is too far to be drawn, until the explosion hides the wreck; turned with the
    // ship's heading and drawn over the icons of the bodies.
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    bool IsDrawnInFront() const override { return true; }
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    /// Near enough to the camera: within the mesh radius times the kind's multiplier, and in hyperspace further by
    /// a share of the jump's speed, so that a ship that races away is not cut short.
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;
    const SoundID* GetMovingSound() const override;
    bool IsOrbiting() const override { return true; }
    void Release() override;
    float GetRenderRadius() const override { return GetRadius(); }

    // IUserInterface: the picture of the kind's definition.

    const Brush* GetIconBrush() const override;
    Entity* GetLightingStar() const override { return GetStar(); }
    /// Fades out toward the distance where the mesh gives way to the icon.
    float GetOpacity(int cameraIndex) const override;
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override;
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // ISquadOwner: squads are made and filled while the ship lives in normal space and buffs allow.
    bool CanProduceSquads() override;
    float GetFightersPerSquadBonus() const override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    /// The visibility multiplier of the kind's meshes, from the gameplay constants.
    virtual float GetMeshRadiusMultiplier() const = 0;

    /// What the kind's definition holds of what all ships have: among it the main view's icon.
    virtual const ShipDefinition& GetSharedShipDefinition() const = 0;
    virtual MainViewIconKind GetIconKind() const = 0;

    /// Whether the kind lets its icon show at all.
    virtual bool MayShowIcon(const GalaxyViewCamera& /*camera*/) const { return true; }

    /// What both kinds do when they die, once the killer has the kill: the explosion starts, the buffs hear of it,
    /// and the wreck leaves its formation, ends its jump's effects, tumbles away and leaves its fleet.
    void BeginDeath(Entity* killer, const Price& salvagePrice);

    /// A part's term of the sum, for the synchronisation dump.
    template<class Part>
    static std::uint32_t SumPart(Part& part)
    {
        CheckSumArchive sums;
        Fields fields = Fields::Summing(sums);
        part.DescribeState(fields);
        return sums.GetSum();
    }

    /// Both kinds save the empire window's fold in every case, and sum the parent.
    void DescribeFold(Fields& fields);
    void SumParent(Fields& fields);

    GalaxyBasis basis;
    MeshRef mesh;
    ShipExplosion explosion;

private:
    /// The share of the hyperspace speed that a ship in a jump adds to the distance at which its mesh is drawn.
    static constexpr double hyperspaceSpeedShareOfDrawDistance = 0.2;

    /// Seconds of game time, at most, before a flair point first lights up.
    static constexpr float flairMaxPause = 10.0f;

    void LeaveGroups();

    const ShipEntityDef& definition;
    mutable MeshVisibilityHelper meshVisibility;
    ExhaustParticleEffect exhaust{AsEntity()};
    FlairEffects flair{flairMaxPause};
};

} // namespace Velk
