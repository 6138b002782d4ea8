#pragma once

#include "game/entity/IPing.h"
#include "game/galaxy/GalaxyListener.h"

namespace Velk
{

/// The pings that the galaxy tells the local player of: how many, and the last one's pinger and notice.
class RecordedPings final : public GalaxyListener
{
public:
    void TellOfPing(Entity* pinger, const PingNotice& notice) override
    {
        ++told;
        lastPinger = pinger;
        lastNotice = notice;
    }

    int told = 0;
    Entity* lastPinger = nullptr;
    PingNotice lastNotice;
};

} // namespace Velk
