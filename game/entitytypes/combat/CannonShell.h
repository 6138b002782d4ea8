#pragma once

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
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
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/combat/CannonShellDef.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/projectiles/ICannonShell.h"

namespace Velk
{

/// A shell in flight from one planet's cannon to another planet.
class CannonShell final : public Entity,
                          public IArchive,
                          public ICannonShell,
                          public ICheckSum,
                          public IChild,
                          public IEmpireWindow,
                          public IHUD,
                          public IMainViewIcon,
                          public IMesh,
                          public IPlayerOwned,
                          public IRender,
                          public ISpatial,
                          public ISpatialModification,
                          public IUserInterface
{
public:
    using Definition = CannonShellDef;
    using Answers = EntityAnswers<IArchive, ICannonShell, IChild, ICheckSum, IEmpireWindow, IHUD, IMainViewIcon, IMesh,
                                  IPlayerOwned, IRender, ISpatial, ISpatialModification, IUserInterface>;

    explicit CannonShell(const CannonShellDef& definition);

    const CannonShellDef& GetCannonShellDef() const { return static_cast<const CannonShellDef&>(GetDefinition()); }

    /// "basis", the flight, the parent link and "playerIndex".
    void DescribeState(Fields& fields) override;

    /// The basis, the speed, the target's and the parent's identifiers and the owner's index.
    std::uint32_t GetCheckSum() override;
    void WriteSyncDump(File& file) override;

    // IMainViewIcon
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    bool IsDrawnInFront() const override { return true; }
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    // IMesh: a kind that is not drawn as a mesh shows only its icon, but its flair runs all the same.
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override;
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    const FlairEffects& GetFlairEffects() const { return flair; }

    // IRender
    float GetRenderRadius() const override { return GetMeshRadius(); }
    Entity* GetLightingStar() const override { return GetStar(); }
    float GetOpacity(int cameraIndex) const override;

    // ISpatial, ISpatialModification
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return GetMeshRadius(); }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // IUserInterface
    float GetMinZoomDistance() const override;
    const Brush* GetIconBrush() const override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    GalaxyBasis basis;
    MeshRef mesh;
    /// What the view decided in its last frame; not state of the simulation.
    mutable MeshVisibilityHelper meshVisibility;
    /// A flight lasts seconds, so the glow lights at once.
    static constexpr float flairMaxPause = 0.0f;
    FlairEffects flair{flairMaxPause};
};

} // namespace Velk
