/*
 * Decides in each step of a running game how many ticks run, and keeps the counts behind that
 * decision. A step first lets the network advance its migration; then a host measures its players'
 * lag, drops those who stall and asks for further ticks; last, the peer runs ticks, from its grant
 * while connected or by itself otherwise. The server half never raises grantedTicks itself: it
 * sends a command, and GrantTicks adds the ticks. The lag flags are read by the dropping, the
 * summaries and the grant, so they are refreshed before all three.
 */
#include "game/session/LockstepPacer.h"

#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/time/Clock.h"
#include "engine/media/device/D3D9Device.h"
#include "engine/services/Settings.h"
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/net/commands/CommandSystem.h"
#include "game/net/commands/flow/SimulationUpdatedCommand.h"
#include "game/net/commands/flow/TogglePausedMessageCommand.h"
#include "game/net/commands/flow/UpdatePlayerClientInfoCommand.h"
#include "game/player/IPlayer.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/LocalPlayer.h"
#include "game/session/GameFrontEnd.h"
#include "game/session/GameNetwork.h"
#include "game/session/SyncMonitor.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace Velk
{
namespace
{

/// The host grants at least this many ticks ahead of itself, and in grants of this size.
constexpr int baseGrantThreshold = 5;

/// A connected peer reports its tick and checksum to the host at every multiple of this.
constexpr int ticksPerSimulationReport = 100;

/// A latency is counted in ticks of at least this many seconds.
constexpr float minimumTickSeconds = 0.01f;

/// The host sends the players' connection summaries this often, in real seconds.
constexpr float clientInfoInterval = 5.0f;

} // namespace

LockstepPacer::LockstepPacer(Galaxy& galaxy, CommandSystem& commands, const SyncMonitor& syncMonitor,
                             GameFrontEnd& frontEnd, GameNetwork& network, TickRunner runTick)
    : galaxy(galaxy), commands(commands), syncMonitor(syncMonitor), frontEnd(frontEnd), network(&network),
      runTick(std::move(runTick))
{}

bool LockstepPacer::IsConnected() const
{
    return network->GetConnectionState() == ClientConnectionState::Connected;
}

void LockstepPacer::Step(bool hasPlaybackRunOut)
{
    // While the server role passes on, only the ticks already granted run, one a frame.
    network->UpdateMigration();
    if (network->IsMigrating())
    {
        if (grantedTicks > 0)
        {
            --grantedTicks;
            RunClientTick();
        }
        return;
    }

    if (network->IsServerRunning())
        UpdateServer();
    if (IsConnected())
        UpdateClient();
    else
        UpdateLocal(hasPlaybackRunOut);
}

// The index must lie within the seats, as the slots are read with it unchecked; IsPaced tests the
// range before it calls. The local player counts without a client on the server, while another
// human needs one.
IPlayer* LockstepPacer::FindPacedPlayer(int playerIndex) const
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerSetupSlot& slot = players.GetCurrentSetup().slots[playerIndex];
    Entity* player = players.GetNormalPlayer(playerIndex);
    if (slot.status != PlayerSetupSlotStatus::Human || slot.networkPlayerID == 0 || !player)
        return nullptr;
    if (slot.networkPlayerID != network->GetLocalNetworkId() && !network->HasClientWithPlayerId(slot.networkPlayerID))
        return nullptr;
    return player->GetIPlayer();
}

void LockstepPacer::UpdateServer()
{
    UpdateLaggingPlayers();
    DropStallingPlayers();
    SendPlayerClientInfo();
    // With a threshold of 5, a stock of 5 still asks for more and a stock of 6 does not. A network
    // pause or a single lagging player stops the requests, and the ticks already granted then run
    // out.
    if (!isNetworkPaused && grantedTicks <= GetGrantThreshold() && !isAnyPlayerLagging)
        commands.SendUpdateSimulationCommand();
}

