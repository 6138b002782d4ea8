/*
 * Turns a kind of saved game and a name into a path, and lists, reads and erases the files there.
 * Every lookup by kind goes through one mapping to a folder and an extension. A refused kind or
 * name comes back as an empty path, which the reading and erasing functions treat as a failure
 * before they touch the disk. Readers take the records in file order, "gameSaveInfo" before
 * "playerSetup". No state is kept between calls.
 */
#include "game/session/SavedGames.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "game/session/GameNotices.h"

#include <algorithm>

namespace Velk
{
namespace
{

/// Code units of a name, as the save screens allow.
constexpr int maxNameLength = 260;

// A folder of Directory::Count means that the kind has no place; callers test the folder and not
// the extension.
struct KindPlace
{
    Directory folder;
    StringView extension;
};

// Single-player and multiplayer kinds share an extension, so only the folder tells them apart. Any
// value without a case of its own falls through to the return at the end.
KindPlace GetKindPlace(SavedGameKind kind)
{
    switch (kind)
    {
    case SavedGameKind::SaveSinglePlayer:
        return {Directory::SaveSinglePlayer, u".save"};
    case SavedGameKind::SaveMultiPlayer:
        return {Directory::SaveMultiPlayer, u".save"};
    case SavedGameKind::AutoSaveSinglePlayer:
        return {Directory::AutoSaveSinglePlayer, u".save"};
    case SavedGameKind::AutoSaveMultiPlayer:
        return {Directory::AutoSaveMultiPlayer, u".save"};
    case SavedGameKind::RecordSinglePlayer:
        return {Directory::RecordSinglePlayer, u".record"};
    case SavedGameKind::RecordMultiPlayer:
        return {Directory::RecordMultiPlayer, u".record"};
    case SavedGameKind::AutoRecordSinglePlayer:
        return {Directory::AutoRecordSinglePlayer, u".record"};
    case SavedGameKind::AutoRecordMultiPlayer:
        return {Directory::AutoRecordMultiPlayer, u".record"};
    case SavedGameKind::Invalid:
    case SavedGameKind::Count:
        break;
    }
    return {Directory::Count, u""};
}

} // namespace

void GameSaveInfo::Describe(Fields& fields)
{
    // A local copy serves both directions: writing stores 10 from it, while reading replaces it
    // with the file's number for the comparison below.
    int version = versionNumber;
    fields("versionNumber", version);
    if (fields.IsReading())
    {
        // With a 9 in the file, reading stops here: the later fields keep their values, and this
        // flag is the only sign of it.
        isVersionValid = version == versionNumber;
        if (!isVersionValid)
            return;
    }
    fields("browsePictureName", browsePictureName);
    fields("playerCount", playerCount, notNegative);
    fields("gameTime", gameTime);
    fields("gameOptions", gameOptions);
}

FloatForm GetSavedGameFloatForm(ArchiveType type)
{
    return type == ArchiveType::Text ? FloatForm::Exact : FloatForm::Plain;
}

DynamicString GetSavedGameFolder(SavedGameKind kind)
{
    const KindPlace place = GetKindPlace(kind);
    if (place.folder == Directory::Count)
        return {};
    return Directories::Get().GetDirectory(place.folder);
}

DynamicString GetSavedGamePath(SavedGameKind kind, StringView name)
{
    const KindPlace place = GetKindPlace(kind);
    // Checked before anything is joined. The limit covers the name alone: 260 code units pass and
    // 261 do not, whatever the folder and extension add.
    if (place.folder == Directory::Count || name.empty() || std::ssize(name) > maxNameLength || !IsContainedPath(name))
        return {};
    DynamicString path = JoinPath(Directories::Get().GetDirectory(place.folder), name);
    // Added, not replaced: the name "a.b" of a save becomes "a.b.save", so names come without
    // their extension.
    path.Append(place.extension);
    return path;
}

DynamicString GetStatsFilePath(StringView path)
{
    DynamicString statsPath(RemoveFileExtension(path));
    statsPath.Append(u".stats");
    return statsPath;
}

DynamicString FindFreeSavedGamePath(StringView path)
{
    const StringView stem = RemoveFileExtension(path);
    // The rest of the path after the stem, so it keeps its dot.
    const StringView extension = path.substr(stem.size());
    DynamicString free(path);
    // Each try starts from the bare stem, so suffixes do not pile up: with "Alpha.save" and
    // "Alpha-2.save" present, the result is "Alpha-3.save". Nothing is created here to hold the
    // name.
    for (int number = 2; FileSystem::FileExists(FilePath(free)); ++number)
        free = Format("%s-%d%s", stem, number, extension);
    return free;
}

bool DoesSavedGameFileExist(SavedGameKind kind, StringView name)
{
    const DynamicString path = GetSavedGamePath(kind, name);
    return !path.IsEmpty() && FileSystem::FileExists(FilePath(path));
}

DynamicVector<FileSystem::FileInfo> ListSavedGames(SavedGameKind kind)
{
    const KindPlace place = GetKindPlace(kind);
    if (place.folder == Directory::Count)
        return {};
    DynamicVector<FileSystem::FileInfo> files =
        FileSystem::FindFiles(Directories::Get().GetDirectory(place.folder), place.extension);
    // Files with equal times keep the order in which they were found.
    std::stable_sort(files.begin(), files.end(), [](const FileSystem::FileInfo& a, const FileSystem::FileInfo& b) {
        return a.lastWriteTime > b.lastWriteTime;
    });
    return files;
}

namespace
{

std::unique_ptr<FileArchive> OpenSavedGame(SavedGameKind kind, StringView name)
{
    const DynamicString path = GetSavedGamePath(kind, name);
    if (path.IsEmpty() || !FileSystem::FileExists(FilePath(path)))
        return nullptr;
    return FileArchiveSystem::OpenReadArchive(FilePath(path));
}

} // namespace

bool ReadSavedGameInfo(SavedGameKind kind, StringView name, GameSaveInfo& info)
{
    std::unique_ptr<FileArchive> archive = OpenSavedGame(kind, name);
    if (!archive)
        return false;
    Fields fields = Fields::Reading(*archive);
    // The result says only that the file was opened; the caller looks at `info.isVersionValid` to
    // learn whether the remaining fields were filled.
    fields("gameSaveInfo", info);
    return true;
}

bool ReadSavedGameHeader(SavedGameKind kind, StringView name, PlayerSetup& setup)
{
    std::unique_ptr<FileArchive> archive = OpenSavedGame(kind, name);
    if (!archive)
        return false;
    Fields fields = Fields::Reading(*archive);
    GameSaveInfo info;
    fields("gameSaveInfo", info);
    if (!info.isVersionValid)
        return false;
    // Read apart, so that a file cut short inside the setup leaves the caller's as it was.
    PlayerSetup saved;
    fields("playerSetup", saved);
    if (archive->HasFailed())
        return false;
    setup = saved;
    return true;
}

bool EraseSavedGame(SavedGameKind kind, StringView name, GameNotices& notices)
{
    const DynamicString path = GetSavedGamePath(kind, name);
    // A refused name never reaches the deletion. It has no path to show, so the message then gives
    // the name itself.
    if (path.IsEmpty() || !FileSystem::RemoveFile(FilePath(path)))
    {
        StringSystem& strings = StringSystem::Get();
        notices.ShowMessageWindow(
            strings.GetString(u"IDS_MESSAGEWINDOW_TITLETEXT_FILEERROR"),
            Format(strings.GetString(u"IDS_NOTIFY_FAILED_TO_ERASE_FILE"), path.IsEmpty() ? name : path.View()));
        return false;
    }
    // Reached only once the saved game is gone, so a failed deletion keeps its statistics. They
    // are optional, and their removal does not affect the result.
    const FilePath statsPath(GetStatsFilePath(path));
    if (FileSystem::FileExists(statsPath))
        FileSystem::RemoveFile(statsPath);
    return true;
}

} // namespace Velk
