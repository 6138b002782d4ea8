/*
 * Prints error reports with their place in the source file and folds repeats at one place into a
 * single line. While it lives it is the installed error handler, so reports reach it through
 * HandleError, which compares each with the latest one printed. Repeats are only counted until a
 * different report, Finish or the destructor prints them. The first report with a place is kept
 * throughout, so that DescribeCause can offer it as the reason for a later failure.
 */
#include "convert/ReportPrinter.h"

#include "engine/foundation/errors/ReportScope.h"
#include "engine/foundation/text/Utf.h"
#include "platform/os/Console.h"

#include <algorithm>
#include <span>
#include <string_view>

namespace Velk
{
namespace
{

void Print(const std::string& text)
{
    Os::WriteDebuggerOutput(text);
}

std::string Join(std::span<const std::string_view> names)
{
    std::string text;
    for (std::string_view name : names)
        text += (text.empty() ? "" : ", ") + std::string(name);
    return text;
}

} // namespace

ReportPrinter::ReportPrinter()
{
    GetErrorHooks().handler = this;
}

ReportPrinter::~ReportPrinter()
{
    // Repeats still held back would otherwise be lost.
    Finish();
    GetErrorHooks().handler = nullptr;
}

void ReportPrinter::Finish()
{
    PrintRepeats();
    // Forgetting the latest place means that the same report, made again after this, is printed in
    // full. The first report is kept for DescribeCause.
    latest.reset();
}

std::string ReportPrinter::DescribeCause(const ConversionResult& result) const
{
    const auto isEarlier = [&](int line) { return line > 0 && line < result.stalledLine; };
    const bool hasEarlierReport = first && isEarlier(first->line);
    if (isEarlier(result.firstMisreadLine) && (!hasEarlierReport || result.firstMisreadLine < first->line))
    {
        return ToOneLine(", most likely because of a value that cannot be kept as it is written, at " +
                         ToUtf8(result.firstMisread));
    }
    if (!hasEarlierReport)
        return {};
    return ToOneLine(", most likely because of the first report, at " + first->Describe(false) + ": " +
                     first->firstLine);
}

std::string ReportPrinter::ToOneLine(std::string text)
{
    // The byte is taken as unsigned because bytes of 128 and up, which UTF-8 uses, could be
    // negative as plain char and be replaced too. Line ends become '?' and tabs stay.
    const auto isControl = [](unsigned char byte) { return byte < ' ' && byte != '\t'; };
    std::ranges::replace_if(text, isControl, '?');
    return text;
}

bool ReportPrinter::Place::IsRepeatedBy(const Place& next) const
{
    // The label is left out on purpose: the same message from another field at the same place
    // counts as a repeat, and its label is collected.
    return file == next.file && line == next.line && offset == next.offset && firstLine == next.firstLine;
}

std::string ReportPrinter::Place::DescribeLine() const
{
    // A report without a line is placed by its byte offset.
    return line == 0 ? "byte " + std::to_string(offset) : "line " + std::to_string(line);
}

/// "line 28 (27 below the header), label 'Tier'". An editor counts the header, and the text archive's own messages
/// do not.
std::string ReportPrinter::Place::Describe(bool countsBelowHeader) const
{
    std::string text = DescribeLine();
    if (line > 0 && countsBelowHeader)
        text += " (" + std::to_string(line - 1) + " below the header)";
    if (!label.empty())
        text += ", label '" + label + "'";
    return text;
}

/// Gives a line end to a message that lacks one, so that no two run together.
void ReportPrinter::HandleError(StringView message)
{
    std::string text = ToUtf8(message);
    if (!text.ends_with('\n'))
        text += '\n';

    const ReportDetails details = ReportScope::GetDetails();
    if (details.file.empty())
    {
        // A report without a file has no place to compare. The held repeats go out first to keep
        // the order of events.
        Finish();
        return Print(text);
    }

    Place place = {.file = ToUtf8(details.file),
                   .line = details.line,
                   .offset = details.offset,
                   .label = std::string(details.label),
                   .firstLine = text.substr(0, text.find('\n'))};
    if (latest && latest->IsRepeatedBy(place))
    {
        repeatedLabels += (repeatedLabels.empty() ? "" : ", ") + place.label;
        ++repeatCount;
        return;
    }

    PrintRepeats();
    // Only the heading is forced onto one line. The message keeps its own line ends.
    Print(ToOneLine("In '" + place.file + "', at " + place.Describe(true) + ":") + "\n" + text);
    if (!details.names.empty())
    {
        const std::string field = place.label.empty() ? "It" : "'" + place.label + "'";
        Print(field + " takes one of: " + Join(details.names) + ".\n");
    }

    // Copied before the move below empties the place.
    if (!first)
        first = place;
    latest = std::move(place);
}

void ReportPrinter::PrintRepeats()
{
    if (repeatCount == 0 || !latest)
        return;

    const std::string again = "Reported again at " + latest->DescribeLine();
    const std::string count = std::to_string(repeatCount);
    if (latest->line == 0)
        Print(again + ", " + count + (repeatCount == 1 ? " more time.\n" : " more times.\n"));
    else
        Print(again + " for " + count + (repeatCount == 1 ? " more label: " : " more labels: ") +
              ToOneLine(repeatedLabels) + ".\n");
    repeatedLabels.clear();
    repeatCount = 0;
}

} // namespace Velk
