#pragma once

namespace Velk
{

struct GameEvent;

/// Hears the game events that are told: the local player's as its lists take and keep them, and, when it asks for
/// them, those of every other seated player whose type is listed and whose throttle at its orbit body has run out.
/// Nothing behind it changes the game.
class GameEventListener
{
public:
    virtual ~GameEventListener() = default;

    /// Whether it hears the events of every seated player, not only the local player's.
    virtual bool HearsEveryPlayer() const { return false; }

    virtual void OnGameEventTold(int /*playerIndex*/, const GameEvent& /*event*/) {}
};

} // namespace Velk