// If the furthest player is 12 ticks behind, with a latency of 0.3 seconds and ticks of 0.02, the
// latency is worth 7 ticks and the threshold is min(7, 12) + 5 = 12. With nobody behind it is 5.
// Between players equally far behind, the lowest index decides.
int LockstepPacer::GetGrantThreshold() const
{
    int furthestIndex = -1;
    int furthestBehind = 0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const IPlayer* player = FindPacedPlayer(index);
        if (!player)
            continue;
        const int behind = player->ticksBehind;
        if (behind > furthestBehind)
        {
            furthestBehind = behind;
            furthestIndex = index;
        }
    }
    if (furthestIndex < 0)
        return baseGrantThreshold;
    return std::min(GetLatencyInTicks(furthestIndex), furthestBehind) + baseGrantThreshold;
}

int LockstepPacer::GetLatencyInTicks(int playerIndex) const
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    Entity* player = players.GetNormalPlayer(playerIndex);
    if (!player)
        return 0;
    const float latency = network->GetPlayerLatency(players.GetCurrentSetup().slots[playerIndex].networkPlayerID);
    const float tickSeconds = player->GetIPlayer()->averageTickUpdateTime;
    // The floor under the divisor also covers a player whose tick time is still 0: a latency of
    // 0.25 seconds then gives 0.125 / 0.01, cut to 12 ticks.
    return int(latency * 0.5f / (tickSeconds > minimumTickSeconds ? tickSeconds : minimumTickSeconds));
}

void LockstepPacer::UpdateLaggingPlayers()
{
    Entity* localPlayer = galaxy.GetPlayerSystem().GetActivePlayer();
    // The tolerance applies only to the start of a lag. With a tolerance of 300 and the host's
    // report at 1000, a report of 600 lags; from the next call the tolerance is 0, so 900 still
    // lags and 1000 ends it. Meanwhile the 0 holds for every paced player, so another who trails
    // by one report counts as lagging too.
    const int tolerance =
        isAnyPlayerLagging ? 0 : Settings::Get().GetInt(SettingKey::LaggingPlayersToleranceForDropping);
    const int reference = localPlayer ? localPlayer->GetIPlayer()->lastReportedTick : 0;

    isAnyPlayerLagging = false;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        IPlayer* player = FindPacedPlayer(index);
        if (!player)
            continue;
        IPlayer& lockstep = *player;
        lockstep.isLagging = reference - lockstep.lastReportedTick > tolerance;
        isAnyPlayerLagging = isAnyPlayerLagging || lockstep.isLagging;
    }
}

bool LockstepPacer::IsPaced(int playerIndex) const
{
    return playerIndex >= 0 && playerIndex < normalPlayerCount && FindPacedPlayer(playerIndex);
}

void LockstepPacer::DropStallingPlayers()
{
    const float now = Clock::Get().GetProgramTime();
    // The first look, and the first after Reset, has no earlier time to measure from and so adds
    // nothing.
    const double elapsed = lastHoldCheckTime ? std::max(0.0, double(now) - *lastHoldCheckTime) : 0.0;
    lastHoldCheckTime = now;
    const int timeOut = Settings::Get().GetInt(SettingKey::SilentPeerTimeOut);
    const PlayerSetup& setup = galaxy.GetPlayerSystem().GetCurrentSetup();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        float& held = heldUpSeconds[index];
        const IPlayer* player = FindPacedPlayer(index);
        if (!player)
        {
            // A seat that is not waited for goes back to nothing, so a later player of the seat
            // does not inherit the time.
            held = 0.0f;
            continue;
        }
        // Only a player who lags holds the others up: one that keeps up has nothing new to report while the game
        // waits for another. A report of the next step alone does not end the lag, so it adds to the time.
        held = float(player->isLagging ? held + elapsed : std::max(0.0, held - elapsed));
        const std::uint32_t networkId = setup.slots[index].networkPlayerID;
        // A player who lags for 20 seconds and then keeps up for 5 has 15 left. The host's own
        // player gathers time like the others but is exempt from the drop.
        if (held > timeOut && networkId != network->GetLocalNetworkId())
            network->DropPlayer(networkId);
    }
}

