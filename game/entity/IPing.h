#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;
class Galaxy;

/// What a ping tells the local player, in words that reveal no more than that player knows.
struct PingNotice
{
    /// The message's string: the pinger's name follows, then the display name of `named` when it is set.
    const char* stringID = nullptr;
    Entity* named = nullptr;
    Entity* focus = nullptr; ///< What the game event points at; null for nothing.
};

/// The entity's side of a ping, by which a player, a computer player or a scripted event draws attention to it. A ping
/// is a presentation event stamped with real time, which differs between computers: nothing of it is saved or summed.
class IPing
{
public:
    explicit IPing(Entity& owner) : owner(owner) {}
    virtual ~IPing() = default;

    /// Stamps the time; with `notify`, tells the local player of it unless that player pinged; and shows the ping's
    /// effect on an entity that stays in its galaxy. `pinger` is the player entity that pinged, or null.
    void Ping(Entity* pinger, bool notify);

    /// Until the gameplay constant "pingTime" has passed since the last ping.
    bool IsPingActive() const;

    /// Seconds of real time since start-up; -1 before the first ping.
    float GetLastPingTime() const { return lastPingTime; }

    /// The words for the player who watches: the entity by name when that player detects it, has explored it or it
    /// is a star; an orbit body known but unexplored without its name; else the explored orbit body that the entity
    /// is at; else nothing at all.
    PingNotice ChooseNotice(Entity& watcher) const;

private:
    void ShowEffect(Galaxy& galaxy);

    Entity& owner;
    float lastPingTime = -1.0f;
};

} // namespace Velk
