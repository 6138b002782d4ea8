#pragma once

#include <string>
#include <string_view>

namespace Velk
{

/// A line on the standard output: what the program was asked to tell.
void PrintLine(std::string_view text);

/// A line on the error stream, after the program's name: what went wrong, or what the game reports.
void PrintError(std::string_view text);

/// "1 player", "2 players".
std::string CountOf(int count, std::string_view thing);

} // namespace Velk
