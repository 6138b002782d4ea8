/*
 * Wraps a POSIX descriptor that the handle owns, with reads and writes that start again when a
 * signal interrupts them. Failures are read from errno, so GetLastError must come before another
 * call can overwrite it.
 */
#include "platform/os/FileHandle.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace Velk::Os
{

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    // The old descriptor ends up in the temporary, which closes it on return. Moving a handle onto
    // itself leaves it as it was.
    FileHandle taken = std::move(other);
    std::swap(descriptor, taken.descriptor);
    return *this;
}

std::error_code FileHandle::OpenForReading(const std::string& path)
{
    // Opened into a local handle, so a failure closes the new file and leaves the present one
    // untouched.
    FileHandle file(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    struct stat status = {};
    if (!file.IsOpen() || fstat(file.descriptor, &status) != 0)
        return GetLastError();
    if (S_ISDIR(status.st_mode))
        return std::make_error_code(std::errc::is_a_directory);

    *this = std::move(file);
    return {};
}

std::optional<std::int64_t> FileHandle::GetSize() const
{
    struct stat status = {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return status.st_size;
}

int FileHandle::Read(std::span<char> bytes, std::error_code& error)
{
    const ssize_t count = TEMP_FAILURE_RETRY(read(descriptor, bytes.data(), bytes.size()));
    if (count >= 0)
        return int(count);
    error = GetLastError();
    return 0;
}

std::error_code FileHandle::Write(std::span<const char> bytes)
{
    while (!bytes.empty())
    {
        const ssize_t count = TEMP_FAILURE_RETRY(write(descriptor, bytes.data(), bytes.size()));
        if (count < 0)
            return GetLastError();
        // A write may take fewer bytes than asked: if 4096 of 10000 went, the loop goes on with
        // 5904.
        bytes = bytes.subspan(count);
    }
    return {};
}

std::error_code FileHandle::Close()
{
    // Cleared even if close fails, so that a descriptor is not closed twice.
    if (IsOpen() && close(std::exchange(descriptor, none)) != 0)
        return GetLastError();
    return {};
}

std::error_code GetLastError()
{
    return std::error_code(errno, std::generic_category());
}

} // namespace Velk::Os
