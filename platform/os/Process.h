#pragma once

// What the system tells of the running process.

#include <cstdint>

namespace Velk::Os
{

/// The most memory that the process has held at once, in bytes; 0 when the system does not tell it.
std::int64_t GetPeakMemoryBytes();

} // namespace Velk::Os
