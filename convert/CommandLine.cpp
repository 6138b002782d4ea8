/*
 * Turns the program's arguments into one conversion, runs it and reduces the outcome to an exit
 * code. Arguments that are too few or name an unknown kind end the run before an engine is made.
 * Otherwise a printer collects the reports made during the conversion, and a failure adds one last
 * line with its likely cause.
 */
#include "convert/CommandLine.h"

#include "convert/Conversion.h"
#include "convert/ReportPrinter.h"
#include "engine/core/Engine.h"
#include "engine/foundation/text/Utf.h"
#include "platform/os/Console.h"

#include <string>

namespace Velk
{
namespace
{

constexpr int exitSuccess = 0;
constexpr int exitFailure = -1;

constexpr std::string_view usage = "Usage: kelvort type src dest [format]\n"
                                   "\t-type can be mesh, particle, brushes, entity\n"
                                   "\t-format can be txt, bin. defaults to bin\n";

// Indexes into the command line, where 0 is the program's name.
enum Position
{
    kindPosition = 1,
    sourcePosition,
    destinationPosition,
    formatPosition
};

} // namespace

int RunCommandLine(std::span<const std::string_view> commandLine)
{
    // The destination is at index 3, so at least four entries are needed and the indexing below
    // stays in range.
    if (commandLine.size() <= destinationPosition)
    {
        Os::WriteStandardOutput(usage);
        return exitFailure;
    }

    const DataKind kind = FindEnum<DataKind>(ToUtf16(commandLine[kindPosition]));
    if (kind == DataKind::Invalid)
    {
        Os::WriteStandardOutput(std::string(commandLine[kindPosition]) + " is an unknown convert type");
        return exitFailure;
    }

    // Only the exact word "txt" selects text. With no fourth argument, or another word, the output
    // is binary.
    const bool writesText = commandLine.size() > formatPosition && commandLine[formatPosition] == "txt";
    const Conversion conversion = {.kind = kind,
                                   .source = FilePath::Native(commandLine[sourcePosition]),
                                   .destination = FilePath::Native(commandLine[destinationPosition]),
                                   .format = writesText ? ArchiveType::Text : ArchiveType::Binary};

    // Declared before the engine, so it is there to take reports while the engine starts and,
    // being destroyed after it, while the engine shuts down.
    ReportPrinter printer;
    Engine engine;
    const ConversionResult result = Convert(conversion);
    printer.Finish();
    if (!result)
    {
        const std::string line = ReportPrinter::ToOneLine(ToUtf8(result.failure));
        Os::WriteDebuggerOutput("kelvort: " + line + printer.DescribeCause(result) + "\n");
    }
    return result ? exitSuccess : exitFailure;
}

} // namespace Velk
