#include "platform/os/OutputFile.h"

#include "platform/os/Folders.h"

#include <fcntl.h>
#include <linux/limits.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <optional>
#include <string_view>

namespace Velk::Os
{
namespace
{

constexpr int maxLinksFollowed = 40;
constexpr int maxDraftNameAttempts = 1000;
/// A draft's name: the prefix, the number of the process that writes it, a dash, the attempt and the suffix.
constexpr std::string_view draftPrefix = ".kelvort-";
constexpr std::string_view draftSuffix = ".tmp";
constexpr mode_t anyWritePermission = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr const char* accessListAttribute = "system.posix_acl_access";

void IgnoreWriteSignals()
{
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
}

/// A file that nobody may write was protected on purpose, so that holds for the administrator too.
std::error_code CheckWritable(const std::string& path, const struct stat& status)
{
    if ((status.st_mode & anyWritePermission) == 0)
        return std::make_error_code(std::errc::permission_denied);
    if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0)
        return GetLastError();
    return {};
}

/// The links in such a folder stand for files that a process holds open, not for names.
bool IsProcessFolder(const FileHandle& folder)
{
    struct statfs status = {};
    return fstatfs(folder.GetDescriptor(), &status) == 0 && status.f_type == PROC_SUPER_MAGIC;
}

std::string GetDescriptorPath(const FileHandle& file)
{
    return "/proc/self/fd/" + std::to_string(file.GetDescriptor());
}

void CopyAccessList(const std::string& path, int descriptor)
{
    const ssize_t size = getxattr(path.c_str(), accessListAttribute, nullptr, 0);
    if (size <= 0)
        return;

    std::string list(size, '\0');
    if (getxattr(path.c_str(), accessListAttribute, list.data(), list.size()) == size)
        fsetxattr(descriptor, accessListAttribute, list.data(), list.size(), 0);
}

/// Copies what it may: only the administrator gives a file away, and some file systems know no permissions.
void CopyPermissions(const std::string& path, const struct stat& status, int descriptor)
{
    constexpr uid_t sameOwner = uid_t(-1);
    for (const uid_t owner : {status.st_uid, sameOwner})
    {
        if (fchown(descriptor, owner, status.st_gid) == 0)
            break;
    }
    fchmod(descriptor, status.st_mode & ALLPERMS);
    CopyAccessList(path, descriptor);
}

/// Offers hidden names to `take` until it accepts one. Returns that name, or nothing with the reason in errno.
std::string TakeFreeName(auto take)
{
    for (int attempt = 0; attempt < maxDraftNameAttempts; ++attempt)
    {
        std::string name = std::string(draftPrefix) + std::to_string(getpid()) + "-" + std::to_string(attempt) +
                           std::string(draftSuffix);
        if (take(name.c_str()))
            return name;
        if (errno != EEXIST)
            break;
    }
    return {};
}

/// The number of the process that wrote the draft of that name; nothing for a name of no draft.
std::optional<pid_t> FindDraftWriter(std::string_view name)
{
    if (!name.starts_with(draftPrefix) || !name.ends_with(draftSuffix))
        return std::nullopt;
    const std::string_view middle =
        name.substr(draftPrefix.size(), name.size() - draftPrefix.size() - draftSuffix.size());
    const std::size_t dash = middle.find('-');
    pid_t writer = 0;
    int attempt = 0;
    const auto isNumber = [](std::string_view text, auto& number) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        return error == std::errc() && end == text.data() + text.size() && !text.empty();
    };
    if (dash == std::string_view::npos || !isNumber(middle.substr(0, dash), writer) ||
        !isNumber(middle.substr(dash + 1), attempt) || writer <= 0)
        return std::nullopt;
    return writer;
}

/// A process that runs under another user still runs, though it may not be signalled.
bool IsRunning(pid_t process)
{
    return kill(process, 0) == 0 || errno == EPERM;
}

} // namespace

void OutputFile::RemoveAbandonedDrafts(const std::string& folder)
{
    for (const FolderEntry& entry : ListFolder(folder))
    {
        const std::optional<pid_t> writer = FindDraftWriter(entry.name);
        if (writer && *writer != getpid() && !IsRunning(*writer) && !entry.isFolder)
            RemoveFile(folder + "/" + entry.name);
    }
}

