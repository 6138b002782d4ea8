/*
 * Picks the nearest star, works out a target strength from its place on the screen and from what
 * covers it, moves the stored strength toward that target and draws the halos with the result.
 * Positions come from the entities' render records for the view's camera, so these must be stamped
 * for the current frame before Render runs. The strength and its timer carry over between frames,
 * and a frame that shows no flare leaves both untouched.
 */
#include "game/view/space/LensFlare.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/core/debug/DebugMenu.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/primitives/Prim2D.h"
#include "engine/media/textures/FileTexture.h"
#include "engine/media/textures/TextureSystem.h"
#include "engine/services/Directories.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IRender.h"
#include "game/player/EntityPredicates.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

/// Below this many pixels from the centre, the star gives the halos no direction.
constexpr float minDirectionLength = 0.01f;

/// The edge fade, in half-diagonals of the screen from its centre.
constexpr float edgeFadeStart = 0.5f;
// Lies past 1, so that a star in a corner of the screen, about one half-diagonal out, has not
// faded away entirely.
constexpr float edgeFadeEnd = 1.1f;

// Gives the record only if it was stamped in the camera's current frame and is on the screen. An
// older record would place the entity where it used to be.
const RenderVisibility* FindVisibleRecord(const GalaxyViewCamera& camera, Entity& entity)
{
    const IRender* render = entity.GetIRender();
    if (!render)
        return nullptr;
    const RenderVisibility& record = render->GetVisibility(camera.GetIndex());
    const bool isCurrent = record.screenFrame == camera.GetFrame() && record.onScreen && camera.IsActive();
    return isCurrent ? &record : nullptr;
}

struct ScreenOffset
{
    float x = 0.0f;
    float y = 0.0f; ///< Upward.
};

// Screen y grows downward, so it is subtracted from the middle: on 800 x 600 the point (600, 100)
// gives (200, 200).
ScreenOffset GetOffsetFromCenter(Point screenPoint, Size backBuffer)
{
    return {float(screenPoint.x - backBuffer.width / 2), float(backBuffer.height / 2 - screenPoint.y)};
}

} // namespace

void LensFlare::Halo::Describe(Fields& fields)
{
    fields("textureName", textureName);
    fields("lengthScale", lengthScale);
    fields("imageScale", imageScale);
    fields("imageColor", imageColor);
}

void LensFlare::Describe(Fields& fields)
{
    fields("planetModuleSizeScale", planetModuleSizeScale);
    fields("capitalShipSizeScale", capitalShipSizeScale);
    fields("frigateSizeScale", frigateSizeScale);
    fields("planetSizeScale", planetSizeScale);
    fields("fighterSizeScale", fighterSizeScale);
    fields.List("numHalos", "halo", halos);
}

void LensFlare::Load()
{
    const auto path = FindDataFile(Directory::GameInfo, fileName);
    if (!path || !LoadRecord(*path, *this).wasOpened)
        return;
    // The texture is not among the fields that a halo reads, so it is looked up here once the
    // names are known.
    for (Halo& halo : halos)
        halo.texture = TextureSystem::Get().FindOrLoadTexture(halo.textureName, {.useMipMaps = true});
}

void LensFlare::ReleaseHalos()
{
    halos.Clear();
}

void LensFlare::Reload()
{
    ReleaseHalos();
    Load();
}

void LensFlare::Render(const View& view)
{
    Entity* star = FindNearestEntityInList(view.stars, view.camera.GetPosition());
    // The timer keeps running through a return, so the next drawn frame steps by all the time in
    // between. A third of a second is enough to go from 0 to 1.
    if (!star || star == view.zoomTarget)
        return;
    const RenderVisibility* record = FindVisibleRecord(view.camera, *star);
    if (!record)
        return;

    const Point screenPoint = {record->screenX, record->screenY};
    DrawHalos(screenPoint, UpdateIntensity(view, *star, screenPoint), view.backBuffer);
}

float LensFlare::UpdateIntensity(const View& view, Entity& star, Point screenPoint)
{
    // With no mesh in view the target is 0, and the flare eases out instead of vanishing at once.
    const float anyMeshes = view.meshes.IsEmpty() ? 0.0f : 1.0f;
    float target = float(double(anyMeshes) * GetEdgeFade(screenPoint, view.backBuffer) *
                         GetOcclusion(view.camera, star, view.meshes));
    const float overrideAlpha = DebugMenu::Get().GetFloat(DeveloperOption::LensFlareOverrideAlpha);
    // The override replaces the target but still goes through the easing below.
    if (overrideAlpha > 0.0f)
        target = overrideAlpha;

    // The time is read before the timer restarts, so each call steps by the time since the last
    // one. After 0.1 seconds the step is 0.3, and a strength of 0.5 rises to at most 0.8.
    const float step = intensityPerSecond * intensityTimer.GetElapsedTime();
    intensityTimer.Start();
    if (intensity < target)
        intensity = std::min(intensity + step, target);
    else if (intensity > target)
        intensity = std::max(intensity - step, target);
    return intensity;
}

