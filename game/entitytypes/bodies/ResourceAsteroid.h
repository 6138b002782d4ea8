#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IHUD.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPing.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/bodies/ResourceAsteroidDef.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/ICollidable.h"

namespace Velk
{

/// An asteroid at a planet that yields metal or crystal to the extractor that a player builds on it. It has no mesh
/// until its mesh is set up, from the mesh index that it drew when it was made or that a saved game gave it.
class ResourceAsteroid final : public Entity,
                               public IArchive,
                               public IChild,
                               public ICheckSum,
                               public ICollidable,
                               public IEmpireWindow,
                               public IHUD,
                               public IMainViewIcon,
                               public IMesh,
                               public IPing,
                               public IPlayerOwned,
                               public IRender,
                               public IResourceAsteroid,
                               public ISpatial,
                               public ISpatialModification,
                               public IUserInterface
{
public:
    using Definition = ResourceAsteroidDef;
    using Answers =
        EntityAnswers<IArchive, IChild, ICheckSum, ICollidable, IEmpireWindow, IHUD, IMainViewIcon, IMesh, IPing,
                      IPlayerOwned, IRender, IResourceAsteroid, ISpatial, ISpatialModification, IUserInterface>;

    /// Draws its mesh index from the simulation stream.
    explicit ResourceAsteroid(const ResourceAsteroidDef& definition);

    const ResourceAsteroidDef& GetResourceAsteroidDef() const
    {
        return static_cast<const ResourceAsteroidDef&>(Entity::GetDefinition());
    }

    /// "basis", the parent link, "areChildrenVisible", "playerIndex" and the asteroid's state. The sum adds the
    /// parent's identifier and the spatial state.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    // IEmpireWindow
    bool IsListedAsChild() const override;
    int GetSortGroup() const override { return empireWindowSortGroup; }

    // IHUD
    const Brush* GetHUDIcon() const override { return GetResourceAsteroidDef().resourceAsteroid.hudIcon.GetBrush(); }
    const Brush* GetSmallHUDIcon() const override
    {
        return GetResourceAsteroidDef().resourceAsteroid.smallHudIcon.GetBrush();
    }
    const Brush* GetInfoCardIcon() const override
    {
        return GetResourceAsteroidDef().resourceAsteroid.infoCardIcon.GetBrush();
    }

    // IMainViewIcon
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    // IMesh
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override
    {
        return MeshRenderGroup::Bodies;
    }
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override { return mesh.get(); }
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    /// The definition's mesh at the asteroid's index; none for an index that names no mesh.
    void SetupMesh() override;

    // IRender
    float GetRenderRadius() const override { return GetMeshRadius(); }
    Entity* GetLightingStar() const override { return GetStar(); }
    float GetOpacity(int /*cameraIndex*/) const override { return 1.0f; }

    // ISpatial, ISpatialModification
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return GetMeshRadius(); }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // IUserInterface
    float GetMinZoomDistance() const override;
    const Brush* GetIconBrush() const override { return GetResourceAsteroidDef().resourceAsteroid.picture.GetBrush(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    /// Where the empire window files asteroids among the other rows.
    static constexpr int empireWindowSortGroup = 2;

    GalaxyBasis basis;
    MeshRef mesh;
    mutable MeshVisibilityHelper meshVisibility;
};

} // namespace Velk
