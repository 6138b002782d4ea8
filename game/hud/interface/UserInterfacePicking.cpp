/*
 * Finds what the cursor points at and turns it into the target of an order. A cursor query
 * refreshes the pick, and the hover card then reads it. For a click, an orbit body is chosen
 * first; the target computation then pairs an entity from the selection with either the entity
 * under the cursor or a point on the body's plane, stores the result in the pending action and
 * returns it to be carried out. The free functions at the end supply the camera test and the radii
 * that limit that point.
 */
#include "engine/foundation/math/Plane.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/tutorial/GalaxyTutorial.h"
#include "game/hud/actions/ActionEligibility.h"
#include "game/hud/interface/UserInterface.h"
#include "game/infocards/DetailedInfoCardWindow.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/planets/resources/IResourceAsteroid.h"
#include "game/player/IPlayer.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/Game.h"
#include "game/units/fleets/IFleet.h"
#include "game/view/GalaxyView.h"
#include "game/view/scene/CameraSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace Velk
{
namespace
{

/// Galaxy units that a module keeps inside the outer edge of its planet's ring.
constexpr double moduleRingEdgeMargin = 100.0;

} // namespace

// The pick has to come first, because the card reads the picker's hovered entity and would
// otherwise show the one from the previous query.
void UserInterface::OnCursorQuery(Point /*cursor*/)
{
    PickEntitiesUnderCursor();
    ShowHoverInfoCard();
}

// Tests the picker's own result, so an entity known only through hudHoveredEntity brings up no
// card. Holding the modifier key shows the card even when the setting is off.
void UserInterface::ShowHoverInfoCard() const
{
    Entity* hoveredEntity = picker.GetHovered();
    DetailedInfoCardWindow* card = DetailedInfoCardWindow::Find();
    const bool isWanted = Settings::Get().GetBool(SettingKey::ShowInfoCards) || IsModifierKeyDown();
    if (!card || !hoveredEntity || IsAnyScreenOpen() || !isWanted)
        return;
    // A cloud of pips and a fleet stand for their members.
    if (const IPipCloud* cloud = hoveredEntity->GetIPipCloud())
        card->Show(InitEntityListInfoCardSubject(cloud->GetEntities()));
    else if (const IFleet* fleet = hoveredEntity->GetIFleet())
        card->Show(InitEntityListInfoCardSubject(fleet->GetShips()));
    else
        card->Show(InitEntityInfoCardSubject(GetEntityUnderCursor()));
}

void UserInterface::PickEntitiesUnderCursor(bool showPicking)
{
    // Read before the pick is cleared, so that the tutorial hears of an entity when it becomes
    // hovered and not again on every query while the cursor rests on it.
    Entity* const previouslyHovered = picker.GetHovered();
    picker.ClearPick();
    // Returning after the clear leaves nothing picked during a box drag or over an open screen.
    if (IsBoxDragActive() || hud->IsInsideOpenScreen(GetCursorPosition()))
        return;
    const auto planeOffset = [this](const Entity& body) { return GetPlacementPlaneOffset(body); };
    picker.Pick({GetCursorPosition(), planeOffset, view}, showPicking);
    Entity* hoveredEntity = picker.GetHovered();
    // A tutorial waits for the player to point at something.
    if (hoveredEntity && hoveredEntity != previouslyHovered && game)
        game->GetGalaxy().GetTutorial().NotifyEvent(GalaxyTutorialEventKind::EntityUnderCursor,
                                                    hoveredEntity->GetDefinition().GetName(),
                                                    GetOwnerPlayerIndex(hoveredEntity));
}

float UserInterface::GetPickDistance(Entity& entity) const
{
    return EntityPicker::GetPickDistance(entity, GetCursorPosition());
}

// The picker's entity takes precedence over hudHoveredEntity, which may itself be null. A picked
// asteroid gives way to its extractor, so that cards and orders reach the module standing on it.
Entity* UserInterface::GetEntityUnderCursor() const
{
    Entity* hoveredEntity = picker.GetHovered();
    if (!hoveredEntity)
        return hudHoveredEntity;
    if (const IResourceAsteroid* asteroid = hoveredEntity->GetIResourceAsteroid())
    {
        Entity* extractor = asteroid->GetExtractor();
        const IPlanetModule* module = extractor ? extractor->GetIPlanetModule() : nullptr;
        // An extractor that is a placeholder but not a friendly one is passed over, and the
        // asteroid is returned instead.
        if (module && (!module->IsPlaceHolder() || module->IsFriendlyPlaceHolder()))
            return extractor;
    }
    return hoveredEntity;
}

// Prefers the orbit body that the zoom focus finds at the cursor and falls back to the star or
// planet nearest to the camera. Callers must handle null, which is certain when there is no local
// player.
Entity* UserInterface::GetActionOrbitBody() const
{
    if (!LocalPlayer::Get().HasPlayer())
        return nullptr;
    CameraController& controller = CameraSystem::Get().GetController();
    const ZoomFocusPos focus = controller.FindZoomFocusAtCursor(1.0f, false, false);
    if (focus.isValid && focus.orbitBody)
        return focus.orbitBody;
    return controller.FindNearestStarOrPlanet(CameraSystem::Get().GetCameraInfo().GetPosition());
}

ModeTarget UserInterface::ComputeModeTarget(TargetingMode mode, Entity* body)
{
    // While the secondary button is held the stored target is returned untouched, so moving the
    // cursor does not change it.
    if (Cursor::Get().IsButtonDown(CursorButton::Secondary))
        return pendingAction.GetModeTarget();

    const Selection& selection = Selection::Get();
    ModeTarget result;
    // A mode without a case sets no acting entity. If none is found, the target search below is
    // skipped.
    switch (mode)
    {
    case TargetingMode::Move:
        result.actingEntity = GetAnyEntityForAction(selection, ActionKind::Move);
        break;
    case TargetingMode::Attack:
        result.actingEntity = GetAnyEntityForAction(selection, ActionKind::Attack);
        break;
    case TargetingMode::UseAbility:
        result.actingEntity = GetAnyEntityForAction(selection, ActionKind::UseAbility);
        break;
    case TargetingMode::SetRallyPoint:
        result.actingEntity = GetEntityForAction(selection, ActionKind::SetRallyPoint);
        break;
    case TargetingMode::PlaceModule:
        result.actingEntity = GetEntityForAction(selection, ActionKind::BuildModule);
        break;
    default:
        break;
    }

    if (result.actingEntity)
    {
        // An entity under the cursor wins over the plane. With neither an entity nor a camera
        // inside the body's move area, the target keeps its default values.
        if (Entity* under = GetEntityUnderCursor())
            result.target.entity = orders->ResolveOrderTarget(under);
        else if (body && IsCameraInsideOrbitBody(*body))
        {
            // The band of the body's plane, as it cuts the plane raised to the mode's height.
            const auto [inner, outer] = GetOrbitBodyTargetBand(*body, mode);
            const float height = GetPlaneHeightForMode(*body, mode);
            result.target.entity = body;
            result.target.useOffset = true;
            // Starts from the offset of the last stored target, which stays in place if the plane
            // query below writes none; that query's return value is not checked.
            result.target.offset = pendingAction.GetModeTarget().target.offset;
            result.target.height = height;
            // Half the chord is the radius of the circle that a sphere leaves on the raised plane.
            // With a radius of 500 and a height of 300 the chord is 800, so the limit becomes 400.
            const float innerAtHeight = float(double(GetChordLength(inner, height)) * 0.5);
            const float outerAtHeight = float(double(GetChordLength(outer, height)) * 0.5);
            const CursorRay ray = CameraSystem::Get().GetController().GetCursorRay();
            GalaxyPosition point;
            GetCursorPointOnEntityPlane(ray, body->GetISpatial()->GetBasis(), &point, &result.target.offset, height,
                                        innerAtHeight, outerAtHeight, true);
        }
    }
    // Stored even without an acting entity, so that an earlier target does not linger for the
    // overlays, the held button or the next starting offset.
    pendingAction.SetModeTarget(result);
    return result;
}

// Empty only when no mode is active. A returned target may still lack an acting entity, so callers
// have to check for it.
std::optional<ModeTarget> UserInterface::ComputeModeTarget(Entity* /*orbitBody*/) const
{
    // The overlays draw what a click would do now: the target that the interface last computed for its mode.
    if (pendingAction.GetMode() == TargetingMode::NoTargeting)
        return std::nullopt;
    return pendingAction.GetModeTarget();
}

void UserInterface::PerformModeActionAtCursor()
{
    Entity* body = GetActionOrbitBody();
    if (!body)
        return;
    const TargetingMode mode = pendingAction.GetMode();
    pendingAction.PerformModeActionAtPosition(*orders, mode, ComputeModeTarget(mode, body));
}

// Gives the default order for a right click: a move if something selected can move, otherwise a
// rally point. Modes other than Move are left alone, and the camera must be inside the body's move
// area.
void UserInterface::OnRightClickSpace()
{
    const TargetingMode mode = pendingAction.GetMode();
    if (mode != TargetingMode::NoTargeting && mode != TargetingMode::Move)
        return;
    Entity* body = GetActionOrbitBody();
    if (!body || !IsCameraInsideOrbitBody(*body))
        return;

    const Selection& selection = Selection::Get();
    TargetingMode action = TargetingMode::NoTargeting;
    if (GetAnyEntityForAction(selection, ActionKind::Move))
        action = TargetingMode::Move;
    else if (CanDefaultToRallyPoint())
        action = TargetingMode::SetRallyPoint;
    else
    {
        // With nothing to move and no rally point to set, the click drops a Move mode that was
        // active.
        SetMode(TargetingMode::NoTargeting);
        return;
    }
    // The chosen action is passed directly, without SetMode, so a move can be ordered while no
    // mode is active.
    pendingAction.PerformModeActionAtPosition(*orders, action, ComputeModeTarget(action, body));
}

// Measures from the camera to the body's centre. A camera exactly at the move area radius counts
// as outside, as does any entity without an orbit body or a spatial part.
bool IsCameraInsideOrbitBody(Entity& entity)
{
    const IOrbitBody* body = entity.GetIOrbitBody();
    const ISpatial* spatial = entity.GetISpatial();
    if (!body || !spatial)
        return false;
    const GalaxyPosition& eye = CameraSystem::Get().GetCameraInfo().GetPosition();
    const float distance = GalaxyPosition::GetVectorTo(eye, spatial->GetBasis().position).GetLength();
    return distance < body->GetDefinition().moveAreaRadius;
}

// Returns the inner and outer radius in which a point may be targeted, measured before any height
// is applied. A pair of zeros means that the body offers no band.
std::pair<float, float> GetOrbitBodyTargetBand(Entity& body, TargetingMode mode)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    const ISpatial* spatial = body.GetISpatial();
    if (!orbitBody || !spatial)
        return {0.0f, 0.0f};
    // A body with neither a mesh nor a wormhole has no surface to keep clear of, so its band
    // starts at the centre.
    const bool isSolid = EntityPicker::HasMeshData(body) || orbitBody->GetDefinition().isWormhole;
    if (mode != TargetingMode::PlaceModule)
        return {isSolid ? spatial->GetRadius() : 0.0f, orbitBody->GetDefinition().moveAreaRadius};
    // Modules stand on the planet's ring, clear of its surface and of the ring's outer edge.
    const IPlanet* planet = body.GetIPlanet();
    if (!planet)
        return {0.0f, 0.0f};
    const PlanetModules& modules = planet->GetModules();
    // A module ring radius of 2500 gives an outer limit of 2400.
    return {isSolid ? modules.GetPlacementGuideRadius() : 0.0f,
            float(double(modules.GetModuleRingRadius()) - moduleRingEdgeMargin)};
}

} // namespace Velk
