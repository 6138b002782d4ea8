#pragma once

#include "engine/archive/ArchiveType.h"
#include "engine/foundation/containers/RunVector.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/StringView.h"
#include "game/session/SavedGames.h"

#include <cstdint>
#include <string>

namespace Velk
{

class CommandSystem;
class GameNotices;
class GameSaves;
class SyncMonitor;

/// Records a game as it runs and plays a recording back. A recording is the saved game of its first tick, the
/// checksum at the start of every tick after it and the commands of those ticks, clump by clump; a playback loads
/// the saved game and runs the commands again, for as many ticks as were recorded.
class GameRecorder
{
public:
    /// Each borrowed, and outlives the recorder.
    GameRecorder(GameSaves& saves, CommandSystem& commands, const SyncMonitor& syncMonitor, GameNotices& notices);
    ~GameRecorder();

    /// Begins a recording at the current tick; a connected game's goes among the multiplayer recordings. `loadedFile`
    /// is the file of the saved game that the galaxy was just loaded from, when the game holds it as it stands: it
    /// begins the recording as it is, in the place of the galaxy written anew, when it has the recordings' encoding.
    void Start(bool isConnected, std::string loadedFile = {});

    /// False when there is no recording, when the game's commands outgrew what is kept of them, or when the file
    /// cannot be written.
    bool Write(StringView path);

    /// The recording as the bytes of its file at the path, for a write in the background, which seals them with
    /// their digest; false, with nothing written, when there is no recording or its commands outgrew what is kept.
    bool WriteToMemory(StringView path, std::string& bytes);

    /// As WriteToMemory, at the end of the recording, which then holds nothing more: its first state becomes the
    /// start of the bytes rather than being copied into them.
    bool FinishToMemory(StringView path, std::string& bytes);

    /// False, after a report, when the file cannot be read.
    bool StartPlayback(StringView path);

    /// Has the saves write the recording that runs in the background, when the setting records every game, and
    /// forgets it or the playback. Where a file has the automatic recording's name, it takes the first free one of
    /// the name with "-2", "-3" and on.
    void Stop();

    /// At the start of every tick.
    void UpdateTick();

    /// Whether a recording runs, which a playback never has.
    bool IsRecording() const { return !initialState.empty(); }

    /// A playback that has run all its recorded ticks runs no more.
    bool HasPlaybackRunOut() const;

    int GetStartTick() const { return startTick; }
    int GetPlaybackTicksRemaining() const { return playbackTicksRemaining; }

    /// The checksum at the start of each recorded tick, in tick order.
    const RunVector<std::uint32_t>& GetTickCheckSums() const { return tickCheckSums; }
    StringView GetAutoRecordPath() const { return autoRecordPath; }

private:
    /// The file of the game as it stands, in the encoding.
    std::string WriteInitialState(ArchiveType type) const;
    /// Whether the recording can be written: it holds its commands from its first tick.
    bool IsWhole() const;
    /// About the size of the recording's file.
    std::size_t GetExpectedBytes() const;
    /// The file of the recording in memory, written on from the file of its first state.
    bool WriteToMemory(StringView path, std::string initialFile, std::string& bytes) const;

    GameSaves& saves;
    CommandSystem& commands;
    const SyncMonitor& syncMonitor;
    GameNotices& notices;

    int startTick = -1;
    SavedGameKind autoRecordKind = SavedGameKind::AutoRecordSinglePlayer;
    DynamicString autoRecordPath;
    /// The file of the saved game of the recording's first tick, its header and its body, in the encoding of the
    /// recordings when it began: the rest of the recording is written on after it.
    std::string initialState;
    ArchiveType initialStateType = ArchiveType::Binary;
    /// Kept as runs, since the checksum changes only on the ticks that sum it, every 50 unless set otherwise: such a
    /// run takes five bytes, where the recording's file takes four a tick.
    RunVector<std::uint32_t> tickCheckSums;
    int playbackTicksRemaining = 0;
};

} // namespace Velk
