/*
 * Holds what one camera sees in a frame and turns it into icons and meshes. UpdateScene moves the
 * frame number on, collects the visible entities, places their icons and hands the mesh lists to
 * the renderer, so it has to run before RenderScene and DrawItems, which read the results.
 * Visibility records carry the frame they were written in, and those with another number are
 * ignored. The nearest body and the fade values found during the update decide, when the icons are
 * drawn, how strongly each one shows.
 */
#include "game/view/scene/CameraInfo.h"

#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityList.h"
#include "game/entity/IChild.h"
#include "game/entity/IMainViewIcon.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IOrbitBodyDefinition.h"
#include "game/planets/pipclouds/IPipCloud.h"
#include "game/rules/LocalPlayer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/units/fleets/IFleet.h"
#include "game/units/stars/IStar.h"
#include "game/view/camera/CameraCursor.h"
#include "game/view/camera/NearestStarOrPlanet.h"
#include "game/view/overlays/MainViewOverlaySystemDef.h"
#include "game/view/scene/NearPlanetRenderer.h"
#include "game/view/scene/VisibleEntities.h"
#include "game/view/space/FarStarSystem.h"
#include "game/view/space/FarStarView.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// The icons of the body that the camera closes on shrink to this share of their size.
constexpr float nearestIconMinScale = 0.2f;

// Used while no cursor or screens are set, so the pointers to them are never null and need no
// test.
const CameraCursor inertCursor;
const CameraScreens inertScreens;

const VisibilityDistanceData& GetVisibilityDistances()
{
    return GameplayConstantsSystem::Get().visibilityDistanceData;
}

// A star is its own star; another body asks its child part. Null goes in and comes out as null.
Entity* GetStarOf(Entity* body)
{
    if (!body)
        return nullptr;
    if (body->GetIStar())
        return body;
    const IChild* child = body->GetIChild();
    return child ? child->GetStar() : nullptr;
}

/// The orbit body and star that an icon's fade is measured by: a pip cloud's body, a fleet's leader's, or the
/// entity's own.
struct IconPlace
{
    // Both fields stay null for an entity without a child part and for a fleet without a leader.
    Entity* orbitBody = nullptr;
    Entity* star = nullptr;
};

// The pip cloud goes first because its body is asked directly, while the others are placed through
// their child part.
IconPlace GetIconPlace(Entity& entity)
{
    Entity* placed = &entity;
    if (const IPipCloud* pipCloud = entity.GetIPipCloud())
    {
        Entity* body = pipCloud->GetOrbitBody();
        return {body, GetStarOf(body)};
    }
    if (const IFleet* fleet = entity.GetIFleet())
        placed = fleet->GetLeader();
    const IChild* child = placed ? placed->GetIChild() : nullptr;
    if (!child)
        return {};
    return {child->GetOrbitBody(), child->GetStar()};
}

// Gives 0 for what is not an orbit body, which UpdateNearestBodyFade takes as having no area.
float GetMoveAreaRadius(Entity& body)
{
    const IOrbitBody* orbitBody = body.GetIOrbitBody();
    return orbitBody ? orbitBody->GetDefinition().moveAreaRadius : 0.0f;
}

} // namespace

CameraInfo::CameraInfo(int cameraIndex, const MainViewOverlaySystemDef& overlays)
    : controller(cameraIndex, camera), sceneLists(cameraIndex), overlayItems(cameraIndex), overlays(overlays),
      cursor(&inertCursor), screens(&inertScreens)
{
    controller.SetView(this);
}

void CameraInfo::Describe(Fields& fields)
{
    fields("camera", camera);
    fields("cameraController", controller);
}

void CameraInfo::SetCursor(const CameraCursor* newCursor)
{
    cursor = newCursor ? newCursor : &inertCursor;
    // The controller gets the pointer as it was passed, null included, and not the inert object.
    controller.SetCursor(newCursor);
}

void CameraInfo::SetScreens(const CameraScreens* newScreens)
{
    screens = newScreens ? newScreens : &inertScreens;
    controller.SetScreens(newScreens);
}

