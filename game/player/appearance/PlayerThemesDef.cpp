/*
 * Loads the theme groups and finds two of them by name: the default one and the special one, whose
 * themes stand for no player.
 */
#include "game/player/appearance/PlayerThemesDef.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void PlayerThemesDef::Describe(Fields& fields)
{
    fields("defaultPlayerThemeGroupName", defaultPlayerThemeGroupName);
    fields("specialPlayerThemeGroupName", specialPlayerThemeGroupName);
    fields("unownedThemeIndex", unownedThemeIndex);
    fields("unknownThemeIndex", unknownThemeIndex);
}

void PlayerThemesDef::Load()
{
    if (const auto path = FindDataFile(Directory::Window, u"PlayerThemesDef.playerThemesDef"))
        LoadRecord(*path, *this);

    groups.Load();
    // Both indices point into the list just loaded, so they are found again after each load and
    // reset in Clear.
    defaultGroupIndex = FindThemeGroupIndex(defaultPlayerThemeGroupName);
    specialGroupIndex = FindThemeGroupIndex(specialPlayerThemeGroupName);
}

void PlayerThemesDef::Clear()
{
    groups.Clear();
    defaultGroupIndex = -1;
    specialGroupIndex = -1;
}

const Brush* PlayerThemesDef::GetSpecialTheme(PlayerThemeType kind, int index) const
{
    // The index is -1 before loading and for an unknown name, which TryGet answers with null.
    const PlayerThemeGroup* group = groups.TryGet(specialGroupIndex);
    return group ? group->GetTheme(kind, index) : nullptr;
}

} // namespace Velk
