#pragma once

#include <span>
#include <string_view>

namespace Velk
{

/// Runs `kelvort-game [options]`, the program's name included, on an engine of its own without a display.
/// Returns the exit code: 0 when the game ran as asked, and otherwise -1.
int RunGameProgram(std::span<const std::string_view> commandLine);

} // namespace Velk
