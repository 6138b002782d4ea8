/*
 * Counts a planet's ruin processes down and ruins the planet when one ends. Update drives the
 * countdown, while Describe gives saving, loading and the checksum the same fields.
 */
#include "game/planets/PlanetRuin.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/planets/IPlanet.h"
#include "game/rules/GameClock.h"

namespace Velk
{

void PlanetRuin::ProgressInfo::Describe(Fields& fields)
{
    fields("isStarted", isStarted);
    fields("timeRemaining", timeRemaining, GameClock::timeBounds);
}

void PlanetRuin::Update(float dt)
{
    for (int process = 0; process < processCount; ++process)
    {
        ProgressInfo& progress = progressInfos[process];
        if (!progress.isStarted)
            continue;
        progress.timeRemaining -= dt;
        if (progress.timeRemaining <= 0.0f)
        {
            // Both members are settled before MakeRuined runs, so a call back into this object
            // sees the process as ended. If two end in one update, the higher index is kept.
            progress.isStarted = false;
            currRuinType = process;
            if (IPlanet* ruined = planet.GetIPlanet())
                ruined->MakeRuined(process);
        }
    }
}

std::uint32_t PlanetRuin::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

void PlanetRuin::Describe(Fields& fields)
{
    if (fields.IsReading())
        currRuinType = -1;
    fields("currRuinType", currRuinType);
    fields.Array("numProgressInfo", "progressInfo", progressInfos);
}

} // namespace Velk
