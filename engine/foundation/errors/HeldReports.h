#pragma once

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/text/DynamicString.h"

namespace Velk
{

/// Holds every report made while it lives, in place of the hooks, so that a loader that refuses a file can tell the
/// user one message rather than the cascade that a damaged file sets off. It keeps the first report and where it was
/// made, and counts the rest. Held reports are not passed on: the holder says what they mean.
class HeldReports final : public ErrorHandler
{
public:
    HeldReports();
    ~HeldReports() override;
    HeldReports(const HeldReports&) = delete;
    HeldReports& operator=(const HeldReports&) = delete;

    void HandleError(StringView message) override;

    int GetCount() const { return count; }

    /// The first report, without its line end; empty when none was made.
    StringView GetFirst() const { return first; }

    /// Where the first report was made, as the scopes around it gave it: "byte 2252", "line 40"; empty when they
    /// gave no place.
    StringView GetFirstPlace() const { return firstPlace; }

    /// The line of that place in a text file, as an editor counts; 0 for none.
    int GetFirstLine() const { return firstLine; }

    /// The field that was being read from a text file when the first report was made; empty for none.
    StringView GetFirstLabel() const { return firstLabel; }

    /// The first report with the file, the place and the label that the scopes gave it, for the person who will mend
    /// the file: "'Frigate.entity', line 20, label 'BuildTime': BuildTime is 0, ..."; the report alone when they named
    /// no file.
    StringView GetFirstWithSource() const { return firstWithSource; }

private:
    ErrorHandler* previous = nullptr;
    int count = 0;
    DynamicString first;
    DynamicString firstPlace;
    int firstLine = 0;
    DynamicString firstLabel;
    DynamicString firstWithSource;
};

} // namespace Velk
