/*
 * Dumps a player as one checksum, cast to int to match the format.
 */
#include "game/entitytypes/player/Player.h"

#include "engine/foundation/files/File.h"

namespace Velk
{

void Player::WriteSyncDump(File& file)
{
    file.Printf("Player Checksum: %d\n", int(GetCheckSum()));
}

} // namespace Velk