void LockstepPacer::SendPlayerClientInfo()
{
    const float now = Clock::Get().GetProgramTime();
    if (!(now > nextClientInfoTime))
        return;

    const PlayerSystem& players = galaxy.GetPlayerSystem();
    const PlayerSetup& setup = players.GetCurrentSetup();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        const std::uint32_t networkId = setup.slots[index].networkPlayerID;
        Entity* player = players.GetNormalPlayer(index);
        // This asks for a network id and a player but not for a live connection, so a seat that is
        // no longer paced is still reported.
        if (networkId == 0 || !player)
            continue;
        const IPlayer& lockstep = *player->GetIPlayer();
        UpdatePlayerClientInfoCommand info;
        info.playerIndex = index;
        info.clientInfo.isLagging = lockstep.isLagging;
        info.clientInfo.isMigrating = network->IsMigrating() && !network->HasClientWithPlayerId(networkId);
        info.clientInfo.averageTickUpdateTime = lockstep.averageTickUpdateTime;
        info.clientInfo.latency = network->GetPlayerLatency(networkId);
        info.clientInfo.lastKnownTick = lockstep.lastReportedTick;
        info.clientInfo.userActionCount = lockstep.userActionCount;
        commands.SendCommand(info);
    }
    nextClientInfoTime = now + clientInfoInterval;
}

int LockstepPacer::GetClientTicksToRun()
{
    // A stock of 101 runs two ticks and leaves 99, while 100 runs one: a long backlog is worked
    // off at double pace, then the peer returns to one tick a frame.
    const int ticks = grantedTicks > catchUpGrantedTicks ? 2 : grantedTicks > 0 ? 1 : 0;
    if (ticks > 0)
    {
        CloseWaitingMenu();
        idleFrameCount = 0;
        frameKinds.Push(int(ticks == 2 ? FrameKind::TwoTicks : FrameKind::OneTick));
        grantedTicks -= ticks;
        return ticks;
    }

    ++idleFrameCount;
    // The count must exceed the limit, so the 101st idle frame in a row opens the menu.
    // isWaitingShown then stays set until Reset, and a second long wait in the same game opens
    // nothing.
    if (!isWaitingShown && idleFrameCount > idleFramesBeforeWaiting)
    {
        frontEnd.ShowWaitingForPlayers(true);
        isWaitingMenuOpen = true;
        isWaitingShown = true;
    }
    frameKinds.Push(int(FrameKind::NoTick));
    return 0;
}

void LockstepPacer::UpdateClient()
{
    const int ticks = GetClientTicksToRun();
    for (int tick = 0; tick < ticks; ++tick)
    {
        // Tested before each tick and not once a frame, so that a frame of two ticks cannot step
        // over a report: from tick 199 the first run leads to 200, which is reported before the
        // second run.
        if (GameClock::Get().IsDue(ticksPerSimulationReport))
            ReportSimulation();
        RunClientTick();
    }
    if (const int fakeLag = DebugSwitches::Get().fakeLagOfCpu; fakeLag > 0)
    {
        // A slow machine, as the peers measure it: the time slept counts as a tick's.
        const Clock& realTime = Clock::Get();
        const float sleepStartTime = realTime.GetProgramTime();
        realTime.Sleep(std::chrono::milliseconds(fakeLag));
        tickDurations.Push(realTime.GetProgramTime() - sleepStartTime);
    }
}

void LockstepPacer::RunClientTick()
{
    const Clock& realTime = Clock::Get();
    const float tickStartTime = realTime.GetProgramTime();
    runTick();
    tickDurations.Push(realTime.GetProgramTime() - tickStartTime);
}

void LockstepPacer::ReportSimulation()
{
    Entity* localPlayer = galaxy.GetPlayerSystem().GetActivePlayer();
    SimulationUpdatedCommand report;
    // The index travels unsigned, so a negative one is raised to 0 instead of wrapping round to a
    // huge number.
    report.playerIndex = std::uint32_t(std::max(0, LocalPlayer::Get().GetIndex()));
    report.gameTimeTick = GameClock::Get().GetTick();
    report.checkSum = int(syncMonitor.GetCheckSum());
    report.simulationUpdateTime = tickDurations.GetAverage();
    report.userActionCount = localPlayer ? localPlayer->GetIPlayer()->userActionCount : 0.0f;
    commands.SendCommand(report);
}

