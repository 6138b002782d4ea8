#pragma once

// Entity classes for the tests of the features that every kind of entity shares: the galaxy's tree, owners, drawing,
// icons, names, event times, meshes and sounds. They stand in for the game's classes of two types.

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/media/meshes/MeshRef.h"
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
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/combat/CannonShellDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/units/cargo/ICargoShip.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/IFrigate.h"
#include "game/units/squads/ISquad.h"

#include <initializer_list>
#include <string_view>

namespace Velk
{

class Galaxy;

class SoundID;

/// Anything of the galaxy's tree: it holds others and sits in them, belongs to a player, is drawn, shows an icon, has a
/// mesh, a name, event times, an empire-window row and a moving sound, and can die. What else it is (a star, a planet,
/// an orbit body, a capital ship, a frigate, a squad, a resource asteroid) is chosen per entity with `MakeKind`.
/// Planets, orbit bodies, resource asteroids and squads answer with their parts, of empty definitions; the kinds whose
/// features are not built yet answer with the node itself, which nothing reaches through them.
class TestNode final : public Entity,
                       public IArchive,
                       public ICheckSum,
                       public ISpatial,
                       public ISpatialModification,
                       public IChild,
                       public IParent,
                       public IPlayerOwned,
                       public IRender,
                       public IMainViewIcon,
                       public IMesh,
                       public IName,
                       public IGameEvent,
                       public IEmpireWindow,
                       public IHUD,
                       public IPing,
                       public IMovingSound,
                       public IDamage,
                       public IOrbitBody,
                       public IPlanet,
                       public IResourceAsteroid,
                       public ISquad
{
public:
    using Definition = CannonShellDef;
    using Answers =
        EntityAnswers<IArchive, ICheckSum, IChild, IDamage, IEmpireWindow, IGameEvent, IHUD, IMainViewIcon, IMesh,
                      IMovingSound, IName, IParent, IPing, IPlayerOwned, IRender, ISpatial, ISpatialModification>;

    /// One of the game's shell definitions, whose type the tests give this class.
    static constexpr std::u16string_view definitionName = u"CannonShellTech";

    explicit TestNode(const CannonShellDef& definition);

    /// The body also answers the query of the kind. One that has already joined a galaxy as another kind joins the
    /// sensors' refresh of orbit bodies, as a load would add it there.
    void MakeKind(EntityInterface kind);

    void DescribeState(Fields& fields) override;
    std::uint32_t GetCheckSum() override { return SumState(); }

    const GalaxyBasis& GetBasis() const override { return basis; }
    float GetRadius() const override { return radius; }
    GalaxyBasis& GetModifiableBasis() override { return basis; }

    float GetRenderRadius() const override { return radius; }

    bool CanRegenerate() override { return false; }
    float GetBaseMaxHullPoints() const override { return 0.0f; }
    float GetBaseMaxShieldPoints() const override { return 0.0f; }
    float GetBaseHullPointRestoreRate() const override { return 0.0f; }
    float GetBaseShieldPointRestoreRate() const override { return 0.0f; }
    float GetBaseArmorPoints() const override { return 0.0f; }
    float GetMaxMitigation() const override { return 0.0f; }
    float GetExperiencePointsForDestroying() const override { return 0.0f; }
    void OnDeath(Entity*) override {}
    void UpdateDying(float) override {}
    bool UsesPersistentDamageEffects() const override { return false; }

    void OnPlayerIndexChanged(int oldIndex, int cause) override;
    void UpdateOwnerColor() override { ++ownerColorUpdates; }

    bool ShouldShowIcon(const GalaxyViewCamera& camera) override;
    void PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value) override;
    void AddIconPaintItems(MainViewIconPainter&, const Rectangle&, float, float, float, int) override
    {
        ++paintedIcons;
    }

    MeshRenderGroup GetRenderGroup(const GalaxyViewCamera& /*camera*/) const override { return MeshRenderGroup::Units; }
    Mesh* GetMesh() const override { return mesh.get(); }
    Mesh* GetMeshForRender() override { return mesh.get(); }
    bool ShouldRenderMesh(const GalaxyViewCamera& camera) const override;
    void SetupMesh() override { ++meshSetups; }

    void OnNameChanged() override { ++nameChanges; }

    const SoundID* GetMovingSound() const override { return movingSound; }

    float GetMainViewIconChildrenRadius() const override { return radius; }
    float GetVisibilityRadius() const override { return radius; }
    void MakeRuined(int) override {}
    StringView GetTypeNameStringID() const override { return {}; }
    StringView GetAsteroidTemplateName() const override { return {}; }
    StringView GetDustCloudTemplateName() const override { return {}; }
    void GetCloudColor(Color& color) const override { color = Color(); }

    GalaxyBasis basis;
    float radius = 10.0f;
    float meshDrawDistance = 1000.0f; ///< Beyond this distance from the camera the mesh is not drawn.
    bool mayShowIcon = true;
    MeshRef mesh;
    const SoundID* movingSound = nullptr;

    // What the hooks saw; none of it is saved.
    int lastOldOwner = -2;
    int lastCause = -2;
    int ownerColorUpdates = 0;
    int meshSetups = 0;
    int nameChanges = 0;
    int paintedIcons = 0;

protected:
    void* FindInterface(EntityInterface feature) override;

private:
    EnumArray<EntityInterface, bool> kinds = {};
};

/// A frigate that may run cargo, as its definition says: the one thing of a frigate that the tree asks.
class TestFrigate final : public Entity, public IChild, public ICargoShip, public IFrigate
{
public:
    using Definition = FrigateDef;
    using Answers = EntityAnswers<IChild, ICargoShip, IFrigate>;

    explicit TestFrigate(const FrigateDef& definition)
        : Entity(definition), IChild(AsEntity()), ICargoShip(AsEntity(), definition.cargoShip),
          IFrigate(AsEntity(), definition.frigate)
    {}

    void SetupNewFrigate(int /*weaponLevel*/, int /*playerIndex*/) override {}

protected:
    void* FindInterface(EntityInterface feature) override { return Answers::Find(*this, feature); }
};

/// Registers the classes for the cannon-shell and frigate types. Call it before anything of those types is made.
void AddTestNodeClasses();

/// A node made and added to the galaxy with its kinds, as every entity joins the galaxy's systems with its features.
TestNode& CreateTestNode(Galaxy& galaxy, std::initializer_list<EntityInterface> kinds);

} // namespace Velk
