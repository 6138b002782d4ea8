#include "game/infocards/InfoCardEnvironment.h"

#include "game/galaxy/systems/PlayerSystem.h"

namespace Velk
{

Entity* InfoCardEnvironment::GetLocalPlayer() const
{
    return players.GetActivePlayer();
}

} // namespace Velk
