#pragma once

namespace Velk
{

class Entity;

/// The lists of the local player's game events, which point to the entities that the events are about. The galaxy
/// tells them of every entity that leaves its systems; nothing behind it changes the simulation.
class GameEventLog
{
public:
    virtual ~GameEventLog() = default;

    virtual void OnEntityRemoved(Entity& /*entity*/) {}
};

} // namespace Velk
