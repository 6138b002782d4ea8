/*
 * Dumps a quest as one checksum, cast to int to match the format.
 */
#include "game/entitytypes/player/Quest.h"

#include "engine/foundation/files/File.h"

namespace Velk
{

void Quest::WriteSyncDump(File& file)
{
    file.Printf("Quest Checksum: %d\n", int(GetCheckSum()));
}

} // namespace Velk
