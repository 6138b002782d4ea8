/*
 * Gives a planet its look, mesh, icons, ambience, saved state and removal. The look index, drawn
 * in the constructor or read back by DescribeState, selects the mesh info behind the icons, names,
 * templates and cloud colour, and SetupMesh later loads the mesh it names. The mesh's radius then
 * feeds the spatial, render and visibility radii. Each camera's visibility record decides between
 * mesh and icon, and what the active player has explored or detected decides which icon brush is
 * used. A missing look, mesh or galaxy is an ordinary state here, answered with null, zero, -1 or
 * an empty value.
 */
#include "game/entitytypes/bodies/Planet.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

#include <algorithm>

namespace Velk
{
namespace
{

// Applied by GetRadius alone: the render, icon and visibility radii start from the plain mesh
// radius.
constexpr double spatialRadiusPerMeshRadius = 1.5;

const VisibilityDistanceData& GetVisibilityDistances()
{
    return GameplayConstantsSystem::Get().visibilityDistanceData;
}

// Zero stands for no entity, so a planet without a parent still adds a defined value to the sum
// and the dump.
int GetIDOrZero(const Entity* entity)
{
    return entity ? entity->GetID() : 0;
}

/// The sum of what a part describes, for the lines of the sync dump.
template<class Describe>
std::uint32_t SumOf(Describe describe)
{
    // The callback runs against an archive of its own, so one part's sum comes out apart from the
    // rest of the planet's.
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    describe(fields);
    return sums.GetSum();
}

} // namespace

Planet::Planet(const PlanetDef& definition)
    : Entity(definition), IAbilityContainer(AsEntity(), definition.abilityContainer), IBuffContainer(AsEntity()),
      IChild(AsEntity()), ICollidable(AsEntity()), IEmpireWindow(AsEntity()), IMovingSound(AsEntity()),
      IName(AsEntity()), IOrbitBody(AsEntity(), definition.orbitBody), IParent(AsEntity()), IPing(AsEntity()),
      IPlanet(AsEntity(), definition.planet), IPlayerOwned(AsEntity()),
      IRender(AsEntity(), definition.render, IRender::slowPeriodTicks), IScuttle(AsEntity()),
      IShield(definition.shield), IUserInterface(AsEntity())
{
    // Drawn even from a single look: peers must stay in step.
    const int lookCount = definition.planet.meshInfos.GetCount();
    const float draw = RandomStreams::Get().simulation.GetFloat();
    // The clamp keeps a draw at the very top in range: with 4 looks, a draw of 1.0 gives 4, cut to
    // 3. With no looks the product is 0 and the minimum is -1, the index that means no look.
    meshInfoIndex = std::min(lookCount - 1, ToInt(float(draw * float(lookCount))));
}

const IPlanetDefinition::MeshInfo* Planet::GetMeshInfo() const
{
    const auto& looks = GetPlanetDef().planet.meshInfos;
    return meshInfoIndex >= 0 && meshInfoIndex < looks.GetCount() ? &looks[meshInfoIndex] : nullptr;
}

// The same walk serves reading and summing, so a field added here must be right for both, or be
// marked as unsummed or sum-only.
void Planet::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    fields.Unsummed("MeshNameIndex", meshInfoIndex);
    // Minus one is accepted, since a planet without looks holds it. With 3 looks, -1 to 2 pass,
    // while 3 or -2 is reported and dropped.
    if (fields.IsReading() && (meshInfoIndex < -1 || meshInfoIndex >= GetPlanetDef().planet.meshInfos.GetCount()))
    {
        ReportWarning("A saved MeshNameIndex of %d names no look of the planet, which is left without a mesh.\n",
                      meshInfoIndex);
        fields.GetArchive().NoteUnkeptValue("MeshNameIndex");
        meshInfoIndex = -1;
    }
    IAbilityContainer::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    IChild::DescribeState(fields);
    // Only the sum takes the parent's identifier; the link itself is described by IChild just
    // above.
    fields.SumOnly(GetIDOrZero(GetParent()));
    IEmpireWindow::DescribeState(fields);
    IGameEvent::DescribeState(fields);
    IName::DescribeState(fields);
    IOrbitBody::DescribeState(fields);
    IParent::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IPlanet::DescribeState(fields);
    // The test spares a read or a save the work of computing the spatial sum, which would
    // otherwise be evaluated as an argument even when unused.
    if (fields.IsSumming())
        fields.SumOnly(ISpatial::GetCheckSum());
}