float LensFlare::GetEdgeFade(Point screenPoint, Size backBuffer)
{
    const double halfWidth = backBuffer.width / 2;
    const double halfHeight = backBuffer.height / 2;
    const ScreenOffset offset = GetOffsetFromCenter(screenPoint, backBuffer);
    const double halfDiagonal = std::sqrt(halfWidth * halfWidth + halfHeight * halfHeight);
    // A back buffer of almost no size counts as ratio 0, which avoids a division by 0. On 800 x
    // 600 the half-diagonal is 500, so an offset of (240, 180) gives 300 / 500 = 0.6.
    const float ratio = halfDiagonal > 0.01 ? float(std::hypot(offset.x, offset.y) / halfDiagonal) : 0.0f;
    return MapRangeClamped(1.0f, edgeFadeStart, 0.0f, edgeFadeEnd, ratio);
}

float LensFlare::GetOcclusion(const GalaxyViewCamera& camera, Entity& star, const EntityList& list) const
{
    const RenderVisibility* starRecord = FindVisibleRecord(camera, star);
    if (!starRecord)
        return 1.0f;

    const Rectangle& starArea = starRecord->iconRect;
    float occlusion = 1.0f;
    for (Entity* entity : list)
    {
        // The star may be in the list itself and would then cover itself in full.
        const RenderVisibility* record = entity == &star ? nullptr : FindVisibleRecord(camera, *entity);
        if (!record)
            continue;
        const Rectangle& area = record->iconRect;
        const double coverX =
            GetCoverage(float(starArea.left), float(starArea.right), float(area.left), float(area.right));
        const double coverY =
            GetCoverage(float(starArea.top), float(starArea.bottom), float(area.top), float(area.bottom));
        // The covered area is the product of the two shares: half the width and half the height
        // take away 0.25 times the kind's scale. Entities that overlap each other are subtracted
        // one by one, so the sum can pass 1 and is held at 0 here.
        occlusion = std::max(0.0f, float(occlusion - coverX * coverY * GetSizeScale(*entity)));
    }
    return occlusion;
}

float LensFlare::GetCoverage(float a, float b, float c, float d)
{
    const double length = double(b) - a;
    if (length <= 0.0)
        return 0.0f;
    // Takes the length of [c, d] and cuts off what sticks out on either side. For a star [0, 10]
    // and an entity [5, 20] that is 15 - 0 - 10 = 5, a share of 0.5. Intervals that do not touch
    // come out negative and count as 0.
    const double covered = (double(d) - c) - std::max(0.0, double(a) - c) - std::max(0.0, double(d) - b);
    return float(std::max(0.0, covered) / length);
}

// The first kind that matches decides, so the order of the tests matters for an entity with more
// than one of these interfaces. Other kinds cover at full weight.
float LensFlare::GetSizeScale(Entity& entity) const
{
    if (entity.GetICapitalShip())
        return capitalShipSizeScale;
    if (entity.GetIPlanetModule())
        return planetModuleSizeScale;
    if (entity.GetIFrigate())
        return frigateSizeScale;
    if (entity.GetIPlanet())
        return planetSizeScale;
    if (entity.GetIFighter())
        return fighterSizeScale;
    return 1.0f;
}

void LensFlare::DrawHalos(Point screenPoint, float strength, Size backBuffer) const
{
    const int halfWidth = backBuffer.width / 2;
    const int halfHeight = backBuffer.height / 2;
    const ScreenOffset offset = GetOffsetFromCenter(screenPoint, backBuffer);
    const float length = float(std::hypot(offset.x, offset.y));
    const ScreenOffset direction =
        length > minDirectionLength ? ScreenOffset{offset.x / length, offset.y / length} : offset;

    Prim2D& painter = Prim2D::Get();
    painter.Start(PipelineEffectId::ParticleAdditive);
    for (const Halo& halo : halos)
    {
        if (!halo.texture)
            continue;
        // With the star 200 pixels right of the centre, a scale of 0.5 puts the halo 100 pixels
        // right and -0.5 puts it 100 pixels left.
        const double distance = double(halo.lengthScale) * length;
        const Point center = {halfWidth + int(std::trunc(direction.x * distance)),
                              halfHeight - int(std::trunc(direction.y * distance))};
        const int width = int(std::trunc(double(halo.texture->GetWidth()) * halo.imageScale));
        const int height = int(std::trunc(double(halo.texture->GetHeight()) * halo.imageScale));
        const Rectangle area =
            Rectangle::FromPositionAndSize({center.x - width / 2, center.y - height / 2}, {width, height});
        // The halo's alpha enters squared.
        const Color& color = halo.imageColor;
        const Color drawn = color.WithAlpha(float(double(color.alpha) * color.alpha * strength));
        if (painter.GetTexture() != halo.texture.get())
            painter.SetTexture(halo.texture.get());
        painter.AddRectangle(drawn, area);
    }
    painter.Stop();
}

} // namespace Velk
