#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/effects/FlairEffects.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityAnswers.h"
#include "game/entity/IArchive.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IChild.h"
#include "game/entity/IEmpireWindow.h"
#include "game/entity/IGameEvent.h"
#include "game/entity/IHUD.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/entity/IRelease.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/bodies/StarDef.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/ICollidable.h"
#include "game/units/stars/IStar.h"

namespace Velk
{

/// The centre of a star system: an orbit body that planets, asteroids and ships belong to, with its corona, its sky and
/// its icon. A star has no owner and cannot be damaged. It carries a release part that its queries do not answer.
class Star final : public Entity,
                   public IAbilityContainer,
                   public IArchive,
                   public IBuffContainer,
                   public ICheckSum,
                   public IChild,
                   public ICollidable,
                   public IEmpireWindow,
                   public IGameEvent,
                   public IHUD,
                   public IMainViewIcon,
                   public IMesh,
                   public IName,
                   public IOrbitBody,
                   public IParent,
                   public IPing,
                   public IPipCloudContainer,
                   public IRelease,
                   public IRender,
                   public ISpatial,
                   public ISpatialModification,
                   public IStar,
                   public IUserInterface
{
public:
    using Definition = StarDef;
    using Answers =
        EntityAnswers<IAbilityContainer, IArchive, IBuffContainer, IChild, ICheckSum, ICollidable, IEmpireWindow,
                      IGameEvent, IHUD, IMainViewIcon, IMesh, IName, IOrbitBody, IParent, IPing, IPipCloudContainer,
                      IRender, ISpatial, ISpatialModification, IStar, IUserInterface>;

    /// Seconds of game time, at most, before a flair point first lights up.
    static constexpr float flairMaxPause = 10.0f;

    /// Loads the definition's mesh, finds the buff attach points on it and sets up its flair.
    explicit Star(const StarDef& definition);

    const StarDef& GetStarDef() const { return static_cast<const StarDef&>(Entity::GetDefinition()); }
    const FlairEffects& GetFlairEffects() const { return flair; }

    /// "Basis", the abilities, the buffs, the parent link, "areChildrenVisible", the game-event times, "Name", the
    /// orbit body, the child lists and the sky. The link, the times and the sky are not summed.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    // IMainViewIcon
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    void OnOverlayFrame(const GalaxyViewCamera& camera) override;
    bool DrawsInPass(int pass) const override { return pass != 1; }
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    // IMesh
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Stars; }
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override;
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    // IOrbitBody
    float GetMainViewIconChildrenRadius() const override;
    float GetVisibilityRadius() const override;

    // IPipCloudContainer
    PipCloudContainer& GetPipCloudContainer() override { return IOrbitBody::GetPipCloudContainer(); }

    // IRelease: a star is never released.
    void Release() override {}

    // IRender
    float GetRenderRadius() const override { return GetMeshRadius(); }
    Entity* GetLightingStar() const override { return const_cast<Star*>(this); }
    float GetOpacity(int /*cameraIndex*/) const override { return 1.0f; }

    // ISpatial, ISpatialModification
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override;
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // IUserInterface
    float GetMinZoomDistance() const override;
    const Brush* GetIconBrush() const override { return GetStarDef().picture.GetBrush(); }

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    /// Far beyond its system, the star's icon stands between the star and the eye, where the view's far glow of the
    /// star centres on the screen.
    void PlaceFarIcon(GalaxyViewCamera& camera);

    GalaxyBasis basis;
    MeshRef mesh;
    FlairEffects flair{flairMaxPause};
    mutable MeshVisibilityHelper meshVisibility;
    bool isFarIconPlaced = false; ///< The icon placed last stands for the star too far for its mesh.
};

} // namespace Velk
