/*
 * Carries an orbital module from construction through death to removal, and draws, saves and sums
 * it on the way. Until construction is finished, the regeneration, armour and mitigation answers
 * are zero or false. OnDeath starts the explosion and detaches the module from its planet and
 * formation, but the entity stays until UpdateDying hands it to the galaxy for removal. For
 * drawing, ShouldRenderMesh stores a distance ratio per camera that GetOpacity reads later. Saving
 * and summing share one field list.
 */
#include "game/entitytypes/modules/PlanetModuleOrbit.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/services/StringSystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/MeshLoadPresets.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/fleets/IFormation.h"
#include "game/units/squads/ISquadOwner.h"

namespace Velk
{
namespace
{

int GetIDOrZero(const Entity* entity)
{
    return entity ? entity->GetID() : 0;
}

// Each call starts from a fresh archive, so a column of the dump depends on its own part alone.
template<class Describe>
std::uint32_t SumOf(Describe describe)
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    describe(fields);
    return sums.GetSum();
}

} // namespace

// Entity is the first base and so is built before the parts that take AsEntity(). The definition
// is kept by reference and must outlive the module.
PlanetModuleOrbit::PlanetModuleOrbit(const PlanetModuleOrbitDef& definition)
    : Entity(definition), IAbilityContainer(AsEntity(), definition.abilityContainer), IAntiMatterPool(AsEntity()),
      IBuffContainer(AsEntity()), IChild(AsEntity()), ICollidable(AsEntity()), IDamage(AsEntity(), definition.damage),
      IEmpireWindow(AsEntity()), IFormationMember(AsEntity(), definition.formationMember), IHUD(definition.hud),
      IParent(AsEntity()), IPing(AsEntity()), IPlanetModule(AsEntity(), definition.planetModule),
      IPlayerOwned(AsEntity()), IRender(AsEntity(), definition.render, IRender::slowPeriodTicks), IScuttle(AsEntity()),
      IShield(definition.shield), IUnitSound(definition.unitSound), IUserInterface(AsEntity()), IOrder(AsEntity()),
      definition(definition), mesh(LoadModuleMesh(definition.meshName.View()))
{
    if (mesh)
        SetupAttachPoints(*mesh);
    flair.Create(*this, definition.flairPoints);
    // Picked now rather than at death; OnDeath only starts it.
    explosion.Pick(definition.explosions);
}

PlanetModuleOrbit::~PlanetModuleOrbit() = default;

// Antimatter asks this too, through CanRestoreAntiMatter, so disabling regeneration also stops
// antimatter from coming back.
bool PlanetModuleOrbit::CanRegenerate()
{
    return IsConstructionFinished() && !IsRegenerationDisabled();
}

// Like the shield rate, armour and mitigation below, this is zero until the module is built. The
// maximum hull and shield points are not held back in this way.
float PlanetModuleOrbit::GetBaseHullPointRestoreRate() const
{
    return IsConstructionFinished() ? definition.planetModule.hullPointRestoreRate : 0.0f;
}

float PlanetModuleOrbit::GetBaseShieldPointRestoreRate() const
{
    return IsConstructionFinished() ? definition.planetModule.shieldPointRestoreRate : 0.0f;
}

float PlanetModuleOrbit::GetBaseArmorPoints() const
{
    return IsConstructionFinished() ? definition.planetModule.baseArmorPoints : 0.0f;
}

float PlanetModuleOrbit::GetMaxMitigation() const
{
    return IsConstructionFinished() ? definition.planetModule.maxShieldMitigation : 0.0f;
}

// A module worth 80 points that is a quarter built gives 20.
float PlanetModuleOrbit::GetExperiencePointsForDestroying() const
{
    const float experience = definition.planetModule.experiencePointsForDestroying;
    return IsConstructionFinished() ? experience : float(double(experience) * GetConstructionPerc());
}

// The killer may be null, in which case no kill is recorded but the rest still runs. Salvage is
// awarded while the planet still lists the module.
void PlanetModuleOrbit::OnDeath(Entity* killer)
{
    if (killer)
        IStats::RecordKill(*killer, IStats::StatType::NumModulesKilled);
    OnOwnerDeath(killer);
    explosion.Start();
    AwardSalvage(GetConstructionPerc(), GetSalvagePrice());
    if (PlanetModules* modules = FindPlanetModules())
        modules->RemoveModule(*this, false);
    // Index -1 means that nobody owns the module, so there is no research to refresh.
    if (Entity* player = GetPlayerIndex() != -1 ? GetPlayer() : nullptr)
        player->GetIPlayer()->GetResearch().RefreshFieldInfos();
    LeaveFormation();
}

