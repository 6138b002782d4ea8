/*
 * Loads the portrait groups and keeps the index of the default one, found by its name.
 */
#include "game/player/appearance/PlayerPicturesDef.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"

namespace Velk
{

void PlayerPicturesDef::Describe(Fields& fields)
{
    fields("defaultPlayerPictureGroupName", defaultPlayerPictureGroupName);
}

void PlayerPicturesDef::Load()
{
    if (const auto path = FindDataFile(Directory::Window, u"PlayerPicturesDef.playerPicturesDef"))
        LoadRecord(*path, *this);

    groups.Load();
    // Only now can the name be found: the search runs over the groups that have just been loaded.
    defaultGroupIndex = FindPictureGroupIndex(defaultPlayerPictureGroupName);
}

void PlayerPicturesDef::Clear()
{
    groups.Clear();
    defaultGroupIndex = -1;
}

} // namespace Velk
