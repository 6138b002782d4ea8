#pragma once

// What the file system holds. Paths and names are the operating system's own bytes, and links are followed.
// Any thread may ask.

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Velk::Os
{

/// Equal for all the paths that lead to one file or folder.
struct FileIdentity
{
    auto operator<=>(const FileIdentity&) const = default;

    std::uint64_t device = 0;
    std::uint64_t node = 0;
};

struct FileStatus
{
    FileIdentity identity;
    bool isFolder = false;
    std::int64_t size = 0;
    std::int64_t lastWriteTime = 0; ///< In steps of 100 nanoseconds since the year 1601, so 0 can stand for "never".
};

struct FolderEntry
{
    bool IsHidden() const { return name.starts_with('.'); }

    std::string name;
    bool isFolder = false;
};

/// Nothing when the path leads nowhere.
std::optional<FileStatus> GetFileStatus(const std::string& path);

/// The entries other than "." and "..", in no particular order; none when the folder cannot be read.
std::vector<FolderEntry> ListFolder(const std::string& path);

/// Creates the folder and those that lead to it, as far as they are missing; false when it still does not exist.
bool CreateFolders(const std::string& path);

/// Removes a file or a link, never a folder; false when it could not.
bool RemoveFile(const std::string& path);

/// Gives a file another name in the same file system, in one step, replacing any file of that name; false when it
/// could not.
bool RenameFile(const std::string& from, const std::string& to);

} // namespace Velk::Os
