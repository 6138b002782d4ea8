/*
 * Looks a text up in a table of names, where the position of a name is its enum value. ConvertName
 * adds a report to the plain search of FindName.
 */
#include "engine/foundation/records/Enum.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/errors/ReportScope.h"
#include "engine/foundation/text/StringUtilities.h"

namespace Velk
{
namespace
{

/// Tells a report of an unknown name which names there are.
class NameChoices final : public ReportScope
{
public:
    explicit NameChoices(NameTable names) : names(names) {}

private:
    void AddDetails(ReportDetails& details) const override { details.names = names; }

    NameTable names;
};

} // namespace

int FindName(NameTable names, StringView text)
{
    for (int value = 0; value < std::ssize(names); ++value)
    {
        // The cheap comparison of sizes comes first. Of duplicate names, the first wins.
        if (names[value].size() == text.size() && StringEquals(text, names[value]))
            return value;
    }
    return -1;
}

int ConvertName(NameTable names, StringView text)
{
    const int value = FindName(names, text);
    // "Invalid" is a legitimate text for -1, so it passes without a report.
    if (value < 0 && !StringEquals(text, invalidEnumName))
    {
        // Must be alive while ReportError runs, to add the names to that report.
        const NameChoices choices(names);
        ReportError("Failed to convert '%s' to an enum value.\n", text);
    }
    return value;
}

} // namespace Velk
