#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/effects/ExhaustParticleEffect.h"
#include "game/effects/ExhaustTrailEffect.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IMovingSound.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/combat/EntryVehicleDef.h"
#include "game/units/movement/ILinearVelocity.h"
#include "game/units/movement/IMove.h"
#include "game/units/movement/IRigidBody.h"
#include "game/units/movement/IShipPhysics.h"
#include "game/units/projectiles/IEntryVehicle.h"

namespace Velk
{

/// A small craft on its way from a ship down into a planet's atmosphere.
class EntryVehicle final : public Entity,
                           public IArchive,
                           public IChild,
                           public ICheckSum,
                           public IEntryVehicle,
                           public ILinearVelocity,
                           public IMesh,
                           public IMove,
                           public IMovingSound,
                           public IRender,
                           public IRigidBody,
                           public IShipPhysics,
                           public ISpatial,
                           public ISpatialModification
{
public:
    using Definition = EntryVehicleDef;
    using Answers = EntityAnswers<IArchive, IChild, ICheckSum, IEntryVehicle, ILinearVelocity, IMesh, IMove,
                                  IMovingSound, IRender, IRigidBody, IShipPhysics, ISpatial, ISpatialModification>;

    explicit EntryVehicle(const EntryVehicleDef& definition);

    const EntryVehicleDef& GetEntryVehicleDef() const { return static_cast<const EntryVehicleDef&>(GetDefinition()); }

    /// "Basis", the parent link, the descent, the movement, the rigid body and the steering.
    void DescribeState(Fields& fields) override;

    /// The basis, the parent's and the planet's identifiers, the impact point, the entry state, the rigid body, the
    /// movement, the steering and the spatial state.
    std::uint32_t GetCheckSum() override;
    void WriteSyncDump(File& file) override;

    // IEntryVehicle: the engines glow in the colour of the launcher's owner.
    void OnLaunched(Entity& launcher) override;

    const ExhaustParticleEffect& GetExhaustEffects() const { return exhaust; }
    const ExhaustTrailEffect& GetExhaustTrail() const { return trail; }

    // ILinearVelocity
    Vector3 GetCurrentLinearVelocity() const override { return GetLinearVelocity(); }

    // IMesh: the engines glow and leave trails until the craft is down.
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override;
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    // IMovingSound: the travel sound on the way, the entry sound once in the atmosphere.
    const SoundID* GetMovingSound() const override;

    // IRender: lit by the planet's star.
    float GetRenderRadius() const override { return GetMeshRadius(); }
    Entity* GetLightingStar() const override;
    float GetOpacity(int cameraIndex) const override;

    // IShipPhysics
    float GetArrivalDistance() const override { return float(2.0 * double(GetRadius())); }

    // ISpatial, ISpatialModification
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return GetMeshRadius(); }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    GalaxyBasis basis;
    MeshRef mesh;
    /// What the view decided in its last frame; not state of the simulation.
    mutable MeshVisibilityHelper meshVisibility;
    ExhaustParticleEffect exhaust{AsEntity()};
    ExhaustTrailEffect trail{AsEntity()};
};

} // namespace Velk