// Breaks the planet's sum into its parts, so that two dumps with different totals show which part
// diverged. The labels follow the interfaces: Ch is the parent's identifier, Pa the sum of the
// children. Sums are cast to int, so a large one prints as negative. The arguments must stay in
// the order of the format string.
void Planet::WriteSyncDump(File& file)
{
    file.Printf("Planet ID-%d, C-%d, B-%d, AC-%d, BC-%d, Ch-%d, Na-%d, Ob=%d, Pa-%d, Pl=%d, Po=%d, Sp=%d\n", GetID(),
                int(GetCheckSum()), int(CalculateCheckSumOfGalaxyBasis(basis)),
                int(SumOf([this](Fields& fields) { IAbilityContainer::DescribeState(fields); })),
                int(IBuffContainer::GetCheckSum()), GetIDOrZero(GetParent()), int(GetNameCheckSum()),
                int(SumOf([this](Fields& fields) { IOrbitBody::DescribeState(fields); })), int(GetChildrenCheckSum()),
                int(SumOf([this](Fields& fields) { IPlanet::DescribeState(fields); })), GetPlayerIndex(),
                int(ISpatial::GetCheckSum()));
}

const IPlayerDef* Planet::GetRaceOfUnexploringActivePlayer() const
{
    const Galaxy* galaxy = GetGalaxy();
    Entity* active = galaxy ? galaxy->GetPlayerSystem().GetActivePlayer() : nullptr;
    // An active player is only ever fetched through a galaxy, so once the first test passes the
    // galaxy pointer is not null either. Full visibility counts as having explored everything.
    if (!active || galaxy->GetSensorSystem().IsFullVisibilityActive() || IsExploredBy(active->GetIPlayer()->GetIndex()))
        return nullptr;
    return &active->GetIPlayer()->GetRace();
}

// The member pointer names which brush of the look to take, so one function serves several icon
// getters, each pairing it with the race's matching brush.
const Brush* Planet::GetLookBrush(BrushRef IPlanetDefinition::MeshInfo::*brush, HUDBrushId unexplored) const
{
    // The race is asked first, so an unexplored planet gives nothing of its look away, not even
    // that it has none.
    if (const IPlayerDef* race = GetRaceOfUnexploringActivePlayer())
        return race->data.hudSkinData.brushes[unexplored].GetBrush();
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    return look ? (look->*brush).GetBrush() : nullptr;
}

const Brush* Planet::GetHUDIcon() const
{
    return GetLookBrush(&IPlanetDefinition::MeshInfo::hudIcon, HUDBrushId::UnknownPlanetHUDIcon);
}

const Brush* Planet::GetSmallHUDIcon() const
{
    return GetLookBrush(&IPlanetDefinition::MeshInfo::smallHudIcon, HUDBrushId::UnknownPlanetHUDSmallIcon);
}

const Brush* Planet::GetInfoCardIcon() const
{
    return GetLookBrush(&IPlanetDefinition::MeshInfo::infoCardIcon, HUDBrushId::UnknownPlanetInfoCardIcon);
}

const Brush* Planet::GetIconBrush() const
{
    return GetLookBrush(&IPlanetDefinition::MeshInfo::picture, HUDBrushId::UnknownPlanetPicture);
}

const Brush* Planet::GetMainViewIconBrush() const
{
    // GetLookBrush finds the same race again and returns its brush, so the look's icon named here
    // only fills the parameter.
    if (GetRaceOfUnexploringActivePlayer())
        return GetLookBrush(&IPlanetDefinition::MeshInfo::mainViewIcon, HUDBrushId::UnknownPlanetMainViewIcon);
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    if (!look)
        return nullptr;
    // Without an active player everything counts as seen now.
    const Galaxy* galaxy = GetGalaxy();
    Entity* active = galaxy ? galaxy->GetPlayerSystem().GetActivePlayer() : nullptr;
    const PlayerOrbitBodyInfo* seen = active ? GetPlayerInfo(active->GetIPlayer()->GetIndex()) : nullptr;
    // Detection counts as current only if it happened in the sensor system's latest update: with
    // the last update at frame 120, a planet last detected at 118 gets the undetected icon. A
    // player without a record of the planet gets that icon too.
    const bool isCurrent =
        !active || (seen && seen->sensorSystemLastDetectedFrame == galaxy->GetSensorSystem().GetLastUpdateFrame());
    return (isCurrent ? look->mainViewIcon : look->undetectedMainViewIcon).GetBrush();
}

