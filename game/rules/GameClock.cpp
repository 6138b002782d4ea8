/*
 * Installs the clock as the engine's time source and takes it out again, wherever an engine time
 * exists.
 */
#include "game/rules/GameClock.h"

namespace Velk
{

GameClock::GameClock()
{
    if (GameTime* engineTime = GameTime::Find())
        engineTime->SetSource(this);
}

GameClock::~GameClock()
{
    if (GameTime* engineTime = GameTime::Find())
        engineTime->SetSource(nullptr);
}

} // namespace Velk
