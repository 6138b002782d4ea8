#pragma once

// What the system tells of the running process, and the programs that it starts.

#include <chrono>
#include <cstdint>
#include <span>
#include <string>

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

/// Starts the program named by the first argument, found on the search path when it holds no folder, with the
/// arguments as they are: no shell reads them. It is not waited for. False when there is no argument or the program
/// cannot be started.
bool StartDetachedProcess(std::span<const std::string> arguments);

} // namespace Velk::Os
