#pragma once

#include <span>
#include <string_view>

namespace Velk
{

/// Carries out `kelvort type src dest [format]`, the program's name included, on an engine of its own.
/// Returns the exit code: 0 exactly when the destination was written, and otherwise -1.
int RunCommandLine(std::span<const std::string_view> commandLine);

} // namespace Velk