// Player 2's module at player 3's planet keeps the plain price; at a planet of player 2 it gets
// player 2's modifiers. Without a galaxy there is no player system to take modifiers from.
Price PlanetModuleOrbit::GetSalvagePrice() const
{
    Entity* planet = IPlanetModule::GetPlanet();
    const Galaxy* galaxy = GetGalaxy();
    const int planetOwner = Velk::GetOwnerPlayerIndex(planet);
    // A module of the planet's owner, or of nobody on a planet of nobody, is worth what that owner would pay.
    if (!galaxy || GetPlayerIndex() != planetOwner)
        return GetPrice();
    return ApplyPlayerCostModifiers(GetPrice(), galaxy->GetPlayerSystem(), planetOwner);
}

// Null also when the planet entity has no IPlanet part, so callers must test the result.
PlanetModules* PlanetModuleOrbit::FindPlanetModules() const
{
    Entity* planet = IPlanetModule::GetPlanet();
    IPlanet* part = planet ? planet->GetIPlanet() : nullptr;
    return part ? &part->GetModules() : nullptr;
}

void PlanetModuleOrbit::UpdateDying(float dt)
{
    const ShipExplosion::Moments moments = explosion.Update(*this, dt);
    // Debris takes the mesh's place. The effects must be stopped here, because GetMeshForRender
    // returns before updating them once the explosion hides the mesh.
    if (moments.meshHidden)
    {
        SpawnDebrisForDestroyedEntity(*this);
        StopPersistentDamageEffects();
        flair.StopAll();
        StopBuffEffects();
    }
    Galaxy* galaxy = GetGalaxy();
    // An entity already waiting for removal must not be handed over a second time if this runs
    // again before it is gone.
    if (!galaxy || galaxy->IsEntityPendingRemoval(*this))
        return;
    // A module whose definition names no explosion leaves as soon as it has died.
    if (moments.finished || explosion.GetTotalPlayTime() <= 0.0f)
        galaxy->RemoveEntity(*this);
}

// Definitions are compared by name, not by address. The owner indices need only be equal, so
// unowned modules of one definition group together too.
bool PlanetModuleOrbit::IsGroupedWith(Entity& other) const
{
    return other.GetIPlanetModule() && other.GetDefinition().GetName() == Entity::GetDefinition().GetName() &&
           Velk::GetOwnerPlayerIndex(&other) == GetPlayerIndex();
}

bool PlanetModuleOrbit::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    return IsIconVisible(camera, *this, explosion.ShowsMesh(), false);
}

void PlanetModuleOrbit::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    const Size size = camera.GetMainViewIconSize(MainViewIconKind::ResourceAsteroid);
    const Rectangle iconRect = ComputeIconRect(GetOrbitBody(), camera, screenPoint, size, *this);
    camera.AddOverlayItem(*this, iconRect, value, 0.0f, GetIconVisibility(camera.GetIndex()).fader.GetValue(), 0);
}

void PlanetModuleOrbit::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                                          float /*rotation*/, float fade, int pass)
{
    // The other passes are skipped, or the same brush would be painted over itself and look more
    // opaque than `fade` asks.
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    painter.AddBrushItem(definition.mainViewIcon.GetBrush(), iconRect, color, false);
}

// Asking for the mesh also advances the buff, damage and flair effects, so these stand still while
// the module is not being drawn. Flair waits for the finished building.
Mesh* PlanetModuleOrbit::GetMeshForRender()
{
    if (!explosion.ShowsMesh())
        return nullptr;
    UpdateBuffEffects();
    UpdatePersistentDamageEffects();
    if (IsConstructionFinished())
        flair.Update();
    return mesh.get();
}

// A stored ratio of 0.25 gives an opacity of 0.75. The ratio is the one ShouldRenderMesh last
// updated for this camera; its early returns leave the older value in place.
float PlanetModuleOrbit::GetOpacity(int cameraIndex) const
{
    return float(1.0 - meshVisibility.GetInfo(cameraIndex).distanceRatio);
}

// Without a planet the module is drawn at any distance. Otherwise the planet's mesh is asked
// first, and then the module's own limit: a radius of 50 with a multiplier of 40 gives 2000.
bool PlanetModuleOrbit::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    Entity* planet = IPlanetModule::GetPlanet();
    if (!planet)
        return true;
    const IMesh* planetMesh = planet->GetIMesh();
    if (!planetMesh || !planetMesh->ShouldRenderMesh(camera))
        return false;
    const RenderVisibility& record = GetVisibility(camera.GetIndex());
    const float limit = float(double(GetRenderRadius()) *
                              GameplayConstantsSystem::Get().visibilityDistanceData.planetModuleRadiusMultiplier);
    return meshVisibility.UpdateIsVisible(camera.GetIndex(), record.distanceToCamera, limit);
}

void PlanetModuleOrbit::OnPlayerIndexChanged(int /*oldIndex*/, int /*cause*/)
{
    if (ISquadOwner* hangar = GetISquadOwner())
        hangar->SetSquadsPlayerIndex();
}

void PlanetModuleOrbit::Release()
{
    // OnDeath may already have taken the module off the planet's list, so membership is checked
    // before removing it.
    if (PlanetModules* modules = FindPlanetModules(); modules && modules->GetAllModules().Contains(this))
        modules->RemoveModule(*this, true);
    LeaveFormation();
}

