/*
 * Passes the developer menu's messages and changes on to the borrowed game. Selection, camera and
 * screen point at inert members where none is given, so their pointers are never null.
 */
#include "game/session/devtools/DebugMenuContext.h"

#include "game/galaxy/systems/PlayerSystem.h"
#include "game/session/Game.h"

namespace Velk
{

DebugMenuContext::DebugMenuContext(Game& game, const DebugMenuSelection* selection, DebugMenuCamera* camera,
                                   const DebugMenuScreen* screen)
    : game(game), selection(selection ? selection : &inertSelection), camera(camera ? camera : &inertCamera),
      screen(screen ? screen : &inertScreen)
{}

Galaxy& DebugMenuContext::GetGalaxy() const
{
    return game.GetGalaxy();
}

void DebugMenuContext::Post(StringView text) const
{
    game.GetNotices().ShowSystemMessage(text);
}

Entity* DebugMenuContext::GetActivePlayer() const
{
    return game.GetGalaxy().GetPlayerSystem().GetActivePlayer();
}

void DebugMenuContext::ChangeSimulation(std::function<void(Galaxy&)> change) const
{
    // Without a running game the change is dropped silently; the message below is for a running
    // game that refuses it.
    if (!game.IsGameRunning())
        return;
    if (!game.QueueDeveloperChange(std::move(change)))
        Post("Sorry, can't change the game in a multiplayer game.");
}

} // namespace Velk
