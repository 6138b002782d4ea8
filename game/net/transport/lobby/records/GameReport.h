#pragma once

#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/text/FixedString.h"
#include "game/rules/records/GameStat.h"

#include <array>

namespace Velk
{

class WireFields;

/// One player's result of a game that has ended or was left, for the lobby's records.
struct GameReport
{
    static constexpr int statisticCount = 114;

    /// Which statistic stands at that place of `statistics`; Invalid for any other number.
    static GameStat GetReportedStat(int index);

    void Describe(WireFields& wire);

    bool isFilled = false; ///< False when there was nothing to report.
    bool hasWon = false;
    bool hasLost = false;
    FixedString<50> playerDefName;
    bool isRaceRandom = false;
    float gameTime = 0.0f;                             ///< Seconds.
    std::array<float, statisticCount> statistics = {}; ///< The latest samples.
    FixedVector<int, 15> capitalShipTypes;             ///< Definition indexes, in the order of purchase.
    FixedVector<int, 20> abilityTypes;                 ///< Definition indexes, in the order they were raised.
};

} // namespace Velk