void CameraInfo::UpdateScene(Galaxy& galaxy, float secondsIntoTick)
{
    // Counts on even for an inactive camera, so records from earlier frames stop being current. It
    // must come before the collecting, as the icons are placed by records of the new frame.
    ++sceneLists.frameNumber;
    // An inactive camera keeps its lists as they were; ClearSceneLists is what empties them.
    if (!isActive)
        return;
    CollectVisibleEntities(galaxy, sceneLists, {controller, camera, *this}, secondsIntoTick);
    UpdateSceneIcons(galaxy);
    meshRenderer.UpdateRenderLists(*this, sceneLists.meshes, sceneLists.nearPlanets);
}

void CameraInfo::ClearSceneLists()
{
    sceneLists.Clear();
    meshRenderer.ClearLists();
    overlayItems.Clear();
}

void CameraInfo::RenderScene(bool isBloomPass, bool isGameRunning)
{
    meshRenderer.SetGameInProgress(isGameRunning);
    meshRenderer.Render(isBloomPass);
    // The belts turn and the elevators change once a frame, in the scene pass.
    if (!isBloomPass)
        RenderNearPlanets(nearPlanetDecorations);
}

void CameraInfo::UpdateSceneIcons(Galaxy& galaxy)
{
    const int frame = GetFrame();
    for (Entity* entity : sceneLists.icons)
    {
        Entity* star = entity->GetIPlanet() ? GetStarOf(entity) : nullptr;
        // When the star's mesh is culled, its planets become small icons around the star's icon.
        // They skip the rest of the loop, so their faders do not advance here.
        if (star && star->GetIStar()->IsMeshCulled(*this))
        {
            AddChildIconOverlay(*star, *entity);
            continue;
        }

        IMainViewIcon::Visibility& icon = entity->GetIMainViewIcon()->GetIconVisibility(GetIndex());
        // A fader that is not rising belongs to an icon that was not fading in, so it begins again
        // from 0. This has to precede Update, or the icon would continue from its leftover value.
        if (!icon.fader.IsRising() && overlayItems.fadeInNewIcons)
            icon.fader.SetValue(0.0f);
        icon.fader.Update(icon.fadeRate);

        const RenderVisibility& record = entity->GetIRender()->GetVisibility(GetIndex());
        if (record.screenFrame == frame && record.onScreen && isActive)
            entity->GetIMainViewIcon()->PlaceIcon(*this, {record.screenX, record.screenY}, record.depth);
    }
    // Fleets are placed without a screen position or depth of their own, and a fleet may have no
    // icon part.
    for (Entity* fleet : sceneLists.fleets)
        if (IMainViewIcon* icon = fleet->GetIMainViewIcon())
            icon->PlaceIcon(*this, {}, 0.0f);

    // Comes after the loop, which still reads fadeInNewIcons.
    overlayItems.ResetFade();
    UpdateNearestBodyFade(galaxy);
}

void CameraInfo::UpdateNearestBodyFade(const Galaxy& galaxy)
{
    Entity* body = FindNearestStarOrPlanet(galaxy, controller.GetTargetBasis().position);
    overlayItems.nearestBody = body;
    // The scale and far fade keep their old values here, which does no harm: GetIconFadeAlpha
    // returns before reading them when there is no nearest body.
    if (!body)
        return;

    const float distance = controller.GetDistanceToTarget();
    const float radius = GetMoveAreaRadius(*body);
    // A body without an area keeps its icons whole.
    const float closeness = radius > 0.0f ? std::min(1.0f, float(double(distance) / radius)) : 1.0f;
    // With an area radius of 1000 and a distance of 250 the closeness is 0.25 and the scale 0.2 +
    // 0.8 * 0.25 = 0.4. From the edge of the area outward it is 1.
    overlayItems.nearIconScale = float(nearestIconMinScale + (1.0 - nearestIconMinScale) * closeness);
    const VisibilityDistanceData& distances = GetVisibilityDistances();
    // Goes from 0 at the near threshold to 1 at the far one, so the icons of other systems appear
    // as the camera draws back.
    overlayItems.farIconFade = Clamp(MapRangeClamped(0.0f, distances.veryDistantIconFadeNearThresholdDistance, 1.0f,
                                                     distances.veryDistantIconFadeFarThresholdDistance, distance),
                                     0.0f, 1.0f);
}

