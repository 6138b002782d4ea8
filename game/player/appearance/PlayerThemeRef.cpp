/*
 * Turns the player's choice into an emblem: the base class finds the group, which picks the brush.
 */
#include "game/player/appearance/PlayerThemeRef.h"

#include "game/player/appearance/PlayerThemesDef.h"

namespace Velk
{

const Brush* PlayerThemeRef::GetTheme(PlayerThemeType kind) const
{
    const PlayerThemeGroup* group = FindGroup(PlayerThemesDef::Get().groups);
    return group ? group->GetTheme(kind, GetIndex()) : nullptr;
}

} // namespace Velk
