#pragma once

// The text streams of the process. All text is UTF-8.

#include <string_view>

namespace Velk::Os
{

void WriteStandardOutput(std::string_view text);

/// Goes to standard error.
void WriteDebuggerOutput(std::string_view text);

} // namespace Velk::Os
