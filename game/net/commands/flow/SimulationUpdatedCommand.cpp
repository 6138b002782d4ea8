/*
 * Takes a peer's report of its tick, checksum, update time and action count, drops it unless the
 * sender reports for itself and the tick is possible, and then feeds the player's record and the
 * session's checksums.
 */
#include "game/net/commands/flow/SimulationUpdatedCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/Entity.h"
#include "game/net/commands/CommandSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"

#include <cmath>

namespace Velk
{
namespace
{

constexpr int playerIndexBits = 4;

} // namespace

void SimulationUpdatedCommand::Describe(Fields& fields)
{
    fields.Bits("playerIndex", playerIndex, playerIndexBits);
    fields("gameTimeTick", gameTimeTick);
    fields("checkSum", checkSum);
    fields("simulationUpdateTime", simulationUpdateTime);
    fields("userActionCount", userActionCount);
}

void SimulationUpdatedCommand::Execute(CommandSystem& commands)
{
    const int reporter = int(playerIndex);
    Entity* player = IsSender(reporter) ? FindNormalPlayer(commands, reporter) : nullptr;
    if (!player)
        return;
    // No peer can have reached a tick that the host has not granted yet.
    const int localTick = GameClock::Get().GetTick();
    CommandSession& session = commands.GetSession();
    // With a local tick of 100 and 20 granted ticks, a report of tick 120 passes and one of 121 is
    // dropped.
    if (gameTimeTick < 0 || gameTimeTick > localTick + session.GetGrantedTicks())
        return;

    IPlayer& report = *player->GetIPlayer();
    // A NaN or infinite time becomes zero, so the tick and the checksum of the report still count.
    const float updateTime = std::isfinite(simulationUpdateTime) ? simulationUpdateTime : 0.0f;
    report.OnSimulationReport(gameTimeTick, localTick, updateTime);
    session.ReportCheckSum(gameTimeTick, reporter, std::uint32_t(checkSum));
    // The local player's own count is not overwritten by its report, and a count that is not
    // finite leaves the last one in place.
    if (reporter != LocalPlayer::Get().GetIndex() && std::isfinite(userActionCount))
    {
        report.userActionCount = userActionCount;
        report.GetStats().GetMiscStats().Set(PlayerMiscStat::UserActions, userActionCount);
    }
}

} // namespace Velk
