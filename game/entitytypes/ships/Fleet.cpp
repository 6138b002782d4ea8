#include "game/entitytypes/ships/Fleet.h"

#include "engine/ui/brushes/BrushRef.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"

namespace Velk
{

const Brush* Fleet::GetNodeIcon() const
{
    Entity* player = GetLeader() ? GetOwnerPlayer(GetLeader()) : nullptr;
    if (!player)
        return nullptr;
    const auto& icons = player->GetIPlayer()->GetRace().data.hudSkinData.fleetIcons;
    if (icons.IsEmpty())
        return nullptr;
    // A saved number may be negative; it still names an icon.
    const int count = icons.GetCount();
    return icons[(GetIconIndex() % count + count) % count].GetBrush();
}

} // namespace Velk
