#pragma once

#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/combat/DebrisDef.h"
#include "game/units/debris/IDebris.h"
#include "game/units/movement/IOrbiter.h"

namespace Velk
{

/// A tumbling piece of the wreckage of a destroyed unit, at the orbit body where it was destroyed, until its lifetime
/// runs out. Whoever spawns it chooses its mesh, which its saved state keeps by name.
class Debris final : public Entity,
                     public IArchive,
                     public ICheckSum,
                     public IChild,
                     public IDebris,
                     public IMesh,
                     public IOrbiter,
                     public IPlayerOwned,
                     public IRender,
                     public ISpatial,
                     public ISpatialModification
{
public:
    using Definition = DebrisDef;
    using Answers = EntityAnswers<IArchive, IChild, ICheckSum, IDebris, IMesh, IOrbiter, IPlayerOwned, IRender,
                                  ISpatial, ISpatialModification>;

    explicit Debris(const DebrisDef& definition);

    /// The parent, the piece's motion and mesh, and the orbit velocity. The owner is not saved.
    void DescribeState(Fields& fields) override;

    /// The parent, the piece, the orbit velocity and the basis once more, as the spatial part sums it.
    std::uint32_t GetCheckSum() override;
    void WriteSyncDump(File& file) override;

    /// Drawn among the units while the user shows debris.
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& camera) const override;
    Mesh* GetMesh() const override { return GetDebrisMesh(); }
    Mesh* GetMeshForRender() override { return GetDebrisMesh(); }
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    bool IsOrbiting() const override { return false; }

    float GetRenderRadius() const override { return GetDebrisMeshRadius(); }
    Entity* GetLightingStar() const override { return GetStar(); }

    /// Fades as the piece nears the distance at which it is no longer drawn.
    float GetOpacity(int cameraIndex) const override;

    const GalaxyBasis& GetBasis() const override { return GetDebrisBasis(); }
    float GetRadius() const override { return GetDebrisMeshRadius(); }
    GalaxyBasis& GetModifiableBasis() override { return GetModifiableDebrisBasis(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    /// What the view decided in its last frame; not state of the simulation.
    mutable MeshVisibilityHelper meshVisibility;
};

} // namespace Velk