// The icon gives way to the mesh: while ShouldRenderMesh answers true for this camera, no icon is
// shown.
bool Planet::ShouldShowIcon(const GalaxyViewCamera& camera)
{
    const RenderVisibility& record = GetVisibility(camera.GetIndex());
    return record.basisFrame != camera.GetFrame() && !ShouldRenderMesh(camera);
}

void Planet::PlaceIcon(GalaxyViewCamera& camera, Point screenPoint, float value)
{
    const Rectangle iconRect = GetCenteredRect(camera.GetMainViewIconSize(MainViewIconKind::Planet), screenPoint);
    const float fade = GetIconVisibility(camera.GetIndex()).fader.GetValue();
    // The pip clouds follow the icon's rectangle and fade, and are placed here only while the
    // camera hides the planet's mesh.
    if (camera.IsMeshHiddenInView(*this))
        GetPipCloudContainer().UpdatePipClouds(camera, iconRect, value, fade);
    camera.AddOverlayItem(*this, iconRect, value, 0.0f, fade, 0);
}

void Planet::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                               float /*rotation*/, float fade, int pass)
{
    // Other passes add nothing, so the icon is not painted again in each of them.
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    painter.AddBrushItem(GetMainViewIconBrush(), iconRect, color, false);
}

MeshRenderGroup Planet::GetRenderGroup(const GalaxyViewCamera& /*camera*/) const
{
    return GetPlanetDef().planet.isAsteroid ? MeshRenderGroup::Bodies : MeshRenderGroup::UnlitBodies;
}

bool Planet::ShouldRenderMesh(const GalaxyViewCamera& camera) const
{
    const int cameraIndex = camera.GetIndex();
    const RenderVisibility& record = GetVisibility(cameraIndex);
    // A distance recorded in another frame is stale, so the planet is not drawn on the strength of
    // it.
    if (record.distanceFrame != camera.GetFrame())
        return false;
    // ShouldShowIcon asks this question as well, so both answers for a camera and frame come
    // through the same helper. UpdateIsVisible stands before the exploration test because && would
    // otherwise skip it, and the helper's state, for an unexplored planet.
    return meshVisibility.WeighOncePerFrame(cameraIndex, record.distanceFrame, record.distanceToCamera, [&] {
        return meshVisibility.UpdateIsVisible(cameraIndex, record.distanceToCamera, GetVisibilityRadius()) &&
               IsExploredByLocalPlayer();
    });
}

// Unlike GetMesh, this advances the buff effects and the flair, so code that merely wants to look
// at the mesh should call GetMesh.
Mesh* Planet::GetMeshForRender()
{
    UpdateBuffEffects();
    flair.Update();
    return mesh.get();
}

void Planet::LoadMesh(StringView name, MeshPointEffectCache& flairPoints)
{
    mesh = MeshSystem::Get().FindOrLoadMesh(name);
    // Cleared before the test, so a name that yields no mesh does not leave the planet with the
    // previous mesh's attach points.
    ClearAttachPoints();
    if (mesh)
        SetupAttachPoints(*mesh);
    flair.Create(*this, flairPoints);
}

void Planet::SetupMesh()
{
    mesh.reset();
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    // A look may name no mesh on purpose; GetMeshRadius then falls back to the look's own radius.
    if (look && !look->meshName.View().empty())
        LoadMesh(look->meshName, GetPlanetDef().GetFlairPoints(meshInfoIndex));
}

float Planet::GetMeshRadius() const
{
    if (mesh)
        return IMesh::GetMeshRadius();
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    return look ? look->nullMeshRadius : 0.0f;
}

float Planet::GetRadius() const
{
    // A mesh radius of 200 gives 300; a planet with neither mesh nor look has radius 0.
    return float(double(GetMeshRadius()) * spatialRadiusPerMeshRadius);
}

