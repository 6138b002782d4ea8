#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/effects/FlairEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IHUD.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRelease.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/ships/ShipExplosion.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/units/combat/IDamage.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/combat/IShield.h"
#include "game/units/combat/IStats.h"
#include "game/units/fleets/IFormationMember.h"
#include "game/units/interface/IUnitSound.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IOrbiter.h"
#include "game/units/orders/IOrder.h"

#include <cstdint>

namespace Velk
{

class File;
class PlanetModules;

/// What every structure in a planet's orbit is built of: the parts of the module set, the basis, the mesh and the
/// death explosion, and the answers that all kinds of module share. Each kind adds its own parts after these and
/// lists its saved state as the module state followed by its own.
class PlanetModuleOrbit : public Entity,
                          public IAbilityContainer,
                          public IAntiMatterPool,
                          public IArchive,
                          public IBuffContainer,
                          public IChild,
                          public ICheckSum,
                          public ICollidable,
                          public IDamage,
                          public IEmpireWindow,
                          public IFormationMember,
                          public IHUD,
                          public ILinearVelocity,
                          public IMainViewIcon,
                          public IMesh,
                          public IOrbiter,
                          public IParent,
                          public IPing,
                          public IPlanetModule,
                          public IPlayerOwned,
                          public IRelease,
                          public IRender,
                          public IScuttle,
                          public IShield,
                          public ISpatial,
                          public ISpatialModification,
                          public IStats,
                          public IUnitSound,
                          public IUserInterface,
                          public IOrder
{
public:
    /// The module set, in the order of the query table.
    using Answers =
        EntityAnswers<IAbilityContainer, IAntiMatterPool, IArchive, IBuffContainer, IChild, ICheckSum, ICollidable,
                      IDamage, IEmpireWindow, IFormationMember, IHUD, ILinearVelocity, IMainViewIcon, IMesh, IOrbiter,
                      IParent, IPing, IPlanetModule, IPlayerOwned, IRelease, IRender, IScuttle, IShield, ISpatial,
                      ISpatialModification, IStats, IUnitSound, IUserInterface, IOrder>;

    /// The share of the maximum antimatter that a module holds once it is built.
    static constexpr double antiMatterShareWhenBuilt = 0.5;

    /// Seconds of game time, at most, before a flair point first lights up.
    static constexpr float flairMaxPause = 10.0f;

    ~PlanetModuleOrbit() override;

    const PlanetModuleOrbitDef& GetModuleDefinition() const { return definition; }
    const ShipExplosion& GetExplosion() const { return explosion; }
    const FlairEffects& GetFlairEffects() const { return flair; }

    // IAntiMatterPool
    float GetBaseMaxAntiMatter() const override { return definition.maxAntiMatter; }
    float GetBaseAntiMatterRestoreRate() const override { return definition.antiMatterRestoreRate; }
    bool CanRestoreAntiMatter() override { return CanRegenerate(); }

    // ICollidable, ILinearVelocity: a module moves only with its orbit.
    Vector3 GetVelocity() const override { return GetOrbitVelocity(); }
    Vector3 GetCurrentLinearVelocity() const override { return GetOrbitVelocity(); }

    // IDamage: a module under construction restores nothing and is worth its progress.
    bool CanRegenerate() override;
    float GetBaseMaxHullPoints() const override { return definition.planetModule.maxHullPoints; }
    float GetBaseMaxShieldPoints() const override { return definition.planetModule.maxShieldPoints; }
    float GetBaseHullPointRestoreRate() const override;
    float GetBaseShieldPointRestoreRate() const override;
    float GetBaseArmorPoints() const override;
    float GetMaxMitigation() const override;
    float GetExperiencePointsForDestroying() const override;
    void OnDeath(Entity* killer) override;

    void UpdateDying(float dt) override;
    bool UsesPersistentDamageEffects() const override { return true; }

    // IEmpireWindow: modules of one definition and owner make one group.
    bool IsGroupedWith(Entity& other) const override;
    bool IsListedAsChild() const override { return !IsDead(); }
    int GetSortGroup() const override { return 1; }

    // IMainViewIcon: drawn over the icons of the bodies.
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    bool IsDrawnInFront() const override { return true; }
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    // IMesh: drawn only while the planet's mesh is, and not once the explosion hides it.
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override;
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    // IOrbiter: the module keeps its place about the planet.
    bool IsOrbiting() const override { return false; }

    // IPlayerOwned: a module with a hangar hands its squads to its new owner.
    void OnPlayerIndexChanged(int oldIndex, int cause) override;

    // IRelease: the module leaves its formation.
    void Release() override;

    // IRender
    float GetRenderRadius() const override { return GetRadius(); }
    /// The star that lights the module's planet.
    Entity* GetLightingStar() const override;
    /// Fades as the camera nears the distance at which the mesh gives way to the icon.
    float GetOpacity(int cameraIndex) const override;

    // IScuttle
    StringView GetScuttleName() const override;
    float GetScuttleTime() const override;

    // ISpatial, ISpatialModification
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override;
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // IUserInterface
    float GetMinZoomDistance() const override;
    const Brush* GetIconBrush() const override { return definition.picture.GetBrush(); }

protected:
    explicit PlanetModuleOrbit(const PlanetModuleOrbitDef& definition);

    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

    /// Half of the maximum antimatter.
    void OnConstructionFinished() override;

    /// The state that every kind saves first: abilities, antimatter, damage, owner, construction, basis, buffs,
    /// parent, the children's fold (not summed), child lists, orbit velocity, orders, statistics, scuttle, explosion
    /// and formation. The sum adds the parent's identifier and the spatial state.
    void DescribeModuleState(Fields& fields);

    /// The module's line of the synchronisation dump, whose first number is the kind's whole checksum, then the damage
    /// part's lines.
    void WriteModuleSyncDump(File& file);

private:
    void LeaveFormation();

    /// What the wreck is worth: its price, under the cost modifiers of its planet's owner when that is its own owner.
    Price GetSalvagePrice() const;

    /// Those of the module's planet; null without one.
    PlanetModules* FindPlanetModules() const;

    const PlanetModuleOrbitDef& definition;
    GalaxyBasis basis;
    MeshRef mesh;
    mutable MeshVisibilityHelper meshVisibility;
    FlairEffects flair{flairMaxPause};
    ShipExplosion explosion;
};

} // namespace Velk
