/*
 * Finds a data file and reads it through the caller's description. Damage is reported here only
 * for a file that was opened, and nothing is thrown away.
 */
#include "engine/media/sound/SoundDataFile.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/services/Directories.h"

#include <optional>

namespace Velk
{

void LoadSoundDataFile(StringView fileName, const DescribeFile& describe)
{
    const std::optional<DynamicString> path = FindDataFile(Directory::GameInfo, fileName);
    if (!path)
        return;

    const ArchiveResult result = LoadFields(*path, describe);
    if (result.wasOpened && !result)
        ReportError("%s is damaged: %s\n", *path, result.failure);
}

} // namespace Velk
