/*
 * Shows a fleet as an icon beside its leader. PlaceIcon takes the leader's screen position as
 * recorded for the current frame and queues an overlay item; AddIconPaintItems later paints the
 * brush that GetNodeIcon chooses from the icons of the owner's race. Without a leader nothing is
 * placed.
 */
#include "game/entitytypes/ships/Fleet.h"

#include "engine/foundation/math/Color.h"
#include "engine/ui/brushes/BrushRef.h"
#include "game/entity/GalaxyViewCamera.h"
#include "game/entity/IRender.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/DebugSwitches.h"

namespace Velk
{

const Brush* Fleet::GetNodeIcon() const
{
    // The owner is found through the leader, so a fleet that has lost its leader has no icon
    // either.
    Entity* player = GetLeader() ? GetOwnerPlayer(GetLeader()) : nullptr;
    if (!player)
        return nullptr;
    const auto& icons = player->GetIPlayer()->GetRace().data.hudSkinData.fleetIcons;
    if (icons.IsEmpty())
        return nullptr;
    // A saved number may be negative; it still names an icon.
    const int count = icons.GetCount();
    // The remainder of a negative number is negative in C++, hence the second step. With 5 icons,
    // -1 gives -1, then 4, and 7 gives 2.
    return icons[(GetIconIndex() % count + count) % count].GetBrush();
}

void Fleet::PlaceIcon(GalaxyViewCamera& camera, Point /*screenPoint*/, float value)
{
    Entity* leader = GetLeader();
    if (!leader)
        return;
    const IPlayerOwned* owned = leader->GetIPlayerOwned();
    const int viewer = camera.GetViewerIndex();
    // A viewer of -1 owns nothing, so it must not match a leader whose player index is -1 too.
    const bool isLocal = owned && viewer != -1 && owned->GetPlayerIndex() == viewer;
    if (!isLocal && !DebugSwitches::Get().allEntitiesVisible)
        return;

    // Where the view placed the leader in this frame.
    const IRender* render = leader->GetIRender();
    const RenderVisibility* record = render ? &render->GetVisibility(camera.GetIndex()) : nullptr;
    // A record from an earlier frame holds an outdated position, so it is passed over instead of
    // drawn.
    if (!record || record->screenFrame != camera.GetFrame() || !record->onScreen || !camera.IsActive())
        return;

    const Point offset = camera.GetFleetIconOffset();
    const Point center{record->screenX + offset.x, record->screenY + offset.y};
    const Rectangle iconRect = GetCenteredRect(camera.GetMainViewIconSize(MainViewIconKind::Fleet), center);
    camera.AddOverlayItem(*this, iconRect, value, 0.0f, GetIconVisibility(camera.GetIndex()).fader.GetValue(), 0);
}

void Fleet::AddIconPaintItems(MainViewIconPainter& painter, const Rectangle& iconRect, float /*value*/,
                              float /*rotation*/, float fade, int pass)
{
    // Paints in one pass only; otherwise the icon would be laid over itself.
    if (pass != framePass)
        return;
    Color color(NamedColor::White);
    color.alpha = float(double(color.alpha) * fade);
    painter.AddBrushItem(GetNodeIcon(), iconRect, color, false);
}

} // namespace Velk
