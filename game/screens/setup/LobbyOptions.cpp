/*
 * Decides from the setup type's number alone, by range and parity, so renumbering PlayerSetupType
 * changes who may edit.
 */
#include "game/screens/setup/LobbyOptions.h"

#include "game/player/setup/PlayerSetup.h"

namespace Velk
{

bool AreLobbyOptionsReadOnly(const PlayerSetup& setup)
{
    const int type = int(setup.GetType());
    const bool isHostType =
        type >= int(PlayerSetupType::SinglePlayer) && type <= int(PlayerSetupType::OnlineTeamGameHost) && type % 2 == 1;
    return !isHostType;
}

} // namespace Velk
