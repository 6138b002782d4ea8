#pragma once

#include "convert/Conversion.h"
#include "engine/foundation/errors/Errors.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Velk
{

/// Sends reports to standard error while it lives, each with the place in the source where it was made, so that a
/// person can go straight to the mistake. The messages themselves stay as the system words them.
///
/// A report made again at the same place, as a line that no field takes draws one for each field that looks at it,
/// collapses into a line that names the fields.
class ReportPrinter final : private ErrorHandler
{
public:
    ReportPrinter();
    ~ReportPrinter() override;

    /// Prints what is still held back. Call it before the last line.
    void Finish();

    /// ", most likely because of the first report, at line 35, label 'type': Failed to convert ...", for a reading
    /// that stalled on a later line; otherwise empty. A value that was not kept as it was written, which makes no
    /// report, is named instead when it came first.
    std::string DescribeCause(const ConversionResult& result) const;

    /// Always one line, though the name of a file and a line quoted from it may hold any character.
    static std::string ToOneLine(std::string text);

private:
    struct Place
    {
        std::string file;
        int line = 0;
        std::int64_t offset = -1;
        std::string label;
        std::string firstLine; ///< Of the message.

        bool IsRepeatedBy(const Place& next) const;
        std::string DescribeLine() const;
        std::string Describe(bool countsBelowHeader) const;
    };

    void HandleError(StringView message) override;
    void PrintRepeats();

    std::optional<Place> first;  ///< The first report that had a place.
    std::optional<Place> latest; ///< The latest one printed.
    std::string repeatedLabels;
    int repeatCount = 0;
};

} // namespace Velk
