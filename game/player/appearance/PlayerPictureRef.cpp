/*
 * Turns the player's choice into a portrait: the base class finds the group, and the group picks
 * the brush.
 */
#include "game/player/appearance/PlayerPictureRef.h"

#include "game/player/appearance/PlayerPicturesDef.h"

namespace Velk
{

const Brush* PlayerPictureRef::GetPicture(PlayerPictureType kind) const
{
    const PlayerPictureGroup* group = FindGroup(PlayerPicturesDef::Get().groups);
    return group ? group->GetPicture(kind, GetIndex()) : nullptr;
}

} // namespace Velk
