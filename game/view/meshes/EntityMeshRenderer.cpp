/*
 * Sorts the entities the camera shows into draw lists, then draws each list with its own pipeline
 * effect, for the scene pass or the bloom pass. UpdateRenderLists files meshes once a frame,
 * Render may then walk the same lists for both passes, and ClearLists empties them before the next
 * filing. Positions go to the effects as offsets from the camera, so meshes, lights and billboards
 * share one space with the camera at its origin. Meshes draw between BeginEffect and End, while
 * coronas, rings, icons and elevator cars go through the shared Prim3D batch, which needs the
 * camera's matrix set first. Asteroid belts and planet elevators are drawn on request, outside the
 * lists.
 */
#include "game/view/meshes/EntityMeshRenderer.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/math/Matrix44.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/media/effects/PipelineEffectSystem.h"
#include "engine/media/meshes/Mesh.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/media/textures/QuadTexCoords.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Settings.h"
#include "engine/ui/brushes/Brush.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IMesh.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/entity/IRenderDefinition.h"
#include "game/entity/ISpatial.h"
#include "game/entitytypes/interface/EmpireWindowNode.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/IPlanetDefinition.h"
#include "game/planets/asteroids/AsteroidBelt.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/shipyard/IBuildEffectHolder.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/combat/IShield.h"
#include "game/units/movement/IHyperspace.h"
#include "game/units/stars/IStar.h"
#include "game/units/stars/IStarDefinition.h"
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "game/view/camera/GalaxyFrustrum.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/meshes/PlanetElevators.h"
#include "game/view/space/CameraFacingQuad.h"
#include "game/view/space/CoronaSystem.h"
#include "game/view/space/SkyboxRenderer.h"

