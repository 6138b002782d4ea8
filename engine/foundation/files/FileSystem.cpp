#include "engine/foundation/files/FileSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/foundation/text/Utf.h"
#include "engine/foundation/time/Clock.h"
#include "platform/os/Folders.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace Velk
{
namespace
{

constexpr StringView workingFolder = u".\\";

bool PrecedesNoCase(const std::string& a, const std::string& b)
{
    return std::ranges::lexicographical_compare(
        a, b, [](unsigned char x, unsigned char y) { return ToUpper(x) < ToUpper(y); });
}

/// One walk through a tree of folders.
class FolderWalk
{
public:
    /// The entries of a folder in order; none when the walk has been there before.
    std::vector<Os::FolderEntry> Enter(StringView folder)
    {
        const std::string path = FilePath(folder.empty() ? workingFolder : folder).ToNative();
        const std::optional<Os::FileStatus> status = Os::GetFileStatus(path);
        if (!status || !entered.insert(status->identity).second)
            return {};

        std::vector<Os::FolderEntry> entries = Os::ListFolder(path);
        std::ranges::sort(entries, [](const Os::FolderEntry& a, const Os::FolderEntry& b) {
            return PrecedesNoCase(a.name, b.name) || (!PrecedesNoCase(b.name, a.name) && a.name < b.name);
        });
        return entries;
    }

private:
    std::set<Os::FileIdentity> entered;
};

std::optional<DynamicString> SearchTree(FolderWalk& walk, StringView folder, StringView name)
{
    if (DynamicString path = JoinPath(folder, name); FileSystem::FileExists(path))
        return path;

    for (const Os::FolderEntry& entry : walk.Enter(folder))
    {
        if (!entry.isFolder || entry.IsHidden())
            continue;
        if (std::optional<DynamicString> path = SearchTree(walk, JoinPath(folder, ToUtf16(entry.name)), name))
            return path;
    }
    return std::nullopt;
}

std::optional<DynamicString> SearchTree(StringView folder, StringView name)
{
    FolderWalk walk;
    return IsContainedPath(name) ? SearchTree(walk, folder, name) : std::nullopt;
}

/// Indexes the entries of the tree in the order in which SearchTree tries them: a folder's own, then its folders'.
void IndexFolder(FolderWalk& walk, StringView folder, FileTreeIndex& index)
{
    const std::vector<Os::FolderEntry> entries = walk.Enter(folder);
    for (const Os::FolderEntry& entry : entries)
        index.AddEntry(folder, entry.name);
    for (const Os::FolderEntry& entry : entries)
        if (entry.isFolder && !entry.IsHidden())
            IndexFolder(walk, JoinPath(folder, ToUtf16(entry.name)), index);
}

/// Appends the files of the tree for which `isWanted(entry)` holds.
void ListTree(FolderWalk& walk, StringView folder, const auto& isWanted, DynamicVector<FileSystem::FileInfo>& files)
{
    for (const Os::FolderEntry& entry : walk.Enter(folder))
    {
        const DynamicString path = JoinPath(folder, ToUtf16(entry.name));
        if (entry.isFolder)
            ListTree(walk, path, isWanted, files);
        else if (isWanted(entry))
            files.PushBack({path, FileSystem::GetLastWriteTime(path)});
    }
}

DynamicVector<FileSystem::FileInfo> ListTree(StringView folder, const auto& isWanted)
{
    FolderWalk walk;
    DynamicVector<FileSystem::FileInfo> files;
    ListTree(walk, folder, isWanted, files);
    return files;
}

std::optional<Os::FileStatus> GetStatus(const FilePath& path)
{
    return Os::GetFileStatus(path.ToNative());
}

} // namespace

void FileSystem::SetDataRoots(StringView primary, StringView secondary)
{
    primaryPath = primary;
    secondaryPath = secondary;
}

DynamicString FileSystem::GetPrimaryPath(StringView subFolder) const
{
    return Format("%s%s", primaryPath, subFolder);
}

DynamicString FileSystem::GetSecondaryPath(StringView subFolder) const
{
    return Format("%s%s", secondaryPath, subFolder);
}

DynamicString FileSystem::GetDataPath(StringView subFolder) const
{
    for (const DynamicString& path : {GetPrimaryPath(subFolder), GetSecondaryPath(subFolder)})
    {
        if (DirectoryExists(path))
            return path;
    }
    return workingFolder;
}

std::optional<DynamicString> FileSystem::FindFile(StringView subFolder, StringView name, IfMissing ifMissing) const
{
    std::optional<DynamicString> path = SearchTree(GetPrimaryPath(subFolder), name);
    if (!path && IsSecondaryRootSearched())
        path = SearchTree(GetSecondaryPath(subFolder), name);
    if (!path && ifMissing == IfMissing::Report)
        ReportError("Failed to find file '%s' in either primary path or secondary path. subDir(%s)\n", name, subFolder);
    return path;
}

FileTreeIndex FileSystem::IndexTree(StringView subFolder) const
{
    FileTreeIndex index(primaryPath, secondaryPath, DynamicString(subFolder));
    FolderWalk primaryWalk;
    IndexFolder(primaryWalk, GetPrimaryPath(subFolder), index);
    if (IsSecondaryRootSearched())
    {
        FolderWalk secondaryWalk;
        IndexFolder(secondaryWalk, GetSecondaryPath(subFolder), index);
    }
    return index;
}

DynamicVector<FileSystem::FileInfo> FileSystem::FindFiles(StringView folder, StringView extension)
{
    return ListTree(folder, [extension](const Os::FolderEntry& entry) {
        return StringEqualsNoCase(GetFileExtension(ToUtf16(entry.name)), extension);
    });
}

DynamicVector<FileSystem::FileInfo> FileSystem::FindFiles(StringView folder)
{
    return ListTree(folder, [](const Os::FolderEntry& entry) { return !entry.IsHidden(); });
}

DynamicVector<DynamicString> FileSystem::FindSubFolders(StringView folder)
{
    DynamicVector<DynamicString> names;
    for (const Os::FolderEntry& entry : FolderWalk().Enter(folder))
    {
        if (entry.isFolder && !entry.IsHidden())
            names.PushBack(ToUtf16(entry.name));
    }
    return names;
}

std::uint32_t FileSystem::SumFolderSizes(StringView folder)
{
    std::uint32_t sum = 0;
    for (const FileInfo& file : FindFiles(folder))
        sum += 1 + GetFileSize(file.path);
    return sum;
}

bool FileSystem::FileExists(const FilePath& path)
{
    const std::optional<Os::FileStatus> status = GetStatus(path);
    return status && !status->isFolder;
}

bool FileSystem::DirectoryExists(const FilePath& path)
{
    const std::optional<Os::FileStatus> status = GetStatus(path);
    return status && status->isFolder;
}

std::uint32_t FileSystem::GetFileSize(const FilePath& path)
{
    const std::optional<Os::FileStatus> status = GetStatus(path);
    return status ? std::uint32_t(status->size) : 0;
}

FileTime FileSystem::GetLastWriteTime(const FilePath& path)
{
    const std::optional<Os::FileStatus> status = GetStatus(path);
    return status ? status->lastWriteTime : 0;
}

bool FileSystem::CreateFolders(const FilePath& path)
{
    return Os::CreateFolders(path.ToNative());
}

bool FileSystem::RemoveFile(const FilePath& path)
{
    return Os::RemoveFile(path.ToNative());
}

bool FileSystem::RenameFile(const FilePath& from, const FilePath& to)
{
    return Os::RenameFile(from.ToNative(), to.ToNative());
}

DynamicString FileSystem::MakeStatsFileName()
{
    const LocalTime now = Clock::Get().GetLocalSystemTime();
    return Format("PlayerEconomy-%02d%02d%02d%02d.stats", now.month, now.day, now.hour, now.minute);
}

} // namespace Velk
