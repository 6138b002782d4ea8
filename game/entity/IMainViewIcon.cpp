/*
 * Decides whether an entity's icon shows in a camera's view, places and turns it, and later paints
 * it. UpdateIcon works out the rectangle and rotation and queues them with the camera; DrawIcon
 * gets such values back from the overlay and builds one icon record on the painter. Placement
 * reads the orbit body's screen point for the current frame, so that point must be recorded before
 * the icons around the body are placed.
 */
#include "game/entity/IMainViewIcon.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/math/Scalar.h"
#include "game/entity/Entity.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/IRender.h"
#include "game/entity/ISpatial.h"

#include <algorithm>
#include <cmath>

namespace Velk
{

Color MainViewIconPainter::GetPipCloudShareColor(const PipCloudShare& /*share*/, float alpha) const
{
    return Color::FromNamedColorAlpha(NamedColor::White, alpha);
}

IMainViewIcon::IMainViewIcon()
{
    // The array holds a single record, so 0 is the only camera index that UpdateIcon and
    // GetIconVisibility can be given.
    visibility[0].cameraIndex = 0;
}

bool IMainViewIcon::IsIconVisible(const GalaxyViewCamera& camera, Entity& entity, bool mayShow, bool ignoreOrbitBody)
{
    if (!mayShow || camera.IsAnyScreenOpen())
        return false;

    const IChild* child = entity.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    // GetOrbitBody answers the entity itself when it is an orbit body, so for a planet this tests
    // its own mesh unless `ignoreOrbitBody` is set.
    if (orbitBody && !ignoreOrbitBody && camera.IsMeshHiddenInView(*orbitBody))
        return false;

    Entity* star = child ? child->GetStar() : nullptr;
    if (star && camera.IsStarMeshCulled(*star))
        return false;

    // The icon stands in for a mesh that is too small or too far to draw.
    if (const IMesh* mesh = entity.GetIMesh())
        return !mesh->ShouldRenderMesh(camera);
    return orbitBody != nullptr;
}

void IMainViewIcon::UpdateIcon(GalaxyViewCamera& camera, Entity& entity, Point screenPoint, float value, Size iconSize,
                               bool rotate)
{
    const IChild* child = entity.GetIChild();
    Entity* orbitBody = child ? child->GetOrbitBody() : nullptr;
    const Rectangle iconRect = ComputeIconRect(orbitBody, camera, screenPoint, iconSize, entity);
    const ISpatial* spatial = entity.GetISpatial();
    const float rotation = rotate && spatial ? GetIconRotation(spatial->GetBasis(), camera) : 0.0f;
    const Visibility& record = visibility[camera.GetIndex()];
    camera.AddOverlayItem(entity, iconRect, value, rotation, record.fader.GetValue(), 0);
}

Rectangle IMainViewIcon::ComputeIconRect(Entity* orbitBody, const GalaxyViewCamera& camera, Point center, Size size,
                                         const Entity& entity)
{
    Rectangle rect = GetCenteredRect(size, center);
    if (!orbitBody || !camera.IsActive())
        return rect;

    IMainViewIcon* bodyIcon = orbitBody->GetIMainViewIcon();
    const IRender* bodyRender = orbitBody->GetIRender();
    if (!bodyIcon || !bodyRender || !bodyIcon->ShouldShowIcon(camera))
        return rect;
    const RenderVisibility& body = bodyRender->GetVisibility(camera.GetIndex());
    // A point stamped in an earlier frame may no longer be where the body is, so the icon then
    // stays centred.
    if (body.screenFrame != camera.GetFrame() || !body.onScreen)
        return rect;

    const bool coversBody =
        rect.left < body.screenX && body.screenX < rect.right && rect.top < body.screenY && body.screenY < rect.bottom;
    if (!coversBody)
        return rect;

    // Icons of different entities around one body fan out by their identifiers.
    const int slot = entity.GetID() % fanSlots;
    // Degrees run clockwise from straight up. Identifier 27 takes slot 7, and 7 / 20 * 280 + 40
    // gives 138, to the lower right; the last slot lies at 306, which leaves a gap around the top.
    const double degrees = double(slot) / fanSlots * fanSpanDegrees + fanFirstDegrees;
    const double radians = degrees * radiansPerDegree;
    const double awayX = double(center.x) - body.screenX;
    const double awayY = double(center.y) - body.screenY;
    // The push makes up what the centre lacks of one icon width from the body. A 32-pixel icon 10
    // pixels away moves 22, at 138 degrees by (14, 16); one already a full width away stays put.
    const double distance = std::max(0.0, size.width - std::sqrt(awayX * awayX + awayY * awayY));
    const Point push{int(std::sin(radians) * distance), int(-std::cos(radians) * distance)};
    return rect.Offset(push);
}

float IMainViewIcon::GetIconRotation(const GalaxyBasis& basis, const GalaxyViewCamera& camera)
{
    const Matrix33& view = camera.GetRotation();
    Vector3 forward = basis.rotation.forward;
    // Taking out the part along the view axis leaves the heading as it appears on the screen
    // plane.
    forward = (forward - forward.ProjectOnto(view.forward)).GetNormalized();
    const float angle = ACos(Vector3::DotClamped(forward, view.right));
    // The arc cosine alone cannot tell up from down, so the up axis gives the sign: a heading to
    // the right is 0, straight up is minus a quarter turn, straight down plus one.
    return Vector3::DotClamped(forward, view.up) > 0.0f ? -angle : angle;
}

void IMainViewIcon::DrawIcon(MainViewIconPainter& painter, Entity& entity, int pass, const Rectangle& iconRect,
                             float value, float rotation, float fade)
{
    if (!DrawsInPass(pass))
        return;

    painter.BeginIcon();
    // The frame goes into the record before the icon's own items, and in this pass only.
    if (pass == framePass)
        painter.AddIconFrame(entity, iconRect);
    AddIconPaintItems(painter, iconRect, value, rotation, fade, pass);

    const MainViewIconPainter::Switches switches = painter.GetSwitches();
    bool isHidden = false;
    if (entity.GetIStar())
        isHidden = switches.hideStarIcons;
    else if (entity.GetIPlanet())
        isHidden = switches.hidePlanetIcons || switches.isAnyScreenOpen;
    else
        isHidden = switches.hideOtherIcons || !switches.showMainViewIcons;
    // A hidden icon's items are still collected, but the record is not handed to the layers.
    if (!isHidden)
        painter.LayerIcon();

    // The outline does not depend on `isHidden`, so it also marks the rectangle of an icon that
    // was not layered.
    if (switches.outlineIcons)
        painter.AddBorder(iconRect, 1);
}

Rectangle GetCenteredRect(Size size, Point center)
{
    // An odd size loses a pixel: a width of 33 around 100 spans 84 to 116, which is 32.
    return {center.x - size.width / 2, center.y - size.height / 2, center.x + size.width / 2,
            center.y + size.height / 2};
}

} // namespace Velk
