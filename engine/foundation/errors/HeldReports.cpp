/*
 * Puts itself in the handler hook for its lifetime, copies the message and scope details of the
 * first report into its own strings, and merely counts later ones.
 */
#include "engine/foundation/errors/HeldReports.h"

#include "engine/foundation/errors/ReportScope.h"

#include <utility>

namespace Velk
{

HeldReports::HeldReports() : previous(std::exchange(GetErrorHooks().handler, this)) {}

HeldReports::~HeldReports()
{
    // Holders that nest must end in reverse order, or the hook would be left pointing at one
    // already destroyed.
    GetErrorHooks().handler = previous;
}

void HeldReports::HandleError(StringView message)
{
    if (count++ > 0)
        return;
    while (!message.empty() && message.back() == u'\n')
        message.remove_suffix(1);
    first = message;
    // Asked for now, because the scopes may have ended by the time the holder looks.
    const ReportDetails details = ReportScope::GetDetails();
    firstLabel = Format("%s", details.label);
    firstLine = details.line;
    if (details.line > 0)
        firstPlace = Format("line %d", details.line);
    else if (details.offset >= 0)
        firstPlace = Format("byte %d", details.offset);

    firstWithSource.Clear();
    if (!details.file.empty())
    {
        firstWithSource.AppendFormat("'%s'", details.file);
        if (!firstPlace.IsEmpty())
            firstWithSource.AppendFormat(", %s", firstPlace);
        if (!details.label.empty())
            firstWithSource.AppendFormat(", label '%s'", details.label);
        firstWithSource.Append(u": ");
    }
    firstWithSource.Append(first);
}

} // namespace Velk