const SoundID* Planet::GetMovingSound() const
{
    const PlanetDef& definition = GetPlanetDef();
    Galaxy* galaxy = GetGalaxy();
    if (!definition.planet.ambienceSoundID.IsSet() || !galaxy ||
        !galaxy->GetSensorSystem().IsVisibleToActivePlayer(const_cast<Planet&>(*this)))
        return nullptr;
    // A display count of 1 is still silent and 2 is heard. Kinds that cannot be colonised skip the
    // population test.
    if (definition.planet.isColonizable && GetPopulationDisplayCount() <= 1)
        return nullptr;
    return &definition.planet.ambienceSoundID;
}

float Planet::GetMainViewIconChildrenRadius() const
{
    const VisibilityDistanceData& distances = GetVisibilityDistances();
    const float multiplier = GetPlanetDef().planet.isAsteroid ? distances.mainViewIconChildrenAsteroidRadiusMultiplier
                                                              : distances.mainViewIconChildrenPlanetRadiusMultiplier;
    return float(double(GetRenderRadius()) * multiplier);
}

// ShouldRenderMesh uses this as its distance limit: a render radius of 50 and a multiplier of 20
// give 1000.
float Planet::GetVisibilityRadius() const
{
    const VisibilityDistanceData& distances = GetVisibilityDistances();
    const float multiplier =
        GetPlanetDef().planet.isAsteroid ? distances.asteroidRadiusMultiplier : distances.planetRadiusMultiplier;
    return float(double(GetRenderRadius()) * multiplier);
}

void Planet::MakeRuined(int /*ruinType*/)
{
    mesh.reset();
    // The index -1 picks the flair points kept for the ruined mesh. The look index stays as drawn,
    // so icons, type name and templates still come from the look.
    LoadMesh(ruinedMeshName, GetPlanetDef().GetFlairPoints(-1));
}

StringView Planet::GetTypeNameStringID() const
{
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    return look ? look->typeNameStringID.View() : StringView();
}

StringView Planet::GetAsteroidTemplateName() const
{
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    return look ? look->asteroidTemplate.View() : StringView();
}

StringView Planet::GetDustCloudTemplateName() const
{
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    return look ? look->dustCloudTemplate.View() : StringView();
}

void Planet::GetCloudColor(Color& color) const
{
    const IPlanetDefinition::MeshInfo* look = GetMeshInfo();
    color = look ? look->cloudColor : IPlanetDefinition::unsetColor;
}

int Planet::GetPlayerIndexSeenBy(int viewerIndex) const
{
    // Minus one means no player, both as viewer and as answer.
    if (viewerIndex == -1)
        return -1;
    // Uses what the viewer last detected: if player 2 takes the planet from player 1 out of the
    // viewer's sight, the viewer still gets 1.
    const PlayerOrbitBodyInfo* seen = GetPlayerInfo(viewerIndex);
    return seen ? seen->lastDetectedPlayerOwnerIndex : -1;
}

void Planet::Release()
{
    Galaxy* galaxy = GetGalaxy();
    if (!galaxy)
        return;
    const auto queue = [galaxy](const EntityList& entities) {
        for (Entity* entity : entities)
            galaxy->RemoveEntity(*entity);
    };
    // Gathered first and queued afterwards, so the walk over the children does not depend on what
    // a removal does to that list.
    EntityList modules;
    for (Entity* child : GetChildren())
        if (child->Answers(EntityInterface::IPlanetModule))
            modules.PushBack(child);
    queue(modules);
    // Also every module that the planet lists and its children no longer hold: left behind, it would reach for the
    // planet once that is gone.
    GetModules().QueueModulesForRemoval();
    queue(GetResources().GetResourceAsteroids());
    queue(GetBonuses().GetBonuses());
    // A craft on its way down would have nowhere left to land.
    RemoveAllIncomingEntryVehicles();
}

float Planet::GetScuttleTime() const
{
    return GameplayConstantsSystem::Get().planetData.scuttleTime;
}

float Planet::GetMinZoomDistance() const
{
    // Starts from the spatial radius, not the mesh's: a mesh radius of 100 and a multiplier of 2
    // give 300.
    return float(double(GetRadius()) * GetPlanetDef().planet.minZoomDistanceMult);
}

} // namespace Velk
