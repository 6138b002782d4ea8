/*
 * Queries and changes the file system by path, following symbolic links when it asks what a path
 * is. Failures come back as an empty result or false, without a reason.
 */
#include "platform/os/Folders.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string_view>

namespace Velk::Os
{
namespace
{

struct FolderCloser
{
    void operator()(DIR* folder) const { closedir(folder); }
};

// Counts steps of 100 ns from the start of 1601, so 1970 begins at 11'644'473'600 * 10'000'000 =
// 116'444'736'000'000'000. A time before 1970 has a negative tv_sec, which wraps in the unsigned
// sum and still comes out right.
std::int64_t ToFileTime(const timespec& time)
{
    constexpr std::uint64_t secondsFrom1601To1970 = 11'644'473'600;
    constexpr std::uint64_t stepsPerSecond = 10'000'000;
    constexpr std::uint64_t nanosecondsPerStep = 100;
    return std::int64_t((time.tv_sec + secondsFrom1601To1970) * stepsPerSecond + time.tv_nsec / nanosecondsPerStep);
}

bool IsFolder(const std::string& path)
{
    const std::optional<FileStatus> status = GetFileStatus(path);
    return status && status->isFolder;
}

} // namespace

std::optional<FileStatus> GetFileStatus(const std::string& path)
{
    struct stat status = {};
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return FileStatus{.identity = {status.st_dev, status.st_ino},
                      .isFolder = S_ISDIR(status.st_mode),
                      .size = status.st_size,
                      .lastWriteTime = ToFileTime(status.st_mtim)};
}

std::vector<FolderEntry> ListFolder(const std::string& path)
{
    const std::unique_ptr<DIR, FolderCloser> folder(opendir(path.c_str()));
    if (!folder)
        return {};

    std::vector<FolderEntry> entries;
    while (const dirent* entry = readdir(folder.get()))
    {
        const std::string_view name = entry->d_name;
        if (name == "." || name == "..")
            continue;

        // Some file systems do not tell the type, and a link's own type says nothing of its
        // target, so both cost a stat. A link to nowhere is listed as no folder.
        const bool isTypeKnown = entry->d_type != DT_LNK && entry->d_type != DT_UNKNOWN;
        const bool isFolder = isTypeKnown ? entry->d_type == DT_DIR : IsFolder(path + '/' + entry->d_name);
        entries.push_back({std::string(name), isFolder});
    }
    return entries;
}

bool CreateFolders(const std::string& path)
{
    if (IsFolder(path))
        return true;

    // For /a/b the parent /a is made first; a parent that is the root, or a bare name, needs no
    // such step.
    const std::size_t parentLength = path.rfind('/');
    if (parentLength != 0 && parentLength != path.npos)
        CreateFolders(path.substr(0, parentLength));
    // The second look accepts a folder that another process made meanwhile, and a path like a/b/,
    // where the parent step has already made a/b.
    return mkdir(path.c_str(), ACCESSPERMS) == 0 || IsFolder(path);
}

bool RemoveFile(const std::string& path)
{
    return unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str()) == 0;
}

} // namespace Velk::Os
