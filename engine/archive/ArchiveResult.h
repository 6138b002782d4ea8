#pragma once

#include "engine/foundation/text/DynamicString.h"

#include <cstdint>

namespace Velk
{

/// How loading or saving an archive file went.
struct ArchiveResult
{
    /// True when what was read can be trusted, or when the file was completely written.
    explicit operator bool() const { return failure.IsEmpty(); }

    /// Why not, as a clause to follow the file's name: "the file ends early".
    DynamicString failure;

    /// The failure was told where it stands, by a report of its own: a count that the items after it disagree with.
    bool isFailureReported = false;

    /// False when there was no archive at all, so that a load has not touched its record.
    bool wasOpened = false;

    /// A load left more than blank lines behind what it read, and where they begin: "line 40: extra 1", "byte 2252".
    bool hasUnreadInput = false;
    DynamicString firstUnread;

    /// The values that a load did not take as they were written, being malformed, too long, beyond their type or
    /// unknown names, and where the first is. The archive does not report them.
    int misreadCount = 0;
    DynamicString firstMisread;
    int firstMisreadLine = 0; ///< Of a text file, as an editor counts; otherwise 0.

    /// Of a text file in which a line that no read took stopped the loading, as an editor counts; otherwise 0.
    int stalledLine = 0;

    /// Where the file ends, when a read asked for more than it holds: "line 33", "byte 2252"; otherwise empty.
    DynamicString earlyEnd;

    /// The sum of what a load read.
    std::uint32_t checkSum = 0;
};

} // namespace Velk
