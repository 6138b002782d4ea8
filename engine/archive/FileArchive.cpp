#include "engine/archive/FileArchive.h"

namespace Velk
{

void FileArchive::NoteMisread(StringView place, int line)
{
    if (misreadCount++ > 0)
        return;
    firstMisread = place;
    firstMisreadLine = line;
}

ArchiveResult FileArchive::Close()
{
    DynamicString firstUnread = FinishReading();
    if (HasFailed())
        file.Abandon();
    else
    {
        file.WriteDigestTrailer();
        file.Close();
    }

    // A read error makes the input seem to end early, so the file's reason is the truer one.
    return {.failure = file.HasFailed() ? file.GetFailure() : DynamicString(GetFailure()),
            .wasOpened = true,
            .hasUnreadInput = !firstUnread.IsEmpty(),
            .firstUnread = std::move(firstUnread),
            .misreadCount = misreadCount,
            .firstMisread = firstMisread,
            .firstMisreadLine = firstMisreadLine,
            .stalledLine = stalledLine,
            .checkSum = checkSum};
}

} // namespace Velk