void CameraInfo::AddChildIconOverlay(Entity& star, Entity& planet)
{
    const IRender* render = star.GetIRender();
    if (!render || !isActive)
        return;
    const RenderVisibility& record = render->GetVisibility(GetIndex());
    if (record.screenFrame != GetFrame() || !record.onScreen)
        return;

    // The planets of a distant system ring its star, in the order that the system lists them.
    const IParent* system = star.GetIParent();
    const EntityList* planets = system ? &system->GetPlanets() : nullptr;
    // At least 1, because the angle below divides by it.
    const int count = planets ? std::max(1, planets->GetCount()) : 1;
    // A planet that the system does not list takes the first place.
    const int slot = planets && planets->Contains(&planet) ? GetIndexOf(*planets, planets->Find(&planet)) : 0;
    const Size starSize = overlays.iconSizes.Get(MainViewIconKind::Star);
    const Size size = {overlays.iconSizes.solarSystemPlanet.x, overlays.iconSizes.solarSystemPlanet.y};
    const double angle = 2.0 * pi * slot / count;
    // Half of each icon's width, so a star icon 40 wide and a planet icon 10 wide give a ring of
    // 25. Of four planets, the one in slot 1 sits at 90 degrees, offset by (0, 25).
    const double ring = starSize.width * 0.5 + size.width * 0.5;
    const Point center = {record.screenX + int(std::cos(angle) * ring), record.screenY + int(std::sin(angle) * ring)};
    const float fade = planet.GetIMainViewIcon()->GetIconVisibility(GetIndex()).fader.GetValue();
    // The depth is the star's, so the planets around one star share it.
    overlayItems.AddOverlayItem(planet, GetCenteredRect(size, center), record.depth, 0.0f, fade, 1, GetFrame());
}

void CameraInfo::RenderNearPlanets(NearPlanetRenderer& renderer)
{
    for (Entity* entity : sceneLists.nearPlanets)
    {
        // The list can hold bodies that are not planets, and these have no decorations to draw.
        if (!entity->GetIPlanet())
            continue;
        const GalaxyPosition& position = entity->GetISpatial()->GetBasis().position;
        const float distance = GalaxyPosition::GetVectorTo(camera.GetPosition(), position).GetLength();
        const IMesh* mesh = entity->GetIMesh();
        // Inside means closer to the centre than the mesh radius: at distance 400 with a radius of
        // 500 it is true. Without a mesh it is false.
        const bool isInside = mesh && distance < mesh->GetMeshRadius();
        renderer.RenderForCamera(*entity, camera, isInside);
    }
}

void CameraInfo::UpdateOverlayIcons()
{
    for (int i = 0; i < overlayItems.GetItemCount(); ++i)
        overlayItems.GetItem(i).entity->GetIMainViewIcon()->OnOverlayFrame(*this);
}

void CameraInfo::DrawItems(MainViewIconPainter& painter, bool late)
{
    // The pass is the outer loop, so the frames of all items in this call are drawn before
    // anything that goes over a frame. Swapping the loops would let one icon's frame cover
    // another's upper parts.
    for (const int pass : {IMainViewIcon::framePass, IMainViewIcon::overFramePass})
        for (int i = 0; i < overlayItems.GetItemCount(); ++i)
        {
            const MainViewOverlayItem& item = overlayItems.GetItem(i);
            if (item.drawLate != late)
                continue;
            const float alpha = GetIconFadeAlpha(*item.entity, item.alpha);
            item.entity->GetIMainViewIcon()->DrawIcon(painter, *item.entity, pass, item.screenArea, item.drawArgA,
                                                      item.drawArgB, alpha);
        }
}

