#pragma once

#include "engine/foundation/text/StringView.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace Velk
{

/// What a report is about beyond its message: where a file was being read, and what a value could have been. A host
/// that shows reports to the person who will mend a file adds it around the message, which stays as it is.
struct ReportDetails
{
    StringView file;                         ///< The file being read, as it was named; empty when none is.
    int line = 0;                            ///< As an editor counts, the header too; 0 in a file without lines.
    std::int64_t offset = -1;                ///< Bytes from the start of a file without lines.
    std::string_view label;                  ///< The field being read from a text file.
    std::span<const std::string_view> names; ///< Those that an unknown name could have been.
};

/// Adds to the details of every report made on its thread while it lives. Scopes nest: the inner one adds last.
class ReportScope
{
public:
    ReportScope();
    ReportScope(const ReportScope&) = delete;
    ReportScope& operator=(const ReportScope&) = delete;

    /// Only once the scopes inside it have ended.
    virtual ~ReportScope();

    /// What the scopes of this thread give, for a report just made.
    static ReportDetails GetDetails();

private:
    static void AddOutermostFirst(const ReportScope* scope, ReportDetails& details);

    virtual void AddDetails(ReportDetails& details) const = 0;

    const ReportScope* outer;
};

} // namespace Velk