void LockstepPacer::UpdateLocal(bool hasPlaybackRunOut)
{
    if (hasPlaybackRunOut)
        return;

    // Read once before the tick, so that the screenshot below depends on the state in which the
    // tick began. A step queued while nothing holds the ticks stays queued until something does.
    const bool isSingleStep = AreTicksHeld();
    if (isSingleStep)
    {
        if (singleStepsQueued <= 0)
            return;
        --singleStepsQueued;
    }

    CloseWaitingMenu();
    runTick();
    if (grantedTicks > 0)
        --grantedTicks;
    commands.ClumpPendingCommands(grantedTicks);
    if (isSingleStep && DebugSwitches::Get().takeScreenShotOnSingleStep)
        TakeSingleStepScreenshot();
}

void LockstepPacer::TakeSingleStepScreenshot()
{
    FixedString<256> name;
    name.Format("SSSS-%d-%04d", screenshotSeriesTick, screenshotFrameIndex);
    ++screenshotFrameIndex;
    D3D9Device::Get().GetScreenshots().Request(name.View());
}

void LockstepPacer::GrantTicks(int ticks)
{
    grantedTicks += ticks;
    totalGrantedTicks += ticks;
}

void LockstepPacer::CloseWaitingMenu()
{
    if (!isWaitingMenuOpen)
        return;
    isWaitingMenuOpen = false;
    frontEnd.ShowWaitingForPlayers(false);
}

// isWaitingMenuOpen is left as it is, so that CloseWaitingMenu can still close a menu that was
// open when the game ended. The pauses are left to ReleasePauses.
void LockstepPacer::Reset()
{
    grantedTicks = 0;
    totalGrantedTicks = 0;
    frameKinds.Clear();
    idleFrameCount = 0;
    isWaitingShown = false;
    isAnyPlayerLagging = false;
    nextClientInfoTime = 0.0f;
    heldUpSeconds = {};
    lastHoldCheckTime.reset();
    tickDurations.Clear();
}

void LockstepPacer::SetMenuOpen(bool isOpen)
{
    openMenuCount = std::max(0, openMenuCount + (isOpen ? 1 : -1));
}

void LockstepPacer::SetLocalPause(bool pause)
{
    localPauseCount = std::max(0, localPauseCount + (pause ? 1 : -1));
    GameClock::Get().SetPaused(IsPaused());
}

bool LockstepPacer::AreTicksHeld() const
{
    // Once a connection is under way, only the pause of the network game holds the ticks.
    if (network->GetConnectionState() == ClientConnectionState::Disconnected)
        return IsPaused() || openMenuCount > 0;
    return isNetworkPaused;
}

void LockstepPacer::StartScreenshotSeries()
{
    screenshotFrameIndex = 0;
    screenshotSeriesTick = GameClock::Get().GetTick();
}

void LockstepPacer::TogglePaused(int playerIndex)
{
    // Nothing is paused here: the command goes out, and the flag changes through SetNetworkPaused.
    // A pause is charged to the player at once, while lifting one costs nothing and skips the
    // check of the index.
    TogglePausedMessageCommand notice;
    notice.playerIndex = playerIndex;
    if (!isNetworkPaused)
    {
        // One player's pauses leave the others theirs.
        const int maxPauses = Settings::Get().GetInt(SettingKey::MultiPlayerMaxPauseCount);
        if (playerIndex < 0 || playerIndex >= normalPlayerCount || networkPauseCounts[playerIndex] >= maxPauses)
            return;
        int& used = networkPauseCounts[playerIndex];
        notice.isPaused = true;
        notice.remainingPauseCount = maxPauses - used;
        ++used;
    }
    commands.SendCommand(notice);
}

void LockstepPacer::ReleasePauses()
{
    localPauseCount = 0;
    isNetworkPaused = false;
    networkPauseCounts = {};
    singleStepsQueued = 0;
    GameClock::Get().SetPaused(false);
}

} // namespace Velk
