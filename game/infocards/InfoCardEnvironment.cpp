/*
 * Gives card code the active player and the surrounding interface, with the inert view in place of
 * a null interfaceView.
 */
#include "game/infocards/InfoCardEnvironment.h"

#include "game/galaxy/systems/PlayerSystem.h"
#include "game/infocards/InfoCardInterfaceView.h"

namespace Velk
{

Entity* InfoCardEnvironment::GetLocalPlayer() const
{
    return players.GetActivePlayer();
}

const InfoCardInterfaceView& InfoCardEnvironment::GetInterface() const
{
    return InfoCardInterfaceView::OrInert(interfaceView);
}

} // namespace Velk
