#pragma once

#include "game/player/simulation/PlayerClientInfo.h"

#include <algorithm>

namespace Velk
{

/// How far one player's machine has got in the lockstep, as that player's periodic reports tell it, and the latest
/// summary of its connection. The game object and the commands set it; none of it is saved or summed.
class PlayerSimulation
{
public:
    virtual ~PlayerSimulation() = default;

    /// A report of the player's tick arriving while this peer simulates `localTick`. A report from ahead of this
    /// peer is not behind at all.
    void OnSimulationReport(int reportedTick, int localTick, float reportedAverageTickUpdateTime)
    {
        lastReportedTick = reportedTick;
        ticksBehind = std::max(0, localTick - reportedTick);
        averageTickUpdateTime = reportedAverageTickUpdateTime;
    }

    int lastReportedTick = -1;          ///< The tick of the player's last report.
    int ticksBehind = 0;                ///< Never below 0.
    float averageTickUpdateTime = 0.0f; ///< Seconds to update one tick, as the player reported it.
    bool isLagging = false;             ///< Trails the local player by more than the lag limit.
    float userActionCount = 0.0f;       ///< The player's own count of its actions, as the host last heard it.
    PlayerClientInfo clientInfo;        ///< The latest one received for this player.
};

} // namespace Velk
