#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <utility>

namespace Velk::Os
{

/// An open file of the operating system, without a buffer. It closes itself.
class FileHandle
{
public:
    FileHandle() = default;
    explicit FileHandle(int descriptor) : descriptor(descriptor) {}
    FileHandle(FileHandle&& other) noexcept : descriptor(std::exchange(other.descriptor, none)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle() { Close(); }

    /// A folder is refused.
    std::error_code OpenForReading(const std::string& path);

    bool IsOpen() const { return descriptor != none; }
    int GetDescriptor() const { return descriptor; }

    /// Nothing for a pipe or a device.
    std::optional<std::int64_t> GetSize() const;

    /// Waits for at least one byte and returns how many it stored: 0 at the end of the file or on an error.
    int Read(std::span<char> bytes, std::error_code& error);

    /// Writes all of the bytes, or says why not.
    std::error_code Write(std::span<const char> bytes);

    std::error_code Close();

private:
    static constexpr int none = -1;

    int descriptor = none;
};

/// Why the latest system call of this thread failed.
std::error_code GetLastError();

} // namespace Velk::Os
