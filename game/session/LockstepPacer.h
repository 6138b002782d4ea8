#pragma once

#include "engine/foundation/containers/FixedLoopVector.h"
#include "game/player/records/PerNormalPlayerArray.h"

#include <array>
#include <functional>
#include <optional>

namespace Velk
{

class CommandSystem;
class Galaxy;
class GameFrontEnd;
class GameNetwork;
class IPlayer;
class SyncMonitor;

/// Paces the ticks of a running game. A connected peer runs the ticks that the host grants, up to two a frame, and
/// the host grants more as its players keep up; a peer alone runs one tick a step unless its ticks are held, when
/// only a queued single step runs. It also keeps the pauses: the local one and the network game's.
class LockstepPacer
{
public:
    /// The ticks that a connected peer runs in a frame: two while more than this many are granted.
    static constexpr int catchUpGrantedTicks = 100;

    /// A connected peer shows that it waits for the others after more frames than this without a tick.
    static constexpr int idleFramesBeforeWaiting = 100;

    /// What a connected peer's frame did, as the developer overlay shows it.
    enum class FrameKind
    {
        NoTick = 1,
        TwoTicks = 2,
        OneTick = 3
    };

    /// Advances the whole game by one tick.
    using TickRunner = std::function<void()>;

    /// Each borrowed, and outlives the pacer.
    LockstepPacer(Galaxy& galaxy, CommandSystem& commands, const SyncMonitor& syncMonitor, GameFrontEnd& frontEnd,
                  GameNetwork& network, TickRunner runTick);

    /// Borrowed.
    void SetNetwork(GameNetwork& newNetwork) { network = &newNetwork; }

    /// One step of a running game: the ticks that the host granted, while connected; otherwise one tick, unless the
    /// ticks are held or a playback has run out.
    void Step(bool hasPlaybackRunOut);

    /// Takes off the granted ticks the number to run in this frame: 2, 1 or 0.
    int GetClientTicksToRun();

    /// The host: its own granted ticks at or below which it grants more. It grows with the distance of the player
    /// furthest behind, but by no more than that player's latency.
    int GetGrantThreshold() const;

    /// Half the round trip to the player, in that player's own ticks; 0 for an index that is no player.
    int GetLatencyInTicks(int playerIndex) const;

    /// The host: a player whose reports trail the host's own by more than the tolerance lags, and while one does the
    /// host grants nothing, until that player has fully caught up.
    void UpdateLaggingPlayers();
    bool IsAnyPlayerLagging() const { return isAnyPlayerLagging; }

    /// The host, every five seconds: every peer learns how each player's connection stands.
    void SendPlayerClientInfo();

    void GrantTicks(int ticks);
    int GetGrantedTicks() const { return grantedTicks; }
    int GetTotalGrantedTicks() const { return totalGrantedTicks; }
    int GetIdleFrameCount() const { return idleFrameCount; }
    const FixedLoopVector<int, 1000>& GetFrameKinds() const { return frameKinds; }

    /// Real seconds of each of the latest ticks.
    const FixedLoopVector<float, 100>& GetTickDurations() const { return tickDurations; }

    /// The escape menu's waiting tab, if the pacer opened it, closes.
    void CloseWaitingMenu();

    /// A game has ended: the next one starts with no grant, no lag and no frame history.
    void Reset();

    // The pauses.

    /// Nested: paused while more pauses than unpauses were asked for. The game clock follows.
    void SetLocalPause(bool pause);
    bool IsPaused() const { return localPauseCount > 0; }

    /// Nested, one for each in-game menu that is open: a game that runs its ticks by itself stands still meanwhile.
    /// The game clock does not follow, as it does for a pause.
    void SetMenuOpen(bool isOpen);
    int GetOpenMenuCount() const { return openMenuCount; }

    /// What holds the ticks of a game that runs them by itself: the local pause or an open menu, unless a connection is
    /// under way, when only the network game's pause does. Only while they are held does a queued single step run.
    bool AreTicksHeld() const;

    /// While paused: one more tick to run on its own.
    void QueueSingleStep() { ++singleStepsQueued; }

    /// The single steps that follow are a new series of screenshots, numbered from the current tick.
    void StartScreenshotSeries();

    /// The host: whether it waits for the player of the index, the human of a seat whose connection is still there.
    bool IsPaced(int playerIndex) const;

    /// The host: a player who has held the game up for the seconds of the setting "SilentPeerTimeOut" is dropped,
    /// and the computer takes over the seat, as when a player leaves. The time counts while the player lags, whatever
    /// it reports meanwhile, and the time in which it keeps up pays it back, second for second.
    void DropStallingPlayers();

    /// The host: the player's toggle of the network game's pause. Each player may pause as often as the setting
    /// "MultiPlayerMaxPauseCount" allows; anyone may lift a pause.
    void TogglePaused(int playerIndex);

    /// A network game that a player paused: the host grants no ticks meanwhile.
    void SetNetworkPaused(bool isPaused) { isNetworkPaused = isPaused; }
    bool IsNetworkPaused() const { return isNetworkPaused; }

    /// A game has ended: nothing holds the ticks of the next, and no single step waits.
    void ReleasePauses();

private:
    bool IsConnected() const;

    /// The host: the player of the human seat whose connection is still there, whom the game waits for; null for any
    /// other seat. A seat whose player has gone keeps its network id until the departure runs in a clump, but is
    /// waited for no more.
    IPlayer* FindPacedPlayer(int playerIndex) const;

    void UpdateServer();
    void UpdateClient();
    void RunClientTick();
    void ReportSimulation();
    void UpdateLocal(bool hasPlaybackRunOut);

    /// Asks the device for a screenshot of the frame after a single step, numbered within its series.
    void TakeSingleStepScreenshot();

    Galaxy& galaxy;
    CommandSystem& commands;
    const SyncMonitor& syncMonitor;
    GameFrontEnd& frontEnd;
    GameNetwork* network = nullptr;
    TickRunner runTick;

    int grantedTicks = 0;
    int totalGrantedTicks = 0;
    FixedLoopVector<int, 1000> frameKinds;
    int idleFrameCount = 0;
    bool isWaitingShown = false; ///< The waiting menu has been opened in this game, and is not opened again.
    bool isWaitingMenuOpen = false;
    bool isAnyPlayerLagging = false;
    float nextClientInfoTime = 0.0f; ///< Real seconds.

    /// The host: how long each player has held the game up, in seconds, and the program time at which it last looked.
    std::array<float, normalPlayerCount> heldUpSeconds{};
    std::optional<float> lastHoldCheckTime;
    FixedLoopVector<float, 100> tickDurations;

    int localPauseCount = 0;
    int openMenuCount = 0;
    bool isNetworkPaused = false;
    std::array<int, normalPlayerCount> networkPauseCounts{}; ///< The pauses of each player of this network game.
    int singleStepsQueued = 0;
    int screenshotFrameIndex = 0; ///< The next screenshot of the series of single steps.
    int screenshotSeriesTick = 0; ///< The tick at which the series began.
};

} // namespace Velk
