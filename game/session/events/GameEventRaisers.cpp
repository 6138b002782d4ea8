/*
 * Turns notices from ships, planets, the economy and pirate raids into GameEvent values for the
 * event system. Install puts this object on the four sources and Uninstall takes it off. Each
 * raise method builds a temporary event and passes it to the overload without a player index, so
 * it counts as the local player's own.
 */
#include "game/session/events/GameEventRaisers.h"

#include "game/galaxy/Galaxy.h"
#include "game/session/events/GameEventSystem.h"

namespace Velk
{
namespace
{

// An index of -1 names nobody, and the event system then plays the local player's race sound;
// another index selects that player's race.
GameEventFocusAction OpenWindow(GameEventFocusActionType type, int playerIndex = -1)
{
    GameEventFocusAction action;
    action.type = type;
    action.playerIndex = playerIndex;
    return action;
}

} // namespace

// The sources receive a raw pointer, so Uninstall has to run before this object is destroyed.
void GameEventRaisers::Install(Galaxy& galaxy)
{
    galaxy.SetShipNotices(this);
    galaxy.GetPlanetSystem().SetNotices(this);
    galaxy.GetPlayerSystem().SetNotices(this);
    galaxy.GetPirateRaidSystem().SetNotices(this);
}

void GameEventRaisers::Uninstall(Galaxy& galaxy)
{
    galaxy.SetShipNotices(nullptr);
    galaxy.GetPlanetSystem().SetNotices(nullptr);
    galaxy.GetPlayerSystem().SetNotices(nullptr);
    galaxy.GetPirateRaidSystem().SetNotices(nullptr);
}

void GameEventRaisers::RaiseGameEvent(GameEventType type, StringView text, Entity* focus)
{
    events.AddGameEvent(GameEvent(type, text, focus));
}

void GameEventRaisers::RaiseDetailedGameEvent(GameEventType type, StringView title, StringView details, Entity* focus)
{
    events.AddGameEvent(GameEvent::WithDetails(type, title, focus, details));
}

void GameEventRaisers::RaiseGameEvent(GameEventType type, StringView text)
{
    events.AddGameEvent(GameEvent(type, text));
}

void GameEventRaisers::RaisePirateGameEvent(GameEventType type, StringView text)
{
    events.AddGameEvent(GameEvent(type, text, OpenWindow(GameEventFocusActionType::OpenPirateWindow)));
}

void GameEventRaisers::RaisePlayerGameEvent(GameEventType type, StringView text, int playerIndex)
{
    events.AddGameEvent(GameEvent(type, text, OpenWindow(GameEventFocusActionType::OpenPlayerWindow, playerIndex)));
}

void GameEventRaisers::RaiseRaidEvent(GameEventType type, StringView title, StringView details)
{
    events.AddGameEvent(GameEvent(type, title, OpenWindow(GameEventFocusActionType::OpenPirateWindow), details));
}

} // namespace Velk