std::error_code OutputFile::OpenReplacement(const std::string& path)
{
    struct stat status = {};
    replacesFile = stat(path.c_str(), &status) == 0;
    if (!replacesFile && errno != ENOENT)
        return GetLastError();
    if (replacesFile && !S_ISREG(status.st_mode))
        return OpenInPlace(path);

    if (const std::error_code error = Locate(path))
        return error;
    if (const std::error_code error = FollowLinks())
        return error;
    if (IsProcessFolder(folder))
        return OpenInPlace(path);
    if (!replacesFile)
        return CreateDraft(DEFFILEMODE);

    if (const std::error_code error = CheckWritable(path, status))
        return error;
    if (const std::error_code error = CreateDraft(status.st_mode & S_IRWXU))
        return error;
    CopyPermissions(path, status, file.GetDescriptor());
    return {};
}

std::error_code OutputFile::OpenInPlace(const std::string& path)
{
    IgnoreWriteSignals();
    folder.Close();
    file = FileHandle(open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, DEFFILEMODE));
    return file.IsOpen() ? std::error_code() : GetLastError();
}

std::error_code OutputFile::Commit()
{
    if (!folder.IsOpen())
        return file.Close();

    // Were the rename to reach the disk before the data, a power cut would lose both the old file and the new one.
    if (replacesFile && fsync(file.GetDescriptor()) != 0 && errno != EINVAL)
        return GetLastError();
    if (const std::error_code error = NameDraft())
        return error;
    if (const std::error_code error = file.Close())
        return error;
    if (renameat(folder.GetDescriptor(), draftName.c_str(), folder.GetDescriptor(), name.c_str()) != 0)
        return GetLastError();

    draftName.clear();
    return {};
}

/// Sets the folder and the name from a path, which may be relative to the folder so far.
std::error_code OutputFile::Locate(const std::string& path)
{
    const std::size_t nameStart = path.rfind('/') + 1;
    name = path.substr(nameStart);
    if (name.empty())
        return std::make_error_code(std::errc::no_such_file_or_directory);

    const std::string folderPath = nameStart == 0 ? "." : path.substr(0, nameStart);
    const int base = folder.IsOpen() ? folder.GetDescriptor() : AT_FDCWD;
    folder = FileHandle(openat(base, folderPath.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    return folder.IsOpen() ? std::error_code() : GetLastError();
}

/// Moves on to the file that the name stands for, whether or not that exists yet.
std::error_code OutputFile::FollowLinks()
{
    std::array<char, PATH_MAX> target;
    for (int link = 0; link <= maxLinksFollowed; ++link)
    {
        const ssize_t length = readlinkat(folder.GetDescriptor(), name.c_str(), target.data(), target.size());
        if (length < 0 || IsProcessFolder(folder))
            return {};
        if (const std::error_code error = Locate(std::string(target.data(), length)))
            return error;
    }
    return std::make_error_code(std::errc::too_many_symbolic_link_levels);
}

std::error_code OutputFile::CreateDraft(unsigned permissions)
{
    IgnoreWriteSignals();

    // Not every file system has nameless files, and naming one later takes /proc.
    file = FileHandle(openat(folder.GetDescriptor(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, permissions));
    if (file.IsOpen() && access(GetDescriptorPath(file).c_str(), F_OK) == 0)
        return {};

    file.Close();
    draftName = TakeFreeName([&](const char* candidate) {
        constexpr int flags = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
        file = FileHandle(openat(folder.GetDescriptor(), candidate, flags, permissions));
        return file.IsOpen();
    });
    return draftName.empty() ? GetLastError() : std::error_code();
}

std::error_code OutputFile::NameDraft()
{
    if (!draftName.empty())
        return {};

    const std::string draft = GetDescriptorPath(file);
    draftName = TakeFreeName([&](const char* candidate) {
        return linkat(AT_FDCWD, draft.c_str(), folder.GetDescriptor(), candidate, AT_SYMLINK_FOLLOW) == 0;
    });
    return draftName.empty() ? GetLastError() : std::error_code();
}

void OutputFile::RemoveDraft()
{
    if (!draftName.empty())
        unlinkat(folder.GetDescriptor(), draftName.c_str(), 0);
}

} // namespace Velk::Os
