/*
 * Branches on one borrowed pointer: with a main loop a frame is its whole pass, without one a
 * plain update of the game.
 */
#include "play/FrameRunner.h"

#include "engine/core/Core.h"
#include "engine/core/MainLoop.h"
#include "game/session/Game.h"

namespace Velk
{

void FrameRunner::RunFrame()
{
    if (mainLoop)
        mainLoop->RunPass();
    else
        game.Update();
}

bool FrameRunner::IsClosed() const
{
    // The exit request counts only with a main loop, so a headless run is not closed from here.
    return mainLoop && Core::Get().IsExitRequested();
}

} // namespace Velk
