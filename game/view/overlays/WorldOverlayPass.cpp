/*
 * Walks the entities that the camera sees and those the interface points at, and has order lines,
 * weapon ranges, phase lanes, the trade route and previews built for them. RenderWorldOverlays
 * opens one Prim3D line batch for the whole pass, and the builders it makes share a single
 * WorldLines, so their lines land in that batch or in its list of screen lines. The pass number
 * then decides what is built: ship orders and the order preview wait for the second pass, module
 * orders belong to the first. The interface pointer falls back to an inert object, so it is used
 * without a null test.
 */
#include "game/view/overlays/WorldOverlayPass.h"

#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/primitives/Prim3D.h"
#include "engine/media/textures/TextureSystem.h"
#include "game/abilities/IAbility.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/IRender.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/IPlanetModuleDefinition.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/economy/PlayerTradeNetwork.h"
#include "game/units/interface/IUserInterface.h"
#include "game/units/orders/IOrder.h"
#include "game/view/camera/NearestStarOrPlanet.h"
#include "game/view/colors/HUDColor.h"
#include "game/view/overlays/OrderLines.h"
#include "game/view/overlays/PlaceOverlays.h"
#include "game/view/scene/CameraInfo.h"

namespace Velk
{
namespace
{

constexpr int firstPass = 0;
constexpr int secondPass = 1;

/// Ranges of what is neither hovered nor shown in detail are drawn faintly.
constexpr float faintRangeAlpha = 0.25f;

bool IsShip(Entity& entity)
{
    return entity.GetICapitalShip() || entity.GetIFrigate() || entity.GetISquad();
}

// Gives -1 for an entity that nobody can own, the same value that marks a missing active player.
int GetOwner(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned ? owned->GetPlayerIndex() : -1;
}

} // namespace

/// What the overlays of one pass are built with, for the galaxy drawn.
struct WorldOverlayPass::Builders
{
    Galaxy& galaxy;
    PlaceOverlays places;
    OrderLines orders;
};

WorldOverlayPass::WorldOverlayPass(CameraInfo& camera) : camera(camera), lines(camera.GetCamera()) {}

void WorldOverlayPass::LoadGravityWellTexture()
{
    gravityWellTexture = TextureSystem::Get().FindOrLoadTexture(gravityWellTextureName, {.useMipMaps = true});
}

bool WorldOverlayPass::IsOnScreenIcon(Entity& entity) const
{
    const IRender* render = entity.GetIRender();
    if (!render || !camera.IsActive())
        return false;
    // The record keeps what was last written to it, so its frame is compared with the current one
    // before its other fields mean anything.
    const RenderVisibility& record = render->GetVisibility(camera.GetIndex());
    const Size screen = camera.GetCamera().GetViewportSize();
    const Rectangle area = {0, 0, screen.width, screen.height};
    return record.screenFrame == camera.GetFrame() && record.onScreen && record.iconRect.Intersects(area);
}

void WorldOverlayPass::RenderWorldOverlays(Galaxy& galaxy, int pass, bool isGameStarted)
{
    if (!DebugMenu::Get().GetBool(DeveloperOption::ShowMoveToRenderer) || !isGameStarted)
        return;

    Builders builders{galaxy, {galaxy, camera, lines, *ui}, {galaxy, camera, lines, *ui, legs}};
    builders.places.SetGravityWellTexture(&gravityWellTexture);
    // Has to come before the first builder call and stay open until Stop, because WorldLines adds
    // its pieces without starting a batch.
    Prim3D::Get().Start(PipelineEffectId::Prim3DPrimitive, PrimitiveKind::Lines);

    // The hovered entity is left out of the two loops below and built after them, with the
    // selected ones. Orbit bodies are left out as well and come from the list of near planets
    // instead.
    Entity* hovered = ui->GetEntityUnderCursor();
    const SceneEntityLists& lists = camera.GetSceneLists();
    for (Entity* entity : lists.meshes)
        if (entity != hovered && !entity->GetIOrbitBody())
            DrawEntityWorldOverlays(builders, pass, *entity);
    for (Entity* entity : lists.icons)
        if (entity != hovered && !entity->GetIOrbitBody() && IsOnScreenIcon(*entity))
            DrawEntityWorldOverlays(builders, pass, *entity);
    for (Entity* entity : lists.nearPlanets)
        DrawEntityWorldOverlays(builders, pass, *entity);
    // These three are built even if they are in none of the camera's lists. Each may be null.
    for (Entity* entity : {ui->GetSubSelectedEntity(), hovered, ui->GetPreviouslySubSelectedEntity()})
        if (entity && !entity->GetIOrbitBody())
            DrawEntityWorldOverlays(builders, pass, *entity);

    const DescribedAbility described = ui->GetDescribedAbility();
    const IAbility* abilityPart = described.ability ? described.ability->GetIAbility() : nullptr;
    Entity* abilityOwner = abilityPart ? abilityPart->GetOwner() : nullptr;
    const IRender* ownerRender = abilityOwner ? abilityOwner->GetIRender() : nullptr;
    // The rings need an owner whose placement was worked out for this frame; with an older stamp
    // they are left out.
    if (ownerRender && ownerRender->GetVisibility(camera.GetIndex()).basisFrame == camera.GetFrame())
        builders.places.BuildAbilityRangeRings(*described.ability, *abilityOwner, described.isUpgradePreview);

    builders.places.BuildPhaseLanes(pass);
    DrawTradeRoute(galaxy);
    DrawOrderPreview(builders, galaxy, pass);
    Prim3D::Get().Stop();
    // Waits until the 3D batch has stopped, since it starts a 2D batch of its own. It runs in both
    // passes, so the second does not draw the first one's screen lines again.
    lines.DrawScreenLines();
}

void WorldOverlayPass::DrawOrderPreview(Builders& builders, Galaxy& galaxy, int pass)
{
    if (ui->GetMode() == TargetingMode::PlaceModule)
    {
        Entity* planet = ui->GetModulePlacementPlanet();
        Entity* prototype = ui->GetPlacedModulePrototype();
        if (planet && prototype)
            builders.places.BuildModulePlacementPreview(pass, *planet, *prototype);
        // Placement mode ends here even without a planet or prototype, so it never falls through
        // to the order preview.
        return;
    }
    if (pass != secondPass)
        return;

    Entity* body = nullptr;
    if (galaxy.GetPlayerSystem().GetActivePlayer())
    {
        const ZoomFocusPos candidate = camera.GetController().FindZoomFocusAtCursor(1.0f, false, false);
        // What the cursor could zoom to comes first; failing that, the body nearest to the camera
        // is taken. Without an active player the body stays null.
        body = candidate.isValid ? candidate.orbitBody : FindNearestStarOrPlanet(galaxy, camera.GetPosition());
    }
    const std::optional<ModeTarget> target = ui->ComputeModeTarget(body);
    if (target && target->actingEntity && target->target.entity)
        builders.orders.BuildOrderPreview(*target);
}

void WorldOverlayPass::DrawEntityWorldOverlays(Builders& builders, int pass, Entity& entity)
{
    const bool isHovered = ui->GetEntityUnderCursor() == &entity;
    const bool isSubSelected = ui->GetSubSelectedEntity() == &entity;
    // The travel line key emphasises every entity, the modifier key just the sub-selected one, and
    // hovering needs no key.
    const bool isEmphasised =
        ui->IsInputHeld(OverlayInput::ShowTravelLines) || (ui->IsModifierKeyDown() && isSubSelected) || isHovered;
    const IUserInterface* selectable = entity.GetIUserInterface();
    const float fade = selectable ? selectable->GetHighlight(Clock::Get().GetProgramTime()) : 0.0f;
    // An entity that is not emphasised takes its highlight value as alpha, and at 0 its travel
    // lines are skipped.
    const float alpha = isEmphasised ? 1.0f : fade;
    const int activePlayer = builders.galaxy.GetPlayerSystem().GetActivePlayerIndex();

    if (IsShip(entity) && alpha > 0.0f && pass == secondPass)
        builders.orders.BuildOrderTravelLines(entity, alpha);
    if (entity.GetIOrbitBody())
        builders.places.DrawOrbitBodyOverlay(entity, pass, 1.0f);
    const IPlanetModule* module = entity.GetIPlanetModule();
    // The test for -1 matters: without it, an unowned entity would count as the player's own
    // whenever there is no active player.
    const bool isOwn = activePlayer != -1 && GetOwner(entity) == activePlayer;
    const IOrder* orders = entity.GetIOrder();
    if (module && alpha > 0.0f && pass == firstPass && isOwn && orders && !orders->GetOrderSegments().IsEmpty())
        builders.orders.BuildOrderTravelLines(entity, alpha);

    if (!ui->IsInputHeld(OverlayInput::ShowWeaponRanges))
        return;
    Entity* orbitBody = GetEntityOrbitBody(&entity);
    const IRender* render = entity.GetIRender();
    if (!render)
        return;
    GalaxyBasis basis;
    // Only the position is filled in; the rotation stays as GalaxyBasis sets it by default and
    // does not follow the entity.
    basis.position = render->GetVisibility(camera.GetIndex()).GetBasis(camera).position;
    const bool isFocused = isHovered || isSubSelected;
    const IOrbitBody* body = orbitBody ? orbitBody->GetIOrbitBody() : nullptr;
    const PlayerOrbitBodyInfo* seen = body && activePlayer != -1 ? body->GetPlayerInfo(activePlayer) : nullptr;
    // An enemy counts while the time since its detection at this body is exactly 0. With no orbit
    // body or no active player there is no information to ask, and the enemy is passed over.
    const bool isSeenEnemy = builders.galaxy.GetPlayerSystem().IsEnemyEntity(activePlayer, entity) && seen &&
                             seen->GetTimeSinceDetected() == 0.0f;
    if (isOwn || isSeenEnemy)
    {
        // Hovered or sub-selected entities show their range at full strength whatever they are. Of
        // the others, capital ships and modules get a faint ring and a frigate gets none.
        if (isFocused)
            builders.places.BuildWeaponRangeRing(orbitBody, entity, basis, 1.0f);
        else if (entity.GetICapitalShip() || module)
            builders.places.BuildWeaponRangeRing(orbitBody, entity, basis, faintRangeAlpha);
    }
    // Unlike weapon ranges, ability ranges are built for the player's own modules and not for a
    // detected enemy's.
    if (module && isOwn)
        builders.places.BuildModuleAbilityRangeRings(entity, orbitBody, basis, isFocused ? 1.0f : faintRangeAlpha);
}

void WorldOverlayPass::DrawTradeRoute(Galaxy& galaxy)
{
    Entity* player = galaxy.GetPlayerSystem().GetActivePlayer();
    if (!ui->IsCursorInTopBar() || !player)
        return;
    const Color color = HUDColor::Get().GetNormalColor(1.0f);
    const EntityList& path = player->GetIPlayer()->GetTradeNetwork().GetLongestPath();
    Entity* previous = nullptr;
    // Joins each node to the one before it, so a path of A, B and C gives the lines A to B and B
    // to C and is not closed. A node without a render part breaks the chain on both sides: it
    // still becomes `previous`, and its neighbours are not joined across it.
    for (Entity* node : path)
    {
        // Drawn on the screen whatever the distance. There is no pulse, so the same colour fills
        // both fields.
        if (previous && previous->GetIRender() && node->GetIRender())
            lines.BuildWorldLine(WorldLineMode::OnScreen, 0.0f, 0.0f, false,
                                 previous->GetIRender()->GetVisibility(camera.GetIndex()).GetBasis(camera).position,
                                 node->GetIRender()->GetVisibility(camera.GetIndex()).GetBasis(camera).position,
                                 {color, color});
        previous = node;
    }
}

} // namespace Velk
