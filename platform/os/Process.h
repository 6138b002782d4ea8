#pragma once

// What the system tells of the running process, and the programs that it starts.

#include <cstdint>
#include <span>
#include <string>

namespace Velk::Os
{

/// The most memory that the process has held at once, in bytes; 0 when the system does not tell it.
std::int64_t GetPeakMemoryBytes();

/// The memory that the process holds now, in bytes; 0 when the system does not tell it.
std::int64_t GetResidentMemoryBytes();

/// Gives the system back what the heap holds free, as once a large part of it has been let go; the heap keeps it
/// otherwise, for the process to take again.
void ReturnFreeMemory();

/// Starts the program named by the first argument, found on the search path when it holds no folder, with the
/// arguments as they are: no shell reads them. It is not waited for. False when there is no argument or the program
/// cannot be started.
bool StartDetachedProcess(std::span<const std::string> arguments);

} // namespace Velk::Os
