#include "convert/CommandLine.h"

#include "convert/Conversion.h"
#include "engine/core/Engine.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/Utf.h"
#include "platform/os/Console.h"

#include <algorithm>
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

enum Position
{
    kindPosition = 1,
    sourcePosition,
    destinationPosition,
    formatPosition
};

/// Sends reports to standard error, giving a line end to those that lack one, so that no two run together.
class ReportPrinter final : private ErrorHandler
{
public:
    ReportPrinter() { GetErrorHooks().handler = this; }
    ~ReportPrinter() override { GetErrorHooks().handler = nullptr; }

private:
    void HandleError(StringView message) override
    {
        Os::WriteDebuggerOutput(ToUtf8(message) + (message.ends_with(u'\n') ? "" : "\n"));
    }
};

/// Always one line, though the name of a file and a line quoted from it may hold any character.
void PrintFailure(StringView failure)
{
    std::string line = ToUtf8(failure);
    const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
    std::ranges::replace_if(line, isControl, '?');
    Os::WriteDebuggerOutput("kelvort: " + line + "\n");
}

} // namespace

int RunCommandLine(std::span<const std::string_view> commandLine)
{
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

    const bool writesText = commandLine.size() > formatPosition && commandLine[formatPosition] == "txt";
    const Conversion conversion = {.kind = kind,
                                   .source = FilePath::Native(commandLine[sourcePosition]),
                                   .destination = FilePath::Native(commandLine[destinationPosition]),
                                   .format = writesText ? ArchiveType::Text : ArchiveType::Binary};

    ReportPrinter printer;
    Engine engine;
    const ConversionResult result = Convert(conversion);
    if (!result)
        PrintFailure(result.failure);
    return result ? exitSuccess : exitFailure;
}

} // namespace Velk
