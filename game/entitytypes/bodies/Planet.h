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
#include "game/entity/IMovingSound.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/entity/IPing.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRelease.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entity/MeshVisibilityHelper.h"
#include "game/entitytypes/bodies/PlanetDef.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/pipclouds/IPipCloudContainer.h"
#include "game/player/race/records/HUDBrushId.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/combat/IShield.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/movement/ICollidable.h"

namespace Velk
{

struct IPlayerDef;

/// An orbit body that players colonise, build around and fight over. Asteroids, gas giants and the other kinds are
/// planets too, told apart by their definitions; each planet draws its look among its definition's mesh infos.
class Planet final : public Entity,
                     public IAbilityContainer,
                     public IArchive,
                     public IBuffContainer,
                     public IChild,
                     public ICheckSum,
                     public ICollidable,
                     public IEmpireWindow,
                     public IGameEvent,
                     public IHUD,
                     public IMainViewIcon,
                     public IMesh,
                     public IMovingSound,
                     public IName,
                     public IOrbitBody,
                     public IParent,
                     public IPing,
                     public IPipCloudContainer,
                     public IPlanet,
                     public IPlayerOwned,
                     public IRelease,
                     public IRender,
                     public IScuttle,
                     public IShield,
                     public ISpatial,
                     public ISpatialModification,
                     public IUserInterface
{
public:
    using Definition = PlanetDef;
    using Answers = EntityAnswers<IAbilityContainer, IArchive, IBuffContainer, IChild, ICheckSum, ICollidable,
                                  IEmpireWindow, IGameEvent, IHUD, IMainViewIcon, IMesh, IMovingSound, IName,
                                  IOrbitBody, IParent, IPing, IPipCloudContainer, IPlanet, IPlayerOwned, IRelease,
                                  IRender, IScuttle, IShield, ISpatial, ISpatialModification, IUserInterface>;

    /// The mesh a ruin leaves for the rest of the game.
    static constexpr std::u16string_view ruinedMeshName = u"RuinedPlanetAfterNuke";

    /// Draws its look from the simulation stream, once whatever the number of looks. The mesh waits for SetupMesh.
    explicit Planet(const PlanetDef& definition);

    const PlanetDef& GetPlanetDef() const { return static_cast<const PlanetDef&>(Entity::GetDefinition()); }

    /// The look the planet drew; -1 for a definition without looks.
    int GetMeshInfoIndex() const { return meshInfoIndex; }

    /// Null for a definition without looks.
    const IPlanetDefinition::MeshInfo* GetMeshInfo() const;

    /// "Basis", "MeshNameIndex", the abilities, the buffs, the parent link, "areChildrenVisible", the game-event times,
    /// "Name", the orbit body, the child lists, "playerIndex" and the planet's state. The sum adds the parent's
    /// identifier and the spatial state, and leaves out the mesh index. A saved look index out of range means no look.
    /// A scuttle under way is not saved.
    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }
    void WriteSyncDump(File& file) override;

    /// The longest name that the renaming window lets the user type.
    static constexpr int maxNameLength = 13;
    int GetMaxNameLength() const override { return maxNameLength; }

    /// The empire window's icon drawing adds the planet's overlay to its icon.
    bool HasIconOverlay() const override { return true; }

    // IHUD: the look's icons; the active player's race's icons for a planet it has not explored.
    const Brush* GetHUDIcon() const override;
    const Brush* GetSmallHUDIcon() const override;
    const Brush* GetInfoCardIcon() const override;

    // IMainViewIcon
    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    void AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float value, float rotation,
                           float fade, int pass) override;

    /// The race's icon for a planet that the active player has not explored; the look's icon for one that it does not
    /// see now; else the look's main-view icon.
    const Brush* GetMainViewIconBrush() const;

    // IMesh
    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& camera) const override;
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override;
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;

    /// The look's mesh, which also sets up the buff attach points and the flair; a look without a mesh name keeps
    /// none.
    void SetupMesh() override;

    /// The mesh's radius, or the look's radius without a mesh.
    float GetMeshRadius() const override;

    // IMovingSound: the ambience, while the active player sees the planet and, on a colonisable one, while its
    // population shows more than one.
    const SoundID* GetMovingSound() const override;

    // IOrbitBody
    float GetMainViewIconChildrenRadius() const override;
    float GetVisibilityRadius() const override;

    // IPipCloudContainer
    PipCloudContainer& GetPipCloudContainer() override { return IOrbitBody::GetPipCloudContainer(); }

    const FlairEffects& GetFlairEffects() const { return flair; }

    // IPlanet: the ruined mesh replaces the look's for the rest of the game, with its own attach points and flair.
    void MakeRuined(int ruinType) override;
    StringView GetTypeNameStringID() const override;
    StringView GetAsteroidTemplateName() const override;
    StringView GetDustCloudTemplateName() const override;
    void GetCloudColor(Color& color) const override;

    // IPlayerOwned: the owner that the viewer last saw.
    int GetPlayerIndexSeenBy(int viewerIndex) const override;
    void OnPlayerIndexChanged(int oldIndex, int cause) override { OnOwnerChanged(oldIndex, cause); }

    // IRelease: the planet's modules, then its resource asteroids, bonuses and incoming entry vehicles, leave the
    // galaxy with it.
    void Release() override;

    // IRender
    float GetRenderRadius() const override { return GetMeshRadius(); }
    Entity* GetLightingStar() const override { return GetStar(); }
    float GetOpacity(int /*cameraIndex*/) const override { return 1.0f; }

    // IScuttle
    StringView GetScuttleName() const override { return GetName(); }
    float GetScuttleTime() const override;

    // ISpatial, ISpatialModification: the planet fills space half as far again as its mesh, which leaves entry
    // vehicles an atmosphere between the two.
    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override;
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    // IUserInterface
    float GetMinZoomDistance() const override;
    const Brush* GetIconBrush() const override;

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }

private:
    /// Seconds of game time, at most, before a flair point first lights up.
    static constexpr float flairMaxPause = 10.0f;

    /// What the previous mesh carried goes with it.
    void LoadMesh(StringView name, MeshPointEffectCache& flairPoints);
    /// The race of the active player while it has not explored the planet and sees only what it has; null otherwise.
    const IPlayerDef* GetRaceOfUnexploringActivePlayer() const;

    /// The look's brush, or the race's brush for a planet not yet explored.
    const Brush* GetLookBrush(BrushRef IPlanetDefinition::MeshInfo::*brush, HUDBrushId unexplored) const;

    GalaxyBasis basis;
    MeshRef mesh;
    FlairEffects flair{flairMaxPause};
    mutable MeshVisibilityHelper meshVisibility;
    int meshInfoIndex = -1;
};

} // namespace Velk