// Works through the cases from the most to the least exempt. Open screens, the nearest body's own
// icons, stars and cannon shells keep their alpha; then comes the hovered entity, then other
// systems, and what remains is faded by distance. The order matters, since each test relies on the
// earlier ones having returned.
float CameraInfo::GetIconFadeAlpha(Entity& entity, float alpha) const
{
    if (IsAnyScreenOpen())
        return alpha;
    const IconPlace place = GetIconPlace(entity);
    Entity* nearest = overlayItems.nearestBody;
    if (!nearest || nearest == place.orbitBody || entity.GetIStar() || entity.GetICannonShell())
        return alpha;
    Entity* nearestStar = GetStarOf(nearest);
    // Hovering keeps an icon whole just within the nearest body's system; elsewhere the far fade
    // still applies.
    if (&entity == cursor->GetHoveredEntity() && place.star == nearestStar)
        return alpha;

    if (place.star && place.star != nearestStar)
        return float(double(overlayItems.farIconFade) * alpha);

    // Entities that have no orbit body, or are their own, keep 0 and so take the plain scale.
    double t = 0.0;
    const float nearDistance = GetVisibilityDistances().veryDistantIconFadeNearThresholdDistance;
    if (place.orbitBody && place.orbitBody != &entity && nearDistance > 0.0f)
        t = std::min(1.0, double(controller.GetDistanceToEntity(entity)) / nearDistance);
    const double scale = overlayItems.nearIconScale;
    // Slides from the near scale to the minimum of 0.2 with distance. At a scale of 0.4 and half
    // the near threshold, t is 0.5 and the result 0.4 - 0.2 * 0.5 = 0.3 of the alpha; from the
    // threshold outward it is 0.2.
    return float((scale + (nearestIconMinScale - scale) * t) * alpha);
}

bool CameraInfo::ProjectToScreen(const Vector3& fromCamera, Point& screen, float& depth) const
{
    return camera.ProjectToScreen(fromCamera, screen, &depth);
}

int CameraInfo::GetProjectedSize(const Vector3& fromCamera, float radius) const
{
    int pixels = 0;
    // A sphere whose screen size cannot be found counts as 0 pixels.
    return camera.GetScreenSize(camera.PositionFromRelative(fromCamera), radius, pixels) ? pixels : 0;
}

bool CameraInfo::IsAnyScreenOpen() const
{
    return screens->IsAnyScreenOpen();
}

bool CameraInfo::IsMeshHiddenInView(Entity& orbitBody) const
{
    const IMesh* mesh = orbitBody.GetIMesh();
    // A body without a mesh counts as hidden.
    return !mesh || !mesh->ShouldRenderMesh(*this);
}

bool CameraInfo::IsStarMeshCulled(Entity& star) const
{
    IStar* starPart = star.GetIStar();
    // False for anything that is not a star.
    return starPart && starPart->IsMeshCulled(*this);
}

int CameraInfo::GetViewerIndex() const
{
    // The viewer is the local player, whichever camera asks.
    return LocalPlayer::Get().GetIndex();
}

bool CameraInfo::ShowsDebris() const
{
    return Settings::Get().GetBool(SettingKey::ShowDebris);
}

bool CameraInfo::ShowsCargoShipIcons() const
{
    return Settings::Get().GetBool(SettingKey::ShowCargoShipMainViewIcons);
}

Size CameraInfo::GetMainViewIconSize(MainViewIconKind kind) const
{
    return overlays.iconSizes.Get(kind);
}

Point CameraInfo::GetFleetIconOffset() const
{
    return {overlays.fleetLeaderIconOffset.width, overlays.fleetLeaderIconOffset.height};
}

FarStarLook CameraInfo::GetFarStarLook() const
{
    const FarStarSystem* farStars = FarStarSystem::Find();
    // Without a far star system the scale is 1, which leaves icon places unscaled.
    return {.iconPlaceScale = farStars ? farStars->GetInfo().planetPseudoCameraSpaceMultiplier : 1.0f,
            .fadeInBegin = overlays.farStarCloudFadeInBeginPerc,
            .fadeInEnd = overlays.farStarCloudFadeInEndPerc};
}

void CameraInfo::DrawFarStar(Entity& star, float alpha) const
{
    FarStarView::Draw(*this, star, alpha);
}

void CameraInfo::AddOverlayItem(Entity& entity, const Rectangle& iconRect, float value, float rotation, float fade,
                                int flag)
{
    // Adds the current frame number, so callers do not pass one.
    overlayItems.AddOverlayItem(entity, iconRect, value, rotation, fade, flag, GetFrame());
}

} // namespace Velk