// Called on death and on release, so having no formation is an ordinary case.
void PlanetModuleOrbit::LeaveFormation()
{
    if (Entity* formation = GetFormation())
        formation->GetIFormation()->RemoveShip(*this, true);
}

StringView PlanetModuleOrbit::GetScuttleName() const
{
    return StringSystem::Get().GetString(definition.planetModule.nameStringID.View());
}

// A build time of 60 with a share of 0.5 takes 30 to scuttle; an unfinished module takes no time.
float PlanetModuleOrbit::GetScuttleTime() const
{
    if (!IsConstructionFinished())
        return 0.0f;
    const double share = GameplayConstantsSystem::Get().economyData.percOfBuildTimeForScuttleTime;
    return float(double(definition.planetModule.buildTime) * share);
}

// Zero without a mesh, which also makes the render radius, the visibility limit and the minimum
// zoom distance zero.
float PlanetModuleOrbit::GetRadius() const
{
    return mesh ? mesh->GetBoundingRadius() : 0.0f;
}

float PlanetModuleOrbit::GetMinZoomDistance() const
{
    return float(double(GetRadius()) * definition.userInterface.minZoomDistanceMult);
}

void PlanetModuleOrbit::OnConstructionFinished()
{
    // Added to what the pool holds, not set: a maximum of 200 adds 100.
    AddAntiMatter(float(double(GetMaxAntiMatter()) * antiMatterShareWhenBuilt));
}

// Passes the question on to the planet's render part; null if the planet or that part is missing.
Entity* PlanetModuleOrbit::GetLightingStar() const
{
    Entity* planet = IPlanetModule::GetPlanet();
    const IRender* render = planet ? planet->GetIRender() : nullptr;
    return render ? render->GetLightingStar() : nullptr;
}

// Saving and summing both walk this list, so a part added here reaches both. WriteModuleSyncDump
// names its parts by hand and has to be extended separately.
void PlanetModuleOrbit::DescribeModuleState(Fields& fields)
{
    IAbilityContainer::DescribeState(fields);
    IAntiMatterPool::DescribeState(fields);
    IDamage::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IPlanetModule::DescribeState(fields);
    fields("Basis", basis);
    IBuffContainer::DescribeState(fields);
    IChild::DescribeState(fields);
    fields.SumOnly(GetIDOrZero(GetParent()));
    IEmpireWindow::DescribeState(fields);
    IParent::DescribeState(fields);
    IOrbiter::DescribeState(fields);
    IOrder::DescribeState(fields);
    IStats::DescribeState(fields);
    IScuttle::DescribeState(fields);
    explosion.Describe(fields);
    IFormationMember::DescribeState(fields);
    // The test spares the work of computing the spatial sum when the fields are only being saved
    // or loaded.
    if (fields.IsSumming())
        fields.SumOnly(ISpatial::GetCheckSum());
}

// Sums are printed as signed numbers, so large ones appear negative: 4294967295 shows as -1. PO is
// the plain owner index and CH the parent's identifier, whereas PA is the sum of the IParent part.
void PlanetModuleOrbit::WriteModuleSyncDump(File& file)
{
    const std::uint32_t abilities = SumOf([this](Fields& fields) { IAbilityContainer::DescribeState(fields); });
    const std::uint32_t antiMatter = SumOf([this](Fields& fields) { IAntiMatterPool::DescribeState(fields); });
    const std::uint32_t construction = SumOf([this](Fields& fields) { IPlanetModule::DescribeState(fields); });
    const std::uint32_t children = SumOf([this](Fields& fields) { IParent::DescribeState(fields); });
    const std::uint32_t scuttle = SumOf([this](Fields& fields) { IScuttle::DescribeState(fields); });
    const std::uint32_t explosionTerm = SumOf([this](Fields& fields) { explosion.Describe(fields); });
    const std::uint32_t formation = SumOf([this](Fields& fields) { IFormationMember::DescribeState(fields); });
    file.Printf("%d: AC-%d AM-%d DA-%d PO-%d PM-%d BA-%d BC-%d CH-%d PA-%d OB-%d OD-%d ST-%d SC-%d SP-%d EX-%d FO-%d\n",
                int(static_cast<ICheckSum&>(*this).GetCheckSum()), int(abilities), int(antiMatter),
                int(IDamage::GetCheckSum()), GetPlayerIndex(), int(construction),
                int(CalculateCheckSumOfGalaxyBasis(basis)), int(IBuffContainer::GetCheckSum()),
                GetIDOrZero(GetParent()), int(children), int(CalculateCheckSumOfVector3(GetOrbitVelocity())),
                int(IOrder::GetCheckSum()), int(IStats::GetCheckSum()), int(scuttle), int(ISpatial::GetCheckSum()),
                int(explosionTerm), int(formation));
    IDamage::WriteSyncText(file);
}

} // namespace Velk