namespace Velk
{
namespace
{

/// The distance from a mesh's surface at which its shadow reaches the definition's greatest.
constexpr float shadowFarDistance = 20000.0f;

/// The tilt of a planet's ring from the plane of its orbit body's rotation.
constexpr float ringTilt = 0.174533f;

/// The ring quad's side, in planet radii.
constexpr float ringSizeInRadii = 4.0f;

bool GetSetting(SettingKey key)
{
    return Settings::Get().GetBool(key);
}

PipelineEffect& GetEffect(PipelineEffectId id)
{
    return PipelineEffectSystem::Get().GetEffect(id);
}

/// The mesh of an entity that was filed this frame. Filing asked for it through GetMeshForRender, which moves the
/// mesh's effects on and must run once a frame.
Mesh* GetRenderMesh(Entity& entity)
{
    const IMesh* mesh = entity.GetIMesh();
    return mesh ? mesh->GetMesh() : nullptr;
}

// An entity without a mesh gives 0, which makes a corona sized from it a quad of no extent.
float GetMeshRadius(Entity& entity)
{
    Mesh* mesh = GetRenderMesh(entity);
    return mesh ? mesh->GetBoundingRadius() : 0.0f;
}

// An entity with no orbit body, such as a ship, has nothing to explore and counts as explored, so
// this test holds back bodies alone.
bool IsExploredByLocalPlayer(Entity& entity)
{
    const IOrbitBody* body = entity.GetIOrbitBody();
    return !body || body->IsExploredByLocalPlayer();
}

// Null both for an entity that cannot be owned and for one whose owner index is -1, so callers
// need a single test.
Entity* FindOwner(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned && owned->GetPlayerIndex() != -1 ? owned->GetPlayer() : nullptr;
}

// Returns -1 for an entity that cannot be owned as well as for one that nobody owns.
int GetOwnerIndex(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

bool HasBoolModifier(Entity& entity, BuffEntityBoolModifierType modifier)
{
    const IBuffContainer* buffs = entity.GetIBuffContainer();
    return buffs && buffs->GetBoolModifier(modifier);
}

// Decides who may see through an illusion. Without a local player everyone counts as a friend, and
// so do the player's own units; otherwise the alliance must be at peace with the owner. A local
// player that the galaxy cannot find is a friend of nobody.
bool IsFriendOfLocalPlayer(Entity& entity)
{
    const int owner = GetOwnerIndex(entity);
    const LocalPlayer& local = LocalPlayer::Get();
    if (!local.HasPlayer() || owner == local.GetIndex())
        return true;
    const Galaxy* galaxy = entity.GetGalaxy();
    Entity* player = galaxy ? galaxy->GetPlayerSystem().FindPlayer(local.GetIndex()) : nullptr;
    return player && player->GetIPlayer()->GetAlliance().IsAtPeaceWith(owner);
}

} // namespace

Color GetShieldColor(Entity& entity)
{
    // The colour belongs to the owner's race, not to the player, so two players of one race have
    // shields of the same colour.
    if (Entity* owner = FindOwner(entity))
        return owner->GetIPlayer()->GetRace().data.shieldData.shieldColor;
    return NamedColor::White;
}

bool IsDrawnPhasedOut(Entity& entity)
{
    if (const IHyperspace* hyperspace = entity.GetIHyperspace())
    {
        const HyperspaceState state = hyperspace->GetState();
        // A ship that is still charging has not left normal space and keeps its solid look; each
        // state other than these two draws it phased out.
        if (state != HyperspaceState::None && state != HyperspaceState::Charging)
            return true;
    }
    if (HasBoolModifier(entity, BuffEntityBoolModifierType::PhaseOut))
        return true;
    // Friends see an illusion as phased out. For anyone else this returns false, and the ship is
    // filed with the ordinary ones, so its look does not give it away.
    return HasBoolModifier(entity, BuffEntityBoolModifierType::IsIllusionShip) && IsFriendOfLocalPlayer(entity);
}

EntityMeshRenderer::EntityMeshRenderer(int cameraIndex, const CameraController& controller)
    : cameraIndex(cameraIndex), controller(controller), camera(controller.GetCamera())
{}

EntityMeshRenderer::~EntityMeshRenderer()
{
    for (int id = int(ListId::Count) - 1; id >= 0; --id)
        lists[id].Clear();
}

// FileMesh appends and does not look for duplicates, so without this call between frames the
// entities filed earlier would be drawn again beside the new ones.
void EntityMeshRenderer::ClearLists()
{
    for (DrawList& list : lists)
        list.Clear();
}

// Appends the meshes to what the lists already hold, but replaces the near planets. Call it once
// per frame and after ClearLists, since filing also moves each mesh's effects on.
void EntityMeshRenderer::UpdateRenderLists(const GalaxyViewCamera& view, const EntityList& meshes,
                                           const EntityList& nearPlanets)
{
    for (Entity* entity : meshes)
        FileMesh(view, *entity);
    DrawList& near = GetList(ListId::NearPlanets);
    near.Clear();
    for (Entity* planet : nearPlanets)
        near.PushBack(planet);
}

// One entity may land in several lists: a finished shipyard module that is building a ship and has
// the shield buff goes to UnitMeshes, BuildingFactories and ShieldMeshes, and each list draws a
// different part of its look.
void EntityMeshRenderer::FileMesh(const GalaxyViewCamera& view, Entity& entity)
{
    IMesh* part = entity.GetIMesh();
    if (!part)
        return;
    // This is the frame's one call of GetMeshForRender; the draw methods read the mesh with
    // GetRenderMesh, because both passes would otherwise move its effects on again.
    Mesh* mesh = part->GetMeshForRender();
    if (!mesh)
    {
        // With no mesh yet, the entity asks for it to be loaded and enters no list this frame, not
        // even the one for colonize icons.
        part->PreloadMesh(cameraIndex);
        return;
    }
    // Filed before the group is looked at, so an unexplored planet, or one that the camera is
    // inside, is still here for DrawColonizeIcons.
    if (entity.GetIPlanet())
        GetList(ListId::PlanetEntities).PushBack(&entity);

    switch (part->GetRenderGroup(view))
    {
    case MeshRenderGroup::Bodies:
        if (IsExploredByLocalPlayer(entity))
            GetList(ListId::AsteroidMeshes).PushBack(&entity);
        break;
    case MeshRenderGroup::Units:
    {
        const IPlanetModule* module = entity.GetIPlanetModule();
        // The order of the tests matters: a module that is 0.4 built and phased out goes to the
        // phased-out list and is drawn there without its build progress. A unit enters exactly one
        // of these three lists.
        if (IsDrawnPhasedOut(entity))
            GetList(ListId::PhasedOutMeshes).PushBack(&entity);
        else if (module && module->GetConstructionPerc() < 1.0f)
            GetList(ListId::ConstructionMeshes).PushBack(&entity);
        else
            GetList(ListId::UnitMeshes).PushBack(&entity);
        // Comes on top of the list chosen above: the factory draws its own mesh there, and
        // BuildingFactories draws the ship taking shape in it.
        const IBuildEffectHolder* factory = entity.GetIBuildEffectHolder();
        if (factory && factory->GetShownShipRequest())
            GetList(ListId::BuildingFactories).PushBack(&entity);
        break;
    }
    case MeshRenderGroup::UnlitBodies:
    {
        // A camera inside the planet's bounding sphere does not draw it.
        const float distance = GetOffsetFromCamera(entity.GetISpatial()->GetBasis().position).GetLength();
        // The distance runs from the camera to the planet's centre. With a bounding radius of
        // 5000, a camera 4000 away skips the planet, and so does one at exactly 5000.
        if (IsExploredByLocalPlayer(entity) && distance > mesh->GetBoundingRadius())
            GetList(ListId::PlanetMeshes).PushBack(&entity);
        break;
    }
    case MeshRenderGroup::Stars:
        GetList(ListId::StarMeshes).PushBack(&entity);
        break;
    default:
        break;
    }

    // Stands outside the switch so that the shield is drawn in addition to the entity's mesh,
    // whatever group that mesh belongs to.
    if (HasBoolModifier(entity, BuffEntityBoolModifierType::HasShieldMeshEffect))
        GetList(ListId::ShieldMeshes).PushBack(&entity);
}

// Draws the filed lists in a fixed order, stars first, and leaves them as they are, so a second
// call for the other pass finds the same entities. Shields, rings and icons use the same effects
// in both passes.
void EntityMeshRenderer::Render(bool isBloomPass)
{
    // Billboards and rings start a batch without giving it a matrix, so the batch must hold this
    // camera's before anything below draws.
    Prim3D::Get().SetViewProjection(camera.GetViewProjection());
    const auto choose = [isBloomPass](PipelineEffectId scene, PipelineEffectId bloom) {
        return isBloomPass ? bloom : scene;
    };
    DrawStars(isBloomPass);
    DrawMeshList(ListId::UnitMeshes, choose(PipelineEffectId::Ship, PipelineEffectId::ShipBloom), true, false);
    DrawMeshList(ListId::AsteroidMeshes, choose(PipelineEffectId::Asteroid, PipelineEffectId::AsteroidBloom), false,
                 false);
    DrawPlanets(isBloomPass);
    DrawConstructionMeshes(choose(PipelineEffectId::ShipBuilding, PipelineEffectId::ShipBloom));
    DrawBuildingFactories(choose(PipelineEffectId::ShipBuilding, PipelineEffectId::ShipBloom));
    DrawMeshList(ListId::PhasedOutMeshes, choose(PipelineEffectId::ShipPhasedOut, PipelineEffectId::ShipBloom), true,
                 true);
    DrawShieldMeshes();
    DrawPlanetRings();
    DrawColonizeIcons();
}

// Starts the effect and gives it the camera's matrix. The caller owes it an End, which is why the
// list methods return on an empty list before they come here.
PipelineEffect& EntityMeshRenderer::BeginEffect(PipelineEffectId id) const
{
    PipelineEffect& effect = GetEffect(id);
    effect.Begin();
    effect.SetMatrix(EffectParameter::ViewProjection, camera.GetViewProjection());
    return effect;
}

// Prefers the basis that the entity's render part gives for this view. Without a render part or a
// current view it falls back to the place in the simulation. Everything drawn at an entity should
// ask here, or it would part from the entity's mesh.
const GalaxyBasis& EntityMeshRenderer::GetRenderBasis(Entity& entity) const
{
    const IRender* render = entity.GetIRender();
    const GalaxyViewCamera* view = controller.GetView();
    if (render && view)
        return render->GetRenderBasis(*view);
    return entity.GetISpatial()->GetBasis();
}

// Points from the camera to the position. Taking the difference before anything reaches the effect
// keeps the numbers small near the camera, however far both lie from the galaxy's origin.
Vector3 EntityMeshRenderer::GetOffsetFromCamera(const GalaxyPosition& position) const
{
    return GalaxyPosition::GetVectorTo(camera.GetPosition(), position);
}

// The world matrix is relative to the camera, so each vector passed along with it, such as the
// light's position, must be relative to the camera too.
void EntityMeshRenderer::SetTransform(PipelineEffect& effect, const GalaxyBasis& basis) const
{
    effect.SetMatrix(EffectParameter::World, camera.GetRelativeWorldMatrix(basis));
}

void EntityMeshRenderer::DrawMeshAllPasses(PipelineEffect& effect, Entity& entity) const
{
    if (Mesh* mesh = GetRenderMesh(entity))
        mesh->Draw(effect);
}

// Begins the effect once for the whole list and sets the parameters that differ between entities
// before each draw. An empty list costs nothing, as the effect is not even begun.
void EntityMeshRenderer::DrawMeshList(ListId id, PipelineEffectId effectId, bool withTeamColor, bool withNoise) const
{
    const DrawList& list = GetList(id);
    if (list.IsEmpty())
        return;
    PipelineEffect& effect = BeginEffect(effectId);
    if (withNoise)
        effect.SetTexture(EffectParameter::NoiseTexture, &TextureSystem::Get().GetNoiseTexture());
    for (Entity* entity : list)
    {
        SetLightingParameters(*entity, effect);
        SetTransform(effect, GetRenderBasis(*entity));
        // Asteroids go through this method as well and have no team colour to show.
        if (withTeamColor)
            effect.SetColor(EffectParameter::TeamColor, GetMeshTeamColor(*entity));
        effect.SetFloat(EffectParameter::Shadow, GetMeshShadowValue(*entity));
        DrawMeshAllPasses(effect, *entity);
    }
    effect.End();
}

// Draws the coronas first and the star meshes after them. The two loops stay apart because each
// corona runs its own batch, which must not fall between the star effect's Begin and End.
void EntityMeshRenderer::DrawStars(bool isBloomPass) const
{
    const DrawList& stars = GetList(ListId::StarMeshes);
    if (stars.IsEmpty())
        return;
    const CoronaSystem& coronas = CoronaSystem::Get();
    TextureSystem& textures = TextureSystem::Get();

    // Not begun here: DrawBillboard hands the effect's id to the batch. Only the parameters are
    // set, and they must be in place before the batch starts.
    PipelineEffect& corona = GetEffect(PipelineEffectId::StarCorona);
    corona.SetMatrix(EffectParameter::ViewProjection, camera.GetViewProjection());
    corona.SetTexture(EffectParameter::NoiseTexture, &TextureSystem::Get().GetNoiseTexture());
    for (Entity* star : stars)
    {
        const IStarDefinition& definition = star->GetIStar()->GetStarDefinition();
        corona.SetColor(EffectParameter::CoronaStartColor, definition.coronaStartColor);
        corona.SetColor(EffectParameter::CoronaEndColor, definition.coronaEndColor);
        corona.SetFloat(EffectParameter::CoronaStartDistance, definition.coronaStartColorDistance);
        corona.SetFloat(EffectParameter::CoronaEndDistance, definition.coronaEndColorDistance);
        // The side of the quad is the star's diameter times the multiplier: a radius of 1000 and a
        // multiplier of 1.5 give 3000.
        const float size = float(2.0 * GetMeshRadius(*star) * coronas.GetStarInfo().radiusMultiplier);
        DrawBillboard(size, {}, PipelineEffectId::StarCorona, coronas.GetStarCoronaTexture().get(), {},
                      NamedColor::White, *star);
    }

    PipelineEffect& effect = BeginEffect(isBloomPass ? PipelineEffectId::StarBloom : PipelineEffectId::Star);
    effect.SetTexture(EffectParameter::NoiseTexture, &textures.GetNoiseTexture());
    for (Entity* star : stars)
    {
        SetTransform(effect, GetRenderBasis(*star));
        DrawMeshAllPasses(effect, *star);
    }
    effect.End();
}

// Follows DrawStars, coronas before meshes, but a planet's glow colour travels as the colour of
// the quad, and the corona effect is lit by the planet's own star.
void EntityMeshRenderer::DrawPlanets(bool isBloomPass) const
{
    const DrawList& planets = GetList(ListId::PlanetMeshes);
    if (planets.IsEmpty())
        return;
    const CoronaSystem& coronas = CoronaSystem::Get();
    PipelineEffect& glow = GetEffect(PipelineEffectId::PlanetCorona);
    glow.SetMatrix(EffectParameter::ViewProjection, camera.GetViewProjection());
    for (Entity* planet : planets)
    {
        SetLightingParameters(*planet, glow);
        const float size = float(2.0 * GetMeshRadius(*planet) * coronas.GetPlanetInfo().radiusMultiplier);
        DrawBillboard(size, {}, PipelineEffectId::PlanetCorona, coronas.GetPlanetCoronaTexture().get(), {},
                      planet->GetIPlanet()->GetDefinition().glowColor, *planet);
    }

    PipelineEffect& effect = BeginEffect(isBloomPass ? PipelineEffectId::PlanetBloom : PipelineEffectId::Planet);
    effect.SetTexture(EffectParameter::NoiseTexture, &TextureSystem::Get().GetNoiseTexture());
    for (Entity* planet : planets)
    {
        const IPlanet& part = *planet->GetIPlanet();
        SetLightingParameters(*planet, effect);
        SetTransform(effect, GetRenderBasis(*planet));
        Color cloudColor;
        part.GetCloudColor(cloudColor);
        effect.SetColor(EffectParameter::CloudColor, cloudColor);
        effect.SetTexture(EffectParameter::CloudTexture, part.GetDefinition().GetCloudLayerTexture().get());
        DrawMeshAllPasses(effect, *planet);
    }
    effect.End();
}

// The basis and mesh need not be the entity's own. For a ship in a factory they are the ship's,
// while the light, team colour and shadow are taken from the factory that is passed as the entity.
void EntityMeshRenderer::DrawConstructionMesh(PipelineEffect& effect, const GalaxyBasis& basis, Mesh& mesh,
                                              float percentage, Entity& entity) const
{
    SetLightingParameters(entity, effect);
    SetTransform(effect, basis);
    effect.SetFloat(EffectParameter::BuildPercentage, percentage);
    effect.SetColor(EffectParameter::TeamColor, GetMeshTeamColor(entity));
    effect.SetFloat(EffectParameter::Shadow, GetMeshShadowValue(entity));
    mesh.Draw(effect);
}

void EntityMeshRenderer::DrawConstructionMeshes(PipelineEffectId effectId) const
{
    const DrawList& modules = GetList(ListId::ConstructionMeshes);
    if (modules.IsEmpty())
        return;
    PipelineEffect& effect = BeginEffect(effectId);
    for (Entity* module : modules)
    {
        if (Mesh* mesh = GetRenderMesh(*module))
            DrawConstructionMesh(effect, GetRenderBasis(*module), *mesh,
                                 module->GetIPlanetModule()->GetConstructionPerc(), *module);
    }
    effect.End();
}

void EntityMeshRenderer::DrawBuildingFactories(PipelineEffectId effectId) const
{
    const DrawList& factories = GetList(ListId::BuildingFactories);
    if (factories.IsEmpty())
        return;
    PipelineEffect& effect = BeginEffect(effectId);
    for (Entity* factory : factories)
    {
        const IBuildEffectHolder& holder = *factory->GetIBuildEffectHolder();
        // Asked again although filing already checked it, because the request is not stored in the
        // list; a factory that no longer shows one is passed over.
        const PlanetCapitalShipManagement::ShipRequest* request = holder.GetShownShipRequest();
        if (!request)
            continue;
        // A request names either kind of ship. The capital ship wins if it is set, and with
        // neither set there is nothing to draw.
        const EntityDefName& shown = request->capitalShipType.IsSet() ? request->capitalShipType : request->frigateType;
        if (!shown.IsSet())
            continue;
        // The ship does not exist yet, so its mesh comes from a prototype resolved for the
        // factory's owner. The prototype was not filed, and reading its mesh with GetRenderMesh
        // leaves its effects where they are.
        Entity* prototype = EntitySystem::Get().ResolveDefName(shown, GetOwnerIndex(*factory));
        Mesh* mesh = prototype ? GetRenderMesh(*prototype) : nullptr;
        if (mesh)
            DrawConstructionMesh(effect, holder.GetShipBuildBasis(), *mesh, request->ConstructionPercentage, *factory);
    }
    effect.End();
}

void EntityMeshRenderer::DrawShieldMeshes() const
{
    const DrawList& shields = GetList(ListId::ShieldMeshes);
    if (shields.IsEmpty())
        return;
    PipelineEffect& effect = BeginEffect(PipelineEffectId::Shield);
    const CubeTextureRef* reflection = SkyboxRenderer::Get().GetReflectionMap(controller);
    effect.SetTexture(EffectParameter::ReflectionTexture, reflection ? reflection->get() : nullptr);
    for (Entity* entity : shields)
    {
        const IShield* shield = entity->GetIShield();
        // The buff that filed the entity does not promise a shield part or a loaded shield mesh,
        // so both are checked here.
        Mesh* mesh = shield ? shield->GetShieldMesh() : nullptr;
        if (!mesh)
            continue;
        SetTransform(effect, GetRenderBasis(*entity));
        effect.SetColor(EffectParameter::Tint, GetShieldColor(*entity));
        mesh->Draw(effect);
    }
    effect.End();
}

// Walks the near planets rather than the filed planet meshes, so a ring does not depend on its
// planet's mesh having been filed. The ring reaches two radii from the centre and can show where
// the planet does not.
void EntityMeshRenderer::DrawPlanetRings() const
{
    if (!GetSetting(SettingKey::ShowPlanetRings))
        return;
    Prim3D& batch = Prim3D::Get();
    for (Entity* entity : GetList(ListId::NearPlanets))
    {
        const IPlanet* planet = entity->GetIPlanet();
        const IOrbitBody* body = entity->GetIOrbitBody();
        if (!planet || !body || !planet->HasRings() || !body->IsExploredByLocalPlayer())
            continue;

        const Matrix33& initial = body->GetInitialRotation();
        // Tilts the ring by 0.174533 radians, about 10 degrees, around the body's own right axis.
        // It starts from the initial rotation, so the ring does not turn as the planet spins.
        Matrix33 orientation = initial * Matrix33::FromAxisAngle(initial.right, ringTilt);
        orientation.Orthonormalize();
        const Vector3 center = GetOffsetFromCamera(GetRenderBasis(*entity).position);
        // Negating one of the two axes reverses the quad's winding. For a ring whose up is (0, 1,
        // 0), a camera straight above sees the centre along (0, -1, 0), the test gives 1 and the
        // axis stays; from below it gives -1 and the axis is negated.
        Vector3 firstAxis = orientation.right;
        // Seen from the side opposite to the ring's up, the quad is turned over so that its front faces the camera.
        if (-Vector3::DotProduct(orientation.up, center.GetNormalized()) < 0.0f)
            firstAxis = -firstAxis;
        const float size = ringSizeInRadii * entity->GetISpatial()->GetRadius();
        const QuadCorners corners = ComputeQuadCornerOffsets(
            {firstAxis, orientation.forward}, GetBillboardAnchorRect(BillboardAnchor::Center), size, size);
        batch.Start(PipelineEffectId::ParticleAdditive, PrimitiveKind::Triangles, ringTexture.get());
        batch.AddQuadAroundPoint(center, corners, planet->GetDefinition().ringColor);
        batch.Stop();
    }
}

// Rises, holds, then falls. With 1 second in, 3 solid and 2 out, it gives 0.5 at 0.5 seconds, 1 at
// 3 seconds and 0.5 at 5 seconds. Past the end it goes below zero, -0.5 at 7 seconds, so callers
// must treat that as gone. A fade of zero length is not divided by.
float EntityMeshRenderer::GetColonizeIconAlpha(float seconds)
{
    const CoronaSystem::ColonizePlanetInfo& info = CoronaSystem::Get().GetColonizePlanetInfo();
    const double fadeIn = info.fadeInDuration;
    const double solid = info.solidDuration;
    const double fadeOut = info.fadeOutDuration;
    if (seconds < fadeIn)
        return float(seconds / fadeIn);
    if (seconds <= fadeIn + solid)
        return 1.0f;
    return fadeOut > 0.0 ? float((fadeIn + solid + fadeOut - seconds) / fadeOut) : 0.0f;
}

void EntityMeshRenderer::DrawColonizeIcons() const
{
    if (!isGameInProgress)
        return;
    const CoronaSystem::ColonizePlanetInfo& info = CoronaSystem::Get().GetColonizePlanetInfo();
    for (Entity* entity : GetList(ListId::PlanetEntities))
    {
        if (!FindOwner(*entity))
            continue;
        // The timer runs from the planet's colonization, so the icon shows for a while after it
        // and then drops out here, before the costlier lookups.
        const float alpha = GetColonizeIconAlpha(entity->GetIPlanet()->GetColonizedTimer().GetElapsedTime());
        if (alpha <= 0.0f)
            continue;
        const EntityThemeIcons::ThemeIcon icon =
            EmpireWindowNode::GetThemeIcons().GetEntityPlayerThemeIcon(*entity, PlayerThemeType::Icon, alpha);
        if (!icon.brush)
            continue;

        const GalaxyBasis& basis = GetRenderBasis(*entity);
        Vector3 offset;
        const IBuffContainer* buffs = entity->GetIBuffContainer();
        const Mesh* mesh = GetRenderMesh(*entity);
        BuffEffectAttachInfo above;
        above.attachType = BuffEffectAttachType::Above;
        const int point = buffs ? buffs->GetAttachPoint(above) : -1;
        // The index comes from the buff container but the points from the mesh, so it is checked
        // against this mesh's count; -1 means that there is no such point.
        if (mesh && point >= 0 && point < std::ssize(mesh->GetPoints()))
            offset = mesh->GetPoints()[point].position;
        // Pushes the icon farther out along the line from the planet's centre through the attach
        // point: a point at (0, 500, 0) with a distance of 100 ends at (0, 600, 0).
        const Vector3 outward = offset.GetNormalized();
        offset = offset + outward * info.distanceOffset;
        const Brush::StateInfo& picture = icon.brush->GetStateInfo(Brush::State::Normal);
        if (!picture.texture)
            continue;
        // The attach point is in the mesh's own axes and must be turned by the planet's rotation,
        // since DrawBillboard adds the offset as it is. The pixel box picks the icon out of a
        // larger texture.
        DrawBillboard(info.size, offset * basis.rotation, PipelineEffectId::ParticleNotAdditive, picture.texture.get(),
                      QuadTexCoords::FromPixels(picture.pixelBox, picture.texture->GetSize()), icon.color, *entity);
    }
}

// Draws one quad that faces the camera in a batch of its own, so parameters set on the effect just
// before apply to this entity alone. The offset is in world axes, and size is the full side, not
// half of it.
void EntityMeshRenderer::DrawBillboard(float size, const Vector3& offset, PipelineEffectId effect,
                                       const Texture* texture, const QuadTexCoords& texCoords, const Color& quadColor,
                                       Entity& entity) const
{
    const Vector3 center = GetOffsetFromCamera(GetRenderBasis(entity).position) + offset;
    Prim3D& batch = Prim3D::Get();
    batch.Start(effect, PrimitiveKind::Triangles, texture);
    batch.AddQuadAroundPointWithUV(center, GetCameraFacingCorners(camera.GetRotation(), size, size), quadColor,
                                   texCoords);
    batch.Stop();
}

// Sets the light's position, the four sky colours, the specular colour and the reflection. The
// effect is shared by a whole list, so this runs again for each entity that may have another star
// or other sky factors.
void EntityMeshRenderer::SetLightingParameters(Entity& entity, PipelineEffect& effect) const
{
    const IRender* render = entity.GetIRender();
    Entity* star = render ? render->GetLightingStar() : nullptr;
    // An entity without a lighting star is lit from the default position, so the light parameter
    // is set in either case.
    const GalaxyPosition& light =
        star && star->GetISpatial() ? star->GetISpatial()->GetBasis().position : defaultLightPosition;
    effect.SetVector(EffectParameter::LightPosition, GetOffsetFromCamera(light));

    const SkyboxRenderer& skybox = SkyboxRenderer::Get();
    float diffuseScale = 1.0f;
    float ambientScale = 1.0f;
    const IPlanet* planet = entity.GetIPlanet();
    if (planet)
    {
        // The planet's definition holds a pair of factors for each sky. A sky beyond the end of
        // that list leaves both at 1, as it does for anything that is not a planet.
        const auto& scalars = planet->GetDefinition().skyboxScalars;
        const int index = skybox.GetPropertiesIndex(controller);
        // Index 0 keeps the factors at 1, as the data expect.
        if (index > 0 && index < scalars.GetCount())
        {
            diffuseScale = scalars[index].diffuseScalar;
            ambientScale = scalars[index].ambientScalar;
        }
    }
    // Scales alpha along with the colour: a red of 0.8 with a factor of 0.5 becomes 0.4, and an
    // alpha of 1 becomes 0.5.
    const auto scaled = [](const Color& value, float scale) {
        return Color(value.red * scale, value.green * scale, value.blue * scale, value.alpha * scale);
    };
    if (!planet || !planet->GetDefinition().renderAsVolcanic)
    {
        effect.SetColor(EffectParameter::LightDiffuseLite,
                        scaled(skybox.GetDiffuseLiteColor(controller), diffuseScale));
        effect.SetColor(EffectParameter::LightDiffuseDark,
                        scaled(skybox.GetDiffuseDarkColor(controller), diffuseScale));
        effect.SetColor(EffectParameter::LightAmbientLite,
                        scaled(skybox.GetAmbientLiteColor(controller), ambientScale));
        effect.SetColor(EffectParameter::LightAmbientDark,
                        scaled(skybox.GetAmbientDarkColor(controller), ambientScale));
    }
    else
    {
        // A volcanic planet glows of itself: its dark side is lit as its lit side, whatever the sky.
        effect.SetColor(EffectParameter::LightDiffuseLite, NamedColor::White);
        effect.SetColor(EffectParameter::LightDiffuseDark, NamedColor::White);
        effect.SetColor(EffectParameter::LightAmbientLite, NamedColor::White);
        effect.SetColor(EffectParameter::LightAmbientDark, NamedColor::White);
    }
    // Set for volcanic planets too, so their highlights and reflections still come from the sky.
    effect.SetColor(EffectParameter::LightSpecular, skybox.GetSpecularColor(controller));
    const CubeTextureRef* reflection = skybox.GetReflectionMap(controller);
    effect.SetTexture(EffectParameter::ReflectionTexture, reflection ? reflection->get() : nullptr);
}

// With the setting off or no galaxy it returns a colour of zero alpha, so callers can set the
// parameter for each mesh without a case of their own.
Color EntityMeshRenderer::GetMeshTeamColor(Entity& entity) const
{
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!GetSetting(SettingKey::ShowMeshTeamColor) || !galaxy)
        return {0.0f, 0.0f, 0.0f, 0.0f};
    return HUDColor::Get().GetPlayerColor(galaxy->GetPlayerSystem(), GetOwnerIndex(entity), 1.0f);
}

// Grows with distance from the surface, from minShadow at one radius to maxShadow at the far
// distance, and is held at those ends. For a radius of 500 and shadows of 0.1 and 0.5, a ship
// 10250 away gets 0.3. With brightening off there is no shadow at all.
float EntityMeshRenderer::GetMeshShadowValue(Entity& entity) const
{
    const IRender* render = entity.GetIRender();
    if (!GetSetting(SettingKey::IsShipBrighteningEnabled) || !render)
        return 0.0f;
    const float radius = entity.GetISpatial()->GetRadius();
    const float distance = GetOffsetFromCamera(GetRenderBasis(entity).position).GetLength() - radius;
    const IRenderDefinition& definition = render->GetRenderDefinition();
    return MapRangeClamped(definition.minShadow, radius, definition.maxShadow, shadowFarDistance, distance);
}

// Lights the whole belt once, as its planet is lit, instead of asking for each asteroid. It begins
// and ends its own effect, so it must not be called while another is begun.
void EntityMeshRenderer::DrawAsteroidBelt(Entity& planet, const AsteroidBelt& belt)
{
    PipelineEffect& effect = BeginEffect(PipelineEffectId::Asteroid);
    SetLightingParameters(planet, effect);
    const GalaxyPosition& center = GetRenderBasis(planet).position;
    for (const BeltAsteroid* asteroid : belt.GetAsteroids())
    {
        if (!asteroid->mesh)
            continue;
        GalaxyBasis basis;
        // The asteroid's position is added without the planet's rotation, so the belt does not
        // turn with the planet, unlike the elevators.
        basis.position = center.Add(asteroid->position);
        // A camera near a planet has most of its ring beside or behind it.
        if (camera.GetFrustum().ClassifySphere(basis.position, asteroid->mesh->GetBoundingRadius()) ==
            FrustumSide::Outside)
            continue;
        basis.rotation = asteroid->orientation;
        // Takes scale and skew out of the orientation, so the asteroid keeps the size that the
        // frustum test above assumed.
        basis.rotation.Orthonormalize();
        SetTransform(effect, basis);
        asteroid->mesh->Draw(effect);
    }
    effect.End();
}

void EntityMeshRenderer::DrawPlanetElevators(Entity& planet, const PlanetElevatorState& state, int tick)
{
    const GalaxyBasis& planetBasis = GetRenderBasis(planet);
    const Vector3 center = GetOffsetFromCamera(planetBasis.position);
    const std::span<const PlanetElevatorBuilding> buildings = state.GetBuildings();

    PipelineEffect& effect = BeginEffect(PipelineEffectId::Ship);
    SetLightingParameters(planet, effect);
    for (const PlanetElevatorBuilding& building : buildings)
    {
        Mesh* mesh = state.GetMesh(building.type);
        if (!mesh)
            continue;
        // Buildings are placed in the planet's own axes, so turning them by its rotation keeps
        // them fixed to the ground as it spins.
        const Vector3 outward = building.position * planetBasis.rotation;
        GalaxyBasis basis;
        basis.position = planetBasis.position.Add(outward);
        // The building's forward axis points away from the planet's centre, which stands it
        // upright on the surface; the planet's up only settles how it is turned about that axis.
        basis.rotation = Matrix33::FromForwardAndUp(outward.GetNormalized(), planetBasis.rotation.up);
        SetTransform(effect, basis);
        mesh->Draw(effect);
    }
    effect.End();

    // Comes after End, because the cars and the debug lines are drawn by the batch with effects of
    // their own.
    DrawElevatorCars(planetBasis, center, buildings, tick);
    if (DebugMenu::Get().GetBool(DeveloperOption::ShowPlanetElevatorConnections))
        DrawElevatorConnections(planetBasis, center, buildings);
}

// Draws the cars as textured quads in one batch. Where a car is follows from the tick and its path
// alone, so nothing is kept between frames.
void EntityMeshRenderer::DrawElevatorCars(const GalaxyBasis& planetBasis, const Vector3& center,
                                          std::span<const PlanetElevatorBuilding> buildings, int tick) const
{
    const PlanetElevators& elevators = PlanetElevators::Get();
    const TextureAnimation& animation = elevators.GetCarAnimation();
    const int frameCount = animation.GetFrameCount();
    const std::span<const PlanetElevatorCarPath> paths = elevators.GetCarPaths();
    // Both counts are divisors below, so an animation without frames or an empty list of paths
    // must stop here.
    if (frameCount == 0 || paths.empty())
        return;

    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::ParticleNotAdditive, PrimitiveKind::Triangles, animation.GetTexture().get());
    int frame = 0;
    for (const PlanetElevatorBuilding& from : buildings)
    {
        for (int connection = 0; connection < from.neighbours.GetCount(); ++connection)
        {
            const Vector3& a = from.position;
            // A neighbour is an index into this same span, so the buildings must be passed whole
            // and in their original order.
            const Vector3& b = buildings[from.neighbours[connection]].position;
            const Vector3 direction = (b - a).GetNormalized();
            // Perpendicular both to the way to the neighbour and to the line from the planet's
            // centre, so lanes spread sideways along the ground, not up or down.
            const Vector3 side = Vector3::CrossProduct(direction, b.GetNormalized());
            for (int car = 0; car < elevators.GetCarCount(); ++car)
            {
                // The frame moves on before a car can be skipped, so a car that is hidden at this
                // tick does not shift the frames of those after it.
                const int shownFrame = frame;
                frame = (frame + 1) % frameCount;
                // Spreads the cars over the paths without storing a choice: connection 1 of the
                // building with id 4 gives car 2 the path 7 % 5 = 2 when there are five paths.
                const PlanetElevatorCarPath& path = paths[(connection + from.id + car) % std::ssize(paths)];
                const std::optional<float> along = elevators.GetCarPosition(path, tick);
                if (!along)
                    continue;
                // Cars 0 and 1 share the middle lane; each further pair runs a lane farther out, one to each side.
                const float lane = float(car / 2) * (car % 2 == 0 ? -1.0f : 1.0f);
                // The lanes come out as 0, 0, -1, 1, -2, 2 for cars 0 to 5, each times the offset
                // distance along side.
                Vector3 position = a + (b - a) * *along + side * (lane * elevators.GetCarPathOffsetDistance());
                // The straight line between two buildings cuts through the planet: midway between
                // points 1000 from the centre and 90 degrees apart it is only 707 out. Scaling
                // back to the first building's distance lifts the car to the surface.
                position = position.GetNormalized() * a.GetLength();
                const Vector3 facing = (path.reverse ? direction : -direction) * planetBasis.rotation;
                // The camera is the origin of this space, so the way to it is the car's position
                // negated. Its cross product with facing gives the width axis, which turns the
                // quad towards the camera while its length stays along the connection.
                const Vector3 toCamera = -(center + position * planetBasis.rotation);
                const BillboardAxes axes = {Vector3::CrossProduct(toCamera, facing).GetNormalized(), facing};
                batch.AddQuadAroundPointWithUV(
                    center + position * planetBasis.rotation,
                    ComputeQuadCornerOffsets(axes, GetBillboardAnchorRect(BillboardAnchor::Center),
                                             elevators.GetCarWidth(), elevators.GetCarHeight()),
                    NamedColor::White, animation.GetFrame(shownFrame));
            }
        }
    }
    batch.Stop();
}

// Draws each connection as a straight line between the two buildings, not lifted to the surface as
// the cars are, so a long one runs through the planet.
void EntityMeshRenderer::DrawElevatorConnections(const GalaxyBasis& planetBasis, const Vector3& center,
                                                 std::span<const PlanetElevatorBuilding> buildings) const
{
    Prim3D& batch = Prim3D::Get();
    batch.Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);
    for (const PlanetElevatorBuilding& building : buildings)
    {
        for (const int neighbour : building.neighbours)
            batch.AddLine(center + building.position * planetBasis.rotation,
                          center + buildings[neighbour].position * planetBasis.rotation, NamedColor::White);
    }
    batch.Stop();
}

} // namespace Velk
