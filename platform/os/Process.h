#pragma once

// What the system tells of the running process, and the programs that it starts.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

namespace Velk::Os
{

/// The most memory that the process has held at once, in bytes; 0 when the system does not tell it.
std::int64_t GetPeakMemoryBytes();

/// The memory that the process holds now, in bytes; 0 when the system does not tell it.
std::int64_t GetResidentMemoryBytes();

/// The processor time that the calling thread has taken since it started; 0 when the system does not tell it. Beside
/// the time that passed, it shows what of a stretch went to the thread's own work rather than to waiting for a core.
std::chrono::nanoseconds GetThreadProcessorTime();

/// Gives the system back what the heap holds free, as once a large part of it has been let go; the heap keeps it
/// otherwise, for the process to take again.
void ReturnFreeMemory();

/// Memory taken from the system in whole pages while it lives and given back to it when it goes, whatever the heap
/// keeps: room for a large piece of work now and then, which raises the memory held only while it is done. Its pages
/// are taken as they are first written. Empty when the system has none to give.
class PageRoom
{
public:
    PageRoom() = default;
    explicit PageRoom(std::size_t bytes);
    PageRoom(PageRoom&& other) noexcept : bytes(std::exchange(other.bytes, {})) {}
    PageRoom& operator=(PageRoom other) noexcept
    {
        std::swap(bytes, other.bytes);
        return *this;
    }
    ~PageRoom();

    std::span<char> GetBytes() const { return bytes; }

private:
    std::span<char> bytes;
};

/// Starts the program named by the first argument, found on the search path when it holds no folder, with the
/// arguments as they are: no shell reads them. It is not waited for. False when there is no argument or the program
/// cannot be started.
bool StartDetachedProcess(std::span<const std::string> arguments);

} // namespace Velk::Os
