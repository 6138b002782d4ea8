#include "engine/archive/FileArchive.h"

namespace Velk
{

void FileArchive::NoteMisread(StringView place)
{
    if (misreadCount++ == 0)
        firstMisread = place;
}

ArchiveResult FileArchive::Close()
{
    const bool hasUnreadInput = FinishReading();
    if (HasFailed())
        file.Abandon();
    else
        file.Close();

    // A read error makes the input seem to end early, so the file's reason is the truer one.
    return {.failure = file.HasFailed() ? file.GetFailure() : DynamicString(GetFailure()),
            .wasOpened = true,
            .hasUnreadInput = hasUnreadInput,
            .misreadCount = misreadCount,
            .firstMisread = firstMisread,
            .stalledLine = stalledLine,
            .checkSum = checkSum};
}

} // namespace Velk
