#pragma once

#include "engine/archive/ArchiveType.h"
#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "game/player/setup/PlayerSetup.h"
#include "game/rules/records/GameOptions.h"

namespace Velk
{

class GameNotices;

/// What a saved or recorded game is, which decides its user folder and its extension.
enum class SavedGameKind
{
    Invalid = -1,
    SaveSinglePlayer,
    SaveMultiPlayer,
    AutoSaveSinglePlayer,
    AutoSaveMultiPlayer,
    RecordSinglePlayer,
    RecordMultiPlayer,
    AutoRecordSinglePlayer,
    AutoRecordMultiPlayer,
    Count
};

constexpr bool IsRecordingKind(SavedGameKind kind)
{
    return kind >= SavedGameKind::RecordSinglePlayer && kind <= SavedGameKind::AutoRecordMultiPlayer;
}

/// The header of ".save" and ".record" files: what the save and load screens show without reading the body.
struct GameSaveInfo final : Record
{
    static constexpr int versionNumber = 10;

    /// "versionNumber", and only when it is this version "browsePictureName", "playerCount", "gameTime" and
    /// "gameOptions".
    void Describe(Fields& fields) override;

    bool isVersionValid = false; ///< Set by reading.
    FixedString<256> browsePictureName;
    int playerCount = 0;
    float gameTime = 0.0f;
    GameOptions gameOptions;
};

/// How saved games and recordings write their floats: text keeps each exactly, so that two loads of a text file agree
/// with the saved game.
FloatForm GetSavedGameFloatForm(ArchiveType type);

/// The kind's user folder; empty for no kind.
DynamicString GetSavedGameFolder(SavedGameKind kind);

/// The folder, the name and the kind's extension. Empty for no kind, and for a name that would lead out of the
/// folder or is too long.
DynamicString GetSavedGamePath(SavedGameKind kind, StringView name);

/// The same path with the extension ".stats".
DynamicString GetStatsFilePath(StringView path);

/// The path, or where a file has it, the first that none has of the path with "-2", "-3" and on before its
/// extension.
DynamicString FindFreeSavedGamePath(StringView path);

bool DoesSavedGameFileExist(SavedGameKind kind, StringView name);

/// The kind's files, in its folder and below, newest first.
DynamicVector<FileSystem::FileInfo> ListSavedGames(SavedGameKind kind);

/// Reads only the header; an unreadable file leaves `info` as it was. False when nothing was read.
bool ReadSavedGameInfo(SavedGameKind kind, StringView name, GameSaveInfo& info);

/// Reads the header and, when it is of this version, the lobby setup that the game started with, for the lobby that
/// seats the players of a saved game. An unreadable file leaves `setup` as it was. False when no setup was read.
bool ReadSavedGameHeader(SavedGameKind kind, StringView name, PlayerSetup& setup);

/// Deletes the file, and then its statistics. When the file cannot be deleted, the user is told in a message window.
bool EraseSavedGame(SavedGameKind kind, StringView name, GameNotices& notices);

} // namespace Velk
