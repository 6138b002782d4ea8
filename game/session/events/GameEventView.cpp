/*
 * Passes the name of an interface sound to the sound system.
 */
#include "game/session/events/GameEventView.h"

#include "engine/media/sound/SoundSystem.h"

namespace Velk
{

void GameEventView::PlayInterfaceSound(StringView name)
{
    SoundSystem::Get().PlaySound(name);
}

} // namespace Velk
