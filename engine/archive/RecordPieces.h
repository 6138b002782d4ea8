#pragma once

// A long run of records written on several threads at once, as one walk in their order would write them.

#include <cstddef>
#include <functional>

namespace Velk
{

class Fields;

/// Describes one record of a run to the fields, by its index.
using DescribeRecordAt = std::function<void(Fields& fields, int index)>;

/// What a writer of long runs of records again and again keeps from one run to the next: how many bytes the last run
/// took, by which the next one's pieces are given their rooms at once. Before the first run it is none, and the run
/// is written in one walk.
struct RecordRunSize
{
    std::size_t lastBytes = 0;
};

/// Writes the records 0 to count - 1 to writing fields, so that the archive holds the bytes of one walk in their
/// order. Into a binary archive in memory that keeps the size of its runs they are written in pieces of
/// consecutive records, the first by the fields themselves and the others on threads of their own, each into a room
/// of pages that the caller's thread takes for the run and gives back after it, so that the memory held rises only
/// while the run is written; the rooms then join the archive in their order, and a piece that outgrew its room is
/// described again, by the fields. Into any other archive, and for a sum, they are written here one after
/// another. A description may therefore only read, and only what nothing changes while the run is written: the
/// records' own state and what they refer to; and it may neither take memory nor report.
void WriteRecordsInPieces(Fields& fields, int count, const DescribeRecordAt& describe);

} // namespace Velk
