#pragma once

#include "game/entity/EntityInterface.h"

namespace Velk
{

class Entity;

/// The entity's side of a ping, by which a player, a computer player or a scripted event draws attention to it. A ping
/// is a presentation event stamped with real time, which differs between computers: nothing of it is saved or summed.
class IPing
{
public:
    static constexpr EntityInterface entityInterface = EntityInterface::IPing;

    explicit IPing(Entity& owner) : owner(owner) {}
    virtual ~IPing() = default;

    /// Stamps the time and has the galaxy's presentation tell of it and show its effect. `pinger` is the player
    /// entity that pinged, or null; without `notify` no one is told.
    void Ping(Entity* pinger, bool notify);

    /// Until the gameplay constant "pingTime" has passed since the last ping.
    bool IsPingActive() const;

    /// Seconds of real time since start-up; -1 before the first ping.
    float GetLastPingTime() const { return lastPingTime; }

private:
    Entity& owner;
    float lastPingTime = -1.0f;
};

} // namespace Velk
