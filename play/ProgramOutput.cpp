/*
 * Builds each line whole, line end included, and hands it to the console in one call.
 */
#include "play/ProgramOutput.h"

#include "platform/os/Console.h"

namespace Velk
{
namespace
{

constexpr std::string_view programName = "kelvort-game: ";

} // namespace

void PrintLine(std::string_view text)
{
    Os::WriteStandardOutput(std::string(text) + "\n");
}

void PrintError(std::string_view text)
{
    Os::WriteDebuggerOutput(std::string(programName) + std::string(text) + "\n");
}

std::string CountOf(int count, std::string_view thing)
{
    // Zero takes the plural, as in "0 players", and the plural is a plain "s".
    return std::to_string(count) + " " + std::string(thing) + (count == 1 ? "" : "s");
}

} // namespace Velk
