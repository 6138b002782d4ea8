/*
 * Counts the misread values of a file archive and, at its close, finishes or abandons the file and
 * gathers the outcome into one result.
 */
#include "engine/archive/FileArchive.h"

#include <utility>

namespace Velk
{

void FileArchive::NoteMisread(StringView place, int line)
{
    // Later misreads only raise the count, so the place reported is that of the first.
    if (misreadCount++ > 0)
        return;
    firstMisread = place;
    firstMisreadLine = line;
}

ArchiveResult FileArchive::Close()
{
    DynamicString earlyEnd;
    if (HasInputEnded())
    {
        const ReportDetails end = GetPlace();
        earlyEnd = end.line > 0 ? Format("line %d", end.line) : Format("byte %d", end.offset);
    }
    DynamicString firstUnread = FinishReading();
    // Asked after FinishReading, so that a failure raised there also abandons the file.
    if (HasFailed())
        file.Abandon();
    else
    {
        file.WriteDigestTrailer();
        file.Close();
    }

    // A read error makes the input seem to end early, so the file's reason is the truer one.
    return {.failure = file.HasFailed() ? file.GetFailure() : DynamicString(GetFailure()),
            .isFailureReported = IsFailureReported() && !file.HasFailed(),
            .wasOpened = true,
            .hasUnreadInput = !firstUnread.IsEmpty(),
            .firstUnread = std::move(firstUnread),
            .misreadCount = misreadCount,
            .firstMisread = firstMisread,
            .firstMisreadLine = firstMisreadLine,
            .stalledLine = stalledLine,
            .earlyEnd = std::move(earlyEnd),
            .checkSum = checkSum};
}

} // namespace Velk
